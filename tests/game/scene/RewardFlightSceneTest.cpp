// The flying reward character in the real game scene, watched through the main camera: it spends
// most of its flight on the screen and never passes behind a control of the heads-up display.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/services/CharacterAdsController.h"
#include "game/services/CharacterRewardAds.h"
#include "tests/support/GameSceneWorld.h"

namespace {

class RewardFlightSceneTest : public ::testing::TestWithParam<int> {};

TEST_P(RewardFlightSceneTest, CrossesTheScreenClearOfTheControls) {
    const int theme = GetParam();
    tl::test::GameSceneWorld world;
    ASSERT_TRUE(world.Launch());
    world.PushRemote(
        {{"fly_ads", "true"}, {"c_fly_ads", "0"}, {"theme_game", std::to_string(theme)}});
    world.db().IS_FIRST_PLAY(false);
    world.db().STAGE_TUTORIAL(TutorialController::kSkippedStage);
    world.Reload(0.1f);
    auto* controller = engine::FindObjectOfType<CharacterAdsController>();
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(controller->FlightScheduled());
    CharacterRewardAds* flyer = nullptr;
    for (CharacterRewardAds* c : world.runtime().FindObjectsOfType<CharacterRewardAds>())
        if (c->gameObject().activeInHierarchy()) flyer = c;
    ASSERT_NE(flyer, nullptr);

    // Every control of the display that a tap could reach, where it shows on the screen.
    std::vector<engine::Rect> controls;
    for (engine::Button* b : world.runtime().FindObjectsOfType<engine::Button>())
        if (b->gameObject().activeInHierarchy() && b->GetComponent<engine::RectTransform>())
            controls.push_back(b->GetComponent<engine::RectTransform>()->ScreenRect());
    ASSERT_FALSE(controls.empty());

    const float w = float(engine::Screen::width), h = float(engine::Screen::height);
    // Before the flight it waits off the screen.
    const glm::vec3 waiting =
        engine::Camera::main()->WorldToScreenPoint(flyer->Model()->position());
    EXPECT_TRUE(waiting.x < 0 || waiting.x > w) << "waits at " << waiting.x;

    world.StepSeconds(controller->FlightDelay());
    int samples = 0, onScreen = 0;
    std::string behind;
    for (float t = 0; t < CharacterRewardAds::kFlyDuration; t += 0.1f, world.StepSeconds(0.1f)) {
        ++samples;
        const glm::vec3 p = engine::Camera::main()->WorldToScreenPoint(flyer->Model()->position());
        if (p.z <= 0 || p.x < 0 || p.x > w || p.y < 0 || p.y > h) continue;
        ++onScreen;
        // The character's body, about its tap radius around its centre.
        const float r = 0.05f * w;
        for (const engine::Rect& c : controls)
            if (p.x + r > c.xMin() && p.x - r < c.xMax() && p.y + r > c.yMin() &&
                p.y - r < c.yMax())
                behind = "at " + std::to_string(p.x) + "," + std::to_string(p.y);
    }
    EXPECT_GE(onScreen, samples * 7 / 10) << onScreen << " of " << samples << " samples";
    EXPECT_EQ(behind, "") << "passes behind a control";
}

INSTANTIATE_TEST_SUITE_P(BothThemes, RewardFlightSceneTest, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param ? "Dragon" : "Witch"; });

}  // namespace
