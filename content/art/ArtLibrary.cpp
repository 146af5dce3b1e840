#include "content/art/ArtLibrary.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace content::art {

namespace {
constexpr float kReferenceWidth = 1080, kReferenceHeight = 1920;
// Beyond these a window is unusual enough that drawing more (or fewer) pixels buys nothing.
constexpr float kMinPixelsPerUnit = 0.125f, kMaxPixelsPerUnit = 2.0f;
}  // namespace

float ArtLibrary::PixelsPerUnit() {
    if (pixelsPerUnit_ > 0) return pixelsPerUnit_;
    const float w = float(std::max(engine::Screen::width, 1));
    const float h = float(std::max(engine::Screen::height, 1));
    // The canvases match width and height half each: the geometric mean of the two ratios.
    const float s = std::sqrt((w / kReferenceWidth) * (h / kReferenceHeight));
    pixelsPerUnit_ = std::isfinite(s) ? std::clamp(s, kMinPixelsPerUnit, kMaxPixelsPerUnit) : 1;
    return pixelsPerUnit_;
}

int ArtLibrary::Pixels(float canvasUnits) {
    const float px = std::ceil(canvasUnits * PixelsPerUnit() - 1e-3f);
    return std::isfinite(px) ? std::clamp(int(px), 1, 4096) : 1;
}

void ArtLibrary::Build() {
    if (built_) return;
    for (std::string_view name : IconNames()) Sprite(name);
    for (std::string_view name : SoundNames()) Sound(name);
    built_ = true;
}

engine::SpriteRef ArtLibrary::Sprite(std::string_view name, float shownSize) {
    // Sizes go up in steps of 8 pixels, so callers at nearly the same size share a picture.
    int px = Pixels(std::max(shownSize, float(kIconSize)));
    px = px <= 16 ? px : (px + 7) / 8 * 8;
    auto key = std::make_pair(std::string(name), px);
    auto it = sprites_.find(key);
    if (it != sprites_.end()) return it->second;
    engine::SpriteRef sprite = DrawIcon(name, px, PixelsPerUnit());
    if (!sprite) {
        engine::Log::Error("ArtLibrary: no sprite \"{0}\"", name);
        return nullptr;
    }
    return sprites_[std::move(key)] = std::move(sprite);
}

engine::AudioClipRef ArtLibrary::Sound(std::string_view name) {
    auto it = sounds_.find(name);
    if (it != sounds_.end()) return it->second;
    Pcm pcm = SynthSound(name);
    if (pcm.samples.empty()) {
        engine::Log::Error("ArtLibrary: no sound \"{0}\"", name);
        return nullptr;
    }
    return sounds_[std::string(name)] =
               engine::AudioClip::Make(std::string(name), std::move(pcm.samples), pcm.sampleRate);
}

engine::SpriteRef ArtLibrary::Panel(int width, int height, int cornerRadius) {
    // A radius larger than half the smaller side would not fit; a pill is the most there is.
    const int radius = std::clamp(cornerRadius, 0, std::max(0, std::min(width, height) / 2));
    auto it = panels_.find(radius);
    if (it != panels_.end()) return it->second;
    return panels_[radius] = DrawPanel(radius, PixelsPerUnit());
}

}  // namespace content::art
