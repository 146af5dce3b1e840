/*
 * Turns signed distance shapes and triangle lists into RGBA8 pixels. `Cover` is the core of the
 * shape fills: it walks the pixels in a shape's box, converts the distance at each pixel's centre
 * into coverage, and hands covered pixels to a blend supplied by `Fill` or `Cut`. `DrawTriangles`
 * rasterises into a finer sample buffer instead, and joins the painted `Fill` at `Over` for the
 * final blend. The `sdf` functions build shapes as closures carrying a box and an `exact` flag;
 * combining shapes must keep both truthful, since `Cover` skips pixels on their word. Shapes speak
 * design units, and `scale_` converts to pixels.
 */
#include "content/art/PixelCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace content::art {

namespace {
// Rounds to nearest, so 0.5 becomes 128, and limits out-of-range colours instead of letting them
// wrap.
std::uint8_t ToByte(float v) {
    return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Rounds up with a little slack for float noise: 101 units at 0.5 is 50.5, so 51 pixels, while 100
// units stays at 50. Zero or negative units count as one, so a canvas has at least one pixel each
// way.
int PixelSize(int units, float scale) {
    const float px = std::ceil(float(std::max(1, units)) * scale - 1e-3f);
    return std::isfinite(px) ? std::clamp(int(px), 1, 8192) : 1;
}
}  // namespace

PixelCanvas::PixelCanvas(int width, int height, float pixelsPerUnit)
    : scale_(std::isfinite(pixelsPerUnit) && pixelsPerUnit > 0 ? pixelsPerUnit : 1.0f) {
    // Uses the checked `scale_`, not the raw argument, so size and drawing agree on the density.
    // All-zero bytes mean a fully transparent canvas.
    width_ = PixelSize(width, scale_);
    height_ = PixelSize(height, scale_);
    pixels_.assign(size_t(width_) * size_t(height_) * 4, 0);
}

template <class Blend>
void PixelCanvas::Cover(const Shape& shape, Blend&& blend) {
    // The soft edge reaches half a pixel out; one more keeps rounding safe.
    const Shape::Box& b = shape.bounds();
    // The limit is applied while the value is still a float: an unbounded shape's box reaches 1e9
    // units, which could overflow the conversion to int.
    auto lo = [&](float v, int n) {
        return int(std::clamp(std::floor(v * scale_) - 1.0f, 0.0f, float(n)));
    };
    auto hi = [&](float v, int n) {
        return int(std::clamp(std::ceil(v * scale_) + 1.0f, 0.0f, float(n)));
    };
    const int x0 = lo(b.lo.x, width_), x1 = hi(b.hi.x, width_);
    const int y0 = lo(b.lo.y, height_), y1 = hi(b.hi.y, height_);
    const float inv = 1.0f / scale_;
    const bool exact = shape.exact();
    for (int y = y0; y < y1; ++y) {
        const float py = (float(y) + 0.5f) * inv;
        // No step in the loop header, because each branch below advances `x` itself, by one pixel
        // or by a whole run.
        for (int x = x0; x < x1;) {
            const glm::vec2 p((float(x) + 0.5f) * inv, py);
            const float d = shape(p) * scale_;  // pixels
            // A neighbour k pixels along is at most k nearer the edge than this one.
            const int run =
                exact && std::abs(d) > 1.5f ? int(std::min(std::abs(d) - 0.5f, 1e6f)) : 1;
            // At 6.2 pixels from the edge the run is 5: its last pixel is 4 further along and so
            // still at least 2.2 away. The whole run therefore lies on one side, and one
            // evaluation of the shape settles it.
            const int end = std::min(x + run, x1);
            if (d >= 0.5f) {
                x = end;
                continue;
            }
            if (d <= -0.5f && run > 1) {
                // The position is worked out anew for each pixel of the run, since a gradient
                // needs it even where the coverage is constant.
                for (; x < end; ++x) blend(PixelAt(x, y), {(float(x) + 0.5f) * inv, py}, 1.0f);
                continue;
            }
            // Approximates the covered part of the pixel from its centre's distance: 0 on the edge
            // gives a half, -0.2 gives 0.7, and half a pixel either way gives full or none.
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (coverage > 0) blend(PixelAt(x, y), p, coverage);
            ++x;
        }
    }
}

namespace {
// Source over destination, straight alpha. Most pixels of a fill are covered opaquely or land
// on clear canvas: those skip the blend.
void Over(std::uint8_t* px, const engine::Color& c, float coverage) {
    const float a = std::clamp(c.a, 0.0f, 1.0f) * coverage;
    const std::uint8_t sa = ToByte(a);
    if (sa == 0) return;
    // An opaque source hides what is below, and a clear pixel has no colour worth mixing, whatever
    // its colour bytes hold. Either way the source is stored as it is.
    if (sa == 255 || px[3] == 0) {
        px[0] = ToByte(c.r);
        px[1] = ToByte(c.g);
        px[2] = ToByte(c.b);
        px[3] = sa;
        return;
    }
    const float da = float(px[3]) * (1.0f / 255.0f);
    // Straight alpha needs the colours weighted by their share of the result. For 0.5 over 0.5,
    // `outA` is 0.75, so the new colour counts two thirds and the old one a third. `outA` cannot
    // be zero, as `a` is positive after the early return.
    const float outA = a + da * (1 - a);
    const float keep = da * (1 - a) / outA, take = a / outA;
    px[0] = ToByte(c.r * take + float(px[0]) * (1.0f / 255.0f) * keep);
    px[1] = ToByte(c.g * take + float(px[1]) * (1.0f / 255.0f) * keep);
    px[2] = ToByte(c.b * take + float(px[2]) * (1.0f / 255.0f) * keep);
    px[3] = ToByte(outA);
}
}  // namespace

void PixelCanvas::Fill(const Shape& shape, engine::Color color) {
    // Inside the shape a plain colour is the same four bytes on every pixel.
    const std::uint8_t solid[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b),
                                   ToByte(color.a)};
    const bool opaque = solid[3] == 255;
    Cover(shape, [&](std::uint8_t* px, glm::vec2, float coverage) {
        // Copying is right only where no mixing is needed: full coverage, with either an opaque
        // colour or an empty pixel below. Soft edges and translucent overlaps go through `Over`.
        if (coverage >= 1.0f && (opaque || px[3] == 0))
            std::memcpy(px, solid, 4);
        else
            Over(px, color, coverage);
    });
}

