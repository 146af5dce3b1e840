// Units of every level keep to their cells on the set-up screen, on either side: what one unit
// draws (figure, hp bar and level number) never overlaps what a unit on another cell draws, and
// its bar and number are never painted over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/core/Format.h"
#include "engine/render/DrawList.h"
#include "engine/render/PaintPrep.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/WorldPainter.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Rect.h"
#include "tests/support/GameSceneWorld.h"
#include "tests/support/TempDir.h"

namespace tl::test {
namespace {

// A label's box on screen: its glyphs are about 0.6 of their height wide.
engine::Rect LabelRect(const engine::DrawLabel& label) {
    // Half extents: 0.3 of the height per character is half of the 0.6 width. "12" at 20 px gives
    // (12, 10), a box of 24 by 20.
    const glm::vec2 half{0.3f * label.pixelHeight * float(label.text.size()),
                         0.5f * label.pixelHeight};
    return engine::Rect::MinMax(label.center - half, label.center + half);
}

// Stretches `r` to take in `p`. `any` says whether `r` holds a point yet: the first one replaces
// `r`, so its starting value never pulls on the bounds. Pass `any` as false when a new rectangle
// begins.
void Grow(engine::Rect& r, glm::vec2 p, bool& any) {
    if (!any) {
        r = engine::Rect::MinMax(p, p);
        any = true;
        return;
    }
    r = engine::Rect::MinMax(glm::min(r.min(), p), glm::max(r.max(), p));
}

// Everything a unit draws, as one screen rectangle.
engine::Rect DrawnRect(const engine::View& view, const CharacterBase& unit) {
    // A list of its own holds this unit's shapes and bars alone, so a neighbour cannot widen the
    // bounds. Disabled parts are left out, as they must not count as drawn.
    engine::DrawList list;
    for (const engine::ShapeRenderer* s :
         unit.gameObject().GetComponentsInChildren<engine::ShapeRenderer>())
        if (s->enabled()) engine::paint::Shape(view, *s, list);
    for (const engine::WorldBar* b : unit.gameObject().GetComponentsInChildren<engine::WorldBar>())
        if (b->enabled()) engine::paint::Bar(view, *b, list);
    engine::Rect r;
    bool any = false;
    for (const engine::DrawVertex& v : list.vertices()) Grow(r, {v.x, v.y}, any);
    // Label text is not among the vertices, so its estimated box is added by two opposite corners,
    // which is enough for an upright rectangle.
    for (const engine::DrawLabel& l : list.labels()) {
        const engine::Rect box = LabelRect(l);
        Grow(r, box.min(), any);
        Grow(r, box.max(), any);
    }
    return r;
}

// Tells by the signs of three cross products on which side of each edge `p` lies. Mixed signs mean
// outside, so either winding works, and a point on an edge counts as inside. For (0,0), (4,0),
// (0,4) the point (1,1) gives 4, 8, 4 and is inside; (5,5) gives 20, -24, 20 and is not.
bool Inside(glm::vec2 p, const engine::DrawVertex& a, const engine::DrawVertex& b,
            const engine::DrawVertex& c) {
    auto side = [&](const engine::DrawVertex& u, const engine::DrawVertex& v) {
        return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x);
    };
    const float d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
    const bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

// Whether any item painted after `item` of the sorted list covers a point of `area`.
bool PaintedOver(const engine::DrawList& list, size_t item, const engine::Rect& area) {
    // Fifteen probes, at 0.1 to 0.9 of the width and 0.2 to 0.8 of the height. They all lie off
    // the border, so an item that merely touches the edge of `area` does not count as covering it.
    std::vector<glm::vec2> probes;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 3; ++j)
            probes.push_back(area.min() + area.size() * glm::vec2(0.1f + 0.2f * float(i),
                                                                  0.2f + 0.3f * float(j)));
    const auto& items = list.items();
    // Items up to `item` lie beneath it, and starting one past it keeps the item from being found
    // to cover itself.
    for (size_t k = item + 1; k < items.size(); ++k) {
        const auto tris = list.VerticesOf(items[k]);
        for (size_t t = 0; t + 2 < tris.size(); t += 3)
            for (glm::vec2 p : probes)
                if (Inside(p, tris[t], tris[t + 1], tris[t + 2])) return true;
    }
    return false;
}

class UnitFitTest : public ::testing::Test {
protected:
    UnitFitTest() : shipped_(engine::Resources::Root()) {
        // The shipped data, with a first level whose enemy team fills the enemy's rows.
        for (const auto& entry : std::filesystem::directory_iterator(shipped_))
            std::filesystem::copy(entry.path(), resources_.Path() / entry.path().filename());
    }

    // Every cell of the board holds a unit of `level`, the two kinds alternating: the enemy's
    // rows from the level file, the player's from the save.
    void FillBoard(int level) {
        std::string cells;
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 5; ++col) {
                // Rows 0 to 3 get real units. Rows 4 to 6 carry -1 for level and type, because
                // their units come from the board passed to StartWithBoard below. The parity of
                // row + col makes cells that share an edge differ in kind.
                const bool enemy = row < 4;
                cells += std::string(cells.empty() ? "" : ",") + "{\"row\":" + std::to_string(row) +
                         ",\"column\":" + std::to_string(col) +
                         ",\"level\":" + std::to_string(enemy ? level : -1) +
                         ",\"type\":" + std::to_string(enemy ? (row + col) % 2 : -1) + "}";
            }
        resources_.Write("lvl_1.json", "{\"data\":[" + cells + "]}");
        // The override must come after the level file is written and before Launch, so that the
        // game loads its data from the temporary folder.
        root_.emplace(resources_.Path().string());
        ASSERT_TRUE(w.Launch());
        std::vector<GameSceneWorld::Unit> units;
        for (int row = 4; row <= 6; ++row)
            for (int col = 0; col < 5; ++col) units.push_back({row, col, level, (row + col) % 2});
        w.StartWithBoard(units);
        // Only lvl_1.json was replaced, so on another level the enemy rows would not hold the team
        // written here.
        ASSERT_EQ(w.db().LEVEL(), 1);
        for (int row = 0; row <= 6; ++row)
            for (int col = 0; col < 5; ++col) {
                CharacterBase* unit = w.cell(row, col).CharacterBase();
                ASSERT_NE(unit, nullptr) << row << ", " << col;
                ASSERT_EQ(unit->GetLevel(), level);
                // Row by row, five to a row: Where() turns an index back into a cell and relies on
                // this order.
                placed.push_back(unit);
            }
    }

