/*
 * Steps the start scene frame by frame to check when its gate lets the game go on to "Loading".
 * The gate waits half a second of game time and then loads, unless the latest network report says
 * the network is unreachable. Some tests run the gate alone and push the reports themselves
 * through the event bus; others load the real scene, where the network checker, its popup and the
 * stopped time scale take part.
 */
#include <gtest/gtest.h>

#include <any>

#include "content/scenes/FirstScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/gameplay/EventBus.h"
#include "game/services/NetworkChecker.h"
#include "game/services/NetworkCheckerHub.h"
#include "game/ui/CheckSceneManager.h"
#include "tests/support/SceneWorld.h"

namespace {

// 1/64 is exact in binary floating point, so 32 frames add up to 0.5 with no rounding and the
// tests can name the very frame of the load.
constexpr int kHalfSecond = 32;  // frames of 1/64 s

class FirstSceneTest : public ::testing::Test {
protected:
    // The gate needs a scene called "Loading" to go to; a stub keeps the real loading scene out of
    // these tests.
    FirstSceneTest() { world.RegisterStub("Loading"); }

    // The gate alone, in a scene of its own; checks come from the test.
    CheckSceneManager& Gate() {
        world.runtime().RegisterScene(
            "Gate", [] { engine::GameObject::Create("Gate").AddComponent<CheckSceneManager>(); });
        world.runtime().LoadSceneNow("Gate");
        return *engine::FindObjectOfType<CheckSceneManager>();
    }
    // The payload is a bool where true means unreachable, the reverse of SetReachable on the
    // world.
    void Report(bool unreachable) { EventBus::Push(GameEvent::ShowNetworkError, unreachable); }

    tl::test::SceneWorld world;
};

TEST_F(FirstSceneTest, OnlineItWaitsHalfASecondOfGameTimeThenLoadsLoading) {
    content::RegisterFirstScene(world.runtime());
    world.runtime().LoadSceneNow(content::kFirstScene);
    world.Step(kHalfSecond);
    EXPECT_TRUE(world.IsActive(content::kFirstScene));
    // The load shows one frame after the 32 frames of waiting, on the 33rd.
    world.Step();
    EXPECT_TRUE(world.IsActive("Loading"));
    ASSERT_NE(NetworkChecker::Instance(), nullptr);  // it stays for the rest of the run
}

TEST_F(FirstSceneTest, TheHalfSecondCountsGameTime) {
    Gate();
    engine::Time::timeScale = 0.5f;
    // At half speed a frame counts 1/128 s, so 64 frames make up the same 0.5 s.
    world.Step(2 * kHalfSecond);
    EXPECT_TRUE(world.IsActive("Gate"));
    world.Step(2);
    EXPECT_TRUE(world.IsActive("Loading"));
}

TEST_F(FirstSceneTest, AReportDuringTheWaitDecidesTheFirstTest) {
    CheckSceneManager& gate = Gate();
    world.Step(10);
    Report(true);
    EXPECT_TRUE(gate.IsNetworkErrorShown());
    // Far past the wait the error still holds the gate; the recovery below then releases it within
    // one frame, with no second wait.
    world.Step(3 * kHalfSecond);
    EXPECT_TRUE(world.IsActive("Gate"));
    Report(false);
    world.Step();
    EXPECT_TRUE(world.IsActive("Loading"));
}

TEST_F(FirstSceneTest, ErrorThenRecoveryBeforeTheEndOfTheWaitLoadsOnTime) {
    Gate();
    world.Step(5);
    Report(true);
    world.Step(5);
    Report(false);
    // 5 + 5 + 22 = 32 frames in all, so an error that came and went has not restarted the wait.
    world.Step(kHalfSecond - 10);
    EXPECT_TRUE(world.IsActive("Gate"));
    world.Step();
    EXPECT_TRUE(world.IsActive("Loading"));
}

TEST_F(FirstSceneTest, OtherPayloadsLeaveTheLastResult) {
    CheckSceneManager& gate = Gate();
    Report(true);
    // Neither an int nor an empty payload is read as a bool, so the earlier error stands.
    EventBus::Push(GameEvent::ShowNetworkError, std::any(3));
    EventBus::Push(GameEvent::ShowNetworkError);
    EXPECT_TRUE(gate.IsNetworkErrorShown());
}

TEST_F(FirstSceneTest, OfflineAtStartItWaitsUntilThePlayerClosesThePopupOnline) {
    world.reachability->SetReachable(false);
    content::RegisterFirstScene(world.runtime());
    world.runtime().LoadSceneNow(content::kFirstScene);
    world.StepSeconds(5.0f);
    EXPECT_TRUE(world.IsActive(content::kFirstScene));
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.0f);
    // Online again: the popup and the stopped time still hold the scene.
    world.reachability->SetReachable(true);
    world.StepSeconds(5.0f);
    EXPECT_TRUE(world.IsActive(content::kFirstScene));
    NetworkCheckerHub* hub = NetworkChecker::Instance()->Hub();
    ASSERT_TRUE(hub && hub->IsShowing());
    engine::GameObject::Find("CloseButton")->GetComponent<engine::Button>()->Click();
    // 0.5 s of closing on real time, then the rest of the half second of game time.
    const int frames = world.StepUntil([&] { return world.IsActive("Loading"); }, 200);
    EXPECT_FALSE(hub->IsShowing());
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
    // Two half seconds are 64 frames; 62 to 66 are accepted.
    EXPECT_GE(frames, kHalfSecond + kHalfSecond - 2);
    EXPECT_LE(frames, kHalfSecond + kHalfSecond + 2);
}

TEST_F(FirstSceneTest, LeavingTheSceneReleasesTheGatesListener) {
    content::RegisterFirstScene(world.runtime());
    world.runtime().LoadSceneNow(content::kFirstScene);
    world.Step();
    const int withGate = EventBus::ListenerCount(GameEvent::ShowNetworkError);
    world.StepUntil([&] { return world.IsActive("Loading"); }, 100);
    ASSERT_TRUE(world.IsActive("Loading"));
    // Compared with the earlier count and not with zero, because the network checker outlives the
    // scene and listeners other than the gate's may remain.
    EXPECT_EQ(EventBus::ListenerCount(GameEvent::ShowNetworkError), withGate - 1);
}

}  // namespace
