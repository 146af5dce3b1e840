#pragma once
#include <algorithm>
#include <glm/glm.hpp>

namespace engine {

// An axis-aligned rectangle. In canvas units y grows upwards from the bottom edge; in screen
// pixels y grows downwards from the top edge, so (x, y) is the top-left corner there.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(glm::vec2 p) const {
        return p.x >= x && p.y >= y && p.x <= xMax() && p.y <= yMax();
    }
    bool Empty() const { return !(width > 0 && height > 0); }

    static Rect MinMax(glm::vec2 lo, glm::vec2 hi) {
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    static Rect Intersect(const Rect& a, const Rect& b) {
        glm::vec2 lo{std::max(a.x, b.x), std::max(a.y, b.y)};
        glm::vec2 hi{std::min(a.xMax(), b.xMax()), std::min(a.yMax(), b.yMax())};
        return MinMax(lo, glm::max(lo, hi));
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