    // Checks one drawn frame of the set-up screen.
    void ExpectEachKeepsToItsCell() {
        const std::optional<engine::View> view = engine::RenderSystem::MainCameraView();
        ASSERT_TRUE(view.has_value());
        engine::DrawList world;
        engine::PaintWorld(*view, w.runtime(), world);
        std::vector<engine::Rect> rects;
        // rects[i] belongs to placed[i]; the checks below use one index for both.
        for (const CharacterBase* unit : placed) rects.push_back(DrawnRect(*view, *unit));
        // Starting at i + 1 compares each pair once and no unit with itself: 595 pairs for the 35
        // units.
        for (size_t i = 0; i < placed.size(); ++i)
            for (size_t j = i + 1; j < placed.size(); ++j) {
                const engine::Rect both = engine::Rect::Intersect(rects[i], rects[j]);
                EXPECT_TRUE(both.Empty()) << Where(i) << " and " << Where(j) << " overlap by "
                                          << both.width << " x " << both.height << " px";
            }
        // The number and the bar of each unit: found in the frame, and nothing painted over.
        const auto& items = world.items();
        for (size_t i = 0; i < placed.size(); ++i) {
            const std::string number = std::to_string(placed[i]->GetLevel());
            bool numberSeen = false, barSeen = false;
            for (size_t k = 0; k < items.size(); ++k) {
                const auto tris = world.VerticesOf(items[k]);
                engine::Rect r;
                bool any = false;
                for (const engine::DrawVertex& v : tris) Grow(r, {v.x, v.y}, any);
                if (items[k].label >= 0) {
                    const engine::DrawLabel& label = world.labels()[size_t(items[k].label)];
                    // All the units share one level, so the text alone does not tell whose number
                    // this is. The label's centre lying in the unit's rectangle does, which works
                    // because the rectangles are expected not to overlap.
                    if (label.text == number && rects[i].Contains(label.center)) {
                        numberSeen = true;
                        EXPECT_FALSE(PaintedOver(world, k, LabelRect(label)))
                            << "the number of " << Where(i);
                    }
                } else if (items[k].layer == engine::DrawLayer::Overlay && any &&
                           rects[i].Contains(r.center())) {
                    // An unlabelled overlay item centred in the unit's rectangle is taken for its
                    // bar, and each such item must stay uncovered.
                    barSeen = true;
                    EXPECT_FALSE(PaintedOver(world, k, r)) << "the bar of " << Where(i);
                }
            }
            // Without these flags a number or bar missing from the frame would pass, since no
            // cover check would have run for it.
            EXPECT_TRUE(numberSeen) << Where(i);
            EXPECT_TRUE(barSeen) << Where(i);
        }
    }

    // Names a unit for failure messages: index 17 is cell (3, 2), from 17 / 5 and 17 % 5.
    std::string Where(size_t i) const {
        return engine::Format(
            "the level {0} {1} {2} unit of cell ({3}, {4})", placed[i]->GetLevel(),
            placed[i]->GetTeam() == Team::TeamA ? "enemy" : "player",
            placed[i]->GetTypeCharacter() == 0 ? "melee" : "ranged", int(i) / 5, int(i) % 5);
    }

    std::string shipped_;
    tl::test::TempDir resources_;
    // The order of these members matters: they are destroyed in reverse, so the world goes while
    // the override still holds, and the override goes before the folder it points to.
    std::optional<engine::Resources::RootOverride> root_;
    GameSceneWorld w;
    std::vector<CharacterBase*> placed;
};

class UnitFitLevelTest : public UnitFitTest, public ::testing::WithParamInterface<int> {};

// Sampled through the idle animation, which breathes and sways.
TEST_P(UnitFitLevelTest, NeighboursNeverOverlapAndBarAndNumberShow) {
    FillBoard(GetParam());
    // A failed ASSERT in FillBoard leaves only that function, so HasFailure() keeps a half-filled
    // board from being checked. It also stops after the first bad sample. The six samples fall at
    // 0 to 1.85 s.
    for (int sample = 0; sample < 6 && !HasFailure(); ++sample) {
        ExpectEachKeepsToItsCell();
        w.StepSeconds(0.37f);
    }
    // Stands after the loop, so the picture is also saved when a sample has failed.
    if (const char* dir = std::getenv("TL_UNIT_SHOTS")) {
        auto renderer = engine::sdl::SdlRenderer::Offscreen(540, 960);
        engine::RenderSystem render(w.runtime(), *renderer);
        render.SetEnabled(false);
        render.RenderNow();
        renderer->SaveScreenshot(std::filesystem::path(dir) /
                                 engine::Format("units_fit_{0}.png", GetParam()));
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, UnitFitLevelTest, ::testing::Values(1, 4, 6, 7, 8));

}  // namespace
}  // namespace tl::test
