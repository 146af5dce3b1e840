/*
 * Draws a fixed set of icons and a stretchable panel picture from distance shapes. Each drawing
 * function receives a canvas and a `Pen`, which maps a 128-unit design square onto it, and lays
 * down fills in painter's order, so later fills cover earlier ones. A single table pairs names
 * with drawing functions: `IconNames` lists it, while `DrawIcon` and `PaintIcon` search it.
 * `DrawIcon` makes a sprite on a fresh canvas of its own, and `PaintIcon` composites onto a canvas
 * the caller already has. `DrawPanel` bypasses both the table and the pen.
 */
#include "content/art/Icons.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "content/art/PixelCanvas.h"
#include "engine/core/Format.h"

namespace content::art {

namespace {

using engine::Color;
using glm::vec2;
using Dist = PixelCanvas::Distance;

constexpr float kPi = std::numbers::pi_v<float>;
const Color kWhite = Color::White();

// Icons are designed on a 128-unit square; `u` scales a design length to pixels.
struct Pen {
    // Canvas units per design unit: a 64-unit icon on a canvas has 0.5 here. Any pixel density of
    // the canvas itself is applied later, when it fills.
    float scale;
    vec2 origin{0.0f};
    float u(float v) const { return v * scale; }
    // Only points take the origin; lengths and sizes must go through `u` and `s`, or a shifted
    // icon would change its proportions. With scale 0.5 and origin (10, 0), `p(64, 64)` is (42,
    // 32) while `u(64)` is 32.
    vec2 p(float x, float y) const { return origin + vec2(x, y) * scale; }
    vec2 s(float x, float y) const { return vec2(x, y) * scale; }  // a size, not a point
};

// The dark disc goes first and shows as a 6-unit rim around the smaller gradient disc; the
// translucent highlight goes last so that it lightens everything below it.
void Coin(PixelCanvas& c, const Pen& k) {
    vec2 m = k.p(64, 64);
    c.Fill(sdf::Circle(m, k.u(58)), Color(0.72f, 0.48f, 0.08f));
    c.Fill(sdf::Circle(m, k.u(52)), [&](vec2 p) {
        // Zero at the top of the inner disc and one at its bottom: 52 units above the centre gives
        // -52 / 104 + 0.5 = 0. The clamp matters for soft-edge pixels, whose centres can lie just
        // outside the disc.
        float t = std::clamp((p.y - m.y) / k.u(104) + 0.5f, 0.0f, 1.0f);
        return Color::Lerp(Color(1.0f, 0.9f, 0.35f), Color(0.95f, 0.66f, 0.12f), t);
    });
    c.Fill(sdf::Ring(m, k.u(40), k.u(5)), Color(0.85f, 0.58f, 0.1f));
    // An embossed star in the middle.
    std::vector<vec2> star;
    for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart, starting straight up, alternate between the outer radius
        // 27 and the inner 12. The sine is negated because y grows downwards.
        float a = kPi / 2 + float(i) * kPi / 5;
        float r = k.u(i % 2 ? 12 : 27);
        star.push_back(m + vec2(std::cos(a), -std::sin(a)) * r);
    }
    c.Fill(sdf::Polygon(star), Color(0.86f, 0.6f, 0.1f));
    c.Fill(sdf::Circle(k.p(44, 38), k.u(9)), Color(1, 1, 1, 0.45f));
}

void Play(PixelCanvas& c, const Pen& k) {
    // Rounded by shrinking the triangle and growing its distance.
    c.Fill(sdf::Grow(sdf::Polygon({k.p(40, 28), k.p(104, 64), k.p(40, 100)}), k.u(6)), kWhite);
}

// Teeth and body are merged into one distance and filled once, so the hole can be taken out of the
// whole and no soft seams appear where a tooth meets the body.
void Gear(PixelCanvas& c, const Pen& k) {
    vec2 m = k.p(64, 64);
    Dist body = sdf::Circle(m, k.u(40));
    for (int i = 0; i < 8; ++i) {
        float a = float(i) * kPi / 4;
        vec2 dir(std::cos(a), std::sin(a));
        vec2 n(-dir.y, dir.x);
        // A tooth starts at radius 34, inside the body's 40, so the two overlap. It narrows from
        // 24 units wide at the base to 16 at the tip.
        vec2 base = m + dir * k.u(34), tip = m + dir * k.u(58);
        Dist tooth = sdf::Polygon(
            {base - n * k.u(12), tip - n * k.u(8), tip + n * k.u(8), base + n * k.u(12)});
        body = sdf::Union(body, tooth);
    }
    c.Fill(sdf::Subtract(body, sdf::Circle(m, k.u(17))), kWhite);
}

void Close(PixelCanvas& c, const Pen& k) {
    c.Fill(sdf::Union(sdf::Segment(k.p(34, 34), k.p(94, 94), k.u(20)),
                      sdf::Segment(k.p(94, 34), k.p(34, 94), k.u(20))),
           kWhite);
}

void Star(PixelCanvas& c, const Pen& k) {
    vec2 m = k.p(64, 68);
    std::vector<vec2> pts;
    for (int i = 0; i < 10; ++i) {
        float a = kPi / 2 + float(i) * kPi / 5;
        float r = k.u(i % 2 ? 24 : 58);
        pts.push_back(m + vec2(std::cos(a), -std::sin(a)) * r);
    }
    Dist star = sdf::Polygon(pts);
    // The same outline is used twice: grown by 2 for the dark backing, then shrunk by 4 for the
    // gradient face, which leaves a rim about 6 units wide.
    c.Fill(sdf::Grow(star, k.u(2)), Color(0.8f, 0.5f, 0.05f));
    c.Fill(sdf::Grow(star, -k.u(4)), [&](vec2 p) {
        // The gradient starts at y = 10, where the top point lies (68 - 58), and would be complete
        // at y = 120.
        float t = std::clamp((p.y - k.p(0, 10).y) / k.u(110), 0.0f, 1.0f);
        return Color::Lerp(Color(1.0f, 0.93f, 0.4f), Color(1.0f, 0.7f, 0.1f), t);
    });
}

void Lock(PixelCanvas& c, const Pen& k) {
    // Angles 0 to pi are the upper half of the ring. Its ends fall at x = 64 ± 24, which is 40 and
    // 88, where the two straight legs carry on down to y = 66, past the body's top at 58.
    c.Fill(sdf::Arc(k.p(64, 56), k.u(24), k.u(12), 0, kPi), kWhite);
    c.Fill(sdf::Segment(k.p(40, 56), k.p(40, 66), k.u(12)), kWhite);
    c.Fill(sdf::Segment(k.p(88, 56), k.p(88, 66), k.u(12)), kWhite);
    Dist body = sdf::RoundRect(k.p(64, 86), k.s(38, 28), k.u(8));
    Dist hole = sdf::Union(sdf::Circle(k.p(64, 80), k.u(8)),
                           sdf::Segment(k.p(64, 82), k.p(64, 98), k.u(7)));
    // The keyhole is removed from the shape before filling, so the background shows through it.
    c.Fill(sdf::Subtract(body, hole), kWhite);
}

void Sword(PixelCanvas& c, const Pen& k) {
    // Diagonal, point to the upper right.
    vec2 dir = glm::normalize(vec2(1, -1));
    // `dir` runs along the sword and `n` across it, so every part is placed by a distance along
    // and a distance to either side of `guard`.
    vec2 n(-dir.y, dir.x);
    vec2 guard = k.p(44, 84);
    vec2 tip = guard + dir * k.u(72);
    vec2 bladeBase = guard + dir * k.u(2);
    // The blade is 18 units wide and tapers to its point over the last 14. The guard is filled
    // after it and hides its square lower end.
    c.Fill(sdf::Polygon({bladeBase + n * k.u(9), tip - dir * k.u(14) + n * k.u(9), tip,
                         tip - dir * k.u(14) - n * k.u(9), bladeBase - n * k.u(9)}),
           Color(0.82f, 0.86f, 0.92f));
    c.Fill(sdf::Segment(bladeBase, tip - dir * k.u(12), k.u(3)), Color(0.62f, 0.67f, 0.75f));
    c.Fill(sdf::Segment(guard + n * k.u(22), guard - n * k.u(22), k.u(10)),
           Color(0.85f, 0.65f, 0.2f));
    c.Fill(sdf::Segment(guard - dir * k.u(4), guard - dir * k.u(26), k.u(10)),
           Color(0.45f, 0.28f, 0.15f));
    c.Fill(sdf::Circle(guard - dir * k.u(30), k.u(8)), Color(0.85f, 0.65f, 0.2f));
}

void Bow(PixelCanvas& c, const Pen& k) {
    vec2 m = k.p(40, 64);
    float r = k.u(56);
    float a = 1.05f;  // half the bow's opening, radians
    c.Fill(sdf::Arc(m, r, k.u(10), -a, a), Color(0.6f, 0.38f, 0.18f));
    // The string's ends use the arc's own centre, radius and angle, so they meet the bow's tips.
    // Changing `a` moves both together.
    vec2 top = m + r * vec2(std::cos(a), -std::sin(a));
    vec2 bottom = m + r * vec2(std::cos(a), std::sin(a));
    c.Fill(sdf::Segment(top, bottom, k.u(3)), Color(0.95f, 0.95f, 0.9f));
    // An arrow on the string.
    c.Fill(sdf::Segment(k.p(28, 64), k.p(104, 64), k.u(5)), Color(0.75f, 0.6f, 0.4f));
    c.Fill(sdf::Polygon({k.p(118, 64), k.p(100, 54), k.p(100, 74)}), Color(0.8f, 0.84f, 0.9f));
    c.Fill(sdf::Polygon({k.p(20, 56), k.p(34, 64), k.p(20, 72), k.p(14, 64)}),
           Color(0.9f, 0.3f, 0.25f));
}

// Shared by both sound icons. The cone begins at x = 30, the middle of the box, so the two parts
// overlap instead of just touching.
Dist SpeakerShape(const Pen& k) {
    return sdf::Union(sdf::RoundRect(k.p(30, 64), k.s(12, 16), k.u(3)),
                      sdf::Polygon({k.p(30, 48), k.p(62, 24), k.p(62, 104), k.p(30, 80)}));
}

void SoundOn(PixelCanvas& c, const Pen& k) {
    c.Fill(SpeakerShape(k), kWhite);
    // Both waves are centred on the cone's mouth at x = 62, and angles around zero face right.
    c.Fill(sdf::Arc(k.p(62, 64), k.u(20), k.u(9), -0.8f, 0.8f), kWhite);
    c.Fill(sdf::Arc(k.p(62, 64), k.u(40), k.u(9), -0.85f, 0.85f), kWhite);
}

void SoundOff(PixelCanvas& c, const Pen& k) {
    c.Fill(SpeakerShape(k), kWhite);
    c.Fill(sdf::Union(sdf::Segment(k.p(78, 46), k.p(112, 82), k.u(10)),
                      sdf::Segment(k.p(112, 46), k.p(78, 82), k.u(10))),
           kWhite);
}

void Vibrate(PixelCanvas& c, const Pen& k) {
    // Cutting a smaller rectangle, set 2 units higher, leaves a frame 8 units thick at the top, 12
    // at the bottom and 7 at the sides.
    c.Fill(sdf::Subtract(sdf::RoundRect(k.p(64, 64), k.s(22, 40), k.u(8)),
                         sdf::RoundRect(k.p(64, 62), k.s(15, 30), k.u(3))),
           kWhite);
    for (float side : {-1.0f, 1.0f}) {
        // Mirrors the zigzag about x = 64: it swings between 20 and 30 on the left and between 98
        // and 108 on the right.
        float x0 = 64 + side * 34, x1 = 64 + side * 44;
        std::vector<vec2> zig = {k.p(x0, 40), k.p(x1, 52), k.p(x0, 64), k.p(x1, 76), k.p(x0, 88)};
        for (size_t i = 0; i + 1 < zig.size(); ++i)
            c.Fill(sdf::Segment(zig[i], zig[i + 1], k.u(6)), kWhite);
    }
}

// Play an ad: a video screen on its stand with a big play sign.
void WatchAd(PixelCanvas& c, const Pen& k) {
    c.Fill(sdf::RoundRect(k.p(64, 56), k.s(56, 42), k.u(14)), kWhite);
    c.Fill(sdf::Segment(k.p(64, 98), k.p(64, 110), k.u(10)), kWhite);
    c.Fill(sdf::Segment(k.p(40, 114), k.p(88, 114), k.u(9)), kWhite);
    // The play sign is painted in a colour, not cut out, so it stays opaque over the white screen.
    c.Fill(sdf::Grow(sdf::Polygon({k.p(50, 32), k.p(86, 56), k.p(50, 80)}), k.u(4)),
           Color(0.42f, 0.2f, 0.75f));
}

void CircleIcon(PixelCanvas& c, const Pen& k) {
    // A radius of 63 rather than 64 leaves a unit of room for the soft edge inside the square.
    c.Fill(sdf::Circle(k.p(64, 64), k.u(63)), kWhite);
}

void Panel(PixelCanvas& c, const Pen& k) {
    c.Fill(sdf::RoundRect(k.p(64, 64), k.s(63, 63), k.u(24)), kWhite);
}

struct IconDef {
    std::string_view name;
    void (*draw)(PixelCanvas&, const Pen&);
};

// The one place that makes an icon known: a drawing function without an entry here cannot be
// reached by name. The order here is the order `IconNames` reports.
constexpr IconDef kIcons[] = {
    {"Coin", Coin},       {"Play", Play},         {"Gear", Gear},       {"Close", Close},
    {"Star", Star},       {"Lock", Lock},         {"Sword", Sword},     {"Bow", Bow},
    {"SoundOn", SoundOn}, {"SoundOff", SoundOff}, {"Vibrate", Vibrate}, {"Circle", CircleIcon},
    {"Panel", Panel},     {"WatchAd", WatchAd},
};

}  // namespace

