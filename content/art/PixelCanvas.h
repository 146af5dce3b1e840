#pragma once
// A tiny anti-aliased rasteriser for procedural art: shapes are signed distance functions
// (negative inside), composited over what is already there. A canvas is laid out in design
// units and holds `pixelsPerUnit` pixels per unit, so art is drawn in the units it is designed
// in and at the pixel size it is shown at.
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Sprite.h"

namespace content::art {

// A distance in design units with the box outside which it is surely positive, so filling
// touches only the pixels the shape can cover. A shape is `exact` when its value never overstates
// the distance to its edge: a fill then steps over whole runs of pixels that lie clear of the
// edge. Any callable converts to an unbounded shape that is not known to be exact.
struct ShapeBox {  // outside Shape: a default argument in Shape needs it complete
    glm::vec2 lo{-1e9f}, hi{1e9f};
};
class Shape {
public:
    using Box = ShapeBox;
    Shape() = default;
    template <class F>
    requires std::is_invocable_r_v<float, F, glm::vec2> &&
        (!std::is_same_v<std::remove_cvref_t<F>, Shape>)Shape(F f, Box bounds = {},
                                                              bool exact = false)
        : fn_(std::move(f)), bounds_(bounds), exact_(exact) {}

    float operator()(glm::vec2 p) const { return fn_ ? fn_(p) : 1e9f; }
    const Box& bounds() const { return bounds_; }
    bool exact() const { return exact_; }

private:
    std::function<float(glm::vec2)> fn_;
    Box bounds_;
    bool exact_ = false;
};

class PixelCanvas {
public:
    using Distance = Shape;
    using Paint = std::function<engine::Color(glm::vec2)>;

    // `width` × `height` design units; pixels are rounded up.
    PixelCanvas(int width, int height, float pixelsPerUnit = 1.0f);
    // Pixels.
    int width() const { return width_; }
    int height() const { return height_; }
    float pixelsPerUnit() const { return scale_; }

    // Composites a colour where the distance is negative, with a one-pixel soft edge.
    void Fill(const Shape& shape, engine::Color color);
    // A colour that varies across the shape (gradients), given design coordinates.
    void Fill(const Shape& shape, const Paint& color);
    // Clears alpha where the shape is (holes).
    void Cut(const Shape& shape);
    // Composites a world painter's triangles over the canvas in the list's order, each blending
    // its vertex colours across it, edges smoothed by 3 × 3 samples a pixel. A point p of the
    // list lands at origin + p × scale in design units. With `flat`, every triangle takes that
    // colour instead (a silhouette), keeping its own alpha.
    void DrawTriangles(const engine::DrawList& list, glm::vec2 origin, float scale,
                       const engine::Color* flat = nullptr);

    // Pixel coordinates.
    engine::Color At(int x, int y) const;
    // Rows top to bottom, RGBA8, straight alpha.
    std::vector<std::uint8_t> ToRgba() const;
    // The picture, shown at the canvas's design size.
    engine::SpriteRef ToSprite(std::string name, engine::SpriteBorder border = {}) const;

private:
    template <class Blend>
    void Cover(const Shape& shape, Blend&& blend);
    std::uint8_t* PixelAt(int x, int y) {
        return &pixels_[(size_t(y) * size_t(width_) + size_t(x)) * 4];
    }

    int width_, height_;
    float scale_;
    // RGBA8, straight alpha, as sprites take it: a quarter of a float canvas, which matters for
    // full-screen art. Each fill blends in floats.
    std::vector<std::uint8_t> pixels_;
};

// Signed distances, in design units.
namespace sdf {
Shape Circle(glm::vec2 center, float radius);
Shape Ring(glm::vec2 center, float radius, float thickness);
Shape Segment(glm::vec2 a, glm::vec2 b, float thickness);  // round caps
Shape RoundRect(glm::vec2 center, glm::vec2 halfSize, float cornerRadius);
Shape Polygon(std::vector<glm::vec2> points);
// The part of a ring from angle a0 to a1 (radians, counter-clockwise on screen), round caps.
Shape Arc(glm::vec2 center, float radius, float thickness, float a0, float a1);
Shape Union(Shape a, Shape b);
Shape Subtract(Shape a, Shape b);
Shape Intersect(Shape a, Shape b);
// The whole canvas, for backgrounds.
Shape Everywhere();
// The shape grown outwards by `amount` (shrunk for a negative one), its corners rounded.
Shape Grow(Shape a, float amount);
}  // namespace sdf

}  // namespace content::art
