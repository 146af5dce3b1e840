/*
 * Builds a unit's figure out of primitive shapes, with gear that grows by level, and fits it to
 * the room it is allowed. BuildFigure makes a Fit object for scale and offset, a Rig below it and
 * a Hand, lets the melee or ranged builder add parts through FigureBuilder, then measures the
 * result with BoundsOf and sets Fit. Parts in the team colour are recorded with a shade:
 * FigureColours repaints them when the body's colour changes, while PaintPortrait tints them
 * itself and paints a temporary figure into a draw list. PlaceBarAndBadge adds the level badge
 * beside the unit's bar.
 */
#include "content/units/UnitFigure.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "content/units/UnitTemplates.h"
#include "engine/core/Format.h"
#include "engine/core/Runtime.h"
#include "engine/render/View.h"
#include "engine/render/WorldPainter.h"

namespace content::units {

namespace {

using engine::Color;
using engine::GameObject;
using engine::ShapeKind;
using engine::ShapeRenderer;
using glm::vec3;

// Adds shapes to a figure and keeps its records up to date. It holds only references, so the
// figure and the materials must outlive it; a temporary passed for either would dangle.
class FigureBuilder {
public:
    FigureBuilder(Figure& figure, const FigureMaterials& m) : figure_(figure), m_(m) {}

