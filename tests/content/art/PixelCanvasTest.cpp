/*
 * Draws shapes on small canvases to show that the shortcuts taken while filling change no pixel,
 * and that design units map to pixels at the canvas scale. A shape is drawn as built and again
 * through a plain function with the same distances, and the two pictures must match byte for byte.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "content/art/PixelCanvas.h"

using content::art::PixelCanvas;
using content::art::Shape;
namespace sdf = content::art::sdf;

namespace {

// The colour is partly transparent and a circle is cut from the middle afterwards, so blending and
// Cut are compared as well as Fill.
std::vector<std::uint8_t> Drawn(const Shape& shape, float scale) {
    PixelCanvas canvas(120, 90, scale);
    canvas.Fill(shape, engine::Color(0.2f, 0.6f, 0.9f, 0.8f));
    canvas.Cut(sdf::Circle({60, 45}, 6));
    return canvas.ToRgba();
}

}  // namespace

// Filling skips what lies outside a shape's box and steps over runs of pixels clear of an exact
// shape's edge: neither may change a pixel.
TEST(PixelCanvas, BoundedShapesDrawExactlyWhatTheirDistanceSays) {
    // The edge cases come last: Everywhere has no edge, and the big circle is centred below the
    // canvas at y 200 but reaches up to y 20.
    const std::pair<std::string, Shape> shapes[] = {
        {"circle", sdf::Circle({30, 30}, 17.3f)},
        {"ring", sdf::Ring({60, 45}, 30, 7)},
        {"segment", sdf::Segment({10, 80}, {110, 12}, 9)},
        {"round rect", sdf::RoundRect({70, 40}, {35, 20}, 12)},
        {"polygon", sdf::Polygon({{5, 5}, {115, 30}, {40, 85}})},
        {"arc", sdf::Arc({60, 45}, 35, 6, -0.5f, 2.5f)},
        {"union", sdf::Union(sdf::Circle({20, 20}, 10), sdf::Circle({100, 70}, 12))},
        {"subtract", sdf::Subtract(sdf::Circle({60, 45}, 30), sdf::Circle({70, 45}, 15))},
        {"intersect",
         sdf::Intersect(sdf::Circle({40, 45}, 30), sdf::RoundRect({70, 45}, {30, 20}, 4))},
        {"grown", sdf::Grow(sdf::Polygon({{40, 30}, {80, 45}, {40, 60}}), 6)},
        {"shrunk", sdf::Grow(sdf::RoundRect({60, 45}, {40, 30}, 5), -8)},
        {"everywhere", sdf::Everywhere()},
        {"big circle", sdf::Circle({60, 200}, 180)},
    };
    for (const auto& [name, shape] : shapes) {
        for (float scale : {1.0f, 0.5f, 1.7f}) {
            SCOPED_TRACE(name + " at " + std::to_string(scale));
            // The lambda passes on the distance alone, without the shape's box, so its picture
            // serves as the reference.
            const Shape unbounded = [shape](glm::vec2 p) { return shape(p); };
            EXPECT_EQ(Drawn(shape, scale), Drawn(unbounded, scale));
        }
    }
}

TEST(PixelCanvas, DesignUnitsAreScaledToPixels) {
    PixelCanvas canvas(100, 50, 0.5f);
    EXPECT_EQ(canvas.width(), 50);
    EXPECT_EQ(canvas.height(), 25);
    canvas.Fill(sdf::Circle({50, 25}, 20), engine::Color::White());
    float covered = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) covered += canvas.At(x, y).a;
    // Summed alpha approximates the area: 20 units at scale 0.5 give about 314 pixels, with 3
    // allowed for the soft edge.
    EXPECT_NEAR(covered, std::numbers::pi_v<float> * 10 * 10, 3.0f);  // radius 10 pixels
    auto sprite = canvas.ToSprite("disc");
    // The sprite reports design units, not its 50 by 25 pixels.
    EXPECT_EQ(sprite->nativeSize(), glm::vec2(100, 50));
}
