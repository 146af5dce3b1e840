/*
 * Drives the analytics controller and the static event wrappers against a ServiceWorld and reads
 * the result from its timeline, which records what was sent, in order. Simulated time moves only
 * through Step and StepSeconds, so the delay before the first-open event can be checked to a
 * single step. Remote values pass through the analytics service to the controller, and from there
 * to the accessors and to a test screen built from a registered template.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/GameAnalyticController.h"
#include "game/services/GameAnalyticRemoteTestItem.h"
#include "game/services/GameAnalyticRemoteTestUI.h"
#include "tests/support/ServiceWorld.h"

using testing::ElementsAre;
using testing::IsEmpty;
using Vex::Analytic::AnalyticsEvents;
using Vex::Analytic::GameAnalyticController;
using Vex::Analytic::ProgressionStatus;

namespace {

// The expected records are compared as whole text, so the order of the JSON keys matters as well
// as their values.
const std::string kInitialize = R"({"source":"analytics","type":"initialize"})";
const std::string kManualSessionsOff =
    R"({"source":"analytics","type":"manual_session_handling","enabled":false})";

// The value travels as the quoted string "true" or "false", not as a JSON boolean.
std::string FirstOpen(const char* value) {
    return R"({"source":"analytics","type":"design","name":"is_first_open","fields":{"is_first_open":")" +
           std::string(value) + R"("}})";
}

// The two worlds share one MemoryStore, which stands for the saved data of one device. The flag
// left by the first launch is therefore all that can turn the second event to "false".
TEST(GameAnalyticControllerTest, SendsIsFirstOpenTrueOnceThenFalseOnLaterLaunches) {
    auto store = std::make_shared<engine::MemoryStore>();
    {
        tl::test::ServiceWorld world(store);
        world.Spawn<GameAnalyticController>("Analytics");
        world.Step();
        // Manual session handling is switched off before the SDK is initialized. The flag is
        // already stored as 1 here, although no event has gone out yet.
        EXPECT_THAT(world.timeline->Lines(), ElementsAre(kManualSessionsOff, kInitialize));
        EXPECT_EQ(store->Get("IS_FIRST_OPEN", -1), 1);
        // The first step started the SDK, and the event is due half a second later. This wait
        // stops one step short of that, so there are still two records; the single step after it
        // brings the third.
        world.StepSeconds(0.5f - tl::test::World::kStep);
        EXPECT_EQ(world.timeline->Records().size(), 2u);
        world.Step();
        EXPECT_THAT(world.timeline->Lines(),
                    ElementsAre(kManualSessionsOff, kInitialize, FirstOpen("true")));
        // The flag drops to 0 together with the event, not at the start of the launch.
        EXPECT_EQ(store->Get("IS_FIRST_OPEN", -1), 0);
    }
    {
        tl::test::ServiceWorld world(store);
        world.Spawn<GameAnalyticController>("Analytics");
        world.StepSeconds(1);
        EXPECT_THAT(world.timeline->Lines(),
                    ElementsAre(kManualSessionsOff, kInitialize, FirstOpen("false")));
    }
}

// The first launch ends after 0.25 seconds, short of the half-second delay, so the flag is never
// lowered. The next launch still counts as the first open.
TEST(GameAnalyticControllerTest, AGameClosedBeforeTheEventSendsTrueAgain) {
    auto store = std::make_shared<engine::MemoryStore>();
    {
        tl::test::ServiceWorld world(store);
        world.Spawn<GameAnalyticController>("Analytics");
        world.StepSeconds(0.25f);
    }
    tl::test::ServiceWorld world(store);
    world.Spawn<GameAnalyticController>("Analytics");
    world.StepSeconds(1);
    EXPECT_THAT(world.DesignEvents(), ElementsAre("is_first_open"));
    EXPECT_EQ(world.timeline->Lines().back(), FirstOpen("true"));
}

// Two seconds are well past the usual delay, yet nothing starts while the permission question is
// open. Denied is enough to start the SDK: it waits for an answer, not for consent. The
// half-second delay then runs from that answer.
TEST(GameAnalyticControllerTest, OnIosTheSdkWaitsForTheTrackingAnswer) {
    tl::test::ServiceWorld world;
    world.Spawn<GameAnalyticController>("Analytics",
                                        [](GameAnalyticController& c) { c.runsOnIos = true; });
    world.StepSeconds(2);
    EXPECT_FALSE(world.analytics->IsInitialized());
    EXPECT_THAT(world.DesignEvents(), IsEmpty());

    world.analytics->AnswerTrackingPermission(platform::analytics::TrackingAuthorization::Denied);
    EXPECT_TRUE(world.analytics->IsInitialized());
    world.StepSeconds(0.5f);
    EXPECT_THAT(world.DesignEvents(), ElementsAre("is_first_open"));
}

TEST(GameAnalyticControllerTest, RemoteGivesDefaultsBeforeStartAndTheLiveValuesAfter) {
    tl::test::ServiceWorld world;
    // No controller exists yet, so the static accessor has to manage without an instance and give
    // the default of 3.
    EXPECT_EQ(GameAnalyticController::CurrentRemote().InterEnd1(), 3);
    auto& controller = world.Spawn<GameAnalyticController>("Analytics");
    EXPECT_EQ(controller.Remote().NumFlyAds(), 0);
    world.Step();
    // Setting the value alone is not the update; the push delivers it. The fly-ads count has no
    // remote value here and still moves from 0 to 5, because an update applies its own default for
    // a missing key.
    world.analytics->SetRemoteValue("inter_end_1", "8");
    world.analytics->PushRemoteConfigUpdate();
    EXPECT_EQ(GameAnalyticController::Instance()->Remote().InterEnd1(), 8);
    EXPECT_EQ(GameAnalyticController::CurrentRemote().NumFlyAds(), 5);
}

// The test screen's template: a root with the screen, rows with two texts each.
void RegisterTestScreen() {
    // Both text pointers refer to children created under the row's root, so each row instance
    // carries its own pair.
    auto row = engine::MakeTemplate("Row", [](engine::GameObject& root) {
        auto& item = root.AddComponent<Vex::Analytic::RemoteConfig::GameAnalyticRemoteTestItem>();
        item.nameTxt = &engine::GameObject::Create("Name", &root).AddComponent<engine::Text>();
        item.valueTxt = &engine::GameObject::Create("Value", &root).AddComponent<engine::Text>();
    });
    // The row template is captured by copy, since the builder runs after this function has
    // returned.
    TemplateResources::Register(
        "GARemoteUnitTest",
        engine::MakeTemplate("GARemoteUnitTest", [row](engine::GameObject& root) {
            auto& ui = root.AddComponent<Vex::Analytic::RemoteConfig::GameAnalyticRemoteTestUI>();
            ui.itemPrefab = row;
            ui.content = &engine::GameObject::Create("Content", &root).transform();
        }));
}

// The order matters: the first UnitTest call covers the case without a template, so
// RegisterTestScreen must come after it and must not be called by an earlier test in the same
// process.
TEST(GameAnalyticControllerTest, UnitTestOpensAScreenWithOneRowPerValue) {
    tl::test::ServiceWorld world;
    auto& controller = world.Spawn<GameAnalyticController>("Analytics");
    world.Step();
    controller.UnitTest();  // no template registered: nothing
    EXPECT_EQ(engine::FindObjectOfType<Vex::Analytic::RemoteConfig::GameAnalyticRemoteTestUI>(),
              nullptr);

    RegisterTestScreen();
    controller.UnitTest();
    auto* screen =
        engine::FindObjectOfType<Vex::Analytic::RemoteConfig::GameAnalyticRemoteTestUI>();
    ASSERT_NE(screen, nullptr);
    std::vector<std::string> rows;
    for (auto* item :
         screen->gameObject()
             .GetComponentsInChildren<Vex::Analytic::RemoteConfig::GameAnalyticRemoteTestItem>())
        rows.push_back(item->nameTxt->text + "=" + item->valueTxt->text);
    // No update was pushed, so these are the constructor defaults, which is why NumFlyAds shows 0
    // and not 5. Booleans are shown with a capital letter.
    EXPECT_THAT(rows, ElementsAre("FocusAd=False", "NumToShowReview=5", "IsAdOn=False",
                                  "NumToShowInterAtPause=3", "InterEnd1=3", "InterEnd2=5",
                                  "ThemeGame=0", "IsCharAds=False", "NumFlyAds=0"));

    screen->Exit();
    // The screen has to be gone one step after Exit; the test does not ask for it to vanish within
    // the call.
    world.Step();
    EXPECT_EQ(engine::FindObjectOfType<Vex::Analytic::RemoteConfig::GameAnalyticRemoteTestUI>(),
              nullptr);
}

// ---- the event wrappers ----

TEST(AnalyticsEventsTest, ProgressionSendsOneToThreeParts) {
    tl::test::ServiceWorld world;
    engine::LogCapture log;
    // An empty list sends nothing and leaves a log line instead.
    AnalyticsEvents::SendProgression(ProgressionStatus::Start, {});
    EXPECT_THAT(world.timeline->Records(), IsEmpty());
    EXPECT_TRUE(log.Contains("Progression event param is empty."));

    // Of four parts the first three are kept and "d" is dropped without failing the call. The
    // overload with a score adds it as a last field, and the record without one has no score key
    // at all.
    AnalyticsEvents::SendProgression(ProgressionStatus::Complete, {"a", "b", "c", "d"});
    AnalyticsEvents::SendProgression(ProgressionStatus::Fail, 12, {"LEVEL3"});
    EXPECT_THAT(
        world.timeline->Lines(),
        ElementsAre(
            R"({"source":"analytics","type":"progression","status":"Complete","parts":["a","b","c"]})",
            R"({"source":"analytics","type":"progression","status":"Fail","parts":["LEVEL3"],"score":12})"));
}

// A call without fields leaves out the "fields" key, while an empty CustomFields still writes
// "fields":{}. With values, strings are quoted, integers are not, and the order given is kept.
TEST(AnalyticsEventsTest, DesignEventsWithAndWithoutFields) {
    tl::test::ServiceWorld world;
    AnalyticsEvents::SendDesignEvent("FINISH_LEVEL_3");
    AnalyticsEvents::SendDesignEvent("LEVEL_LENGTH", Vex::Analytic::CustomFields{});
    AnalyticsEvents::SendDesignEvent(
        "CHAR_LEVEL_1",
        Vex::Analytic::CustomFields{{"TYPE", std::string("SHORT")}, {"LEVEL", std::int64_t{4}}});
    EXPECT_THAT(
        world.timeline->Lines(),
        ElementsAre(
            R"({"source":"analytics","type":"design","name":"FINISH_LEVEL_3"})",
            R"({"source":"analytics","type":"design","name":"LEVEL_LENGTH","fields":{}})",
            R"({"source":"analytics","type":"design","name":"CHAR_LEVEL_1","fields":{"TYPE":"SHORT","LEVEL":4}})"));
}

}  // namespace
