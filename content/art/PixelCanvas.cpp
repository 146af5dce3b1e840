#include "content/art/PixelCanvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::art {

PixelCanvas::PixelCanvas(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      pixels_(size_t(width_) * size_t(height_), glm::vec4(0.0f)) {}

void PixelCanvas::Fill(const Distance& shape, engine::Color color) {
    Fill(shape, [color](glm::vec2) { return color; });
}

void PixelCanvas::Fill(const Distance& shape,
                       const std::function<engine::Color(glm::vec2)>& color) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            glm::vec2 p(float(x) + 0.5f, float(y) + 0.5f);
            float coverage = std::clamp(0.5f - shape(p), 0.0f, 1.0f);
            if (coverage <= 0) continue;
            engine::Color c = color(p);
            float a = std::clamp(c.a, 0.0f, 1.0f) * coverage;
            glm::vec4& dst = pixels_[size_t(y) * size_t(width_) + size_t(x)];
            float outA = a + dst.a * (1 - a);
            if (outA <= 0) continue;
            glm::vec3 rgb =
                (glm::vec3(c.r, c.g, c.b) * a + glm::vec3(dst) * dst.a * (1 - a)) / outA;
            dst = glm::vec4(rgb, outA);
        }
    }
}

void PixelCanvas::Cut(const Distance& shape) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            glm::vec2 p(float(x) + 0.5f, float(y) + 0.5f);
            float coverage = std::clamp(0.5f - shape(p), 0.0f, 1.0f);
            pixels_[size_t(y) * size_t(width_) + size_t(x)].a *= 1 - coverage;
        }
    }
}

engine::Color PixelCanvas::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return engine::Color::Clear();
    const glm::vec4& p = pixels_[size_t(y) * size_t(width_) + size_t(x)];
    return {p.r, p.g, p.b, p.a};
}

std::vector<std::uint8_t> PixelCanvas::ToRgba() const {
    std::vector<std::uint8_t> out(pixels_.size() * 4);
    auto byte = [](float v) { return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    for (size_t i = 0; i < pixels_.size(); ++i) {
        out[i * 4 + 0] = byte(pixels_[i].r);
        out[i * 4 + 1] = byte(pixels_[i].g);
        out[i * 4 + 2] = byte(pixels_[i].b);
        out[i * 4 + 3] = byte(pixels_[i].a);
    }
    return out;
}

namespace sdf {

namespace {
float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    glm::vec2 ab = b - a;
    float len2 = glm::dot(ab, ab);
    float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}
}  // namespace

PixelCanvas::Distance Circle(glm::vec2 c, float r) {
    return [=](glm::vec2 p) { return glm::length(p - c) - r; };
}

PixelCanvas::Distance Ring(glm::vec2 c, float r, float thickness) {
    return [=](glm::vec2 p) { return std::abs(glm::length(p - c) - r) - thickness * 0.5f; };
}

PixelCanvas::Distance Segment(glm::vec2 a, glm::vec2 b, float thickness) {
    return [=](glm::vec2 p) { return SegmentDistance(p, a, b) - thickness * 0.5f; };
}

PixelCanvas::Distance RoundRect(glm::vec2 c, glm::vec2 half, float r) {
    r = std::clamp(r, 0.0f, std::min(half.x, half.y));
    return [=](glm::vec2 p) {
        glm::vec2 q = glm::abs(p - c) - half + r;
        return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - r;
    };
}

PixelCanvas::Distance Polygon(std::vector<glm::vec2> pts) {
    return [pts = std::move(pts)](glm::vec2 p) {
        if (pts.size() < 3) return 1e9f;
        float d = 1e9f;
        bool inside = false;
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            d = std::min(d, SegmentDistance(p, pts[j], pts[i]));
            if ((pts[i].y > p.y) != (pts[j].y > p.y) &&
                p.x < (pts[j].x - pts[i].x) * (p.y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
                inside = !inside;
        }
        return inside ? -d : d;
    };
}

PixelCanvas::Distance Arc(glm::vec2 c, float r, float thickness, float a0, float a1) {
    return [=](glm::vec2 p) {
        glm::vec2 d = p - c;
        float angle = std::atan2(-d.y, d.x);  // screen y is down
        constexpr float tau = 2 * std::numbers::pi_v<float>;
        float span = a1 - a0;
        float rel = std::fmod(angle - a0, tau);
        if (rel < 0) rel += tau;
        if (rel <= span) return std::abs(glm::length(d) - r) - thickness * 0.5f;
        glm::vec2 e0 = c + r * glm::vec2(std::cos(a0), -std::sin(a0));
        glm::vec2 e1 = c + r * glm::vec2(std::cos(a1), -std::sin(a1));
        return std::min(glm::length(p - e0), glm::length(p - e1)) - thickness * 0.5f;
    };
}

PixelCanvas::Distance Union(PixelCanvas::Distance a, PixelCanvas::Distance b) {
    return [=](glm::vec2 p) { return std::min(a(p), b(p)); };
}

PixelCanvas::Distance Subtract(PixelCanvas::Distance a, PixelCanvas::Distance b) {
    return [=](glm::vec2 p) { return std::max(a(p), -b(p)); };
}

}  // namespace sdf

}  // namespace content::art
