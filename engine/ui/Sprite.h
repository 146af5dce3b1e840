#pragma once
// A small RGBA8 picture shared by every image that shows it. Procedural art builds these once;
// renderers key their texture caches on `id`, which is never reused.
#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Edges of a picture, in its pixels, that keep their size when an image stretches it: the
// corners stay as drawn, the edges stretch one way and the middle both ways.
struct SpriteBorder {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool Empty() const { return left <= 0 && top <= 0 && right <= 0 && bottom <= 0; }
};

class Sprite {
public:
    // `rgba` holds width × height pixels, rows top to bottom. A buffer of the wrong length is
    // logged and replaced by a transparent one, so a sprite is always consistent.
    // `pixelsPerUnit` is how many pixels the picture has per canvas unit where it is shown; it
    // sizes a border on screen and the native size. A border that does not fit is dropped.
    Sprite(std::string name, int width, int height, std::vector<std::uint8_t> rgba,
           SpriteBorder border = {}, float pixelsPerUnit = 1.0f);

    static std::shared_ptr<const Sprite> Make(std::string name, int width, int height,
                                              std::vector<std::uint8_t> rgba,
                                              SpriteBorder border = {},
                                              float pixelsPerUnit = 1.0f) {
        return std::make_shared<const Sprite>(std::move(name), width, height, std::move(rgba),
                                              border, pixelsPerUnit);
    }
    // One colour everywhere; handy for bars and backdrops.
    static std::shared_ptr<const Sprite> Solid(std::string name, int width, int height,
                                               std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                               std::uint8_t a = 255);

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    glm::vec2 size() const { return {float(width_), float(height_)}; }
    // The size in canvas units at which the picture was drawn to be shown.
    glm::vec2 nativeSize() const { return size() / pixelsPerUnit_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    std::uint64_t id() const { return id_; }
    const SpriteBorder& border() const { return border_; }
    // Drawn nine-sliced: the border keeps its size however the image is stretched.
    bool sliced() const { return !border_.Empty(); }
    float pixelsPerUnit() const { return pixelsPerUnit_; }

private:
    std::string name_;
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t id_;
    SpriteBorder border_;
    float pixelsPerUnit_;
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace engine
