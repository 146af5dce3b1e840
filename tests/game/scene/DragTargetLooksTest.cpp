// The drag target drawn by the software renderer on the real game scene: while a unit is held
// over a cell it may go to, the whole cell shows in the marked colour around the lifted unit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "tests/support/GameSceneWorld.h"

namespace {

using tl::test::GameSceneWorld;

TEST(DragTargetLooksTest, TheWholeTargetCellShowsBesideTheHeldUnit) {
    for (const bool merge : {false, true}) {
        SCOPED_TRACE(merge ? "a merge target" : "an empty cell");
        GameSceneWorld w;
        w.StartWithBoard(merge ? std::vector<GameSceneWorld::Unit>{{4, 0, 1, 0}, {5, 1, 1, 0}}
                               : std::vector<GameSceneWorld::Unit>{{4, 0, 1, 0}});
        auto renderer = engine::sdl::SdlRenderer::Offscreen(540, 960);
        engine::RenderSystem render(w.runtime(), *renderer);
        render.SetEnabled(false);
        render.RenderNow();
        const engine::RgbaImage before = renderer->ReadPixels();

        w.Press(w.OnUnitAt(4, 0));
        w.MoveAndHold(w.OnUnitAt(4, 0), w.OverCell(5, 1));
        ASSERT_EQ(w.input().TargetBlock(), &w.cell(5, 1));
        render.RenderNow();
        const engine::RgbaImage held = renderer->ReadPixels();
        if (const char* dir = std::getenv("TL_SCREEN_SHOTS"))
            renderer->SaveScreenshot(std::filesystem::path(dir) /
                                     (merge ? "drag_merge.png" : "drag_empty.png"));

        // The cell's four corners on the screen; its middle and the ring around the middle.
        const Block& cell = w.cell(5, 1);
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (const auto& corner : cell.LstTransPoint()) {
            const glm::vec2 p = GameSceneWorld::Screen(corner->position());
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        const engine::Color marked = cell.GetComponent<engine::ShapeRenderer>()->color;
        int changed = 0, inside = 0;
        // Only the inner two thirds: the perspective leans the cell's sides.
        const glm::vec2 from = glm::mix(lo, hi, 1.0f / 6.0f), to = glm::mix(lo, hi, 5.0f / 6.0f);
        for (int y = int(from.y); y < int(to.y); ++y)
            for (int x = int(from.x); x < int(to.x); ++x) {
                const size_t i = (size_t(y) * size_t(held.width) + size_t(x)) * 4;
                ++inside;
                // Greener than before: the marked fill over the ground.
                changed += held.pixels[i + 1] > before.pixels[i + 1] + 30 &&
                           held.pixels[i + 1] > held.pixels[i + 2] + 60;
            }
        ASSERT_GT(inside, 100);
        EXPECT_GT(changed, inside / 2) << changed << " of " << inside << " pixels look marked ("
                                       << marked.r << "," << marked.g << "," << marked.b << ")";
        w.Release(w.OverCell(5, 1));
    }
}

}  // namespace
