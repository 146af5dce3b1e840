/*
 * Turns shapes, lines, particles and health bars into screen-space triangles, with the lighting
 * already in the vertex colours. A painter projects its points, opens an item with the depth it is
 * sorted by, then adds triangles that are drawn in the order they were added. Nothing is clipped:
 * when a needed point cannot be projected, the primitive is left out or, for a capsule,
 * simplified. PaintWorld runs the painters over the runtime's components and sorts the list once
 * all are done.
 */
#include "engine/render/WorldPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/fx/LineRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/PaintPrep.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/ShapeRenderer.h"

namespace engine {
namespace paint {

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

struct Projected {
    glm::vec2 p;
    float depth;
};

std::optional<Projected> ProjectPoint(const View& view, const glm::vec3& w) {
    auto s = view.Project(w);
    if (!s) return std::nullopt;
    return Projected{{s->x, s->y}, s->z};
}

glm::vec3 ShapeCenter(const ShapeRenderer& s) {
    return s.transform().TransformPoint(s.offset);
}

// The inverse transpose keeps normals perpendicular to their surface under uneven scale, where the
// plain matrix would tilt them.
glm::mat3 NormalMatrix(const glm::mat4& m) {
    return glm::transpose(glm::inverse(glm::mat3(m)));
}

glm::vec3 SafeNormalize(const glm::vec3& v, const glm::vec3& fallback) {
    float len = glm::length(v);
    // Zero, NaN and infinite lengths all take the fallback, so a flattened transform cannot put
    // NaN into the colours.
    return len > 1e-8f && std::isfinite(len) ? v / len : fallback;
}

bool Faces(const View& view, const glm::vec3& normal, const glm::vec3& pointOnFace) {
    return glm::dot(normal, view.eye - pointOnFace) > 0;
}

void AddLabel(const ShapeRenderer& s, glm::vec2 center, float pixelRadius, DrawList& out) {
    if (s.label.empty()) return;
    // A projected radius of 20 pixels at scale 1 gives a label 22 pixels tall; 8 pixels is the
    // floor.
    float h = std::max(8.0f, pixelRadius * 1.1f * s.labelScale);
    out.Label({center, h, s.labelColor, s.label});
}

// A convex polygon of projected points, as a fan from its first point.
void Fan(DrawList& out, const std::vector<glm::vec2>& pts, Color c) {
    // Written as i + 1 < size so that an empty list does not wrap the unsigned count; fewer than
    // three points draw nothing.
    for (size_t i = 1; i + 1 < pts.size(); ++i)
        out.Triangle(MakeVertex(pts[0], c), MakeVertex(pts[i], c), MakeVertex(pts[i + 1], c));
}

void PaintQuad(const View& view, const ShapeRenderer& s, DrawList& out) {
    glm::mat4 m = s.transform().localToWorldMatrix();
    glm::vec2 h(s.size.x * 0.5f, s.size.z * 0.5f);
    const std::array<glm::vec3, 4> local = {glm::vec3(-h.x, 0, -h.y), glm::vec3(h.x, 0, -h.y),
                                            glm::vec3(h.x, 0, h.y), glm::vec3(-h.x, 0, h.y)};
    std::array<glm::vec2, 4> pts;
    for (size_t i = 0; i < 4; ++i) {
        auto p = ProjectPoint(view, glm::vec3(m * glm::vec4(s.offset + local[i], 1)));
        // Begin comes only after every corner has projected, so giving up here leaves no empty
        // item in the list.
        if (!p) return;
        pts[i] = p->p;
    }
    auto c = ProjectPoint(view, ShapeCenter(s));
    if (!c) return;
    // Here the sort bias is passed as the ground layer's own key, not taken off the depth as the
    // other shapes do.
    out.Begin(DrawLayer::Ground, c->depth, s.sortBias);
    out.Quad(MakeVertex(pts[0], s.color), MakeVertex(pts[1], s.color), MakeVertex(pts[2], s.color),
             MakeVertex(pts[3], s.color));
    float radius = 0.5f * std::min(s.size.x, s.size.z) * view.PixelsPerUnit(c->depth);
    AddLabel(s, c->p, radius, out);
}

void PaintBox(const View& view, const ShapeRenderer& s, DrawList& out) {
    glm::mat4 m = s.transform().localToWorldMatrix();
    glm::mat3 nm = NormalMatrix(m);
    glm::vec3 h = s.size * 0.5f;
    std::array<glm::vec3, 8> world;
    std::array<glm::vec2, 8> screen;
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the sides: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5 (binary
        // 101) is +x, -y, +z.
        glm::vec3 corner((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
        world[size_t(i)] = glm::vec3(m * glm::vec4(s.offset + corner, 1));
        auto p = ProjectPoint(view, world[size_t(i)]);
        if (!p) return;
        screen[size_t(i)] = p->p;
    }
    auto c = ProjectPoint(view, ShapeCenter(s));
    if (!c) return;
    struct Face {
        std::array<int, 4> corners;
        glm::vec3 normal;
    };
    // Corner numbers follow the bit scheme above and run around each face's edge, as Quad
    // requires. The +x face uses 1, 3, 7 and 5, the corners with bit 0 set.
    static const std::array<Face, 6> faces = {{
        {{1, 3, 7, 5}, {1, 0, 0}},
        {{0, 4, 6, 2}, {-1, 0, 0}},
        {{2, 6, 7, 3}, {0, 1, 0}},
        {{0, 1, 5, 4}, {0, -1, 0}},
        {{4, 5, 7, 6}, {0, 0, 1}},
        {{0, 2, 3, 1}, {0, 0, -1}},
    }};
    // A smaller depth is drawn later: depth 10 with a bias of 0.5 sorts as 9.5, over a neighbour
    // at 10.
    out.Begin(DrawLayer::Objects, c->depth - s.sortBias);
    for (const Face& f : faces) {
        glm::vec3 n = SafeNormalize(nm * f.normal, f.normal);
        // A box is convex, so the faces turned toward the eye cannot hide one another and need no
        // order among themselves.
        if (!Faces(view, n, world[size_t(f.corners[0])])) continue;
        Color col = Lit(s.color, Lambert(n));
        out.Quad(MakeVertex(screen[size_t(f.corners[0])], col),
                 MakeVertex(screen[size_t(f.corners[1])], col),
                 MakeVertex(screen[size_t(f.corners[2])], col),
                 MakeVertex(screen[size_t(f.corners[3])], col));
    }
    float radius = 0.5f * std::min({s.size.x, s.size.y, s.size.z}) * glm::length(glm::vec3(m[0])) *
                   view.PixelsPerUnit(c->depth);
    AddLabel(s, c->p, radius, out);
}

float WorldRadius(const ShapeRenderer& s) {
    glm::vec3 scale = s.transform().lossyScale();
    // The largest axis scale wins, so an unevenly scaled sphere stays a circle: size.x 2 with
    // scale (1, 3, 1) has radius 3.
    return 0.5f * s.size.x * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

void PaintSphere(const View& view, const ShapeRenderer& s, DrawList& out) {
    auto c = ProjectPoint(view, ShapeCenter(s));
    if (!c) return;
    float radius = WorldRadius(s) * view.PixelsPerUnit(c->depth);
    out.Begin(DrawLayer::Objects, c->depth - s.sortBias);
    ShadedCircle(out, c->p, radius, s.color);
    AddLabel(s, c->p, radius, out);
}

// Lit like a cylinder seen from the side: strips across the axis, each running from the tip of
// one rounded end to the other, brightest a little toward the light.
void PaintCapsule(const View& view, const ShapeRenderer& s, DrawList& out) {
    glm::vec3 center = ShapeCenter(s);
    auto c = ProjectPoint(view, center);
    if (!c) return;
    float r = WorldRadius(s);
    float half = 0.5f * s.size.y * std::abs(s.transform().lossyScale().y);
    glm::vec3 axis = SafeNormalize(s.transform().up(), {0, 1, 0});
    // Distance from the middle to the centre of each rounded end: half height 1 and radius 0.5
    // leave 0.5. It is zero when the capsule is no taller than it is wide.
    float reach = std::max(0.0f, half - r);
    auto a = ProjectPoint(view, center - axis * reach);
    auto b = ProjectPoint(view, center + axis * reach);
    out.Begin(DrawLayer::Objects, c->depth - s.sortBias);
    float rc = r * view.PixelsPerUnit(c->depth);
    glm::vec2 d = a && b ? b->p - a->p : glm::vec2(0);
    float len = glm::length(d);
    // Seen end-on, the axis covers less than half a pixel and gives no usable direction, so a
    // circle takes its place. The same happens when either end cannot be projected.
    if (!a || !b || len < 0.5f) {
        ShadedCircle(out, c->p, rc, s.color);
        AddLabel(s, c->p, rc, out);
        return;
    }
    d /= len;
    glm::vec2 side(-d.y, d.x);  // screen-left of the axis, where the light falls
    // Flipping keeps the lit side on the left however the capsule is turned; when the axis is
    // level on screen, side points up, since y grows downward.
    if (side.x > 0 || (side.x == 0 && side.y > 0)) side = -side;
    // Each end has its own pixel radius, so the far end comes out narrower in perspective.
    float ra = r * view.PixelsPerUnit(a->depth);
    float rb = r * view.PixelsPerUnit(b->depth);
    const int columns = std::max(8, CircleSegments(std::max(ra, rb)) / 2);
    auto light = [](float across) {  // across: +1 the lit edge, -1 the far edge
        // The two divisors make t reach 1 at both edges: brightness peaks at 1.15 where across is
        // 0.35 and falls to 0.55 at +1 and at -1.
        float t = std::abs(across - 0.35f) / (across > 0.35f ? 0.65f : 1.35f);
        return 1.15f - 0.6f * t * t;
    };
    auto rim = [&](float across, bool top) {
        // The half circle's height at this position; max absorbs rounding that would put a
        // negative number under the root.
        float bulge = std::sqrt(std::max(0.0f, 1 - across * across));
        return top ? b->p + side * (across * rb) + d * (bulge * rb)
                   : a->p + side * (across * ra) - d * (bulge * ra);
    };
    // Half a turn in all, so across runs from +1 at the first strip to -1 at the last.
    for (int i = 0; i < columns; ++i) {
        // Even steps of angle round the end keep its outline round.
        float s0 = std::cos(kTau * 0.5f * float(i) / float(columns));
        float s1 = std::cos(kTau * 0.5f * float(i + 1) / float(columns));
        Color top0 = Lit(s.color, light(s0)), top1 = Lit(s.color, light(s1));
        // The end opposite the object's up axis is a fifth darker, which shades each strip along
        // its length.
        Color low0 = Lit(s.color, light(s0) * 0.8f), low1 = Lit(s.color, light(s1) * 0.8f);
        out.Quad(MakeVertex(rim(s0, false), low0), MakeVertex(rim(s0, true), top0),
                 MakeVertex(rim(s1, true), top1), MakeVertex(rim(s1, false), low1));
    }
    AddLabel(s, c->p, rc, out);
}

void PaintCylinder(const View& view, const ShapeRenderer& s, DrawList& out, bool disc) {
    auto c = ProjectPoint(view, ShapeCenter(s));
    if (!c) return;
    glm::mat4 m = s.transform().localToWorldMatrix();
    glm::mat3 nm = NormalMatrix(m);
    float rx = 0.5f * s.size.x, rz = 0.5f * s.size.z;
    // With no height both rings coincide, and the disc needs only the cap code below.
    float hy = disc ? 0.0f : 0.5f * s.size.y;
    float pixelRadius = WorldRadius(s) * view.PixelsPerUnit(c->depth);
    int n = CircleSegments(pixelRadius);
    const auto count = static_cast<size_t>(n);
    std::vector<glm::vec3> bottomW(count), topW(count);
    std::vector<glm::vec2> bottom(count), top(count);
    for (int i = 0; i < n; ++i) {
        float t = kTau * float(i) / float(n);
        glm::vec3 rim(std::cos(t) * rx, 0, std::sin(t) * rz);
        bottomW[size_t(i)] = glm::vec3(m * glm::vec4(s.offset + rim + glm::vec3(0, -hy, 0), 1));
        topW[size_t(i)] = glm::vec3(m * glm::vec4(s.offset + rim + glm::vec3(0, hy, 0), 1));
        auto pb = ProjectPoint(view, bottomW[size_t(i)]);
        auto pt = ProjectPoint(view, topW[size_t(i)]);
        // Every rim point is projected before Begin, so one point behind the camera drops the
        // whole shape without leaving an item.
        if (!pb || !pt) return;
        bottom[size_t(i)] = pb->p;
        top[size_t(i)] = pt->p;
    }
    out.Begin(DrawLayer::Objects, c->depth - s.sortBias);
    glm::vec3 up = SafeNormalize(nm * glm::vec3(0, 1, 0), {0, 1, 0});
    if (!disc) {
        // Lit per rim point so the side reads as round, not faceted.
        auto rimNormal = [&](float t) {
            // Dividing by the radii gives an ellipse's true normal: at 45 degrees with rx 2 and rz
            // 1 it is about (0.35, 0.71), leaning toward z. The floor avoids dividing by zero.
            glm::vec3 local(std::cos(t) / std::max(rx, 1e-6f), 0,
                            std::sin(t) / std::max(rz, 1e-6f));
            return SafeNormalize(nm * local, {1, 0, 0});
        };
        for (int i = 0; i < n; ++i) {
            int j = (i + 1) % n;
            // Bottom i and top j are opposite corners of the strip, so their average is its
            // middle, where the facing test is made.
            glm::vec3 mid = 0.5f * (bottomW[size_t(i)] + topW[size_t(j)]);
            if (!Faces(view, rimNormal(kTau * (float(i) + 0.5f) / float(n)), mid)) continue;
            Color ci = Lit(s.color, Lambert(rimNormal(kTau * float(i) / float(n))));
            Color cj = Lit(s.color, Lambert(rimNormal(kTau * float(j) / float(n))));
            out.Quad(MakeVertex(bottom[size_t(i)], ci), MakeVertex(bottom[size_t(j)], cj),
                     MakeVertex(top[size_t(j)], cj), MakeVertex(top[size_t(i)], ci));
        }
    }
    glm::vec3 topCenter = glm::vec3(m * glm::vec4(s.offset + glm::vec3(0, hy, 0), 1));
    bool topFaces = Faces(view, up, topCenter);
    // A disc shows whichever side faces the camera; a cylinder one of its caps.
    const std::vector<glm::vec2>& cap = topFaces ? top : bottom;
    // The lower side is lit with the reversed normal, so a disc seen from below is shaded as
    // facing down.
    Color capColor = Lit(s.color, Lambert(topFaces ? up : -up));
    Fan(out, cap, capColor);
    AddLabel(s, c->p, pixelRadius, out);
}

}  // namespace

// Up to 1 the factor darkens; beyond it the colour moves toward white, which it reaches at 2. A
// channel of 0.5 gives 0.4 at k = 0.8 and 0.6 at k = 1.2. NaN counts as 0, and alpha is kept.
Color Lit(Color c, float k) {
    if (!(k >= 0)) k = 0;
    if (k <= 1) return {c.r * k, c.g * k, c.b * k, c.a};
    float t = std::min(k - 1.0f, 1.0f);
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

float Lambert(const glm::vec3& n) {
    // Surfaces turned away from the light keep half their brightness; those facing it can pass 1,
    // where Lit starts to whiten.
    return 0.5f + 0.6f * std::max(0.0f, glm::dot(n, kLightDirection));
}

int CircleSegments(float pixelRadius) {
    if (!(pixelRadius > 0)) return 8;
    // A radius of 50 pixels gives 30 segments, or 15 at the lowest quality level; the count stops
    // growing at 48.
    int n = std::clamp(int(10 + pixelRadius * 0.4f), 12, 48);
    if (QualitySettings::GetQualityLevel() == 0) n = std::max(8, n / 2);
    return n;
}

// Fakes a lit ball with two rings: a fan from the highlight to a middle ring, then quads out to a
// darker rim. The colours blend across the triangles, so an off-centre highlight reads as light
// from that side.
void ShadedCircle(DrawList& out, glm::vec2 center, float radius, Color color, glm::vec2 highlight) {
    if (!(radius > 0.25f) || !std::isfinite(radius)) return;
    int n = CircleSegments(radius);
    glm::vec2 h = center + highlight * radius;
    DrawVertex hv = MakeVertex(h, Lit(color, 1.2f));
    Color midColor = Lit(color, 0.92f);
    Color rimColor = Lit(color, 0.55f);
    glm::vec2 prevRim = center + glm::vec2(radius, 0);
    // The middle ring lies 60% of the way from the highlight to the rim, so it shifts with the
    // highlight and stays inside the circle.
    glm::vec2 prevMid = h + (prevRim - h) * 0.6f;
    for (int i = 1; i <= n; ++i) {
        float t = kTau * float(i) / float(n);
        glm::vec2 rim = center + radius * glm::vec2(std::cos(t), std::sin(t));
        glm::vec2 mid = h + (rim - h) * 0.6f;
        // Fan and quad share these vertices, so no seam shows between the rings.
        DrawVertex m0 = MakeVertex(prevMid, midColor), m1 = MakeVertex(mid, midColor);
        out.Triangle(hv, m0, m1);
        out.Quad(m0, MakeVertex(prevRim, rimColor), MakeVertex(rim, rimColor), m1);
        prevRim = rim;
        prevMid = mid;
    }
}

void Shape(const View& view, const ShapeRenderer& s, DrawList& out) {
    // A fully transparent shape loses its label too, because the painters below add both.
    if (!s.visible || s.color.a <= 0) return;
    switch (s.kind) {
        case ShapeKind::Quad:
            PaintQuad(view, s, out);
            break;
        case ShapeKind::Box:
            PaintBox(view, s, out);
            break;
        case ShapeKind::Sphere:
            PaintSphere(view, s, out);
            break;
        case ShapeKind::Capsule:
            PaintCapsule(view, s, out);
            break;
        case ShapeKind::Cylinder:
            PaintCylinder(view, s, out, false);
            break;
        case ShapeKind::Disc:
            PaintCylinder(view, s, out, true);
            break;
    }
}

void Bar(const View& view, const WorldBar& bar, DrawList& out) {
    if (!bar.visible) return;
    auto c = ProjectPoint(view, bar.transform().position() + bar.offset);
    if (!c) return;
    float ppu = view.PixelsPerUnit(c->depth);
    // The floors keep a distant bar at least 4 by 3 pixels.
    glm::vec2 half(std::max(2.0f, 0.5f * bar.width * ppu), std::max(1.5f, 0.5f * bar.height * ppu));
    glm::vec2 lo = c->p - half, hi = c->p + half;
    out.Begin(DrawLayer::Overlay, c->depth);
    // Border, background and fill share one item, so each covers the one before it, and the border
    // shows only where it sticks out by a pixel.
    if (bar.borderColor.a > 0) out.Rect(lo - 1.0f, hi + 1.0f, bar.borderColor);
    out.Rect(lo, hi, bar.backColor);
    // NaN would pass through clamp, so a fill that is not finite counts as empty. A fill of 0.25
    // on a bar from x 100 to 140 ends at 110.
    float fill = std::clamp(std::isfinite(bar.fill) ? bar.fill : 0.0f, 0.0f, 1.0f);
    if (fill > 0) out.Rect(lo, {lo.x + (hi.x - lo.x) * fill, hi.y}, bar.fillColor);
}

void Line(const View& view, const LineRenderer& line, DrawList& out) {
    std::vector<glm::vec3> world = line.WorldPositions();
    if (world.size() < 2) return;
    // Closing the loop repeats the first point; with two points that would only retrace the single
    // segment.
    if (line.loop && world.size() > 2) world.push_back(world.front());
    std::vector<Projected> pts;
    pts.reserve(world.size());
    std::vector<float> along(world.size(), 0.0f);
    for (size_t i = 0; i < world.size(); ++i) {
        auto p = ProjectPoint(view, world[i]);
        if (!p) return;
        pts.push_back(*p);
        // Width and colour follow world length, not point count: points at 0, 1 and 4 units along
        // get t = 0, 0.25 and 1.
        if (i > 0) along[i] = along[i - 1] + glm::length(world[i] - world[i - 1]);
    }
    float total = along.back();
    float depth = 0;
    for (const Projected& p : pts) depth += p.depth;
    // The whole line sorts at the mean depth of its points.
    out.Begin(DrawLayer::Objects, depth / float(pts.size()));
    auto at = [&](size_t i) {
        // When all points coincide the length is zero and the index is used instead; there are at
        // least two points, so the divisor is not zero.
        float t = total > 0 ? along[i] / total : float(i) / float(pts.size() - 1);
        float width = line.startWidth + (line.endWidth - line.startWidth) * t;
        float half = std::max(0.75f, 0.5f * std::abs(width) * view.PixelsPerUnit(pts[i].depth));
        return std::make_pair(half, Color::Lerp(line.startColor, line.endColor, t));
    };
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        glm::vec2 d = pts[i + 1].p - pts[i].p;
        float len = glm::length(d);
        // Too short on screen to give a direction, and dividing by its length could produce NaN.
        if (len < 1e-3f) continue;
        glm::vec2 n(-d.y / len, d.x / len);
        auto [h0, c0] = at(i);
        auto [h1, c1] = at(i + 1);
        out.Quad(MakeVertex(pts[i].p + n * h0, c0), MakeVertex(pts[i + 1].p + n * h1, c1),
                 MakeVertex(pts[i + 1].p - n * h1, c1), MakeVertex(pts[i].p - n * h0, c0));
    }
}

void Particles(const View& view, const ParticleSystem& system, DrawList& out) {
    if (system.particles().empty()) return;
    auto c = ProjectPoint(view, system.transform().position());
    if (!c) return;
    // One item holds the whole system, so it sorts by the system's own position and its particles
    // keep their stored order.
    out.Begin(DrawLayer::Objects, c->depth);
    constexpr int kPoints = 6;
    for (const Particle& particle : system.particles()) {
        if (particle.color.a <= 0) continue;
        auto p = ProjectPoint(view, particle.position);
        if (!p) continue;
        float r = std::max(0.75f, 0.5f * particle.size * view.PixelsPerUnit(p->depth));
        DrawVertex center = MakeVertex(p->p, particle.color);
        Color rimColor = particle.color;
        // The faded rim blends with the full centre, giving a soft edge with only six triangles.
        rimColor.a *= 0.35f;
        glm::vec2 prev = p->p + glm::vec2(r, 0);
        for (int i = 1; i <= kPoints; ++i) {
            float t = kTau * float(i) / float(kPoints);
            glm::vec2 next = p->p + r * glm::vec2(std::cos(t), std::sin(t));
            out.Triangle(center, MakeVertex(prev, rimColor), MakeVertex(next, rimColor));
            prev = next;
        }
    }
}

}  // namespace paint

void PaintWorld(const View& view, const Runtime& runtime, DrawList& out) {
    // Must run before any transform is read, since a preparation may change what is about to be
    // painted.
    PrepareForPaint(runtime);
    for (ShapeRenderer* s : runtime.FindObjectsOfType<ShapeRenderer>())
        if (s->enabled()) paint::Shape(view, *s, out);
    for (LineRenderer* l : runtime.FindObjectsOfType<LineRenderer>())
        if (l->enabled()) paint::Line(view, *l, out);
    for (ParticleSystem* p : runtime.FindObjectsOfType<ParticleSystem>())
        if (p->enabled()) paint::Particles(view, *p, out);
    for (WorldBar* b : runtime.FindObjectsOfType<WorldBar>())
        if (b->enabled()) paint::Bar(view, *b, out);
    // Items equal in layer and depth keep the order of the loops above, so a shape is drawn before
    // a line at the same depth. The list is not cleared here; the caller does that.
    out.Sort();
}

}  // namespace engine
