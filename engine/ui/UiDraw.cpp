/*
 * Turns the UI tree into draw items and image items into triangles. ForEachDrawable walks the
 * nodes, drops what cannot be seen and fills one DrawItem per remaining graphic, with its matrix
 * from local to screen space, tint, clip and the data of its kind. BuildImageGeometry then takes
 * an image item and appends its vertices, handing pictures with a border to SlicedGeometry. Local
 * and canvas y run up while screen y and sprite rows run down, which is why y and v are flipped
 * along the way.
 */
#include "engine/ui/UiDraw.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiWalk.h"

namespace engine {
namespace {

Color Mul(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

void Place(DrawItem& it, const glm::mat3& toScreen, const Rect& local) {
    it.localToScreen = toScreen;
    it.local = local;
    it.corners = {ui::Apply(toScreen, {local.xMin(), local.yMin()}),
                  ui::Apply(toScreen, {local.xMin(), local.yMax()}),
                  ui::Apply(toScreen, {local.xMax(), local.yMax()}),
                  ui::Apply(toScreen, {local.xMax(), local.yMin()})};
    // rect is the box before rotation, centred where the element's centre lands; the lengths of
    // the matrix's first two columns are the scales along its own axes. A renderer has to apply
    // rotation about that centre to get back to the corners.
    const glm::vec2 c = ui::Apply(toScreen, local.center());
    const float w = local.width * glm::length(glm::vec2(toScreen[0]));
    const float h = local.height * glm::length(glm::vec2(toScreen[1]));
    it.rect = {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
    // Measured with screen y running down, so an element turned 90 degrees counter-clockwise in
    // the canvas gives -90.
    it.rotation = glm::degrees(std::atan2(toScreen[0][1], toScreen[0][0]));
}

}  // namespace

void ForEachDrawable(const Runtime& rt, const std::function<void(const DrawItem&)>& fn) {
    ui::WalkUi(rt, [&](const ui::UiNode& n) {
        const float sf = n.canvas->ScaleFactor();
        // glm takes the columns in turn, so this is x * sf and height - y * sf. With a factor of 2
        // and a height of 1080, canvas point (100, 50) lands on (200, 980).
        const glm::mat3 canvasToScreen(sf, 0, 0, 0, -sf, 0, 0, float(Screen::height), 1);
        const glm::mat3 toScreen = canvasToScreen * n.frame.toCanvas;
        Rect clip;
        if (n.clipped) {
            clip = ui::Bounds(canvasToScreen, n.clip);
            // Ends the work for this node only; the walk itself is not stopped.
            if (clip.Empty()) return;
        }
        for (auto& c : n.object->components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (!g || g->IsDestroyed() || !g->enabled()) continue;
            DrawItem it;
            it.object = n.object;
            it.sortOrder = n.canvas->sortOrder;
            it.color = Mul(g->color, g->tint());
            it.color.a *= n.alpha;
            // Tested after the group alpha is multiplied in and before any layout, so text that is
            // fully faded out is neither fitted nor wrapped.
            if (!(it.color.a > 0.0f)) continue;
            it.clipped = n.clipped;
            it.clip = clip;
            if (auto* img = dynamic_cast<Image*>(g)) {
                if (!(img->fillAmount() > 0.0f)) continue;
                const Rect local = img->DrawRect(n.frame.local);
                if (local.Empty()) continue;
                it.kind = DrawItem::Kind::Image;
                // Taken with get(), so the item does not share ownership of the picture and is
                // good only while something else holds it.
                it.sprite = img->sprite.get();
                it.fillMethod = img->fillMethod;
                it.fillOrigin = img->fillOrigin;
                it.fillClockwise = img->fillClockwise;
                it.fillAmount = img->fillAmount();
                Place(it, toScreen, local);
            } else if (auto* txt = dynamic_cast<Text*>(g)) {
                if (txt->text.empty()) continue;
                it.kind = DrawItem::Kind::Text;
                // The size has to be settled before LaidOut, which wraps the text for exactly the
                // size passed to it.
                const int size = txt->ResolvedFontSize();
                it.text = txt->LaidOut(size);
                it.alignment = txt->alignment;
                it.bold = txt->bold;
                // The vertical scale turns canvas units into pixels: size 20 under a scale of 1.5
                // is drawn at 30.
                it.fontSize = float(size) * glm::length(glm::vec2(toScreen[1]));
                if (txt->outlineColor.a > 0.0f && txt->outlineWidth > 0.0f) {
                    it.outlineColor = txt->outlineColor;
                    // The outline fades with the enclosing groups but does not take the text's
                    // colour or tint.
                    it.outlineColor.a *= n.alpha;
                    it.outlineWidth = txt->outlineWidth * glm::length(glm::vec2(toScreen[1]));
                }
                Place(it, toScreen, n.frame.local);
            } else if (auto* mesh = dynamic_cast<UiMesh*>(g)) {
                if (mesh->triangles().size() < 3) continue;
                it.kind = DrawItem::Kind::Mesh;
                it.mesh = mesh;
                it.meshRevision = mesh->revision();
                Place(it, toScreen, n.frame.local);
            } else {
                continue;
            }
            fn(it);
        }
    });
}

std::vector<DrawItem> CollectDrawables(const Runtime& rt) {
    std::vector<DrawItem> out;
    ForEachDrawable(rt, [&](const DrawItem& it) { out.push_back(it); });
    return out;
}

namespace {

// Nine quads: the border keeps its size in canvas units, squeezed evenly where the rectangle is
// smaller than the two borders together. A bar fill cuts the quads, so a sliced bar keeps its
// round end while it grows. (A partial pie stretches the whole picture instead.)
void SlicedGeometry(const DrawItem& item, float f, std::vector<UiVertex>& out) {
    const Rect& r = item.local;
    const Sprite& s = *item.sprite;
    const SpriteBorder& b = s.border();
    const float ppu = s.pixelsPerUnit();
    // Shrinks both borders by one factor when they do not fit: 10 and 30 over a span of 20 become
    // 5 and 15.
    auto fit = [](float lo, float hi, float span) {
        const float sum = lo + hi;
        const float k = sum > span && sum > 0 ? span / sum : 1.0f;
        return glm::vec2(lo * k, hi * k);
    };
    const glm::vec2 lr = fit(float(b.left) / ppu, float(b.right) / ppu, r.width);
    const glm::vec2 bt = fit(float(b.bottom) / ppu, float(b.top) / ppu, r.height);
    const float w = float(s.width()), h = float(s.height());
    // Local y runs up, the sprite's rows down.
    const float xs[4] = {r.xMin(), r.xMin() + lr.x, r.xMax() - lr.y, r.xMax()};
    // The texture cuts use the full border even when it is squeezed on screen, so its whole
    // picture still shows. A left border of 8 in a width of 32 cuts at 0.25.
    const float us[4] = {0.0f, float(b.left) / w, 1.0f - float(b.right) / w, 1.0f};
    const float ys[4] = {r.yMin(), r.yMin() + bt.x, r.yMax() - bt.y, r.yMax()};
    const float vs[4] = {1.0f, 1.0f - float(b.bottom) / h, float(b.top) / h, 0.0f};

    // The part of the rectangle that the fill leaves visible. At width 100 and fill 0.3 it is the
    // rightmost 30 units for origin 1, otherwise the leftmost 30.
    glm::vec2 keepLo = r.min(), keepHi = r.max();
    if (f < 1.0f) {
        if (item.fillMethod == FillMethod::Horizontal) {
            if (item.fillOrigin == 1)
                keepLo.x = r.xMax() - r.width * f;
            else
                keepHi.x = r.xMin() + r.width * f;
        } else if (item.fillMethod == FillMethod::Vertical) {
            if (item.fillOrigin == 1)
                keepLo.y = r.yMax() - r.height * f;
            else
                keepHi.y = r.yMin() + r.height * f;
        }
    }
    // An upright picture's quads start and end on whole pixels, so every pixel centre falls
    // inside one texel: on a half-pixel edge each rasteriser would pick the texel across the
    // boundary its own rounding favours, and one loses the border's last row. Down, as the
    // software renderer's rectangle copy rounds; the margin keeps a pixel edge computed a hair
    // short on its own pixel.
    const glm::mat3& m = item.localToScreen;
    // Rounding the corners of a turned picture would bend its edges, so only a matrix without any
    // rotation terms snaps to pixels.
    const bool upright = m[0][1] == 0.0f && m[1][0] == 0.0f;
    auto onPixel = [&](glm::vec2 local) {
        const glm::vec2 p = ui::Apply(m, local);
        return upright ? glm::floor(p + 1e-3f) : p;
    };
    auto vertex = [&](glm::vec2 p, glm::vec2 uv) { out.push_back({p, uv}); };
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            const float x0 = std::max(xs[i], keepLo.x), x1 = std::min(xs[i + 1], keepHi.x);
            const float y0 = std::max(ys[j], keepLo.y), y1 = std::min(ys[j + 1], keepHi.y);
            // Skips slices that the fill cuts away entirely and those of a border that is 0 wide.
            if (!(x1 > x0) || !(y1 > y0)) continue;
            const glm::vec2 lo = onPixel({x0, y0}), hi = onPixel({x1, y1});
            // A slice thinner than a pixel may round away.
            if (upright && (lo.x == hi.x || lo.y == hi.y)) continue;
            // A slice cut by the fill shows the matching part of the texture instead of squeezing
            // all of it in. If it runs from 10 to 50 with u from 0.25 to 0.75, a cut at 30 gives
            // 0.5.
            auto u = [&](float x) {
                const float span = xs[i + 1] - xs[i];
                return us[i] + (us[i + 1] - us[i]) * (span > 0 ? (x - xs[i]) / span : 0.0f);
            };
            auto v = [&](float y) {
                const float span = ys[j + 1] - ys[j];
                return vs[j] + (vs[j + 1] - vs[j]) * (span > 0 ? (y - ys[j]) / span : 0.0f);
            };
            // Uses the positions before pixel rounding, so snapping moves the corners but leaves
            // the texture coordinates as they were.
            const glm::vec2 uvLo{u(x0), v(y0)}, uvHi{u(x1), v(y1)};
            vertex(lo, uvLo);
            vertex(onPixel({x0, y1}), {uvLo.x, uvHi.y});
            vertex(hi, uvHi);
            vertex(lo, uvLo);
            vertex(hi, uvHi);
            vertex(onPixel({x1, y0}), {uvHi.x, uvLo.y});
        }
    }
}

}  // namespace

// Appends to `out` without clearing it, three vertices per triangle, and adds nothing for an empty
// rectangle or a fill of zero.
void BuildImageGeometry(const DrawItem& item, std::vector<UiVertex>& out) {
    const Rect& r = item.local;
    if (r.Empty()) return;
    auto vertex = [&](glm::vec2 p) {
        // Texture coordinates follow the position in the whole rectangle, so a half-filled bar
        // shows half of the picture. The top edge gets v = 0, the sprite's first row.
        const glm::vec2 uv{(p.x - r.x) / r.width, 1.0f - (p.y - r.y) / r.height};
        out.push_back({ui::Apply(item.localToScreen, p), uv});
    };
    auto quad = [&](glm::vec2 lo, glm::vec2 hi) {
        vertex(lo);
        vertex({lo.x, hi.y});
        vertex(hi);
        vertex(lo);
        vertex(hi);
        vertex({hi.x, lo.y});
    };
    const float f = std::clamp(item.fillAmount, 0.0f, 1.0f);
    // A NaN fill passes through the clamp and is stopped here.
    if (!(f > 0.0f)) return;
    // A full pie covers the whole rectangle, so it can be sliced like a bar; only a partial one
    // goes on to the sweep below.
    if (item.sprite && item.sprite->sliced() &&
        (item.fillMethod != FillMethod::Radial360 || f >= 1.0f)) {
        SlicedGeometry(item, f, out);
        return;
    }
    switch (item.fillMethod) {
        case FillMethod::Horizontal:
            if (item.fillOrigin == 1)
                quad({r.xMax() - r.width * f, r.yMin()}, r.max());
            else
                quad(r.min(), {r.xMin() + r.width * f, r.yMax()});
            return;
        case FillMethod::Vertical:
            if (item.fillOrigin == 1)
                quad({r.xMin(), r.yMax() - r.height * f}, r.max());
            else
                quad(r.min(), {r.xMax(), r.yMin() + r.height * f});
            return;
        case FillMethod::Radial360:
            break;
    }
    if (f >= 1.0f) {
        quad(r.min(), r.max());
        return;
    }
    // A pie swept from the origin side; boundary points are found on the square that the
    // rectangle stretches, so the sweep passes the corners at the quarter marks.
    static constexpr float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
    // Origins 0 to 3 start at the bottom, right, top and left; other values count as 0.
    const int origin = item.fillOrigin >= 0 && item.fillOrigin < 4 ? item.fillOrigin : 0;
    const float start = kStart[origin];
    // Local y runs up, so growing angles turn counter-clockwise.
    const float dir = item.fillClockwise ? -1.0f : 1.0f;
    const float sweep = f * 360.0f;
    std::vector<float> steps{0.0f};
    // Adds a step at each corner the sweep passes; without it a triangle's straight edge would cut
    // the corner off. Clockwise from the bottom at fill 0.5, the sweep is 180 and the corners lie
    // at 225, 135, 45 and 315, so 135 and 45 are kept.
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        float t = std::fmod(dir * (corner - start), 360.0f);
        if (t < 0) t += 360.0f;
        if (t > 0.0f && t < sweep) steps.push_back(t);
    }
    // The corners may be found out of order, and the fan needs rising angles: the example gives 0,
    // 45, 135, 180.
    std::sort(steps.begin(), steps.end());
    steps.push_back(sweep);
    const glm::vec2 center = r.center(), half = r.size() * 0.5f;
    auto edge = [&](float t) {
        const float a = glm::radians(start + dir * t);
        const glm::vec2 d{std::cos(a), std::sin(a)};
        // Dividing by the larger component pushes the direction out to the edge of a square from
        // -1 to 1, and half stretches that to the rectangle. At 45 degrees this is (1, 1), the
        // exact corner whatever the proportions.
        return center + half * (d / std::max(std::abs(d.x), std::abs(d.y)));
    };
    // One triangle for each pair of neighbouring steps, so four steps give three triangles and
    // nine vertices.
    for (size_t i = 0; i + 1 < steps.size(); ++i) {
        vertex(center);
        vertex(edge(steps[i]));
        vertex(edge(steps[i + 1]));
    }
}

}  // namespace engine