void PixelCanvas::Fill(const Shape& shape, const Paint& color) {
    // The paint is asked once per covered pixel, at its centre, including soft-edge pixels whose
    // centres lie slightly outside the shape.
    Cover(shape,
          [&](std::uint8_t* px, glm::vec2 p, float coverage) { Over(px, color(p), coverage); });
}

void PixelCanvas::Cut(const Shape& shape) {
    Cover(shape, [](std::uint8_t* px, glm::vec2, float coverage) {
        // Only alpha shrinks: half coverage takes 200 to 100. The colour bytes stay, but once
        // alpha reaches zero a later fill ignores them.
        px[3] = ToByte(float(px[3]) * (1.0f / 255.0f) * (1 - coverage));
    });
}

void PixelCanvas::DrawTriangles(const engine::DrawList& list, glm::vec2 origin, float scale,
                                const engine::Color* flat) {
    constexpr int kSamples = 3;
    auto toPixels = [&](const engine::DrawVertex& v) {
        return (origin + glm::vec2(v.x, v.y) * scale) * scale_;
    };
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const engine::DrawVertex& v : list.vertices()) {
        const glm::vec2 p = toPixels(v);
        // One vertex that is not finite abandons the whole list, before any pixel has changed.
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // Limits the work to the part of the canvas the list touches. An empty list keeps the inverted
    // starting bounds, so `x0` becomes the width and `x1` zero, and the check below returns.
    const int x0 = int(std::clamp(std::floor(lo.x), 0.0f, float(width_)));
    const int x1 = int(std::clamp(std::ceil(hi.x) + 1.0f, 0.0f, float(width_)));
    const int y0 = int(std::clamp(std::floor(lo.y), 0.0f, float(height_)));
    const int y1 = int(std::clamp(std::ceil(hi.y) + 1.0f, 0.0f, float(height_)));
    if (x0 >= x1 || y0 >= y1) return;
    const int sw = (x1 - x0) * kSamples, sh = (y1 - y0) * kSamples;
    // All triangles gather here before the canvas is touched. If a shared edge splits a pixel's
    // samples 4 to 5, they add up to full cover; blending each triangle onto the canvas separately
    // would let the background show along the seam.
    std::vector<glm::vec4> samples(size_t(sw) * size_t(sh), glm::vec4(0.0f));  // premultiplied
    auto colourOf = [flat](const engine::DrawVertex& v) {
        const glm::vec4 c = glm::vec4(v.r, v.g, v.b, v.a) * (1.0f / 255.0f);
        // `flat` replaces only the colour; its own alpha is not used, and the vertex's is kept.
        return flat ? glm::vec4(flat->r, flat->g, flat->b, c.a) : c;
    };
    auto cross = [](glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; };
    for (const engine::WorldItem& item : list.items()) {
        const auto tris = list.VerticesOf(item);
        // Every three vertices form a triangle; one or two left over at the end are ignored.
        for (size_t t = 0; t + 2 < tris.size(); t += 3) {
            const glm::vec2 a = toPixels(tris[t]), b = toPixels(tris[t + 1]),
                            c = toPixels(tris[t + 2]);
            // Twice the signed area. Its sign depends on the winding, and dividing by it below
            // makes the weights positive inside for either direction. Slivers are skipped because
            // that division would blow up.
            const float area = cross(b - a, c - a);
            if (std::abs(area) < 1e-6f) continue;
            const glm::vec4 ca = colourOf(tris[t]), cb = colourOf(tris[t + 1]),
                            cc = colourOf(tris[t + 2]);
            const glm::vec2 tlo = glm::min(a, glm::min(b, c)), thi = glm::max(a, glm::max(b, c));
            // The triangle's own box in sample coordinates, clipped to the buffer so the index
            // below stays in range.
            const int sx0 = std::max(0, int(std::floor((tlo.x - float(x0)) * kSamples)));
            const int sx1 = std::min(sw, int(std::ceil((thi.x - float(x0)) * kSamples)) + 1);
            const int sy0 = std::max(0, int(std::floor((tlo.y - float(y0)) * kSamples)));
            const int sy1 = std::min(sh, int(std::ceil((thi.y - float(y0)) * kSamples)) + 1);
            for (int sy = sy0; sy < sy1; ++sy)
                for (int sx = sx0; sx < sx1; ++sx) {
                    // The sample's centre in canvas pixels: the first three in a pixel lie 1/6,
                    // 1/2 and 5/6 of the way across.
                    const glm::vec2 p(float(x0) + (float(sx) + 0.5f) / kSamples,
                                      float(y0) + (float(sy) + 0.5f) / kSamples);
                    // Each weight is the share of the area opposite a corner: one at that corner
                    // and zero on the facing edge. A negative weight means the sample is outside.
                    const float wa = cross(c - b, p - b) / area;
                    const float wb = cross(a - c, p - c) / area;
                    const float wc = 1.0f - wa - wb;
                    if (wa < 0 || wb < 0 || wc < 0) continue;
                    const glm::vec4 src = ca * wa + cb * wb + cc * wc;
                    glm::vec4& dst = samples[size_t(sy) * size_t(sw) + size_t(sx)];
                    // Source over destination with premultiplied colour, so triangles later in the
                    // list cover earlier ones.
                    dst = glm::vec4(glm::vec3(src) * src.a, src.a) + dst * (1.0f - src.a);
                }
        }
    }
    constexpr float kShare = 1.0f / float(kSamples * kSamples);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            glm::vec4 sum(0.0f);
            for (int j = 0; j < kSamples; ++j)
                for (int i = 0; i < kSamples; ++i)
                    sum += samples[size_t((y - y0) * kSamples + j) * size_t(sw) +
                                   size_t((x - x0) * kSamples + i)];
            // Averaging is correct only because the samples are premultiplied: empty ones add no
            // colour. Three opaque red samples of nine average to red 1/3 and alpha 1/3, which the
            // division below turns back into pure red.
            sum *= kShare;
            if (sum.a <= 1e-4f) continue;
            const glm::vec3 straight = glm::vec3(sum) / sum.a;
            // The averaged alpha is passed as coverage with an opaque colour, so it is applied
            // just once.
            Over(PixelAt(x, y), {straight.r, straight.g, straight.b, 1.0f}, sum.a);
        }
}

