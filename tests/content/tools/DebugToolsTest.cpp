// The test buttons of a debug run on the real game scene: they cover no control of the game and
// stay under its popups.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/tools/DebugTools.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/data/ReleaseCheatState.h"
#include "game/tools/GlobalCanvas.h"
#include "tests/support/GameSceneWorld.h"

namespace tl::test {
namespace {

// A save on which the unlock was armed in the last run: this run is a debug run.
std::shared_ptr<engine::KeyValueStore> ArmedStore() {
    auto store = std::make_shared<engine::MemoryStore>();
    store->Set(ReleaseCheatState::Key(), 1);
    return store;
}

engine::Rect ScreenRectOf(engine::Component& c) {
    return c.GetComponent<engine::RectTransform>()->ScreenRect();
}

bool IsUnder(engine::GameObject& g, engine::GameObject& root) {
    for (engine::GameObject* p = &g; p; p = p->parent())
        if (p == &root) return true;
    return false;
}

class DebugToolsTest : public ::testing::Test {
protected:
    DebugToolsTest() {
        w.StartWithBoard({{5, 2, 1, 0}});
        overlay = engine::FindObjectOfType<Vex::UnitTest::GlobalCanvas>();
    }
    int DebuggerOpenings() {
        const auto& calls = w.ads->Calls();
        return int(std::count(calls.begin(), calls.end(), "OpenDebugScreen()"));
    }
    void TapTestButton() {
        const glm::vec2 at =
            ScreenRectOf(*overlay->testBtn->GetComponent<engine::Button>()).center();
        w.Press(at);
        w.Release(at);
        w.Step(2);
    }

    engine::Log::Scope log;  // the armed run switches the log on
    GameSceneWorld w{nullptr, ArmedStore()};
    Vex::UnitTest::GlobalCanvas* overlay = nullptr;
};

TEST_F(DebugToolsTest, TheTestButtonsCoverNoControlOfTheGame) {
    ASSERT_NE(overlay, nullptr);
    for (engine::GameObject* debug : {overlay->testBtn.get(), overlay->remoteValueBtn.get()}) {
        ASSERT_TRUE(debug->activeInHierarchy()) << debug->name();
        const engine::Rect mine = ScreenRectOf(*debug->GetComponent<engine::Button>());
        for (engine::Button* b : w.runtime().FindObjectsOfType<engine::Button>()) {
            if (IsUnder(b->gameObject(), overlay->gameObject()) ||
                !b->gameObject().activeInHierarchy())
                continue;
            const engine::Rect theirs = ScreenRectOf(*b);
            if (theirs.Empty()) continue;  // a popup at rest
            EXPECT_TRUE(engine::Rect::Intersect(mine, theirs).Empty())
                << debug->name() << " covers " << b->gameObject().name();
        }
    }
}

TEST_F(DebugToolsTest, AnOpenPopupTakesThePressesOverTheTestButtons) {
    TapTestButton();
    ASSERT_EQ(DebuggerOpenings(), 1) << "the button works while nothing covers it";
    w.ui().OpenSetting();
    w.StepSeconds(1.2f);
    TapTestButton();
    EXPECT_EQ(DebuggerOpenings(), 1);
}

}  // namespace
}  // namespace tl::test