    // A shape of its own object, centred on it, so it can be turned about its centre.
    ShapeRenderer& Part(engine::Transform& parent, const char* name, ShapeKind kind, vec3 size,
                        vec3 at, Color color, vec3 euler = vec3(0.0f)) {
        GameObject& go = GameObject::Create(name, &parent.gameObject());
        go.transform().SetLocalPosition(at);
        if (euler != vec3(0.0f)) go.transform().SetLocalEulerAngles(euler);
        auto& shape = go.AddComponent<ShapeRenderer>();
        shape.kind = kind;
        shape.size = size;
        shape.color = color;
        ++figure_.partCount;
        return shape;
    }
    // The part and its shade are pushed together, so the same index in both lists belongs to one
    // part. White is a placeholder until the team colour is applied with that shade.
    ShapeRenderer& TeamPart(engine::Transform& parent, const char* name, ShapeKind kind, vec3 size,
                            vec3 at, float shade, vec3 euler = vec3(0.0f)) {
        ShapeRenderer& s = Part(parent, name, kind, size, at, Color::White(), euler);
        figure_.teamParts.push_back(&s);
        figure_.teamShades.push_back(shade);
        return s;
    }
    const FigureMaterials& m() const { return m_; }

private:
    Figure& figure_;
    const FigureMaterials& m_;
};

// A crown of small points on a band.
void Crown(FigureBuilder& b, engine::Transform& head, float d) {
    // Positions are relative to the head's centre, so half the diameter is its top. The five
    // points stand 72 degrees apart at 0.36 d from the axis, just inside the band's radius of 0.4
    // d.
    const float top = d * 0.5f;
    b.Part(head, "CrownBand", ShapeKind::Cylinder, vec3(d * 0.8f, d * 0.16f, d * 0.8f),
           vec3(0, top, 0), b.m().trim);
    for (int i = 0; i < 5; ++i) {
        const float a = float(i) / 5.0f * 6.2831853f;
        b.Part(head, "CrownPoint", ShapeKind::Sphere, vec3(d * 0.16f),
               vec3(std::cos(a) * d * 0.36f, top + d * 0.13f, std::sin(a) * d * 0.36f), b.m().trim);
    }
}

// The level checks are mostly "at least", so armour adds up: a level 6 figure has the helmet,
// shoulders, belt and shield. The weapon is replaced rather than added to. All sizes are fractions
// of w and h, so the proportions follow the unit's look.
void BuildMelee(FigureBuilder& b, Figure& f, int level, float w, float h) {
    const float torsoH = 0.62f * h, depth = 0.72f * w;
    const float d = 0.55f * w;  // head
    engine::Transform& rig = *f.rig;
    // The head's centre is 0.42 d above the torso while its radius is 0.5 d, so it sinks 0.08 d
    // into the body and leaves no gap. Helmet, plume and crown are children of the head and follow
    // it.
    engine::Transform& head =
        b.Part(rig, "Head", ShapeKind::Sphere, vec3(d), vec3(0, torsoH + d * 0.42f, 0), b.m().skin)
            .transform();
    // Armour grows with the level.
    if (level >= 4)
        b.Part(head, "Helmet", ShapeKind::Cylinder, vec3(d * 1.05f, d * 0.42f, d * 1.05f),
               vec3(0, d * 0.2f, 0), b.m().metal);
    if (level >= 7)
        b.TeamPart(head, "Plume", ShapeKind::Capsule, vec3(d * 0.22f, d * 0.8f, d * 0.22f),
                   vec3(0, d * 0.65f, -d * 0.1f), 1.35f, vec3(-20, 0, 0));
    // At 1.1 d the band's lower edge is at 0.462 d (0.55 d less half of 0.176 d), clear of the
    // helmet's top at 0.41 d.
    if (level >= 8) Crown(b, head, d * (level >= 4 ? 1.1f : 1.0f));
    if (level >= 5)
        for (float side : {-1.0f, 1.0f})
            b.Part(rig, "Shoulder", ShapeKind::Sphere, vec3(w * 0.36f),
                   vec3(side * w * 0.48f, torsoH * 0.92f, 0), b.m().metal);
    if (level >= 6)
        b.Part(rig, "Belt", ShapeKind::Box, vec3(w * 1.04f, torsoH * 0.12f, depth * 1.04f),
               vec3(0, torsoH * 0.38f, 0), b.m().trim);
    if (level >= 8)
        b.TeamPart(rig, "Cape", ShapeKind::Box, vec3(w * 0.9f, torsoH * 1.05f, w * 0.06f),
                   vec3(0, torsoH * 0.5f, -depth * 0.56f), 0.6f, vec3(-6, 0, 0));
    if (level >= 3) {
        // A round shield on the off arm, larger and rimmed later.
        // Held high and close, so it stays over the feet and above the ground.
        const float s = w * (level >= 6 ? 0.78f : 0.62f);
        // A cylinder's axis is y, so the 90 degree turn about z makes the flat faces look
        // sideways.
        engine::Transform& shield =
            b.TeamPart(rig, "Shield", ShapeKind::Cylinder, vec3(s, w * 0.08f, s),
                       vec3(-w * 0.6f, torsoH * 0.58f, depth * 0.08f), 0.8f, vec3(0, 0, 90))
                .transform();
        // The shield's own +y points to -x after its turn, away from the body, so this offset puts
        // the boss on the outer face.
        b.Part(shield, "Boss", ShapeKind::Sphere, vec3(s * 0.3f), vec3(0, w * 0.06f, 0),
               level >= 6 ? b.m().trim : b.m().metal);
    }
    // The weapon: a club, then a sword that lengthens and widens into a great blade.
    engine::Transform& hand = *f.hand;
    b.Part(hand, "Fist", ShapeKind::Sphere, vec3(w * 0.26f), vec3(0), b.m().skin);
    // Level 1 has only the club and leaves here, so the sword sizes below start at level 2.
    if (level == 1) {
        b.Part(hand, "Club", ShapeKind::Capsule, vec3(w * 0.2f, h * 0.55f, w * 0.2f),
               vec3(0, h * 0.25f, 0), b.m().wood);
        return;
    }
    // Length runs from 0.57 h at level 2 to 0.93 h at level 8, while the width changes once, at
    // level 6.
    const float blade = h * (0.45f + 0.06f * float(level));
    const float wide = w * (level >= 6 ? 0.26f : 0.17f);
    b.Part(hand, "Guard", ShapeKind::Box,
           vec3(w * (level >= 6 ? 0.55f : 0.4f), w * 0.08f, w * 0.1f), vec3(0, w * 0.12f, 0),
           level >= 5 ? b.m().trim : b.m().wood);
    // The shape is centred on its position, so half the length is added to put the blade's lower
    // end at 0.14 w, just inside the guard, whose top is at 0.16 w.
    b.Part(hand, "Blade", ShapeKind::Box, vec3(wide, blade, w * 0.08f),
           vec3(0, w * 0.14f + blade * 0.5f, 0), b.m().metal);
    if (level >= 7)
        b.Part(hand, "Pommel", ShapeKind::Sphere, vec3(w * 0.14f), vec3(0, -w * 0.16f, 0),
               b.m().trim);
}

// Same scheme as the melee builder: clothing adds up with the level, while the weapon goes from
// short bow to longbow at level 4 and to a staff at level 6. The torso factor 0.66 must match the
// one BuildFigure uses for the body, or the head and clothes would sit at the wrong height.
void BuildRanged(FigureBuilder& b, Figure& f, int level, float w, float h) {
    const float torsoH = 0.66f * h;
    const float d = 0.62f * w;
    engine::Transform& rig = *f.rig;
    engine::Transform& head =
        b.Part(rig, "Head", ShapeKind::Sphere, vec3(d), vec3(0, torsoH + d * 0.38f, 0), b.m().skin)
            .transform();
    // A pointed hat from level 3, taller from level 6.
    if (level >= 3) {
        b.TeamPart(head, "HatBrim", ShapeKind::Cylinder, vec3(d * 1.3f, d * 0.1f, d * 1.3f),
                   vec3(0, d * 0.3f, 0), 0.75f);
        const float tall = d * (level >= 6 ? 1.2f : 0.85f);
        // The star is a child of the hat's crown, so it tilts with it and stays at the tip, half
        // the crown's height from its centre.
        engine::Transform& crown =
            b.TeamPart(head, "HatCrown", ShapeKind::Capsule, vec3(d * 0.6f, tall, d * 0.6f),
                       vec3(0, d * 0.3f + tall * 0.4f, -d * 0.08f), 1.2f, vec3(-14, 0, 0))
                .transform();
        if (level >= 7)  // a star on the hat's tip
            b.Part(crown, "HatStar", ShapeKind::Sphere, vec3(d * 0.34f), vec3(0, tall * 0.5f, 0),
                   b.m().trim);
    }
    if (level >= 8) Crown(b, head, d);
    if (level >= 2) {
        // Slung high, its arrows showing over the shoulder.
        engine::Transform& quiver =
            b.Part(rig, "Quiver", ShapeKind::Cylinder, vec3(w * 0.24f, torsoH * 0.55f, w * 0.24f),
                   vec3(-w * 0.3f, torsoH * 1.0f, -w * 0.42f), b.m().wood, vec3(-15, 0, -30))
                .transform();
        b.Part(quiver, "Fletching", ShapeKind::Sphere, vec3(w * 0.2f), vec3(0, torsoH * 0.3f, 0),
               b.m().trim);
    }
    if (level >= 7)  // a mantle over the shoulders
        b.TeamPart(rig, "Mantle", ShapeKind::Cylinder, vec3(w * 0.95f, torsoH * 0.12f, w * 0.9f),
                   vec3(0, torsoH * 0.9f, 0), 1.25f);
    if (level >= 5)
        b.TeamPart(rig, "Cloak", ShapeKind::Box, vec3(w * 0.95f, torsoH * 1.1f, w * 0.06f),
                   vec3(0, torsoH * 0.5f, -w * 0.52f), 0.6f, vec3(-8, 0, 0));
    if (level >= 7)
        b.Part(rig, "Sash", ShapeKind::Cylinder, vec3(w * 1.05f, torsoH * 0.1f, w * 1.05f),
               vec3(0, torsoH * 0.45f, 0), b.m().trim);
    engine::Transform& hand = *f.hand;
    b.Part(hand, "Fist", ShapeKind::Sphere, vec3(w * 0.26f), vec3(0), b.m().skin);
    if (level < 6) {
        // A bow held upright in front: a short one, then a longbow with a string.
        const float bow = h * (level >= 4 ? 0.95f : 0.7f);
        // The limbs are mirrored: each is 0.55 bow long, centred 0.24 bow from the hand and tilted
        // 22 degrees. Half a limb spans about 0.255 bow upright, so the two overlap slightly at
        // the grip, and the opposite tilts bend both tips towards -z, where the string is.
        for (float end : {-1.0f, 1.0f})
            b.Part(hand, "Limb", ShapeKind::Capsule, vec3(w * 0.1f, bow * 0.55f, w * 0.1f),
                   vec3(0, end * bow * 0.24f, w * 0.08f), b.m().wood, vec3(end * -22.0f, 0, 0));
        b.Part(hand, "String", ShapeKind::Box, vec3(w * 0.02f, bow * 0.92f, w * 0.02f),
               vec3(0, 0, -w * 0.08f), b.m().metal);
        if (level >= 4)  // a longbow with an arrow on the string, its head in the trim colour
            b.Part(hand, "Arrow", ShapeKind::Box, vec3(w * 0.05f, w * 0.05f, w * 0.55f),
                   vec3(0, 0, w * 0.12f), level >= 5 ? b.m().trim : b.m().metal);
        return;
    }
    // A staff with an orb that grows and, at the top level, a ring of sparks.
    const float staff = h * 1.05f;
    // The staff is centred 0.3 of its length above the hand, so it reaches from -0.2 to 0.8 of
    // that length.
    b.Part(hand, "Staff", ShapeKind::Cylinder, vec3(w * 0.1f, staff, w * 0.1f),
           vec3(0, staff * 0.3f, 0), b.m().wood);
    // The orb is 0.35 w across at level 6, 0.41 w at 7 and 0.47 w at 8. Its centre is 0.3 orb
    // above the staff's end and its radius 0.5 orb, so the staff runs 0.2 orb into it.
    const float orb = w * (0.35f + 0.06f * float(level - 6));
    engine::Transform& top = b.Part(hand, "Orb", ShapeKind::Sphere, vec3(orb),
                                    vec3(0, staff * 0.8f + orb * 0.3f, 0), b.m().glow)
                                 .transform();
    b.Part(top, "Prongs", ShapeKind::Cylinder, vec3(orb * 0.9f, orb * 0.2f, orb * 0.9f),
           vec3(0, -orb * 0.45f, 0), b.m().trim);
    if (level >= 8)
        for (int i = 0; i < 4; ++i) {
            // Four sparks a quarter turn apart at 0.85 orb from the centre, well outside the orb's
            // radius of 0.5.
            const float a = float(i) / 4.0f * 6.2831853f;
            b.Part(top, "Spark", ShapeKind::Sphere, vec3(orb * 0.28f),
                   vec3(std::cos(a) * orb * 0.85f, 0, std::sin(a) * orb * 0.85f), b.m().glow);
        }
}

// Half the extents of the box around a shape, in its own space.
glm::vec3 HalfExtents(const ShapeRenderer& s) {
    // Each kind reads size differently: a sphere uses only x, and a disc or quad is flat in y. A
    // capsule's y is its whole length but counts as at least its diameter, so a size of x 0.2 and
    // y 0.1 still gives 0.1 on every axis.
    switch (s.kind) {
        case ShapeKind::Sphere:
            return vec3(s.size.x * 0.5f);
        case ShapeKind::Capsule:
            return vec3(s.size.x, std::max(s.size.y, s.size.x), s.size.x) * 0.5f;
        case ShapeKind::Quad:
        case ShapeKind::Disc:
            return vec3(s.size.x, 0.0f, s.size.z) * 0.5f;
        case ShapeKind::Box:
        case ShapeKind::Cylinder:
            break;
    }
    return s.size * 0.5f;
}

}  // namespace

float FigureRoom::TopOf(int level) {
    // Level 1 may reach 0.57 and each further level 0.03 more, so level 4 gives 0.66. Levels
    // outside the range count as the nearest end.
    return 0.57f + 0.03f * float(std::clamp(level, kMinLevel, kMaxLevel) - 1);
}

// Takes the eight corners of each shape's box into the frame's space and keeps the extremes, so a
// turned shape is covered by its turned box, never underestimated. Inactive objects count too,
// which a hidden portrait needs. The frame's own scale cancels out but must not be zero, as its
// matrix is inverted. With no shapes the default bounds come back.
FigureBounds BoundsOf(const engine::Transform& frame) {
    FigureBounds b;
    bool any = false;
    const glm::mat4 toFrame = glm::inverse(frame.localToWorldMatrix());
    for (const ShapeRenderer* s : frame.gameObject().GetComponentsInChildren<ShapeRenderer>(true)) {
        const glm::mat4 m = toFrame * s->transform().localToWorldMatrix();
        const vec3 h = HalfExtents(*s);
        for (int i = 0; i < 8; ++i) {
            const vec3 corner((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
            const vec3 p(m * glm::vec4(s->offset + corner, 1.0f));
            b.lo = any ? glm::min(b.lo, p) : p;
            b.hi = any ? glm::max(b.hi, p) : p;
            any = true;
        }
    }
    return b;
}

void LevelBadge::BeforePaint() {
    // The badge keeps an identity world rotation, whichever way the unit turns.
    transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Like the bar, it keeps its size and place while the unit pulses after a merge.
    if (const engine::Transform* parent = transform().parent()) {
        const vec3 s = parent->lossyScale();
        // The inverse cancels the inherited scale: under a parent at 1.25 the local scale becomes
        // 0.8. Near zero the division would explode, so the last scale is kept.
        if (std::abs(s.x) > 1e-3f && std::abs(s.y) > 1e-3f && std::abs(s.z) > 1e-3f)
            transform().SetLocalScale(1.0f / s);
    }
}

// Call once per bar: each call adds another badge. A bar object without a WorldBar still gets its
// badge.
void PlaceBarAndBadge(GameObject& bar, float figureTop, int level) {
    constexpr float kGap = 0.05f, kBarWidth = 0.5f, kBarHeight = 0.09f, kBadge = 0.22f;
    // Bar and badge together sit centred over the feet.
    const float span = kBadge + 0.03f + kBarWidth;
    // Worked through, span is 0.75, the badge covers x -0.375 to -0.155 and the bar -0.125 to
    // 0.375, leaving the 0.03 gap between them. The bar's lower edge is 0.05 above the figure.
    const float y = figureTop + kGap + kBarHeight * 0.5f;
    if (auto* hp = bar.GetComponent<engine::WorldBar>()) {
        hp->width = kBarWidth;
        hp->height = kBarHeight;
        hp->offset = vec3(span * 0.5f - kBarWidth * 0.5f, y, 0.0f);
    }
    GameObject& badgeObject = GameObject::Create("LevelBadge", &bar);
    badgeObject.AddComponent<LevelBadge>();
    auto& badge = badgeObject.AddComponent<ShapeRenderer>();
    badge.kind = ShapeKind::Sphere;
    badge.size = vec3(kBadge);
    badge.offset = vec3(-span * 0.5f + kBadge * 0.5f, y, 0.0f);
    badge.color = Color(0.12f, 0.12f, 0.16f, 1.0f);
    badge.label = std::to_string(std::clamp(level, kMinLevel, kMaxLevel));
    badge.labelColor = Color::White();
    badge.labelScale = 0.95f;
    // Ahead of the unit's own head and weapon in the painter's order, not of a lifted unit.
    badge.sortBias = 0.35f;
}

// The colours are given by position, so they must keep the order of the fields in FigureMaterials.
// Themes other than Halloween share the second set.
FigureMaterials MaterialsOf(GameTheme theme) {
    if (theme == GameTheme::Halloween)
        return {{0.58f, 0.8f, 0.48f, 1},   // green monster skin
                {0.86f, 0.83f, 0.72f, 1},  // bone
                {0.85f, 0.8f, 0.55f, 1},   // old gold
                {0.36f, 0.27f, 0.22f, 1},
                {0.65f, 1.0f, 0.3f, 1}};
    return {{0.98f, 0.82f, 0.68f, 1},
            {0.78f, 0.8f, 0.86f, 1},
            {1.0f, 0.82f, 0.25f, 1},
            {0.6f, 0.4f, 0.22f, 1},
            {0.45f, 0.85f, 1.0f, 1}};
}

// Keeps handles and a copy of the shades, so the Figure itself need not be kept. The shown colour
// of -1 matches no real colour, which forces a repaint on the next LateUpdate.
void FigureColours::Configure(const Figure& figure) {
    body_ = engine::Handle<ShapeRenderer>(figure.body);
    parts_.clear();
    for (ShapeRenderer* s : figure.teamParts) parts_.emplace_back(s);
    shades_ = figure.teamShades;
    shown_ = Color(-1, -1, -1, -1);
}

// Follows the body's colour and does work only when its red, green or blue changed; a change of
// alpha alone is ignored. Without a body it does nothing.
void FigureColours::LateUpdate() {
    const ShapeRenderer* body = body_.get();
    if (!body) return;
    const Color c = body->color;
    if (c.r == shown_.r && c.g == shown_.g && c.b == shown_.b) return;
    shown_ = c;
    for (size_t i = 0; i < parts_.size() && i < shades_.size(); ++i)
        if (ShapeRenderer* part = parts_[i].get()) {
            // Each part keeps its own alpha, so only the hue and brightness follow the team.
            const float alpha = part->color.a;
            part->color = engine::paint::Lit(c, shades_[i]);
            part->color.a = alpha;
        }
}

Figure BuildFigure(engine::GameObject& model, GameTheme theme, CharacterRange kind, int level,
                   const UnitLook& look, Color unplaced, Color outline) {
    // Clamped once here, so the builders can rely on a level within range.
    level = std::clamp(level, kMinLevel, kMaxLevel);
    const bool melee = kind == CharacterRange::Short;
    // A named local, because the builder keeps a reference to it.
    const FigureMaterials materials = MaterialsOf(theme);
    Figure f;
    FigureBuilder b(f, materials);
    f.fit = &GameObject::Create("Fit", &model).transform();
    f.rig = &GameObject::Create("Rig", &f.fit->gameObject()).transform();
    const float w = look.width, h = look.height;
    // These factors, and the 0.72 depth, repeat those in BuildMelee and BuildRanged; change them
    // together or the gear no longer fits the body.
    const float torsoH = (melee ? 0.62f : 0.66f) * h;
    const vec3 size = melee ? vec3(w, torsoH, w * 0.72f) : vec3(w, torsoH, w);
    const ShapeKind bodyKind = melee ? ShapeKind::Box : ShapeKind::Capsule;

    auto& body = b.Part(*f.rig, "Body", bodyKind, size, vec3(0), unplaced);
    // The body's own object stays at the feet, its shape lifted: the outline copies the offset.
    body.transform().SetLocalPosition(vec3(0));
    // Shapes are centred, so lifting by half the torso puts its base at y 0. With h of 1 a melee
    // torso is 0.62 tall and is lifted 0.31.
    body.offset = vec3(0, torsoH * 0.5f, 0);
    f.body = &body;
    // Same shape, size and offset as the body, so it leaves the measured bounds unchanged. It
    // starts invisible and is biased behind the body in the paint order.
    auto& rim = b.Part(*f.rig, "Outline", bodyKind, size, vec3(0), outline);
    rim.offset = body.offset;
    rim.visible = false;
    rim.sortBias = -0.05f;
    f.rim = &rim;

    f.hand = &GameObject::Create("Hand", &f.rig->gameObject()).transform();
    // Held out at the side and leaning outwards, so the weapon shows from behind as well.
    f.hand->SetLocalPosition(melee ? vec3(w * 0.6f, torsoH * 0.55f, w * 0.22f)
                                   : vec3(w * 0.62f, torsoH * 0.55f, w * 0.28f));
    f.hand->SetLocalEulerAngles(melee ? vec3(12, 0, -12) : vec3(0, 0, -7));
    if (melee)
        BuildMelee(b, f, level, w, h);
    else
        BuildRanged(b, f, level, w, h);

    // One scale for the whole figure, so its proportions stay as designed.
    const FigureRoom room;
    // Measured while Fit is still at its initial scale and position, after all the parts are in
    // place; shapes added later would not be fitted.
    const FigureBounds bounds = BoundsOf(*f.fit);
    // Starts from the height limit, then the width, back and front limits may only shrink it. A
    // figure 1.2 tall at level 1 starts at 0.57 / 1.2 = 0.475. Front and back are measured from z
    // 0, as only x is centred below.
    float scale = FigureRoom::TopOf(level) / std::max(bounds.hi.y, 1e-3f);
    const float halfWidth = (bounds.hi.x - bounds.lo.x) * 0.5f;
    if (halfWidth > 0.0f) scale = std::min(scale, room.halfWidth / halfWidth);
    if (bounds.lo.z < 0.0f) scale = std::min(scale, room.back / -bounds.lo.z);
    if (bounds.hi.z > 0.0f) scale = std::min(scale, room.front / bounds.hi.z);
    f.fit->SetLocalScale(vec3(scale));
    // Centred across, so a weapon held out on one side takes room from neither neighbour.
    f.fit->SetLocalPosition(vec3(-(bounds.lo.x + bounds.hi.x) * 0.5f * scale, 0.0f, 0.0f));
    // The height really reached, which is below TopOf when a side limit decided the scale.
    f.top = bounds.hi.y * scale;
    return f;
}

// Without a running engine there is nowhere to create objects, so the list comes back empty.
engine::DrawList PaintPortrait(GameTheme theme, CharacterRange kind, int level) {
    engine::DrawList list;
    if (!engine::Runtime::TryCurrent()) return list;
    // Hidden, so nothing of the game meets it; gone at the end of the frame.
    GameObject& root = GameObject::Create("Portrait");
    root.SetActive(false);
    // Turned three-quarters toward the viewer, who stands where the light comes from.
    root.transform().SetLocalEulerAngles(vec3(0, 225, 0));
    const CharacterSkin::Palette palette = PaletteOf(theme);
    const Figure f =
        BuildFigure(root, theme, kind, level, LookOf(kind, level), palette.player, palette.outline);
    // No FigureColours is attached here, so the team parts would stay white without this.
    for (size_t i = 0; i < f.teamParts.size() && i < f.teamShades.size(); ++i)
        f.teamParts[i]->color = engine::paint::Lit(palette.player, f.teamShades[i]);

    // A little from above, without perspective, so every level is drawn alike.
    const vec3 target(0, f.top * 0.5f, 0);
    // The eye stands 10 units back from the figure's middle along a view tilted 14 degrees, well
    // within the depth range of 0.1 to 30. The view is 2 units across for 256, so 128 per unit at
    // each level.
    const glm::quat look = glm::quat(glm::radians(vec3(14, 0, 0)));
    const glm::mat4 eye =
        glm::translate(glm::mat4(1.0f), target - look * vec3(0, 0, 10)) * glm::mat4_cast(look);
    const engine::View view = engine::View::Make(
        glm::inverse(eye), glm::orthoLH_NO(-1.0f, 1.0f, -1.0f, 1.0f, 0.1f, 30.0f), {256, 256});
    // Passing true includes the inactive objects; the root is inactive, so without it nothing
    // would be painted.
    for (const ShapeRenderer* s : root.GetComponentsInChildren<ShapeRenderer>(true))
        engine::paint::Shape(view, *s, list);
    // Sorted once all shapes are in, because the paint order depends on the whole list.
    list.Sort();
    engine::Destroy(root);
    return list;
}

}  // namespace content::units
