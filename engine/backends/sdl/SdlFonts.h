#pragma once
// DejaVu Sans through SDL2_ttf: one font per pixel size, and the rendered strings cached as
// white textures that callers tint.
#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;  // NOLINT(bugprone-reserved-identifier): the library's name

namespace engine::sdl {

class SdlFonts {
public:
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    SdlFonts();
    ~SdlFonts();
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    // False when SDL2_ttf or the font file is missing; text then draws as nothing.
    bool ok() const { return ok_; }
    // Null for an unusable size (clamped to 4..400 px) or a missing font.
    TTF_Font* Font(int pixelSize, bool bold = false);
    // Width and height in pixels of one line of UTF-8 text.
    glm::vec2 Measure(const std::string& text, int pixelSize, bool bold = false);
    // Of a block whose lines are split at '\n': the widest line, and a line height per line.
    glm::vec2 MeasureBlock(std::string_view text, int pixelSize, bool bold = false);
    float LineHeight(int pixelSize, bool bold = false);

    struct TextTexture {
        SDL_Texture* texture = nullptr;  // owned by the cache
        int width = 0, height = 0;
    };
    // A white rendering of the text, kept until the cache is trimmed. The renderer owns the
    // textures: call ClearTextures before it goes.
    TextTexture Text(SDL_Renderer* renderer, const std::string& text, int pixelSize,
                     bool bold = false);
    // Drops textures unused since the last call once the cache has grown large.
    void EndFrame();
    void ClearTextures();

private:
    struct Entry {
        TextTexture tex;
        std::uint64_t lastUsed = 0;
    };
    using Key = std::tuple<std::string, int, bool>;

    bool ok_ = false;
    bool ownsTtf_ = false;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::map<Key, Entry> textures_;
    SDL_Renderer* texturesOf_ = nullptr;
    std::uint64_t frame_ = 0;
};

}  // namespace engine::sdl