const std::vector<std::string_view>& IconNames() {
    // Filled on the first call and kept for the life of the process, so callers may hold on to the
    // reference. The views point at string literals.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> n;
        for (const IconDef& d : kIcons) n.push_back(d.name);
        return n;
    }();
    return names;
}

engine::SpriteRef DrawIcon(std::string_view name, int size, float pixelsPerUnit) {
    // Limits the picture to 8 to 1024 pixels a side before anything is allocated; canvas, pen and
    // sprite then all use the limited size.
    size = std::clamp(size, 8, 1024);
    for (const IconDef& d : kIcons) {
        if (d.name != name) continue;
        PixelCanvas canvas(size, size);
        // This canvas has one pixel per unit, so the pen alone does the scaling: a 40-pixel icon
        // gets 40 / 128 = 0.3125.
        d.draw(canvas, Pen{float(size) / 128.0f});
        return engine::Sprite::Make(std::string(name), size, size, canvas.ToRgba(), {},
                                    pixelsPerUnit);
    }
    return nullptr;
}

bool PaintIcon(PixelCanvas& canvas, std::string_view name, glm::vec2 topLeft, float size) {
    for (const IconDef& d : kIcons) {
        if (d.name != name) continue;
        // `size` and `topLeft` are in the canvas's own units, and its pixel density applies on
        // top. An unknown name leaves the canvas untouched.
        d.draw(canvas, Pen{size / 128.0f, topLeft});
        return true;
    }
    return false;
}

engine::SpriteRef DrawPanel(float cornerRadius, float pixelsPerUnit) {
    // Corners of `cornerRadius` units around a middle of two pixels, which is what stretches.
    const float scale = std::isfinite(pixelsPerUnit) && pixelsPerUnit > 0 ? pixelsPerUnit : 1.0f;
    // Rounded up so the whole corner fits in the border; the small subtraction stops float noise
    // such as 24.0001 from costing another pixel. A radius of 24 at scale 0.5 gives a border of 12
    // and a side of 26.
    const int border =
        std::clamp(int(std::ceil(std::max(cornerRadius, 0.0f) * scale - 1e-3f)), 0, 1024);
    const int side = border * 2 + 2;
    PixelCanvas canvas(side, side);
    const glm::vec2 half(float(side) * 0.5f);
    // The canvas counts in pixels here, hence the scaled radius. The inset of half a pixel puts
    // the straight edges through the centres of the outermost pixels.
    canvas.Fill(sdf::RoundRect(half, half - 0.5f, cornerRadius * scale), kWhite);
    return engine::Sprite::Make(engine::Format("Panel_{0}", cornerRadius), side, side,
                                canvas.ToRgba(), {border, border, border, border}, scale);
}

}  // namespace content::art
