#pragma once
// A tiny anti-aliased rasteriser for procedural icons: shapes are signed distance functions in
// pixels (negative inside), composited over what is already there.
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Color.h"

namespace content::art {

class PixelCanvas {
public:
    using Distance = std::function<float(glm::vec2)>;

    PixelCanvas(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

    // Composites a colour where the distance is negative, with a one-pixel soft edge.
    void Fill(const Distance& shape, engine::Color color);
    // A colour that varies across the shape (gradients).
    void Fill(const Distance& shape, const std::function<engine::Color(glm::vec2)>& color);
    // Clears alpha where the shape is (holes).
    void Cut(const Distance& shape);

    engine::Color At(int x, int y) const;
    // Rows top to bottom, RGBA8, straight alpha.
    std::vector<std::uint8_t> ToRgba() const;

private:
    int width_, height_;
    std::vector<glm::vec4> pixels_;  // straight alpha
};

// Signed distances, all in pixels.
namespace sdf {
PixelCanvas::Distance Circle(glm::vec2 center, float radius);
PixelCanvas::Distance Ring(glm::vec2 center, float radius, float thickness);
PixelCanvas::Distance Segment(glm::vec2 a, glm::vec2 b, float thickness);  // round caps
PixelCanvas::Distance RoundRect(glm::vec2 center, glm::vec2 halfSize, float cornerRadius);
PixelCanvas::Distance Polygon(std::vector<glm::vec2> points);
// The part of a ring from angle a0 to a1 (radians, counter-clockwise on screen), round caps.
PixelCanvas::Distance Arc(glm::vec2 center, float radius, float thickness, float a0, float a1);
PixelCanvas::Distance Union(PixelCanvas::Distance a, PixelCanvas::Distance b);
PixelCanvas::Distance Subtract(PixelCanvas::Distance a, PixelCanvas::Distance b);
}  // namespace sdf

}  // namespace content::art
