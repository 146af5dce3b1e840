/*
 * Collects a frame's triangles and labels into shared arrays, with items that refer to their parts
 * by index. Begin opens an item at the current end of the vertex array, and later triangles extend
 * the newest item's range. Sort moves only the items, so their indexes stay valid, but it must
 * come after the last addition: afterwards the back item is no longer the one whose vertices end
 * the array.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {
// Truncating after adding a half does the rounding: 0.5 becomes 127.5, then 128.
std::uint8_t Channel(float v) {
    if (!(v > 0)) return 0;  // also NaN
    if (v >= 1) return 255;
    // Rounds half away from zero as lround does, without its library call: every vertex of every
    // frame comes through here. The value is a positive float, so adding 0.5 in double is exact.
    return std::uint8_t(int(double(v * 255.0f) + 0.5));  // NOLINT(bugprone-incorrect-roundings)
}
}  // namespace

DrawVertex MakeVertex(glm::vec2 p, Color c) {
    DrawVertex v;
    v.x = p.x;
    v.y = p.y;
    v.r = Channel(c.r);
    v.g = Channel(c.g);
    v.b = Channel(c.b);
    v.a = Channel(c.a);
    return v;
}

void DrawList::Clear() {
    items_.clear();
    vertices_.clear();
    labels_.clear();
    nextSequence_ = 0;
}

void DrawList::Begin(DrawLayer layer, float depth, float bias) {
    WorldItem item;
    item.layer = layer;
    item.depth = depth;
    item.bias = bias;
    item.sequence = nextSequence_++;
    item.firstVertex = std::uint32_t(vertices_.size());
    items_.push_back(item);
}

void DrawList::EnsureItem() {
    // Geometry added before any Begin still needs an item, because back() on an empty vector is
    // undefined.
    if (items_.empty()) Begin(DrawLayer::Objects, 0);
}

void DrawList::Triangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c) {
    EnsureItem();
    WorldItem& item = items_.back();
    // Items are contiguous: a new item starts where the previous one's vertices end.
    vertices_.push_back(a);
    vertices_.push_back(b);
    vertices_.push_back(c);
    item.vertexCount += 3;
}

void DrawList::Quad(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c,
                    const DrawVertex& d) {
    // Splits along the a-c diagonal, which lies inside the quad only because it is convex.
    Triangle(a, b, c);
    Triangle(a, c, d);
}

void DrawList::Label(DrawLabel label) {
    EnsureItem();
    // The index is read before the push, so it names the slot the label is about to fill.
    items_.back().label = int(labels_.size());
    labels_.push_back(std::move(label));
}

void DrawList::Rect(glm::vec2 min, glm::vec2 max, Color c) {
    Quad(MakeVertex(min, c), MakeVertex({max.x, min.y}, c), MakeVertex(max, c),
         MakeVertex({min.x, max.y}, c));
}

void DrawList::Sort() {
    std::stable_sort(items_.begin(), items_.end(), [](const WorldItem& a, const WorldItem& b) {
        if (a.layer != b.layer) return int(a.layer) < int(b.layer);
        // Bias is a key of its own for the ground only; other layers go straight on to depth.
        if (a.layer == DrawLayer::Ground && a.bias != b.bias) return a.bias < b.bias;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.sequence < b.sequence;
    });
}

std::size_t SameLeadingItems(const DrawList& a, const DrawList& b, std::size_t limit) {
    static_assert(sizeof(DrawVertex) == 4 * sizeof(float) + 4, "vertices compare as bytes");
    const std::size_t n = std::min({a.items().size(), b.items().size(), limit});
    auto label = [](const DrawList& list, const WorldItem& item) -> const DrawLabel* {
        if (item.label < 0 || std::size_t(item.label) >= list.labels().size()) return nullptr;
        return &list.labels()[std::size_t(item.label)];
    };
    for (std::size_t i = 0; i < n; ++i) {
        const WorldItem& x = a.items()[i];
        const WorldItem& y = b.items()[i];
        // Only contents are compared, so equal triangles match even when they start at different
        // offsets in the two lists.
        auto vx = a.VerticesOf(x);
        auto vy = b.VerticesOf(y);
        if (vx.size() != vy.size() ||
            (!vx.empty() && std::memcmp(vx.data(), vy.data(), vx.size_bytes()) != 0))
            return i;
        const DrawLabel* lx = label(a, x);
        const DrawLabel* ly = label(b, y);
        // A label on one side only is a difference; two missing labels are equal.
        if ((lx == nullptr) != (ly == nullptr) || (lx && !(*lx == *ly))) return i;
    }
    return n;
}

}  // namespace engine
