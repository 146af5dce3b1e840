/*
 * Drives the network checker and its popup frame by frame and checks what the player would see.
 * The device's answer goes from the reachability service through the checker to the
 * ShowNetworkError event; the popup opens on an unreachable value and stops game time. The fixture
 * listens to the same event, so tests can step to a check instead of counting frames. A world step
 * is 1/64 s and the first check comes with the first step, so checks fall on steps 1, 65, 129 and
 * so on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <vector>

#include "content/scenes/FirstScene.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/gameplay/EventBus.h"
#include "game/services/NetworkChecker.h"
#include "game/services/NetworkCheckerHub.h"
#include "tests/support/SceneWorld.h"

namespace {

// Every ShowNetworkError push, with its value and the real time it came at.
struct Check {
    // The opposite of what SetReachable takes: true means no internet.
    bool unreachable;
    // Unscaled, because scaled time stands still while the popup is open.
    double at;
};

class NetworkCheckTest : public ::testing::Test {
protected:
    // Listening starts before a test builds its checker, so the very first check is recorded too.
    NetworkCheckTest() {
        EventBus::AddListener(
            GameEvent::ShowNetworkError,
            EventBus::Listener::Lambda(
                [this](const std::any& v) {
                    // The cast throws unless the payload is exactly a bool, so it pins the event's
                    // value type as well.
                    checks.push_back({std::any_cast<bool>(v), engine::Time::unscaledTime});
                },
                this));
    }

    // Sets hub, which PanelScale and PopupActive dereference; a test that skips this has to set
    // hub itself.
    NetworkChecker& Build() {
        NetworkChecker& checker = content::BuildNetworkChecker();
        hub = checker.Hub();
        return checker;
    }
    float PanelScale() { return hub->Panel()->localScale().x; }
    bool PopupActive() { return hub->gameObject().activeSelf(); }
    void PressClose() {
        engine::GameObject* button = engine::GameObject::Find("CloseButton");
        // Leaves the helper before a null button is used; the calling test runs on.
        ASSERT_NE(button, nullptr);
        button->GetComponent<engine::Button>()->Click();
    }
    // Steps until the next check has been pushed.
    void StepToNextCheck() {
        // The count is taken on entry, so a check already recorded does not end the wait.
        const size_t before = checks.size();
        world.StepUntil([&] { return checks.size() > before; }, 200);
    }

    tl::test::SceneWorld world;
    std::vector<Check> checks;
    NetworkCheckerHub* hub = nullptr;
};

TEST_F(NetworkCheckTest, ChecksOncePerSecondOfRealTimeEvenWithTimeStopped) {
    Build();
    world.Step();
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_FALSE(checks[0].unreachable);
    world.StepSeconds(2.0f);
    engine::Time::timeScale = 0;  // as a popup or pause would
    world.StepSeconds(2.0f);
    // One check on the first step, two in the running seconds and two in the stopped ones.
    ASSERT_EQ(checks.size(), 5u);
    for (size_t i = 1; i < checks.size(); ++i)
        EXPECT_FLOAT_EQ(checks[i].at - checks[i - 1].at, 1.0f) << i;
    EXPECT_EQ(world.reachability->Queries(), 5);
}

TEST_F(NetworkCheckTest, EachCheckReportsTheDeviceAnswer) {
    Build();
    world.Step();
    world.reachability->SetReachable(false);
    StepToNextCheck();
    world.reachability->SetReachable(true);
    StepToNextCheck();
    ASSERT_EQ(checks.size(), 3u);
    EXPECT_FALSE(checks[0].unreachable);
    EXPECT_TRUE(checks[1].unreachable);
    EXPECT_FALSE(checks[2].unreachable);
}

TEST_F(NetworkCheckTest, WithoutAReachabilityServiceTheInternetCountsAsThere) {
    Services::Reset();
    Build();
    world.Step();
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_FALSE(checks[0].unreachable);
    EXPECT_FALSE(hub->IsShowing());
}

TEST_F(NetworkCheckTest, OfflineAtLaunchOpensThePopupAndStopsTime) {
    // A scale other than 1 or 0 shows that the popup saves the value it found.
    engine::Time::timeScale = 0.5f;
    world.reachability->SetReachable(false);
    Build();
    EXPECT_FALSE(PopupActive());
    EXPECT_FLOAT_EQ(PanelScale(), 0.0f);
    world.Step();
    EXPECT_TRUE(hub->IsShowing());
    EXPECT_TRUE(PopupActive());
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_FLOAT_EQ(hub->SavedTimeScale(), 0.5f);
    // The panel scales in on real time, overshooting on the way.
    float highest = 0;
    // 32 steps are half a second. The peak has to be caught on the way, since the scale ends at 1
    // again.
    for (int i = 0; i < 32; ++i) {
        world.Step();
        highest = std::max(highest, PanelScale());
    }
    EXPECT_GT(highest, 1.0f);
    EXPECT_FLOAT_EQ(PanelScale(), 1.0f);
    const float gameTime = engine::Time::time;
    world.StepSeconds(3.0f);
    EXPECT_FLOAT_EQ(engine::Time::time, gameTime);
    EXPECT_TRUE(hub->IsShowing());
}

TEST_F(NetworkCheckTest, ReturningInternetNeverClosesThePopupByItself) {
    world.reachability->SetReachable(false);
    Build();
    world.StepSeconds(1.5f);
    world.reachability->SetReachable(true);
    world.StepSeconds(5.0f);
    // Offline checks fall on steps 1 and 65; the service is back from step 97 on, so the five at
    // 129, 193, 257, 321 and 385 are online.
    EXPECT_GE(std::count_if(checks.begin(), checks.end(), [](auto& c) { return !c.unreachable; }),
              5);
    EXPECT_TRUE(hub->IsShowing());
    EXPECT_TRUE(PopupActive());
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_FLOAT_EQ(PanelScale(), 1.0f);
}

TEST_F(NetworkCheckTest, CloseWhileStillOfflineChangesNothing) {
    world.reachability->SetReachable(false);
    Build();
    world.StepSeconds(1.0f);
    PressClose();
    // Frame by frame: a popup that closed and opened again within its next check would look the
    // same two seconds later.
    for (int i = 0; i < 128; ++i) {
        world.Step();
        ASSERT_TRUE(hub->IsShowing()) << i;
        ASSERT_FLOAT_EQ(PanelScale(), 1.0f) << i;
        ASSERT_FLOAT_EQ(engine::Time::timeScale, 0.0f) << i;
    }
}

TEST_F(NetworkCheckTest, CloseWhenOnlineScalesOutThenRestoresTheTimeScaleOfTheOpening) {
    engine::Time::timeScale = 0.75f;
    world.reachability->SetReachable(false);
    Build();
    world.StepSeconds(1.0f);
    world.reachability->SetReachable(true);
    StepToNextCheck();
    PressClose();
    // Back ease-out from 1 to 0 passes below zero just before it settles.
    float lowest = 1;
    // The close takes 32 steps; through the first 31 the popup still counts as showing and time
    // stays stopped.
    for (int i = 0; i < 31; ++i) {
        world.Step();
        lowest = std::min(lowest, PanelScale());
        EXPECT_TRUE(hub->IsShowing()) << i;
        EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.0f) << i;
    }
    EXPECT_LT(lowest, 0.0f);
    world.Step();
    EXPECT_FALSE(hub->IsShowing());
    EXPECT_FALSE(PopupActive());
    EXPECT_FLOAT_EQ(PanelScale(), 0.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.75f);
}

TEST_F(NetworkCheckTest, OfflineCheckDuringTheCloseIsIgnoredAndTheNextOneReopens) {
    world.reachability->SetReachable(false);
    Build();
    world.Step();
    world.reachability->SetReachable(true);
    StepToNextCheck();
    // Checks are 64 steps apart, so pressing after 48 puts the next one 16 steps into the 32-step
    // close.
    world.Step(48);  // the next check falls in the middle of the close
    PressClose();
    world.reachability->SetReachable(false);
    StepToNextCheck();
    EXPECT_TRUE(checks.back().unreachable);
    EXPECT_TRUE(hub->IsShowing());
    // 16 + 20 = 36 steps, past the end of the close.
    world.Step(20);
    EXPECT_FALSE(hub->IsShowing());
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
    StepToNextCheck();
    EXPECT_TRUE(hub->IsShowing());
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.0f);
    // The reopening saved 1, not the 0 that held during the close.
    EXPECT_FLOAT_EQ(hub->SavedTimeScale(), 1.0f);
    world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(PanelScale(), 1.0f);
}

TEST_F(NetworkCheckTest, PressingCloseTwiceHidesOnceAndAReopeningStays) {
    world.reachability->SetReachable(false);
    Build();
    world.Step();
    world.reachability->SetReachable(true);
    StepToNextCheck();
    world.Step(40);
    PressClose();
    world.Step(10);
    PressClose();  // restarts the close from where it is
    world.reachability->SetReachable(false);
    // 40 + 10 + 14 = 64 steps, so one offline check falls inside the close and is ignored; the
    // following one reopens the popup.
    world.Step(14);
    StepToNextCheck();  // closed by now, and opened again by this check
    ASSERT_TRUE(hub->IsShowing());
    // Gives a leftover completion from either press time to hide the reopened popup.
    world.StepSeconds(1.0f);
    EXPECT_TRUE(hub->IsShowing());
    EXPECT_TRUE(PopupActive());
    EXPECT_FLOAT_EQ(PanelScale(), 1.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.0f);
}

TEST_F(NetworkCheckTest, CheckerAndPopupOutliveSceneLoads) {
    world.RegisterStub("Other");
    world.RegisterStub("Third");
    // The checker is made inside a scene, so the later loads would take it away if it were not
    // kept.
    world.runtime().RegisterScene("Start", [] { content::BuildNetworkChecker(); });
    world.runtime().LoadSceneNow("Start");
    hub = NetworkChecker::Instance()->Hub();
    world.Step();
    world.runtime().LoadScene("Other");
    world.Step();
    world.runtime().LoadScene("Third");
    world.Step();
    ASSERT_TRUE(world.IsActive("Third"));
    ASSERT_NE(NetworkChecker::Instance(), nullptr);
    ASSERT_EQ(NetworkChecker::Instance()->Hub(), hub);
    world.reachability->SetReachable(false);
    StepToNextCheck();
    EXPECT_TRUE(hub->IsShowing());
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.0f);
}

TEST_F(NetworkCheckTest, ASecondCheckerGivesWayToTheFirst) {
    NetworkChecker& first = Build();
    content::BuildNetworkChecker();
    // Steps 1 to 64 hold a single check per live checker, so a second one still running would make
    // the count two.
    world.StepSeconds(1.0f);
    EXPECT_EQ(NetworkChecker::Instance(), &first);
    EXPECT_EQ(checks.size(), 1u);  // one checker, one check per second
}

TEST_F(NetworkCheckTest, ADestroyedPopupStopsListening) {
    Build();
    world.Step();
    // The fixture listens too, so the test compares counts and does not expect zero.
    const int listening = EventBus::ListenerCount(GameEvent::ShowNetworkError);
    engine::Destroy(hub->gameObject());
    world.Step();
    EXPECT_EQ(EventBus::ListenerCount(GameEvent::ShowNetworkError), listening - 1);
    world.reachability->SetReachable(false);
    world.StepSeconds(1.0f);
    EXPECT_TRUE(checks.back().unreachable);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
}

}  // namespace
