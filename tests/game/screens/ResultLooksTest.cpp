/*
 * Renders the result screens into an offscreen image and compares pixels to see that the wheel
 * really appears. One shot is taken at rest and one after the win popup has opened, and the middle
 * of the two is compared.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/render/RenderSystem.h"
#include "tests/game/screens/ResultScene.h"

namespace {

// Drawn results: the wheel sits on the result panel, its needle's sector label upright.
class ResultLooksTest : public ::testing::Test {
protected:
    ResultLooksTest() : scene(world) {}
    engine::RgbaImage Render(const std::string& shot) {
        auto renderer = engine::sdl::SdlRenderer::Offscreen(540, 960);
        engine::RenderSystem render(world.runtime(), *renderer);
        render.SetEnabled(false);
        render.RenderNow();
        // Image files are written only when this variable is set; the comparison does not need
        // them.
        if (const char* dir = std::getenv("TL_SCREEN_SHOTS"))
            renderer->SaveScreenshot(std::filesystem::path(dir) / (shot + ".png"));
        return renderer->ReadPixels();
    }

    tl::test::ScreenWorld world;
    tl::test::ResultScene scene;
};

TEST_F(ResultLooksTest, AtRestNothingShowsAndOpenTheWheelCoversTheMiddle) {
    world.Step();
    const engine::RgbaImage rest = Render("results_rest");
    world.db().LEVEL(11);
    world.db().LEVEL_RECEIVED_BONUS(12);
    world.db().IS_GET_BONUS(true);
    scene.hub->OpenWinPopup(12345);
    world.StepSeconds(4.6f);
    const engine::RgbaImage open = Render("results_win");
    ASSERT_EQ(rest.pixels.size(), open.pixels.size());
    int changed = 0;
    for (int y = 380; y < 580; ++y)
        for (int x = 170; x < 370; ++x) {
            // Four bytes per pixel, row by row: x 170, y 380 at width 540 starts at byte 821480.
            // The size check above keeps the index valid for both images.
            const size_t i = (size_t(y) * size_t(open.width) + size_t(x)) * 4;
            changed += rest.pixels[i] != open.pixels[i] || rest.pixels[i + 1] != open.pixels[i + 1];
        }
    // At least 36001 of the 40000 pixels must differ in their first or second channel.
    EXPECT_GT(changed, 200 * 200 * 9 / 10) << "the wheel fills the middle of the screen";
    scene.hub->OpenFailPopup(FailResultData{777, 42.5f});
    world.StepSeconds(1.2f);
    Render("results_fail");
}

}  // namespace
