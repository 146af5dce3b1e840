// The debug run on the assembled game, started from the first scene as on the phone: the log
// alone (--debug-log) opens no test control, and a run the unlock armed logs from its very start.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/MemoryStore.h"
#include "engine/ui/Button.h"
#include "game/data/ReleaseCheatState.h"
#include "game/tools/DebugMode.h"
#include "game/tools/GlobalCanvas.h"
#include "game/tools/ReleaseCheatTool.h"
#include "tests/support/GameSceneWorld.h"

namespace tl::test {
namespace {

// The process's log state as the game starts: off, or forced on by --debug-log as main sets it.
class StartingLog {
public:
    explicit StartingLog(bool forced) {
        engine::Log::SetForced(forced);
        engine::Log::SetEnabled(false);
    }
    ~StartingLog() {
        engine::Log::SetForced(false);
        engine::Log::SetEnabled(was_);
    }

private:
    bool was_ = engine::Log::Enabled();
};

std::shared_ptr<engine::KeyValueStore> Store(bool armed) {
    auto store = std::make_shared<engine::MemoryStore>();
    if (armed) store->Set(ReleaseCheatState::Key(), 1);
    return store;
}

struct GameRun {
    GameRun(bool forcedLog, bool armed) : log(forcedLog), w(nullptr, Store(armed)) {
        launched = w.Launch();
        overlay = engine::FindObjectOfType<Vex::UnitTest::GlobalCanvas>();
        cheats = w.ui().Scene().groupBtnCheat.get();
    }
    // "+1B" pressed twice where a player sees it.
    int64_t CoinsAfterTwoPressesOnPlusOneBillion() {
        engine::GameObject* plus = nullptr;
        for (engine::Button* b : w.runtime().FindObjectsOfType<engine::Button>(true))
            if (b->gameObject().name() == "CheatCoins") plus = &b->gameObject();
        if (!plus) return -1;
        w.db().COIN(0);
        w.Click(*plus);
        w.Click(*plus);
        return w.db().COIN();
    }

    StartingLog log;
    GameSceneWorld w;
    bool launched = false;
    Vex::UnitTest::GlobalCanvas* overlay = nullptr;
    engine::GameObject* cheats = nullptr;
};

TEST(DebugRunSceneTest, TheDebugLogFlagPrintsTheLogAndOpensNoTestControl) {
    GameRun run(/*forcedLog=*/true, /*armed=*/false);
    ASSERT_TRUE(run.launched);
    EXPECT_TRUE(engine::Log::Enabled());
    ASSERT_NE(run.cheats, nullptr);
    EXPECT_FALSE(run.cheats->activeInHierarchy());
    ASSERT_NE(run.overlay, nullptr);
    EXPECT_FALSE(run.overlay->testBtn->activeInHierarchy());
    EXPECT_FALSE(run.overlay->remoteValueBtn->activeInHierarchy());
    EXPECT_EQ(run.CoinsAfterTwoPressesOnPlusOneBillion(), 0);
}

TEST(DebugRunSceneTest, TheUnlockedRunShowsTheTestControlsWithOrWithoutTheFlag) {
    for (bool forced : {false, true}) {
        SCOPED_TRACE(forced);
        GameRun run(forced, /*armed=*/true);
        ASSERT_TRUE(run.launched);
        EXPECT_TRUE(engine::Log::Enabled());
        ASSERT_NE(run.cheats, nullptr);
        EXPECT_TRUE(run.cheats->activeInHierarchy());
        EXPECT_TRUE(run.overlay->testBtn->activeInHierarchy());
        EXPECT_GT(run.CoinsAfterTwoPressesOnPlusOneBillion(), 0);
    }
}

// The ad controller says at its wake that no SDK key is configured: a line of the run's start,
// missed when the unlock decides the run only after the services woke.
TEST(DebugRunSceneTest, AnArmedRunLogsFromTheStartOfTheFirstScene) {
    for (bool armed : {false, true}) {
        SCOPED_TRACE(armed);
        engine::LogCapture lines;
        GameRun run(/*forcedLog=*/false, armed);
        ASSERT_TRUE(run.launched);
        EXPECT_EQ(lines.Contains("Ad SDK key is not configured"), armed);
        EXPECT_EQ(Vex::UnitTest::IsDebugRun(), armed);
        EXPECT_EQ(run.w.store().Get(ReleaseCheatState::Key(), -1), 0);
        // The first scene's tool decided; the game scene's copy stood down for it.
        EXPECT_EQ(run.w.runtime().FindObjectsOfType<Vex::UnitTest::ReleaseCheatTool>(true).size(),
                  1u);
    }
}

}  // namespace
}  // namespace tl::test
