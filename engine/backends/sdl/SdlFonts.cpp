/*
 * Opens fonts on demand by size and weight, measures text with them and caches rendered strings as
 * textures. Text stamps an entry with the current frame each time it is asked for, and EndFrame
 * advances that frame and trims by the stamps. The texture cache serves one renderer at a time,
 * while the fonts do not depend on it.
 */
#include "engine/backends/sdl/SdlFonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine::sdl {

namespace {
constexpr size_t kTrimAbove = 384;
}

SdlFonts::SdlFonts() {
    // Counted by the library: each cache holds it open until it goes.
    if (TTF_Init() != 0) {
        Log::Error("Fonts: SDL2_ttf did not start: {0}", TTF_GetError());
        return;
    }
    // Kept apart from ok_, since the library must be closed even when the font turns out to be
    // missing.
    ownsTtf_ = true;
    // Set before the probe below, because Font returns null while it is false.
    ok_ = true;
    if (!Font(16)) ok_ = false;
}

SdlFonts::~SdlFonts() {
    ClearTextures();
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    fonts_.clear();
    if (ownsTtf_) TTF_Quit();
}

TTF_Font* SdlFonts::Font(int pixelSize, bool bold) {
    if (!ok_) return nullptr;
    pixelSize = std::clamp(pixelSize, 4, 400);
    auto key = std::make_pair(pixelSize, bold);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(bold ? kBoldFont : kDefaultFont, pixelSize);
    if (!font && bold) font = TTF_OpenFont(kDefaultFont, pixelSize);
    if (!font) Log::Error("Fonts: cannot open {0}: {1}", kDefaultFont, TTF_GetError());
    // A failed open is stored as null too, so it is tried and logged once per size and weight, not
    // on every draw.
    fonts_[key] = font;
    return font;
}

glm::vec2 SdlFonts::Measure(const std::string& text, int pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    // Without a font the width is guessed from the byte count: five ASCII letters at 20 px give 60
    // by 20.
    if (!font) return {0.6f * float(pixelSize) * float(text.size()), float(pixelSize)};
    int w = 0, h = 0;
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0)
        return {0.0f, float(TTF_FontHeight(font))};
    return {float(w), float(h)};
}

glm::vec2 SdlFonts::MeasureBlock(std::string_view text, int pixelSize, bool bold) {
    float widest = 0;
    int lines = 0;
    size_t start = 0;
    for (;;) {
        size_t end = text.find('\n', start);
        std::string line(text.substr(start, end == std::string_view::npos ? end : end - start));
        widest = std::max(widest, Measure(line, pixelSize, bold).x);
        ++lines;
        // Tested after the line is counted, so an empty text is one line high and "a\n" is two.
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return {widest, float(lines) * LineHeight(pixelSize, bold)};
}

float SdlFonts::LineHeight(int pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    return font ? float(TTF_FontLineSkip(font)) : float(pixelSize);
}

SdlFonts::TextTexture SdlFonts::Text(SDL_Renderer* renderer, const std::string& text, int pixelSize,
                                     bool bold) {
    if (text.empty() || !renderer) return {};
    if (texturesOf_ != renderer) {
        ClearTextures();
        texturesOf_ = renderer;
    }
    // Clamped before the key is built, so sizes 2 and 4 share one texture.
    pixelSize = std::clamp(pixelSize, 4, 400);
    Key key{text, pixelSize, bold};
    auto it = textures_.find(key);
    if (it != textures_.end()) {
        it->second.lastUsed = frame_;
        return it->second.tex;
    }
    Entry entry;
    entry.lastUsed = frame_;
    if (TTF_Font* font = Font(pixelSize, bold)) {
        SDL_Surface* surface =
            TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (surface) {
            entry.tex.texture = SDL_CreateTextureFromSurface(renderer, surface);
            entry.tex.width = surface->w;
            entry.tex.height = surface->h;
            SDL_FreeSurface(surface);
            if (entry.tex.texture) SDL_SetTextureBlendMode(entry.tex.texture, SDL_BLENDMODE_BLEND);
        }
    }
    // Stored even when rendering failed: the null texture is then returned without another attempt
    // until the entry is dropped.
    textures_[key] = entry;
    return entry.tex;
}

void SdlFonts::EndFrame() {
    ++frame_;
    if (textures_.size() <= kTrimAbove) return;
    for (auto it = textures_.begin(); it != textures_.end();) {
        // The counter has already moved on. When it becomes 8, an entry used in frame 7 stays and
        // one last used in frame 6 goes.
        if (it->second.lastUsed + 1 < frame_) {
            if (it->second.tex.texture) SDL_DestroyTexture(it->second.tex.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlFonts::ClearTextures() {
    for (auto& [key, entry] : textures_)
        if (entry.tex.texture) SDL_DestroyTexture(entry.tex.texture);
    textures_.clear();
    texturesOf_ = nullptr;
}

}  // namespace engine::sdl
