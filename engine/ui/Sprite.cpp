/*
 * Builds sprites that stay consistent whatever is passed in. The constructor settles the size
 * first, because the pixel buffer and the border are then checked against it.
 */
#include "engine/ui/Sprite.h"

#include <atomic>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Incremented before use, so ids start at 1; being atomic, it gives sprites built on different
// threads different ids.
std::atomic<std::uint64_t> lastSpriteId{0};
constexpr int kMaxSide = 8192;
}  // namespace

Sprite::Sprite(std::string name, int width, int height, std::vector<std::uint8_t> rgba,
               SpriteBorder border, float pixelsPerUnit)
    : name_(std::move(name)), id_(++lastSpriteId) {
    if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide) {
        Log::Error("Sprite {0}: bad size {1}x{2}", name_, width, height);
        width = height = 0;
    }
    width_ = width;
    height_ = height;
    const size_t expected = size_t(width) * size_t(height) * 4;
    if (rgba.size() != expected) {
        Log::Error("Sprite {0}: {1} bytes for {2}x{3}", name_, rgba.size(), width, height);
        rgba.assign(expected, 0);
    }
    pixels_ = std::move(rgba);
    // Sizes are divided by this value, so zero, negative, infinite and NaN inputs become 1.
    pixelsPerUnit_ = std::isfinite(pixelsPerUnit) && pixelsPerUnit > 0 ? pixelsPerUnit : 1.0f;
    // Opposite borders may meet but not overlap: a width of 10 takes 4 + 6 but not 5 + 6.
    const bool fits = border.left >= 0 && border.right >= 0 && border.top >= 0 &&
                      border.bottom >= 0 && border.left + border.right <= width &&
                      border.top + border.bottom <= height;
    if (!fits) Log::Error("Sprite {0}: border does not fit {1}x{2}", name_, width, height);
    border_ = fits ? border : SpriteBorder{};
}

std::shared_ptr<const Sprite> Sprite::Solid(std::string name, int width, int height, std::uint8_t r,
                                            std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    std::vector<std::uint8_t> px;
    // A bad size leaves the buffer empty and is logged by the constructor. The limit also keeps
    // width * height within an int.
    if (width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide) {
        px.reserve(size_t(width) * size_t(height) * 4);
        for (int i = 0; i < width * height; ++i) px.insert(px.end(), {r, g, b, a});
    }
    return Make(std::move(name), width, height, std::move(px));
}

}  // namespace engine
