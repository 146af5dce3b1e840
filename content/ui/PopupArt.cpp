#include "content/ui/PopupArt.h"

#include <algorithm>
#include <cmath>

#include "content/art/ArtLibrary.h"
#include "content/art/PixelCanvas.h"

namespace content::ui::art {

namespace {

using content::art::PixelCanvas;
using engine::Color;
using glm::vec2;
namespace sdf = content::art::sdf;

engine::SpriteRef Make(const std::string& name, const PixelCanvas& canvas) {
    return canvas.ToSprite(name);
}

// A canvas designed on `design` units square or wide, drawn for `shown` canvas units.
float ShownScale(float design, float shown) {
    return content::art::ArtLibrary::PixelsPerUnit() * shown / design;
}

// Eight clearly different hues per kind, warm for melee, cool for ranged.
Color LevelColor(CharacterRange kind, int level) {
    static const Color shortHues[8] = {
        {0.55f, 0.62f, 0.7f}, {0.35f, 0.6f, 0.95f}, {0.3f, 0.75f, 0.45f}, {0.95f, 0.75f, 0.2f},
        {0.95f, 0.5f, 0.2f},  {0.85f, 0.25f, 0.3f}, {0.65f, 0.3f, 0.85f}, {0.98f, 0.85f, 0.4f}};
    static const Color longHues[8] = {
        {0.6f, 0.8f, 0.85f}, {0.4f, 0.85f, 0.75f}, {0.5f, 0.55f, 0.95f}, {0.85f, 0.5f, 0.85f},
        {0.3f, 0.7f, 0.9f},  {0.9f, 0.45f, 0.6f},  {0.45f, 0.9f, 0.4f},  {1.0f, 0.7f, 0.95f}};
    const int i = std::clamp(level, 1, 8) - 1;
    return kind == CharacterRange::Long ? longHues[i] : shortHues[i];
}

}  // namespace

engine::SpriteRef UnitPicture(GameTheme theme, CharacterRange kind, int level, bool locked,
                              const std::string& name) {
    constexpr float S = float(kCardArtSize);
    PixelCanvas c(kCardArtSize, kCardArtSize, ShownScale(S, kUnitPictureShown));
    const bool halloween = theme == GameTheme::Halloween;
    const Color top = halloween ? Color(0.32f, 0.16f, 0.42f) : Color(0.55f, 0.78f, 0.95f);
    const Color bottom = halloween ? Color(0.12f, 0.05f, 0.16f) : Color(0.25f, 0.5f, 0.75f);
    auto tile = sdf::RoundRect({S / 2, S / 2}, {S / 2 - 2, S / 2 - 2}, 18);
    c.Fill(tile, [&](vec2 p) { return Color::Lerp(top, bottom, p.y / S); });
    // Trim: thicker and golden from level 5.
    const Color trim = level >= 5 ? Color(1.0f, 0.82f, 0.3f) : Color(1, 1, 1, 0.7f);
    const int trimWidth = 1 + level / 3;
    c.Fill([=](vec2 p) { return std::abs(tile(p) + 2.5f) - float(trimWidth); }, trim);

    const Color body = locked ? Color(0.1f, 0.1f, 0.14f) : LevelColor(kind, level);
    const Color dark = locked ? body : Color::Lerp(body, Color::Black(), 0.35f);
    const Color skin =
        locked ? body : (halloween ? Color(0.7f, 0.9f, 0.6f) : Color(0.98f, 0.82f, 0.66f));
    // Body, head, and a hat or horns by theme.
    c.Fill(sdf::RoundRect({64, 92}, {26, 24}, 14), body);
    c.Fill(sdf::RoundRect({64, 108}, {26, 8}, 6), dark);
    c.Fill(sdf::Circle({64, 50}, 21), skin);
    if (halloween) {
        c.Fill(sdf::Polygon({{44, 38}, {50, 16}, {56, 34}}), dark);
        c.Fill(sdf::Polygon({{72, 34}, {78, 16}, {84, 38}}), dark);
    } else {
        c.Fill(sdf::RoundRect({64, 33}, {23, 8}, 6), dark);
    }
    if (!locked) {
        c.Fill(sdf::Circle({56, 50}, 3.2f), Color(0.1f, 0.1f, 0.15f));
        c.Fill(sdf::Circle({72, 50}, 3.2f), Color(0.1f, 0.1f, 0.15f));
    }
    // The weapon: a sword for melee, a bow for ranged.
    const Color metal = locked ? body : Color(0.85f, 0.88f, 0.95f);
    const Color wood = locked ? body : Color(0.6f, 0.38f, 0.18f);
    if (kind == CharacterRange::Short) {
        c.Fill(sdf::Segment({98, 96}, {112, 40}, 5), metal);
        c.Fill(sdf::Segment({90, 92}, {108, 96}, 4), wood);
    } else {
        c.Fill(sdf::Arc({96, 74}, 28, 5, -1.3f, 1.3f), wood);
        c.Fill(sdf::Segment({106, 48}, {106, 100}, 1.5f), metal);
    }
    // Level pips along the top.
    if (!locked)
        for (int i = 0; i < level; ++i)
            c.Fill(sdf::Circle({16.0f + float(i) * 13.5f, 14}, 4.5f), Color(1, 0.9f, 0.35f));
    if (locked) {
        c.Fill(sdf::RoundRect({64, 80}, {20, 16}, 5), Color(0.85f, 0.8f, 0.6f));
        c.Fill(sdf::Arc({64, 64}, 12, 5, 0.0f, 3.1416f), Color(0.85f, 0.8f, 0.6f));
        c.Fill(sdf::Circle({64, 79}, 4), Color(0.2f, 0.2f, 0.2f));
    }
    return Make(name, c);
}

engine::SpriteRef SwitchOn() {
    static const engine::SpriteRef sprite = [] {
        PixelCanvas c(160, 80);
        c.Fill(sdf::RoundRect({80, 40}, {76, 36}, 36), Color(0.3f, 0.75f, 0.4f));
        c.Fill(sdf::Circle({116, 40}, 28), Color::White());
        return Make("SwitchOn", c);
    }();
    return sprite;
}

engine::SpriteRef SwitchOff() {
    static const engine::SpriteRef sprite = [] {
        PixelCanvas c(160, 80);
        c.Fill(sdf::RoundRect({80, 40}, {76, 36}, 36), Color(0.6f, 0.6f, 0.65f));
        c.Fill(sdf::Circle({44, 40}, 28), Color(0.92f, 0.92f, 0.94f));
        return Make("SwitchOff", c);
    }();
    return sprite;
}

engine::SpriteRef Tick() {
    static const engine::SpriteRef sprite = [] {
        PixelCanvas c(64, 64);
        c.Fill(sdf::Circle({32, 32}, 30), Color(0.3f, 0.75f, 0.4f));
        c.Fill(sdf::Union(sdf::Segment({18, 33}, {28, 44}, 5), sdf::Segment({28, 44}, {47, 22}, 5)),
               Color::White());
        return Make("Tick", c);
    }();
    return sprite;
}

engine::SpriteRef DotPassed() {
    static const engine::SpriteRef sprite = [] {
        PixelCanvas c(64, 64);
        c.Fill(sdf::Circle({32, 32}, 26), Color(0.3f, 0.75f, 0.4f));
        c.Fill(sdf::Union(sdf::Segment({20, 33}, {29, 42}, 4), sdf::Segment({29, 42}, {45, 24}, 4)),
               Color::White());
        return Make("DotPassed", c);
    }();
    return sprite;
}

engine::SpriteRef DotCurrent() {
    static const engine::SpriteRef sprite = [] {
        PixelCanvas c(64, 64);
        c.Fill(sdf::Circle({32, 32}, 30), Color(1.0f, 0.85f, 0.3f));
        c.Fill(sdf::Circle({32, 32}, 20), Color(1.0f, 0.62f, 0.15f));
        c.Fill(sdf::Circle({26, 26}, 6), Color(1, 1, 1, 0.6f));
        return Make("DotCurrent", c);
    }();
    return sprite;
}

engine::SpriteRef DotLocked() {
    static const engine::SpriteRef sprite = [] {
        PixelCanvas c(64, 64);
        c.Fill(sdf::Circle({32, 32}, 22), Color(0.35f, 0.36f, 0.42f));
        c.Fill(sdf::Circle({32, 32}, 15), Color(0.5f, 0.52f, 0.58f));
        return Make("DotLocked", c);
    }();
    return sprite;
}

engine::SpriteRef Landscape(const std::string& name, const LandscapeColors& colors) {
    constexpr int W = 160, H = 120;
    PixelCanvas c(W, H, ShownScale(W, kLandscapeShown));
    auto frame = sdf::RoundRect({W / 2.0f, H / 2.0f}, {W / 2.0f - 2, H / 2.0f - 2}, 16);
    c.Fill(frame, [&](vec2 p) {
        return Color::Lerp(colors.sky, Color::Lerp(colors.sky, Color::White(), 0.4f), p.y / H);
    });
    auto clip = [frame](PixelCanvas::Distance d) { return sdf::Intersect(d, frame); };
    c.Fill(clip(sdf::Circle({40, 150}, 80)), colors.far);
    c.Fill(clip(sdf::Circle({130, 160}, 85)), colors.far);
    // The wave's slope is at most 0.36: divided by its steepest stretch it is a true distance.
    const content::art::Shape wave(
        [](vec2 p) { return (88.0f - p.y + 6.0f * std::sin(p.x * 0.06f)) / 1.07f; }, {}, true);
    c.Fill(clip(wave), colors.near);
    for (vec2 dot : {vec2(28, 92), vec2(76, 100), vec2(124, 94), vec2(146, 104)})
        c.Fill(clip(sdf::Circle(dot, 6)), colors.accent);
    c.Fill(content::art::Shape([=](vec2 p) { return std::abs(frame(p) + 2.0f) - 2.0f; },
                               frame.bounds(), true),
           Color(1, 1, 1, 0.85f));
    return Make(name, c);
}

}  // namespace content::ui::art
