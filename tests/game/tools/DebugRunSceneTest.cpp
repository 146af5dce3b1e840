// The debug run on the assembled game, started from the first scene as on the phone: the log
// alone (--debug-log) opens no test control, and a run the unlock armed logs from its very start.
#include <gtest/gtest.h>

#include <memory>

#include "content/tools/DebugTools.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/MemoryStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "game/data/ReleaseCheatState.h"
#include "game/tools/DebugMode.h"
#include "game/tools/GlobalCanvas.h"
#include "game/tools/ReleaseCheatTool.h"
#include "tests/support/GameSceneWorld.h"
#include "tests/support/ToolsWorld.h"

namespace tl::test {
namespace {

// The process's log state as the game starts: off, or forced on by --debug-log as main sets it.
class StartingLog {
public:
    explicit StartingLog(bool forced) {
        engine::Log::SetForced(forced);
        engine::Log::SetEnabled(false);
    }

private:
    engine::Log::Scope restore_;  // taken before the switches are set
};

std::shared_ptr<engine::KeyValueStore> Store(bool armed) {
    auto store = std::make_shared<engine::MemoryStore>();
    if (armed) store->Set(ReleaseCheatState::Key(), 1);
    return store;
}

struct GameRun {
    GameRun(bool forcedLog, bool armed) : GameRun(forcedLog, Store(armed)) {}
    GameRun(bool forcedLog, std::shared_ptr<engine::KeyValueStore> store)
        : log(forcedLog), w(nullptr, std::move(store)) {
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

TEST(DebugRunSceneTest, AnArmedRunOpenedOnTheGameSceneLogsFromItsStartToo) {
    engine::LogCapture lines;
    StartingLog log(false);
    GameSceneWorld w(nullptr, Store(true));
    w.Load();
    EXPECT_TRUE(lines.Contains("Ad SDK key is not configured"));
    EXPECT_TRUE(Vex::UnitTest::IsDebugRun());
    EXPECT_TRUE(w.ui().Scene().groupBtnCheat->activeInHierarchy());
}

// The whole unlock as a tester does it: the pattern on the game screen's hidden corners and the
// code typed in, then the next launch is the debug run, from its first scene on.
TEST(DebugRunSceneTest, ThePatternAndCodeOnTheGameScreenMakeTheNextLaunchADebugRun) {
    constexpr const char* kCode = "Tl7x9Qm2Vb4Kp8Rz3Hn5W";
    AccessCodeEnvGuard env;
    auto store = Store(false);
    {
        StartingLog log(false);
        GameSceneWorld w(SettingsWithCode(kCode), store);
        ASSERT_TRUE(w.Launch());
        // Past the tutorial, whose cover takes every press.
        w.StartWithBoard({{6, 2, 1, 0}});
        auto* tool = Vex::UnitTest::ReleaseCheatTool::Living();
        ASSERT_NE(tool, nullptr);
        for (int t : tool->tapSequence) {
            engine::GameObject* target = engine::GameObject::Find(
                t == 0 ? content::tools::kCheatTapLeft : content::tools::kCheatTapRight);
            ASSERT_NE(target, nullptr);
            w.Click(*target, 1);
        }
        ASSERT_TRUE(tool->sequenceDone) << "the pattern reached " << tool->tapIndex;
        ASSERT_NE(tool->inputCode.get(), nullptr);
        EXPECT_TRUE(tool->inputCode->gameObject().activeInHierarchy());
        for (const char* c = kCode; *c; ++c) {
            engine::EventSystem::FeedText(std::string(1, *c));
            w.Step();
        }
        EXPECT_EQ(store->Get(ReleaseCheatState::Key(), -1), 1);
        EXPECT_FALSE(Vex::UnitTest::IsDebugRun()) << "armed changes nothing in this run";
    }
    engine::LogCapture lines;
    GameRun next(/*forcedLog=*/false, store);
    ASSERT_TRUE(next.launched);
    EXPECT_TRUE(Vex::UnitTest::IsDebugRun());
    EXPECT_TRUE(lines.Contains("Ad SDK key is not configured"));
    EXPECT_TRUE(next.cheats->activeInHierarchy());
    EXPECT_EQ(store->Get(ReleaseCheatState::Key(), -1), 0);
}

}  // namespace
}  // namespace tl::test
