/*
 * Converts between screen pixels and canvas units with one factor, worked out from the current
 * screen size on each call.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace engine {

float Canvas::ScaleFactor() const {
    float f = scaleFactor;
    if (scaleMode == ScaleMode::ScaleWithScreenSize) {
        const float w = float(Screen::width), h = float(Screen::height);
        if (w > 0 && h > 0 && referenceResolution.x > 0 && referenceResolution.y > 0) {
            const float m = std::clamp(match, 0.0f, 1.0f);
            const float lw = std::log2(w / referenceResolution.x);
            const float lh = std::log2(h / referenceResolution.y);
            // Blending logarithms blends the ratios geometrically: a 2160x1920 screen on a
            // 1080x1920 reference has lw 1 and lh 0, so match 0.5 gives 2^0.5, about 1.41.
            f = std::exp2(lw + (lh - lw) * m);
        } else {
            f = 1.0f;
        }
    }
    // Size and ScreenToCanvas divide by this, so a zero, negative, infinite or NaN factor falls
    // back to 1.
    return std::isfinite(f) && f > 1e-6f ? f : 1.0f;
}

glm::vec2 Canvas::Size() const {
    return glm::vec2(float(std::max(Screen::width, 0)), float(std::max(Screen::height, 0))) /
           ScaleFactor();
}

glm::vec2 Canvas::CanvasToScreen(glm::vec2 p) const {
    const float s = ScaleFactor();
    return {p.x * s, float(Screen::height) - p.y * s};
}

glm::vec2 Canvas::ScreenToCanvas(glm::vec2 p) const {
    const float s = ScaleFactor();
    return {p.x / s, (float(Screen::height) - p.y) / s};
}

Canvas* Canvas::Of(const GameObject& go) {
    return go.GetComponentInParent<Canvas>();
}

}  // namespace engine
