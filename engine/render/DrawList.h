#pragma once
// Screen-space triangles and labels, ordered for the painter: ground first, then objects far to
// near, then overlays (health bars). Backends only rasterise what is here.
#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// Laid out like a backend's textured vertex (position, RGBA8 colour, texture coordinate) so a
// backend can hand the array over without copying.
struct DrawVertex {
    float x = 0, y = 0;
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    float u = 0, v = 0;
};

DrawVertex MakeVertex(glm::vec2 p, Color c);

enum class DrawLayer : int { Ground = 0, Objects = 1, Overlay = 2 };

struct DrawLabel {
    glm::vec2 center{0.0f};  // screen pixels
    float pixelHeight = 12;
    Color color = Color::White();
    std::string text;
    friend bool operator==(const DrawLabel&, const DrawLabel&) = default;
};

struct WorldItem {
    DrawLayer layer = DrawLayer::Objects;
    float depth = 0;  // distance along the view; larger is drawn first
    // Ground items are flat and stacked on purpose (ground, cells, markers): there the bias
    // orders first (lower is drawn first), depth only breaks ties.
    float bias = 0;
    std::uint32_t sequence = 0;
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;  // a multiple of 3
    int label = -1;                 // index into labels(), drawn after the triangles
};

class DrawList {
public:
    void Clear();
    // Triangles and a label added after Begin belong to that item until the next Begin.
    void Begin(DrawLayer layer, float depth, float bias = 0);
    void Triangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c);
    // A convex quad a-b-c-d, in order around its edge.
    void Quad(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const DrawVertex& d);
    void Label(DrawLabel label);
    // Axis-aligned screen rectangle.
    void Rect(glm::vec2 min, glm::vec2 max, Color c);
    // Stable: equal keys keep the order they were added in.
    void Sort();

    const std::vector<WorldItem>& items() const { return items_; }
    const std::vector<DrawVertex>& vertices() const { return vertices_; }
    const std::vector<DrawLabel>& labels() const { return labels_; }
    std::span<const DrawVertex> VerticesOf(const WorldItem& item) const {
        return std::span<const DrawVertex>(vertices_).subspan(item.firstVertex, item.vertexCount);
    }

private:
    void EnsureItem();
    std::vector<WorldItem> items_;
    std::vector<DrawVertex> vertices_;
    std::vector<DrawLabel> labels_;
    std::uint32_t nextSequence_ = 0;
};

// How many leading items of two sorted lists put the same pixels down: the same triangles and
// the same label, in the same order. Looks at no more than `limit` items.
std::size_t SameLeadingItems(const DrawList& a, const DrawList& b,
                             std::size_t limit = std::numeric_limits<std::size_t>::max());

}  // namespace engine
