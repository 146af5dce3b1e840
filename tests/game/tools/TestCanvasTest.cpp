// The persistent test overlay: shown only in a debug run, opening the two test screens.
#include <gtest/gtest.h>

#include "content/tools/DebugTools.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "game/services/GameAnalyticController.h"
#include "game/services/GameAnalyticRemoteTestItem.h"
#include "game/services/GameAnalyticRemoteTestUI.h"
#include "game/services/TemplateResources.h"
#include "game/tools/DebugMode.h"
#include "game/tools/GlobalCanvas.h"
#include "tests/support/ToolsWorld.h"

namespace {

using RemoteScreen = Vex::Analytic::RemoteConfig::GameAnalyticRemoteTestUI;
using RemoteRow = Vex::Analytic::RemoteConfig::GameAnalyticRemoteTestItem;
using Vex::UnitTest::GlobalCanvas;

// Registers the screen under the key GARemoteUnitTest. The inner lambda captures the row template
// by copy, so it stays valid after this function's local is gone. The text fields and the content
// transform are wired by hand here.
void RegisterRemoteScreen() {
    auto row = engine::MakeTemplate("Row", [](engine::GameObject& root) {
        auto& item = root.AddComponent<RemoteRow>();
        item.nameTxt = &engine::GameObject::Create("Name", &root).AddComponent<engine::Text>();
        item.valueTxt = &engine::GameObject::Create("Value", &root).AddComponent<engine::Text>();
    });
    TemplateResources::Register(
        "GARemoteUnitTest", engine::MakeTemplate("GARemoteUnitTest", [row](engine::GameObject& r) {
            auto& ui = r.AddComponent<RemoteScreen>();
            ui.itemPrefab = row;
            ui.content = &engine::GameObject::Create("Content", &r).transform();
        }));
}

// The overlay in a run that the unlock has already decided.
struct OverlayRun {
    // The flag is set before the canvas is built, and one frame is stepped so that the overlay
    // starts and reads it. Members are constructed before this body runs, so the world already
    // exists when the canvas is built.
    explicit OverlayRun(bool debug) {
        Vex::UnitTest::SetDebugRun(debug);
        overlay = &content::tools::BuildGlobalCanvas();
        world.Step();
    }
    // Declared before the world, so it is destroyed after it and stays in force while the world is
    // torn down.
    tl::test::LogSwitchGuard guard;
    tl::test::ToolsWorld world;
    GlobalCanvas* overlay = nullptr;
};

TEST(TestCanvasTest, ButtonsFollowTheDebugRunReadOnceAtStart) {
    for (bool debug : {false, true}) {
        SCOPED_TRACE(debug);
        OverlayRun run(debug);
        EXPECT_EQ(run.overlay->testBtn->activeSelf(), debug);
        EXPECT_EQ(run.overlay->remoteValueBtn->activeSelf(), debug);
        // Flipping the flag after the start must change nothing, even over two more frames.
        Vex::UnitTest::SetDebugRun(!debug);
        run.world.Step(2);
        EXPECT_EQ(run.overlay->testBtn->activeSelf(), debug) << "read once, when it starts";
    }
}

TEST(TestCanvasTest, TestButtonOpensTheMediationDebugger) {
    OverlayRun run(true);
    EXPECT_FALSE(run.world.ads->IsMediationDebuggerShowing());
    run.world.Tap(content::tools::kTestSuitButton);
    EXPECT_TRUE(run.world.ads->IsMediationDebuggerShowing());
}

TEST(TestCanvasTest, RemoteValueButtonOpensOneScreenOfNineValuesPerPress) {
    OverlayRun run(true);
    RegisterRemoteScreen();
    // The controller gets a frame to start before the button is pressed.
    run.world.Spawn<Vex::Analytic::GameAnalyticController>("Analytics");
    run.world.Step();
    run.world.Tap(content::tools::kRemoteValueButton);
    auto screens = run.world.runtime().FindObjectsOfType<RemoteScreen>();
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0]->gameObject().GetComponentsInChildren<RemoteRow>().size(), 9u);
    // A second press adds a screen beside the first instead of reusing it, so the count goes from
    // one to two.
    run.world.Tap(content::tools::kRemoteValueButton);
    EXPECT_EQ(run.world.runtime().FindObjectsOfType<RemoteScreen>().size(), 2u);
}

TEST(TestCanvasTest, WithoutServicesTheButtonsDoNothingHarmful) {
    OverlayRun run(true);
    Services::Reset();
    engine::LogCapture log;
    // The handlers are called directly, not through a tap, and the capture begins after the reset,
    // so the count covers just these two calls.
    run.overlay->OpenTestSuit();
    run.overlay->OpenRemoteValue();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST(TestCanvasTest, OverlaySurvivesSceneLoadsInOneCopy) {
    OverlayRun run(true);
    // The new scene builds the canvas again while the first one is alive, which creates the
    // duplicate the test needs.
    run.world.runtime().RegisterScene("Next", [] { content::tools::BuildGlobalCanvas(); });
    run.world.runtime().LoadScene("Next");
    run.world.Step(2);
    auto overlays = run.world.runtime().FindObjectsOfType<GlobalCanvas>(true);
    ASSERT_EQ(overlays.size(), 1u);
    // The survivor must be the overlay from before the load, not the one the new scene built.
    EXPECT_EQ(overlays[0], run.overlay);
    EXPECT_EQ(GlobalCanvas::Instance(), run.overlay);
}

}  // namespace
