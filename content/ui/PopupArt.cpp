/*
 * Draws the popup and level map pictures from filled shapes and turns each canvas into a sprite.
 * Shapes are distance functions, negative inside, that can be intersected, grown or joined before
 * they are filled, and later fills cover earlier ones, so the order of the calls is the order of
 * the layers. The switch, tick and dot pictures take no arguments and are kept in statics after
 * their first use. UnitPicture and Landscape depend on their arguments and draw anew on each call,
 * so a caller that needs the result again should keep it.
 */
#include "content/ui/PopupArt.h"

#include <algorithm>
#include <cmath>

#include "content/art/ArtLibrary.h"
#include "content/art/PixelCanvas.h"
#include "content/units/UnitFigure.h"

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
    // Lets the drawing code keep small design coordinates while the pixels suit the size on
    // screen. A unit card is designed 128 wide and shown at 330, so its scale is about 2.58 times
    // PixelsPerUnit; a landscape, 160 shown at 680, gets 4.25 times.
    return content::art::ArtLibrary::PixelsPerUnit() * shown / design;
}

}  // namespace

// Layers from back to front are tile, ground shadow, figure, trim, and then either the level pips
// or the padlock. At level 8 the last pip is centred at x 110.5 and ends at 115, still inside the
// tile's edge at 126; more levels would need a smaller step.
engine::SpriteRef UnitPicture(GameTheme theme, CharacterRange kind, int level, bool locked,
                              const std::string& name) {
    constexpr float S = float(kCardArtSize);
    PixelCanvas c(kCardArtSize, kCardArtSize, ShownScale(S, kUnitPictureShown));
    const bool halloween = theme == GameTheme::Halloween;
    const Color top = halloween ? Color(0.32f, 0.16f, 0.42f) : Color(0.55f, 0.78f, 0.95f);
    const Color bottom = halloween ? Color(0.12f, 0.05f, 0.16f) : Color(0.25f, 0.5f, 0.75f);
    // Kept as a shape because it is used three times: as the tile, as the clip for the ground
    // shadow and as the distance from which the trim is measured.
    auto tile = sdf::RoundRect({S / 2, S / 2}, {S / 2 - 2, S / 2 - 2}, 18);
    c.Fill(tile, [&](vec2 p) { return Color::Lerp(top, bottom, p.y / S); });
    // The ground it stands on.
    c.Fill(sdf::Intersect(sdf::Circle({S / 2, 190}, 88), tile), Color(0, 0, 0, 0.18f));

    // The unit's own figure, as large as the tile holds, standing on the ground line.
    const engine::DrawList figure = content::units::PaintPortrait(theme, kind, level);
    // Without vertices the bounds below would keep their inverted start values, so an empty figure
    // leaves just the tile.
    if (!figure.vertices().empty()) {
        vec2 lo(1e9f), hi(-1e9f);
        for (const engine::DrawVertex& v : figure.vertices()) {
            lo = glm::min(lo, vec2(v.x, v.y));
            hi = glm::max(hi, vec2(v.x, v.y));
        }
        // The figure is fitted into 100 by 92 units with its proportions kept. The lower limit on
        // the size avoids a division by zero for a flat figure. A figure 2 wide and 4 high gets
        // min(50, 23) = 23.
        const vec2 room{S - 28, S - 36}, size = glm::max(hi - lo, vec2(1e-3f));
        const float scale = std::min(room.x / size.x, room.y / size.y);
        // Puts the middle of the figure at x 64 and its lowest point at y 118, since y grows
        // downwards. A figure of the full 92 height then starts at y 26, below the pips, which end
        // at 18.5.
        const vec2 origin{S / 2 - (lo.x + hi.x) * 0.5f * scale, S - 10 - hi.y * scale};
        // Locked, a silhouette darker than any of the tile.
        const Color shadow = Color::Lerp(bottom, Color::Black(), 0.7f);
        c.DrawTriangles(figure, origin, scale, locked ? &shadow : nullptr);
    }
    // Trim: thicker and golden from level 5.
    const Color trim = level >= 5 ? Color(1.0f, 0.82f, 0.3f) : Color(1, 1, 1, 0.7f);
    // Integer division gives 1 for levels 1 and 2, 2 for levels 3 to 5 and 3 for levels 6 to 8.
    const int trimWidth = 1 + level / 3;
    // The band is centred 2.5 units inside the tile's edge and reaches trimWidth to each side. At
    // width 1 it covers depths 1.5 to 3.5.
    c.Fill([=](vec2 p) { return std::abs(tile(p) + 2.5f) - float(trimWidth); }, trim);
    // Level pips along the top.
    if (!locked)
        for (int i = 0; i < level; ++i)
            c.Fill(sdf::Circle({16.0f + float(i) * 13.5f, 14}, 4.5f), Color(1, 0.9f, 0.35f));
    if (locked) {
        // A padlock in the corner, clear of most of the silhouette.
        const Color brass(0.85f, 0.8f, 0.6f);
        // The dark disc goes first so that the brass stands out from the silhouette. The shackle's
        // centre, y 96, is the top edge of the body, so the two join, and the keyhole is filled
        // last.
        c.Fill(sdf::Circle({100, 100}, 20), Color(0, 0, 0, 0.35f));
        c.Fill(sdf::RoundRect({100, 106}, {13, 10}, 3), brass);
        c.Fill(sdf::Arc({100, 96}, 8, 3.5f, 0.0f, 3.1416f), brass);
        c.Fill(sdf::Circle({100, 105}, 2.6f), Color(0.2f, 0.2f, 0.2f));
    }
    return Make(name, c);
}

