// Both armies on the board, drawn by the software renderer: each side shows in its own colour, in
// each theme's palette, and the kinds differ in shape.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/units/UnitFigure.h"
#include "content/units/UnitTemplates.h"
#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/render/PaintPrep.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "tests/support/BattleWorld.h"

namespace {

using tl::test::BattleWorld;

// How many pixels are close to that colour once shaded (shading darkens or lightens a little).
int PixelsNear(const engine::RgbaImage& image, engine::Color c) {
    int n = 0;
    // Four bytes a pixel, with the fourth left unread; the bound keeps a cut-off last pixel from
    // being read.
    for (size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
        const float r = image.pixels[i] / 255.0f, g = image.pixels[i + 1] / 255.0f,
                    b = image.pixels[i + 2] / 255.0f;
        // The same hue at any brightness: compare the colour's direction.
        const float len = std::sqrt(r * r + g * g + b * b);
        const float cl = std::sqrt(c.r * c.r + c.g * c.g + c.b * c.b);
        // Very dark pixels have hardly any hue to compare, and a black one would make the division
        // below divide by zero. `c` must not be black for the same reason.
        if (len < 0.15f) continue;
        // The cosine of the angle between the two colours as vectors. (0.4, 0.2, 0.2) against
        // (0.8, 0.4, 0.4) gives 0.48 / 0.48 = 1, so half the brightness still matches; the limit
        // of 0.995 allows about 5.7 degrees.
        const float cos = (r * c.r + g * c.g + b * c.b) / (len * cl);
        if (cos > 0.995f) ++n;
    }
    return n;
}

TEST(UnitLooksTest, SidesKindsAndThemesReadAtAGlance) {
    for (GameTheme theme : {GameTheme::Halloween, GameTheme::Normal}) {
        BattleWorld::Options o;
        o.theme = theme;
        o.withBoard = true;
        o.withEffects = true;  // the camera rig
        BattleWorld w(o);
        for (int level = 1; level <= 5; ++level) {
            const CharacterRange kind = level % 2 ? CharacterRange::Short : CharacterRange::Long;
            // Levels 1 to 3 stand in row 4 and levels 4 and 5 in row 5, with level - 1 giving each
            // a column of its own.
            w.SpawnOnCell(kind, level, Team::TeamB, 4 + (level - 1) / 5 + (level > 3), level - 1);
            // The enemy in the same column has the opposite kind and is three levels higher, so
            // both sides show both kinds and the picture spans levels 1 to 8. Odd steps use row 3,
            // even ones row 2.
            w.SpawnOnCell(level % 2 ? CharacterRange::Long : CharacterRange::Short, level + 3,
                          Team::TeamA, 2 + (level % 2), level - 1);
        }
        w.Step(3);
        auto renderer = engine::sdl::SdlRenderer::Offscreen(540, 960);
        engine::RenderSystem render(w.runtime(), *renderer);
        render.SetEnabled(false);
        render.RenderNow();
        // Must follow RenderNow, which draws the frame that is read back here.
        const engine::RgbaImage image = renderer->ReadPixels();
        const CharacterSkin::Palette palette = content::units::PaletteOf(theme);
        EXPECT_GT(PixelsNear(image, palette.player), 200) << static_cast<int>(theme);
        EXPECT_GT(PixelsNear(image, palette.enemy), 200) << static_cast<int>(theme);
        if (const char* dir = std::getenv("TL_UNIT_SHOTS")) {
            const std::string name = theme == GameTheme::Halloween ? "halloween" : "normal";
            renderer->SaveScreenshot(std::filesystem::path(dir) / ("units_" + name + ".png"));
        }
    }
}

TEST(UnitLooksTest, KindByShapeLevelBySizeAndNumber) {
    BattleWorld w;
    CharacterBase& melee1 = w.Spawn(CharacterRange::Short, 1, Team::TeamB, {0, 0, 0});
    CharacterBase& melee8 = w.Spawn(CharacterRange::Short, 8, Team::TeamB, {2, 0, 0});
    CharacterBase& ranged3 = w.Spawn(CharacterRange::Long, 3, Team::TeamB, {4, 0, 0});
    auto body = [](CharacterBase& u) {
        return u.gameObject().GetComponentInChildren<CharacterSkin>()->Body();
    };
    EXPECT_EQ(body(melee1)->kind, engine::ShapeKind::Box);
    EXPECT_EQ(body(ranged3)->kind, engine::ShapeKind::Capsule);
    // Compares two units of one kind, so the difference comes from level and not from shape.
    EXPECT_LT(body(melee1)->size.y, body(melee8)->size.y);
    // The number is on the badge beside the hp bar, which no part of the figure covers.
    auto badge = [](CharacterBase& u) -> std::string {
        // A missing bar, badge or renderer ends in the text "no badge", so the comparison fails
        // with a readable message instead of following a null pointer.
        const engine::Transform* t = u.transform().Find("HpBar");
        t = t ? t->Find("LevelBadge") : nullptr;
        const auto* shape = t ? t->gameObject().GetComponent<engine::ShapeRenderer>() : nullptr;
        return shape ? shape->label : "no badge";
    };
    EXPECT_EQ(badge(melee8), "8");
    EXPECT_EQ(badge(ranged3), "3");
    EXPECT_EQ(badge(melee1), "1");
}

// The level badge stays at the bar's left, at its size, whichever way the unit faces and while
// it pulses after a merge.
TEST(UnitLooksTest, TheBadgeKeepsBesideTheBar) {
    BattleWorld w;
    CharacterBase& player = w.Spawn(CharacterRange::Short, 5, Team::TeamB, {0, 0, 0});
    CharacterBase& enemy = w.Spawn(CharacterRange::Short, 5, Team::TeamA, {3, 0, 0});
    // Turned half round, so a badge that simply followed the unit's facing would end up on the
    // other side of the bar.
    enemy.transform().SetEulerAngles({0, 180, 0});
    w.StepSeconds(0.1f);
    std::vector<glm::vec3> gaps;
    // 1.0 is the unit at rest and 1.2 stands in for the pulse; with two units this gives four gaps
    // to compare.
    for (float scale : {1.0f, 1.2f}) {
        for (CharacterBase* unit : {&player, &enemy}) {
            unit->transform().SetLocalScale(glm::vec3(scale));
            // Runs after the scale is set and before anything is measured, so that the positions
            // read are those of the frame as it would be drawn.
            engine::PrepareForPaint(w.runtime());
            const engine::Transform* bar = unit->transform().Find("HpBar");
            ASSERT_NE(bar, nullptr);
            const auto* hp = bar->gameObject().GetComponent<engine::WorldBar>();
            const auto* badge =
                bar->Find("LevelBadge")->gameObject().GetComponent<engine::ShapeRenderer>();
            // The bar's offset is added as it is, neither turned nor scaled with the unit, while
            // the badge's offset goes through the badge's own transform.
            const glm::vec3 barCentre = bar->position() + hp->offset;
            const glm::vec3 badgeCentre = badge->transform().TransformPoint(badge->offset);
            gaps.push_back(barCentre - badgeCentre);
            // The lossy scale includes the parents' scale, so it stays 1 under a unit scaled to
            // 1.2 only if the badge makes up for it.
            EXPECT_NEAR(glm::length(badge->transform().lossyScale() - glm::vec3(1.0f)), 0.0f,
                        1e-4f);
        }
    }
    for (const glm::vec3& gap : gaps) {
        // Every gap is held against the first, the unturned player at scale 1, so neither facing
        // nor pulse may move the badge.
        EXPECT_NEAR(glm::length(gap - gaps.front()), 0.0f, 1e-4f);
        EXPECT_GT(gap.x, 0.0f) << "the badge is left of the bar";
    }
}

// Each level of a kind differs from the one below in its parts, not only in size, and stands
// taller; the cloth parts carry the side's colour, as the body does.
TEST(UnitLooksTest, EveryLevelGainsPartsAndTheSideColoursTheCloth) {
    for (GameTheme theme : {GameTheme::Halloween, GameTheme::Normal}) {
        BattleWorld::Options o;
        o.theme = theme;
        BattleWorld w(o);
        const CharacterSkin::Palette palette = content::units::PaletteOf(theme);
        for (CharacterRange kind : {CharacterRange::Short, CharacterRange::Long}) {
            // A multiset, so that a second part with the same name counts as a difference, which a
            // plain set would miss. It starts empty for each kind, and levels are compared only
            // within a kind.
            std::multiset<std::string> below;
            float belowTop = 0;
            for (int level = 1; level <= 8; ++level) {
                // Odd levels are enemies and even ones players, so each kind is checked in both
                // side colours without spawning every level twice.
                const Team team = level % 2 ? Team::TeamA : Team::TeamB;
                CharacterBase& u = w.Spawn(kind, level, team, {float(level) * 2, 0, 0});
                w.Step();
                std::multiset<std::string> parts;
                for (auto* s : u.gameObject().GetComponentsInChildren<engine::ShapeRenderer>())
                    parts.insert(s->gameObject().name());
                // The drawn figure's highest point over its feet.
                const float top = content::units::BoundsOf(*u.transform().Find("Model")).hi.y;
                const std::string what = std::to_string(int(theme)) + "/" +
                                         std::to_string(int(kind)) + "/" + std::to_string(level);
                // Level 1 has nothing below it to compare with.
                if (level > 1) {
                    EXPECT_NE(parts, below) << what;
                    EXPECT_GT(top, belowTop) << what;
                }
                below = parts;
                belowTop = top;
                const engine::Color side = team == Team::TeamA ? palette.enemy : palette.player;
                const auto* skin = u.gameObject().GetComponentInChildren<CharacterSkin>();
                // The body must match the side's colour exactly, while the cloth below need only
                // share its hue.
                EXPECT_EQ(skin->Body()->color, side) << what;
                // The darkened cloth keeps the side's hue.
                for (auto* s : u.gameObject().GetComponentsInChildren<engine::ShapeRenderer>()) {
                    const std::string& name = s->gameObject().name();
                    // Only parts with these names are checked, so a figure that has none of them
                    // passes this loop.
                    if (name != "Shield" && name != "Cape" && name != "HatBrim" && name != "Cloak")
                        continue;
                    const glm::vec3 a(s->color.r, s->color.g, s->color.b),
                        b(side.r, side.g, side.b);
                    // Darkening multiplies all three channels alike and leaves the direction
                    // unchanged: a colour at 0.6 of its strength still gives 1. The limit of 0.999
                    // allows about 2.6 degrees.
                    EXPECT_GT(glm::dot(a, b) / (glm::length(a) * glm::length(b)), 0.999f)
                        << what << " " << name;
                }
            }
        }
    }
}

}  // namespace
