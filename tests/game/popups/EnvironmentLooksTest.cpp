// The environments as the window shows them: each one's sky and surroundings around the board,
// and the Halloween decorations only under that theme. TL_POPUP_SHOTS=DIR saves the frames.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/board/BoardContent.h"
#include "content/ui/Environments.h"
#include "content/ui/Popups.h"
#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/render/RenderSystem.h"
#include "game/ui/EnvironmentController.h"
#include "game/ui/LevelMapBar.h"
#include "game/ui/MyCardController.h"
#include "game/ui/NewCharacterPopup.h"
#include "game/ui/SettingPopup.h"
#include "tests/game/units/FakeUnit.h"
#include "tests/support/PopupWorld.h"

namespace {

using tl::test::PopupWorld;

// Pixels within a small distance of the colour.
int PixelsNear(const engine::RgbaImage& image, engine::Color c, float tolerance = 0.06f) {
    // Counts by straight-line distance in RGB with channels scaled to 0..1; alpha is ignored. The
    // default tolerance of 0.06 is about 15 steps of 255 in one channel.
    int n = 0;
    // Pixels take four bytes each; the i + 3 bound keeps the reads inside the buffer and gives 0
    // for an empty image.
    for (size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
        const float dr = image.pixels[i] / 255.0f - c.r, dg = image.pixels[i + 1] / 255.0f - c.g,
                    db = image.pixels[i + 2] / 255.0f - c.b;
        if (std::sqrt(dr * dr + dg * dg + db * db) < tolerance) ++n;
    }
    return n;
}

class EnvironmentLooksTest : public ::testing::Test {
protected:
    EnvironmentLooksTest() {
        content::board::BlockLayer();
        content::board::BuildBoard();
        content::board::BuildCameraRig();
        environments = &content::ui::BuildEnvironments();
        bar = &content::ui::BuildLevelMapBar(*world.canvas);
        world.Step(2);
    }
    // Steps the world once first, so changes made just before the call are in the picture. The
    // frame has 540 * 960 = 518400 pixels, the total against which the thresholds in the tests are
    // to be read.
    engine::RgbaImage Render(const std::string& shot) {
        world.Step();
        auto renderer = engine::sdl::SdlRenderer::Offscreen(540, 960);
        engine::RenderSystem render(world.runtime(), *renderer);
        // Keeps the system from drawing by itself; the one frame comes from the explicit call.
        render.SetEnabled(false);
        render.RenderNow();
        // Without the variable getenv returns null and no file is written; the pixels are returned
        // either way.
        if (const char* dir = std::getenv("TL_POPUP_SHOTS"))
            renderer->SaveScreenshot(std::filesystem::path(dir) / (shot + ".png"));
        return renderer->ReadPixels();
    }
    // Writes environment, level and theme before the calls that read them. The level is the second
    // of the environment's block: with five levels a block, environment 1 gives level 7. Theme 0
    // is Halloween, 1 the normal look.
    void Show(int env, int theme) {
        world.db->ENV_UNLOCKED_ID(env);
        world.db->LEVEL(env * content::ui::kLevelsPerBlock + 2);
        world.SetTheme(theme);
        environments->ChangeEnvironment();
        environments->ActiveSkinHalloween();
        bar->UpdateUI();
    }

    // Declared first so that it exists when the constructor body builds onto its canvas; the two
    // pointers refer to objects living in this world.
    PopupWorld world;
    EnvironmentController* environments = nullptr;
    LevelMapBar* bar = nullptr;
};

TEST_F(EnvironmentLooksTest, EachEnvironmentPaintsItsSurroundingsAroundTheBoard) {
    const auto& looks = content::ui::EnvironmentLooks();
    for (int env = 0; env < int(looks.size()); ++env) {
        SCOPED_TRACE(looks[size_t(env)].name);
        // The normal theme keeps Halloween decorations from covering the ground that is counted.
        Show(env, 1);
        const engine::RgbaImage image = Render(std::string("env_") + looks[size_t(env)].name);
        // The camera looks down on the board: the surroundings fill the rest of the frame.
        EXPECT_GT(PixelsNear(image, looks[size_t(env)].ground), 60000);
        for (int other = 0; other < int(looks.size()); ++other)
            if (other != env) {
                // The own ground must fill more than 60000 pixels, about 12 percent of the frame,
                // and another environment's less than 3000, about 0.6 percent. This shows that a
                // switch also hides the previous scenery, and it needs ground colours further
                // apart than the tolerance.
                EXPECT_LT(PixelsNear(image, looks[size_t(other)].ground), 3000);
            }
    }
}

TEST_F(EnvironmentLooksTest, PumpkinsShowOnlyUnderTheHalloweenTheme) {
    const engine::Color pumpkin(0.98f, 0.52f, 0.1f);
    Show(0, 0);
    // The wider tolerance of 0.2 takes in shaded parts of the pumpkins. It also catches other
    // orange, which is why the two themes are compared on the same environment.
    const int halloween = PixelsNear(Render("env_halloween"), pumpkin, 0.2f);
    Show(0, 1);
    const int normal = PixelsNear(Render("env_normal"), pumpkin, 0.2f);
    // The level strip's current dot is orange too; the pumpkins come on top of it.
    EXPECT_GT(halloween - normal, 300);
}

TEST_F(EnvironmentLooksTest, PopupsDrawOverTheBoard) {
    content::ui::PopupSet popups = content::ui::BuildPopups(*world.canvas);
    for (IPopup* p : std::initializer_list<IPopup*>{popups.newCharacterPopup, popups.settingPopup,
                                                    popups.myCardsPopup})
        world.Wire(*p);
    Show(1, 0);
    popups.newCharacterPopup->Open(
        static_cast<CharacterBase*>(&tl::test::FakeUnit::Make(CharacterRange::Long, 3, 1)),
        IPopup::kDuration, IPopup::kOpenEase, {});
    // Lets the opening animation finish; a frame taken earlier would show the panel at a smaller
    // scale.
    world.Settle();
    const engine::RgbaImage unit = Render("popup_new_character");
    // The cream panel covers a good part of the screen.
    EXPECT_GT(PixelsNear(unit, engine::Color(0.97f, 0.96f, 0.93f), 0.03f), 40000);
    // Each popup is closed before the next one opens, and the following Settle covers both
    // animations.
    popups.newCharacterPopup->OnCloseClick();
    popups.settingPopup->Open({}, IPopup::kDuration, IPopup::kOpenEase, {});
    world.Settle();
    // The settings and cards popups are drawn without a pixel check: the test asks that they open
    // and render, and their frames can be looked at when saved.
    Render("popup_settings");
    popups.settingPopup->OnCloseClick();
    popups.myCardsPopup->Open({}, IPopup::kDuration, IPopup::kOpenEase, {});
    world.Settle();
    Render("popup_cards");
}

}  // namespace