engine::Color PixelCanvas::At(int x, int y) const {
    // Reading outside the canvas is allowed and gives a clear colour.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return engine::Color::Clear();
    const std::uint8_t* p = &pixels_[(size_t(y) * size_t(width_) + size_t(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

std::vector<std::uint8_t> PixelCanvas::ToRgba() const {
    return pixels_;
}

engine::SpriteRef PixelCanvas::ToSprite(std::string name, engine::SpriteBorder border) const {
    return engine::Sprite::Make(std::move(name), width_, height_, ToRgba(), border, scale_);
}

namespace sdf {

namespace {
using Box = Shape::Box;

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    glm::vec2 ab = b - a;
    float len2 = glm::dot(ab, ab);
    // Position of the nearest point along the segment, held between its ends, which is what rounds
    // the caps. From (0, 0) to (10, 0), the point (13, 4) gives 1.3, limited to 1, and a distance
    // of 5. A segment of no length acts as a dot.
    float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

Box Around(glm::vec2 c, float r) {
    return {c - glm::vec2(r), c + glm::vec2(r)};
}
Box Grown(Box b, float by) {
    return {b.lo - glm::vec2(by), b.hi + glm::vec2(by)};
}
Box Join(Box a, Box b) {
    return {glm::min(a.lo, b.lo), glm::max(a.hi, b.hi)};
}
}  // namespace

Shape Circle(glm::vec2 c, float r) {
    return {[=](glm::vec2 p) { return glm::length(p - c) - r; }, Around(c, std::abs(r)), true};
}

Shape Ring(glm::vec2 c, float r, float thickness) {
    // Folding the distance around the centre line gives two edges: radius 40 with thickness 5
    // covers 37.5 to 42.5.
    return {[=](glm::vec2 p) { return std::abs(glm::length(p - c) - r) - thickness * 0.5f; },
            Around(c, std::abs(r) + std::abs(thickness) * 0.5f), true};
}

Shape Segment(glm::vec2 a, glm::vec2 b, float thickness) {
    return {[=](glm::vec2 p) { return SegmentDistance(p, a, b) - thickness * 0.5f; },
            Grown({glm::min(a, b), glm::max(a, b)}, std::abs(thickness) * 0.5f), true};
}

Shape RoundRect(glm::vec2 c, glm::vec2 half, float r) {
    // A radius above half the smaller side is reduced to it, which gives a pill.
    r = std::clamp(r, 0.0f, std::max(0.0f, std::min(half.x, half.y)));
    return {[=](glm::vec2 p) {
                // `q` is measured from the centre of the corner's curve. With half size 38 × 28
                // and radius 8, the point 38 right of the centre has q = (8, -20), so the distance
                // is 8 + 0 - 8 = 0, on the edge.
                glm::vec2 q = glm::abs(p - c) - half + r;
                return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - r;
            },
            {c - glm::abs(half), c + glm::abs(half)},
            true};
}

Shape Polygon(std::vector<glm::vec2> pts) {
    // Fewer than three points enclose nothing, so the result is a shape that is far away
    // everywhere and fills no pixel.
    if (pts.size() < 3)
        return {[](glm::vec2) { return 1e9f; }, Box{glm::vec2(0), glm::vec2(0)}, true};
    Box box{pts[0], pts[0]};
    for (glm::vec2 q : pts) box = Join(box, Box{q, q});
    return {[pts = std::move(pts)](glm::vec2 p) {
                float d = 1e9f;
                bool inside = false;
                // `j` trails `i` and starts at the last point, so the outline closes by itself.
                for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                    d = std::min(d, SegmentDistance(p, pts[j], pts[i]));
                    // Counts the edges crossed by a ray to the right; an odd count means inside,
                    // so the winding does not matter. The first test also passes over horizontal
                    // edges, which would divide by zero in the second.
                    if ((pts[i].y > p.y) != (pts[j].y > p.y) &&
                        p.x < (pts[j].x - pts[i].x) * (p.y - pts[i].y) / (pts[j].y - pts[i].y) +
                                  pts[i].x)
                        inside = !inside;
                }
                return inside ? -d : d;
            },
            box, true};
}

Shape Arc(glm::vec2 c, float r, float thickness, float a0, float a1) {
    return {[=](glm::vec2 p) {
                glm::vec2 d = p - c;
                float angle = std::atan2(-d.y, d.x);  // screen y is down
                constexpr float tau = 2 * std::numbers::pi_v<float>;
                float span = a1 - a0;
                // The angle past `a0`, wrapped to lie from zero up to a full turn, so arcs across
                // the ±pi seam work. With a0 = 3 and a1 = 4, an angle of -2.5 gives -5.5, then
                // about 0.78, within the span of 1. `a1` must not be below `a0`, or only the end
                // caps remain.
                float rel = std::fmod(angle - a0, tau);
                if (rel < 0) rel += tau;
                if (rel <= span) return std::abs(glm::length(d) - r) - thickness * 0.5f;
                glm::vec2 e0 = c + r * glm::vec2(std::cos(a0), -std::sin(a0));
                glm::vec2 e1 = c + r * glm::vec2(std::cos(a1), -std::sin(a1));
                return std::min(glm::length(p - e0), glm::length(p - e1)) - thickness * 0.5f;
            },
            Around(c, std::abs(r) + std::abs(thickness) * 0.5f), true};
}

Shape Union(Shape a, Shape b) {
    // The box and the flag are read before the shapes are moved into the closure; afterwards they
    // could not be relied on. The same order holds in the functions below.
    const Box box = Join(a.bounds(), b.bounds());
    const bool exact = a.exact() && b.exact();
    return {[a = std::move(a), b = std::move(b)](glm::vec2 p) { return std::min(a(p), b(p)); }, box,
            exact};
}

Shape Subtract(Shape a, Shape b) {
    // Taking something away cannot extend the shape, so the first box is enough.
    const Box box = a.bounds();
    const bool exact = a.exact() && b.exact();
    return {[a = std::move(a), b = std::move(b)](glm::vec2 p) { return std::max(a(p), -b(p)); },
            box, exact};
}

Shape Intersect(Shape a, Shape b) {
    // Only the overlap of the two boxes can hold points inside both shapes.
    const Box box{glm::max(a.bounds().lo, b.bounds().lo), glm::min(a.bounds().hi, b.bounds().hi)};
    const bool exact = a.exact() && b.exact();
    return {[a = std::move(a), b = std::move(b)](glm::vec2 p) { return std::max(a(p), b(p)); }, box,
            exact};
}

Shape Grow(Shape a, float amount) {
    // Growing must widen the box, or the fill would clip the new rim. Shrinking keeps the old box,
    // which is larger than needed but still valid.
    const Box box = Grown(a.bounds(), std::max(amount, 0.0f));
    const bool exact = a.exact();
    return {[a = std::move(a), amount](glm::vec2 p) { return a(p) - amount; }, box, exact};
}

Shape Everywhere() {
    // A constant far below zero puts every pixel deep inside, and being exact lets `Cover` take
    // long runs. The default box leaves the canvas as the only limit.
    return {[](glm::vec2) { return -1e6f; }, Box{}, true};
}

}  // namespace sdf

}  // namespace content::art
