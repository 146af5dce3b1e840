/*
 * Builds the loading scene and steps it to check the path from the first progress value to the
 * next scene. The splash controller starts an asynchronous load that may not activate by itself,
 * copies its progress to the bar, holds for half a second of game time at 0.9, then shows 100% and
 * allows the activation. A designer switch, given directly or found on a DesignerChecker, chooses
 * between the game scene and the design scene. Further tests cover the background by theme, an
 * unknown scene name and the rounding of the percentage.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "content/scenes/LoadingScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/GameAnalyticController.h"
#include "game/tools/DesignerChecker.h"
#include "game/ui/SplashSceneController.h"
#include "tests/support/ServiceWorld.h"

namespace {

// The hold test splits this into 31 frames that change nothing and the one that ends the wait.
constexpr int kHalfSecond = 32;  // frames of 1/64 s

// One reading of the bar. The exact float comparison only serves to notice a change between
// frames; expected fills are compared with a tolerance.
struct Shown {
    std::string text;
    float fill;
    bool operator==(const Shown&) const = default;
};

class LoadingSceneTest : public ::testing::Test {
protected:
    // Both possible targets are stubs that create one named root object, so a test can tell which
    // scene came up without building it.
    LoadingSceneTest() {
        for (const char* name : {content::kGameScene, content::kDesignScene})
            world.runtime().RegisterScene(
                name, [name] { engine::GameObject::Create(name + std::string(" Root")); });
    }

    // An empty function means no switch was given, which leaves the choice to a DesignerChecker if
    // there is one. The scene is built straight into the world and not loaded by name.
    SplashSceneController& Build(std::function<bool()> designerSwitch = {}) {
        content::BuildLoadingScene(designerSwitch);
        return *engine::FindObjectOfType<SplashSceneController>();
    }
    // What the bar shows now, or nothing once the loading scene is gone.
    std::optional<Shown> Bar() {
        // Looked up anew on each call, because the objects go away with the loading scene; a kept
        // pointer would dangle after the switch.
        engine::GameObject* text = engine::GameObject::Find("Progress");
        engine::GameObject* fill = engine::GameObject::Find("Fill");
        if (!text || !fill) return std::nullopt;
        return Shown{text->GetComponent<engine::Text>()->text,
                     fill->GetComponent<engine::Image>()->fillAmount()};
    }
    // Every change of the bar until the loading scene is gone.
    std::vector<Shown> Run(int limit = 400) {
        // Equal readings in a row are stored once, so the result doesn't depend on how many frames
        // a value stays. The default limit of 400 frames is 6.25 s, well above the half-second
        // hold.
        std::vector<Shown> seen;
        for (int i = 0; i < limit; ++i) {
            world.Step();
            std::optional<Shown> now = Bar();
            if (!now) break;
            if (seen.empty() || !(seen.back() == *now)) seen.push_back(*now);
        }
        return seen;
    }
    engine::Image& Background() {
        return *engine::GameObject::Find("Background")->GetComponent<engine::Image>();
    }

    tl::test::ServiceWorld world;
};

TEST_F(LoadingSceneTest, ShowsTheProgressHoldsAtNinetyThenShowsFullAndActivates) {
    SplashSceneController& splash = Build();
    world.Step(2);  // start, then one frame before the load begins
    ASSERT_TRUE(splash.Operation());
    EXPECT_FALSE(splash.Operation()->allowSceneActivation);
    // Run steps before it reads, so the 0% reading has to be taken here. Run doesn't know this
    // first entry: if its first frame still showed 0%, the list would hold that value twice and
    // the size check would fail.
    std::vector<Shown> seen{*Bar()};
    for (const Shown& s : Run()) seen.push_back(s);
    // There is no 90% entry. When the operation reaches 0.9 the bar still shows 60%, and after the
    // hold it goes straight to 100%.
    const std::vector<Shown> expected{{"0%", 0.0f}, {"30%", 0.3f}, {"60%", 0.6f}, {"100%", 1.0f}};
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(seen[i].text, expected[i].text) << i;
        EXPECT_NEAR(seen[i].fill, expected[i].fill, 1e-6f) << i;
    }
    EXPECT_TRUE(world.runtime().activeScene() == content::kGameScene);
    EXPECT_NE(engine::GameObject::Find("GamePlay Root"), nullptr);
}

TEST_F(LoadingSceneTest, HoldsHalfASecondOfGameTimeAtNinetyPercent) {
    SplashSceneController& splash = Build();
    world.Step(4);
    // Fixes the starting point: the load has reached its hold while the bar is still one value
    // behind.
    ASSERT_FLOAT_EQ(splash.Operation()->progress, 0.9f);
    EXPECT_EQ(Bar()->text, "60%");
    world.Step(1);                // the test finds the hold and the wait begins
    engine::Time::timeScale = 0;  // a stopped game holds the wait
    world.StepSeconds(3.0f);
    EXPECT_EQ(Bar()->text, "60%");
    EXPECT_FALSE(splash.Operation()->allowSceneActivation);
    EXPECT_EQ(world.runtime().activeScene(), "");
    engine::Time::timeScale = 1;
    // The three stopped seconds must not have counted, so 31 frames are still too few and the 32nd
    // ends the wait.
    world.Step(kHalfSecond - 1);
    EXPECT_EQ(Bar()->text, "60%");
    world.Step();
    EXPECT_EQ(Bar()->text, "100%");
    EXPECT_FLOAT_EQ(Bar()->fill, 1.0f);
    EXPECT_TRUE(splash.Operation()->allowSceneActivation);
    // Allowing the activation doesn't switch the scene at once; the test gives it two more frames.
    world.Step(2);
    EXPECT_EQ(world.runtime().activeScene(), content::kGameScene);
}

struct SwitchCase {
    const char* name;
    bool designer;
    const char* scene;
};

// gtest finds this by argument-dependent lookup and prints a failing case by its name instead of
// its raw bytes.
void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.name;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from the fixture.
class LoadingSceneSwitchTest : public LoadingSceneTest,
                               public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(LoadingSceneSwitchTest, TheDesignerSwitchChoosesTheScene) {
    // Counts the calls, since the switch must be asked exactly once per load. The lambda holds it
    // by reference, so it has to outlive Run.
    int asked = 0;
    Build([&] {
        ++asked;
        return GetParam().designer;
    });
    Run();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(world.runtime().activeScene(), GetParam().scene);
}

INSTANTIATE_TEST_SUITE_P(LoadingScene, LoadingSceneSwitchTest,
                         ::testing::Values(SwitchCase{"Off", false, "GamePlay"},
                                           SwitchCase{"On", true, "Design"}),
                         [](const auto& info) { return std::string(info.param.name); });

class LoadingSceneCheckerTest : public LoadingSceneTest,
                                public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(LoadingSceneCheckerTest, WithoutAGivenSwitchTheDesignerCheckerDecides) {
    engine::GameObject& go = engine::GameObject::Create("DesignerChecker");
    // The object stays inactive while the flag is set, so the component is switched on with its
    // value already in place.
    go.SetActive(false);
    go.AddComponent<DesignerChecker>().areYouTolm = GetParam().designer;
    go.SetActive(true);
    Build();
    Run();
    EXPECT_EQ(world.runtime().activeScene(), GetParam().scene);
}

INSTANTIATE_TEST_SUITE_P(LoadingScene, LoadingSceneCheckerTest,
                         ::testing::Values(SwitchCase{"Off", false, "GamePlay"},
                                           SwitchCase{"On", true, "Design"}),
                         [](const auto& info) { return std::string(info.param.name); });

// With neither a function nor a checker object, the choice falls back to the game scene.
TEST_F(LoadingSceneTest, WithoutAnyDesignerSwitchTheGameSceneLoads) {
    Build();
    Run();
    EXPECT_EQ(world.runtime().activeScene(), content::kGameScene);
}

TEST_F(LoadingSceneTest, DefaultThemeShowsTheHalloweenBackground) {
    Build();
    world.Step();
    EXPECT_EQ(Background().sprite, content::LoadingBackground(GameTheme::Halloween));
    // If both themes shared one sprite, the background checks would pass whichever theme was
    // chosen.
    EXPECT_NE(content::LoadingBackground(GameTheme::Halloween),
              content::LoadingBackground(GameTheme::Normal));
}

TEST_F(LoadingSceneTest, RemoteThemeOneShowsTheNormalBackground) {
    world.Spawn<Vex::Analytic::GameAnalyticController>("Analytics");
    // The order matters: the analytics object must be running before the value is pushed, and the
    // push must come before the scene is built, because the background is read after a single
    // frame.
    world.Step();
    world.analytics->SetRemoteValue("theme_game", "1");
    world.analytics->PushRemoteConfigUpdate();
    Build();
    world.Step();
    EXPECT_EQ(Background().sprite, content::LoadingBackground(GameTheme::Normal));
}

TEST_F(LoadingSceneTest, AnUnknownGameSceneIsLoggedAndLeavesTheBarAtZero) {
    engine::LogCapture log;
    content::BuildLoadingScene({});
    auto* splash = engine::FindObjectOfType<SplashSceneController>();
    // Done before the first step, so the load starts with the unknown name. Only the scene names
    // matter here; the text and the fill are the ones the scene already uses.
    splash->ConfigureScene({engine::GameObject::Find("Progress")->GetComponent<engine::Text>(),
                            engine::GameObject::Find("Fill")->GetComponent<engine::Image>(),
                            "Nowhere", "Design", nullptr, nullptr, nullptr});
    world.StepSeconds(2.0f);
    EXPECT_TRUE(log.HasError("Nowhere"));
    EXPECT_EQ(Bar()->text, "0%");
    // The failed load must end its routine too, not leave it waiting for progress that never
    // comes.
    EXPECT_EQ(world.runtime().RoutineCount(), 0u);
}

TEST(LoadingSceneText, ProgressRoundsUpToAWholePercent) {
    struct Case {
        float progress;
        const char* text;
    };
    // Fractions go up: 0.121 is 12.1% and reads 13%, and 0.001 already reads 1%. Negative values
    // and NaN read 0%. The rounding has to tolerate float error: 0.6f is stored as about
    // 0.60000002, and rounding up its exact percentage would give 61.
    const Case cases[] = {
        {0.0f, "0%"},    {0.121f, "13%"}, {0.3f, "30%"},
        {0.6f, "60%"},   {0.9f, "90%"},   {0.001f, "1%"},
        {0.899f, "90%"}, {0.5f, "50%"},   {0.999f, "100%"},
        {1.0f, "100%"},  {-0.2f, "0%"},   {std::numeric_limits<float>::quiet_NaN(), "0%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplashSceneController::ProgressText(c.progress), c.text) << c.progress;
    // Every whole percentage as the engine's float stands for itself.
    for (int p = 0; p <= 100; ++p)
        EXPECT_EQ(SplashSceneController::ProgressText(float(p) / 100.0f), std::to_string(p) + "%");
}

}  // namespace
