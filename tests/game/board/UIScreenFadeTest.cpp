/*
 * Checks which look the screen fade takes and how its animation runs. The look follows a theme
 * number that remote configuration can change, so the remote test pushes its value before it
 * builds the fade. A run enables the image, scales it evenly between 1 and 10 over 64 steps,
 * disables it and only then calls back.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "content/effects/EffectsContent.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiMesh.h"
#include "game/services/GameAnalyticController.h"
#include "game/ui/UIScreenFade.h"
#include "tests/support/ServiceWorld.h"

namespace {

class UIScreenFadeTest : public ::testing::Test {
protected:
    UIScreenFade& Fade() {
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::Canvas>();
        return content::effects::BuildScreenFade(canvas);
    }
    // Reads x alone, standing for a scale that is the same on every axis.
    float Scale(UIScreenFade& fade) { return fade.ImgFade()->transform().localScale().x; }

    tl::test::ServiceWorld world;
};

TEST_F(UIScreenFadeTest, TheDefaultThemeShowsTheHalloweenLook) {
    UIScreenFade& fade = Fade();
    EXPECT_EQ(fade.Theme(), 0);
    EXPECT_EQ(fade.CurrentLook().rim, content::effects::FadeLook(true).rim);
    EXPECT_FALSE(fade.ImgFade()->enabled());
}

TEST_F(UIScreenFadeTest, RemoteThemeOneShowsTheOtherLook) {
    world.Spawn<Vex::Analytic::GameAnalyticController>("Analytics");
    world.Step();
    world.analytics->SetRemoteValue("theme_game", "1");
    world.analytics->PushRemoteConfigUpdate();
    UIScreenFade& fade = Fade();
    EXPECT_EQ(fade.Theme(), 1);
    EXPECT_EQ(fade.CurrentLook().rim, content::effects::FadeLook(false).rim);
    // Without this, two looks with equal rims would let the check above pass whichever one was
    // chosen.
    EXPECT_NE(fade.CurrentLook().rim, content::effects::FadeLook(true).rim);
}

struct FadeCase {
    const char* name;
    // A member pointer lets one test body play both directions.
    void (UIScreenFade::*play)(std::function<void()>);
    float from, to;
};

void PrintTo(const FadeCase& c, std::ostream* os) {
    *os << c.name;
}

class UIScreenFadeRunTest : public UIScreenFadeTest,
                            public ::testing::WithParamInterface<FadeCase> {};

TEST_P(UIScreenFadeRunTest, RunsFromItsOwnStartScaleAndHidesBeforeTheCallback) {
    const FadeCase& c = GetParam();
    UIScreenFade& fade = Fade();
    // Left at another scale by something else.
    fade.ImgFade()->transform().SetLocalScale(glm::vec3(4.0f));
    int calls = 0;
    bool hiddenInCallback = false;
    (fade.*c.play)([&] {
        ++calls;
        hiddenInCallback = !fade.ImgFade()->enabled();
    });
    EXPECT_TRUE(fade.ImgFade()->enabled());
    // The start scale is applied by the call itself, before any step, so the 4 is already gone.
    EXPECT_FLOAT_EQ(Scale(fade), c.from);
    world.Step(32);
    // Halfway is (1 + 10) / 2 = 5.5 in both directions.
    EXPECT_NEAR(Scale(fade), (c.from + c.to) / 2, 1e-4f);  // linear
    // This makes 63 steps, one short of the end, so the next single step must finish the run.
    world.Step(31);
    EXPECT_EQ(calls, 0);
    world.Step(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(hiddenInCallback);
    EXPECT_FLOAT_EQ(Scale(fade), c.to);
    // Another full run length passes to show that the callback does not repeat.
    world.Step(64);
    EXPECT_EQ(calls, 1);
}

INSTANTIATE_TEST_SUITE_P(Both, UIScreenFadeRunTest,
                         ::testing::Values(FadeCase{"FadeOut", &UIScreenFade::FadeOut, 1, 10},
                                           FadeCase{"FadeIn", &UIScreenFade::FadeIn, 10, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIScreenFadeTest, AnUnsetCallbackIsSkipped) {
    UIScreenFade& fade = Fade();
    // Calling an empty std::function throws std::bad_function_call, so the fade has to test it
    // first. The 70 steps outlast the 64 of a run.
    fade.FadeIn();
    world.Step(70);
    EXPECT_FALSE(fade.ImgFade()->enabled());
    EXPECT_FLOAT_EQ(Scale(fade), 1.0f);
}

}  // namespace