// The picture is drawn on the first call, and later calls return the same sprite. The other
// pictures without arguments work the same way.
engine::SpriteRef SwitchOn() {
    static const engine::SpriteRef sprite = [] {
        PixelCanvas c(160, 80);
        c.Fill(sdf::RoundRect({80, 40}, {76, 36}, 36), Color(0.3f, 0.75f, 0.4f));
        c.Fill(sdf::Circle({116, 40}, 28), Color::White());
        return Make("SwitchOn", c);
    }();
    return sprite;
}

// The track has the same shape as in SwitchOn and the knob is mirrored, x 44 against 116 on a
// width of 160, so on a change of state just the knob seems to move.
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
        // The two strokes share the point {28, 44} and are joined into one shape before filling,
        // so the corner has no seam.
        c.Fill(sdf::Union(sdf::Segment({18, 33}, {28, 44}, 5), sdf::Segment({28, 44}, {47, 22}, 5)),
               Color::White());
        return Make("Tick", c);
    }();
    return sprite;
}

// The three dots use the same 64 by 64 canvas and centre, so one can replace another in place.
// Their radii differ, 30 for current, 26 for passed and 22 for locked, which makes the current
// level stand out.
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
        // A highlight up and to the left of the centre, filled last so that it lies on both discs.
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
    constexpr float kRim = 4;
    auto frame = sdf::RoundRect({W / 2.0f, H / 2.0f}, {W / 2.0f - 2, H / 2.0f - 2}, 16);
    // The land stays inside the rim, which is opaque: nothing of it shows under or past the rim,
    // and the sky ends under the rim, so the rim alone makes the soft outer edge.
    auto inside = sdf::Grow(frame, -kRim);
    // The sky ends 2 units inside the frame, under the middle of the 4-unit rim. It gets paler
    // downwards: halfway down it is 20% white, at the bottom 40%.
    c.Fill(sdf::Grow(frame, -kRim * 0.5f), [&](vec2 p) {
        return Color::Lerp(colors.sky, Color::Lerp(colors.sky, Color::White(), 0.4f), p.y / H);
    });
    auto clip = [inside](PixelCanvas::Distance d) { return sdf::Intersect(d, inside); };
    // The hills are the tops of large circles centred below the picture, with their peaks at y 70
    // and 75.
    c.Fill(clip(sdf::Circle({40, 150}, 80)), colors.far);
    c.Fill(clip(sdf::Circle({130, 160}, 85)), colors.far);
    // The wave's slope is at most 0.36: divided by its steepest stretch it is a true distance.
    const content::art::Shape wave(
        [](vec2 p) { return (88.0f - p.y + 6.0f * std::sin(p.x * 0.06f)) / 1.07f; }, {}, true);
    // The near land lies below the line y = 88 + 6 sin(0.06 x), which moves between 82 and 94. It
    // is filled after the far hills and covers their lower part.
    c.Fill(clip(wave), colors.near);
    for (vec2 dot : {vec2(28, 92), vec2(76, 100), vec2(124, 94), vec2(146, 104)})
        c.Fill(clip(sdf::Circle(dot, 6)), colors.accent);
    // Filled last to cover the sky's edge. The formula is zero at the frame's edge and 4 units
    // inside it, and -2 midway, so the rim is exactly kRim wide.
    c.Fill(
        content::art::Shape([=](vec2 p) { return std::abs(frame(p) + kRim * 0.5f) - kRim * 0.5f; },
                            frame.bounds(), true),
        Color::White());
    return Make(name, c);
}

}  // namespace content::ui::art
