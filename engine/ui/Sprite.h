#pragma once
// A small RGBA8 picture shared by every image that shows it. Procedural art builds these once;
// renderers key their texture caches on `id`, which is never reused.
#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Sprite {
public:
    // `rgba` holds width × height pixels, rows top to bottom. A buffer of the wrong length is
    // logged and replaced by a transparent one, so a sprite is always consistent.
    Sprite(std::string name, int width, int height, std::vector<std::uint8_t> rgba);

    static std::shared_ptr<const Sprite> Make(std::string name, int width, int height,
                                              std::vector<std::uint8_t> rgba) {
        return std::make_shared<const Sprite>(std::move(name), width, height, std::move(rgba));
    }
    // One colour everywhere; handy for bars and backdrops.
    static std::shared_ptr<const Sprite> Solid(std::string name, int width, int height,
                                               std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                               std::uint8_t a = 255);

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    glm::vec2 size() const { return {float(width_), float(height_)}; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    std::uint64_t id() const { return id_; }

private:
    std::string name_;
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t id_;
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace engine
