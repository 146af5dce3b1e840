/*
 * Covers short-lived visual feedback: rising coin texts, particles for moves and merges, the scale
 * pulse of a merged unit and spinning decorations. World points are projected through the main
 * camera to place the texts, which live as children of the handler until they end. Tests advance
 * time by hand, 64 steps to the second, and check state just before and after an effect should
 * change. Objects that vanish on their own are held through handles, so that asking about them
 * afterwards is valid.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>
#include <utility>
#include <vector>

#include "content/effects/EffectsContent.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/units/EffectController.h"
#include "game/units/EffectHandler.h"
#include "game/units/EffectTextMoveUp.h"
#include "game/units/RotationFollowDirection.h"
#include "game/units/RotationObj.h"
#include "tests/support/GameWorld.h"

namespace {

using glm::vec3;

bool Near(vec3 a, vec3 b, float eps = 1e-4f) {
    return glm::all(glm::epsilonEqual(a, b, eps));
}

class FloatingTextTest : public ::testing::Test {
protected:
    // Member initialisers run before this body, so the handler below is built when there is no
    // camera yet. The camera then stands 8 up and 8 back, looking at the origin, which keeps the
    // test points in view.
    FloatingTextTest() {
        engine::GameObject& cam = engine::GameObject::Create("Main Camera");
        cam.SetTag("MainCamera");
        camera = &cam.AddComponent<engine::Camera>();
        cam.transform().SetPosition({0, 8, -8});
        cam.transform().LookAt({0, 0, 0});
    }
    tl::test::GameWorld world;
    engine::Camera* camera;
    EffectHandler& handler = content::effects::BuildEffectHandler();
};

TEST_F(FloatingTextTest, CoinTextRisesOverThePointAndIsGoneAfterItsDuration) {
    const vec3 unit{1.0f, 0.0f, 0.5f};
    const vec3 over = unit + vec3(0, 0.5f, 0);
    // A handle and not a bare pointer, because the text destroys itself later and the test goes on
    // asking about it.
    engine::Handle<EffectTextMoveUp> text(handler.ShowTextMoveUp("$12", over, 200, 1));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->TxtContent()->text, "$12");
    EXPECT_EQ(text->gameObject().parent(), &handler.gameObject());

    // It starts exactly where the point shows on the screen.
    const vec3 screen = camera->WorldToScreenPoint(over);
    const glm::vec2 start = text->RtfmSelf()->anchoredPosition;
    const glm::vec2 onScreen = text->RtfmSelf()->ScreenRect().center();
    EXPECT_NEAR(onScreen.x, screen.x, 0.5f);
    EXPECT_NEAR(onScreen.y, screen.y, 0.5f);

    // Half of the one-second duration. A linear rise of 200 would be at 100 by now, so the check
    // for more than that proves the easing.
    world.Step(32);
    ASSERT_TRUE(text);
    EXPECT_GT(text->RtfmSelf()->anchoredPosition.y, start.y + 100);  // eased, ahead of linear
    EXPECT_FLOAT_EQ(text->RtfmSelf()->anchoredPosition.x, start.x);
    // This makes 63 steps, the last at which the text must still exist. Step 64 ends it, and one
    // more step confirms that it has left the handler's children.
    world.Step(31);
    ASSERT_TRUE(text);
    world.Step(1);
    EXPECT_FALSE(text.alive());
    world.Step(1);
    EXPECT_FALSE(text);
    EXPECT_TRUE(handler.gameObject().children().empty());
}

TEST_F(FloatingTextTest, SeveralTextsRiseAtOnce) {
    for (int i = 0; i < 3; ++i) handler.ShowTextMoveUp("$1", vec3(float(i), 0, 0), 200, 1);
    world.Step(20);
    handler.ShowTextMoveUp("$2", vec3(0.0f), 200, 1);
    EXPECT_EQ(handler.gameObject().children().size(), 4u);
    // The first three texts are now 65 steps old and gone, while the fourth has run 45. Another 21
    // steps bring it to 66, past its own end.
    world.Step(45);
    EXPECT_EQ(handler.gameObject().children().size(), 1u);
    world.Step(21);
    EXPECT_TRUE(handler.gameObject().children().empty());
}

// The texts of several quick hits on one unit each stay readable: none covers another, and once
// the earlier ones have risen clear a new one starts over the unit again.
TEST_F(FloatingTextTest, QuickHitsOnOneUnitDoNotCoverEachOther) {
    const vec3 over{0.5f, 0.5f, 0.0f};
    std::vector<engine::Handle<EffectTextMoveUp>> texts;
    for (const char* coins : {"$404", "$35", "$1200", "$7", "$88", "$9"}) {
        texts.emplace_back(handler.ShowTextMoveUp(coins, over, 200, 1));
        // Two steps between hits are far too few for a text to rise clear of the next one by
        // itself. All six are still showing when the loop ends.
        world.Step(2);
    }
    const float scale = handler.GetComponent<engine::Canvas>()->ScaleFactor();
    auto box = [scale](EffectTextMoveUp& t) {
        const engine::Text& label = *t.TxtContent();
        // Text is measured in canvas units but screen rectangles are in pixels, so the size is
        // scaled before the two are combined.
        const glm::vec2 size =
            engine::Text::Measure(label.text, label.fontSize, label.bold) * scale;
        // Only the centre is taken from the rectangle; the extent comes from the measured text, so
        // the check is about visible letters and not the size of the rectangle.
        const glm::vec2 centre = t.RtfmSelf()->ScreenRect().center();
        return std::pair(centre - size * 0.5f, centre + size * 0.5f);
    };
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j) {
            ASSERT_TRUE(texts[i] && texts[j]);
            const auto [loA, hiA] = box(*texts[i]);
            const auto [loB, hiB] = box(*texts[j]);
            // Two boxes are apart if a gap separates them along either axis. Edges that just touch
            // count as apart.
            const bool apart = hiA.x <= loB.x || hiB.x <= loA.x || hiA.y <= loB.y || hiB.y <= loA.y;
            EXPECT_TRUE(apart) << texts[i]->TxtContent()->text << " at " << loA.x << "," << loA.y
                               << " and " << texts[j]->TxtContent()->text << " at " << loB.x << ","
                               << loB.y;
        }
    // The oldest text is now 12 + 40 = 52 steps old, so none has reached its end at 64. The point
    // is free because the texts have risen, not because they have disappeared.
    world.Step(40);
    engine::Handle<EffectTextMoveUp> later(handler.ShowTextMoveUp("$5", over, 200, 1));
    const vec3 screen = camera->WorldToScreenPoint(over);
    EXPECT_NEAR(later->RtfmSelf()->ScreenRect().center().x, screen.x, 0.5f);
    EXPECT_NEAR(later->RtfmSelf()->ScreenRect().center().y, screen.y, 0.5f);

    // Two neighbours hit at once: their texts would touch at their own points.
    world.Step(40);
    engine::Handle<EffectTextMoveUp> left(handler.ShowTextMoveUp("$533", over, 200, 1));
    engine::Handle<EffectTextMoveUp> right(
        handler.ShowTextMoveUp("$3077", over + vec3(0.6f, 0, 0), 200, 1));
    ASSERT_TRUE(left && right);
    const auto [loL, hiL] = box(*left);
    const auto [loR, hiR] = box(*right);
    // The same test of separation as above, now for two texts shown in the same step at different
    // points.
    EXPECT_TRUE(hiL.x <= loR.x || hiR.x <= loL.x || hiL.y <= loR.y || hiR.y <= loL.y);
    // Guards the test's own premise: the two points are closer than half the sum of the widths.
    // With texts 80 and 100 pixels wide they would have to be less than 90 apart, so without an
    // adjustment the texts would overlap.
    EXPECT_LT(std::abs(camera->WorldToScreenPoint(over + vec3(0.6f, 0, 0)).x - screen.x),
              (hiL.x - loL.x + hiR.x - loR.x) * 0.5f)
        << "the points are close enough for the texts to touch";
}

TEST_F(FloatingTextTest, WithoutAMainCameraNothingIsShown) {
    engine::Destroy(camera->gameObject());
    // Lets the destruction of the camera complete before the handler looks for it.
    world.Step();
    EXPECT_EQ(handler.ShowTextMoveUp("$1", vec3(0.0f), 200, 1), nullptr);
    // A null result alone would not show that no half-made text was left under the handler.
    EXPECT_TRUE(handler.gameObject().children().empty());
}

TEST(EffectControllerTest, MergePlaysBothEffectsAtThePlaceAndPulsesTheUnit) {
    tl::test::GameWorld world;
    EffectController& fx = content::effects::BuildEffectController();
    engine::GameObject& unit = engine::GameObject::Create("Unit");
    const vec3 place{1.5f, 0, -2.0f};

    fx.PlayMergeEffect(unit.transform(), place);
    // The zero-length move has put the merge particles there already.
    EXPECT_TRUE(Near(fx.ParticleMergeCharacter()->transform().position(), place));
    // The two effects start one step apart: the merge particles play after this step, the move
    // particles after the next.
    world.Step();
    EXPECT_TRUE(fx.ParticleMergeCharacter()->isPlaying());
    EXPECT_TRUE(Near(fx.ParticleMoveCharacter()->transform().position(), place));
    world.Step();
    EXPECT_TRUE(fx.ParticleMoveCharacter()->isPlaying());

    world.Step(30);  // 0.5 s in all
    // With the two steps above this is step 32, the middle of a one-second pulse and its peak of
    // 1.2. Step 48 lies on the way down, and step 64 is back at exactly the normal size.
    EXPECT_TRUE(Near(unit.transform().localScale(), vec3(1.2f)));
    world.Step(16);
    EXPECT_GT(unit.transform().localScale().x, 1.0f);
    EXPECT_LT(unit.transform().localScale().x, 1.2f);
    world.Step(16);
    EXPECT_TRUE(Near(unit.transform().localScale(), vec3(1.0f)));
}

TEST(EffectControllerTest, AMoveRestartsItsParticlesAtTheNewPlace) {
    tl::test::GameWorld world;
    EffectController& fx = content::effects::BuildEffectController();
    fx.PlayMoveCharacterEffect({1, 0, 1});
    // The particles must really be running first, or the second call would have nothing to
    // restart.
    world.Step(2);
    ASSERT_TRUE(fx.ParticleMoveCharacter()->isPlaying());
    fx.PlayMoveCharacterEffect({-1, 0, 2});
    // The second call stops the emission and moves the particles at once, but the new start waits
    // for the next step.
    EXPECT_FALSE(fx.ParticleMoveCharacter()->isEmitting());
    EXPECT_TRUE(Near(fx.ParticleMoveCharacter()->transform().position(), {-1, 0, 2}));
    world.Step();
    EXPECT_TRUE(fx.ParticleMoveCharacter()->isPlaying());
    // A time of zero shows that the effect began again. Had it merely continued, the time from the
    // first run would still be counting.
    EXPECT_FLOAT_EQ(fx.ParticleMoveCharacter()->time(), 0.0f);
}

TEST(EffectControllerTest, APulsedUnitDestroyedMidwayStopsThePulse) {
    tl::test::GameWorld world;
    EffectController& fx = content::effects::BuildEffectController();
    engine::GameObject& unit = engine::GameObject::Create("Unit");
    fx.PlayMergeEffect(unit.transform(), vec3(0.0f));
    // Ten steps in, the pulse is still scaling the unit.
    world.Step(10);
    engine::LogCapture log;
    engine::Destroy(unit);
    // Runs far past the end of the pulse, so that any later access to the destroyed unit would
    // have had its chance to log an error.
    world.Step(100);
    EXPECT_FALSE(log.HasError());
}

TEST(RotationTest, DecorationsTurnAtTheirSpeed) {
    tl::test::GameWorld world;
    auto& spin = engine::GameObject::Create("Spin").AddComponent<RotationObj>();
    // Speeds are in degrees per second. After 64 steps this object has turned 90 degrees about its
    // forward axis, which is its default, and the other one 45 degrees about the direction set for
    // it.
    spin.speed = 90;
    auto& follow = engine::GameObject::Create("Follow").AddComponent<RotationFollowDirection>();
    follow.direction = {0, 1, 0};
    follow.speed = 45;
    world.Step(64);
    const glm::quat quarterAboutForward = glm::angleAxis(glm::radians(90.0f), vec3(0, 0, 1));
    const glm::quat eighthAboutUp = glm::angleAxis(glm::radians(45.0f), vec3(0, 1, 0));
    // The absolute value accepts either sign of the quaternion, since both describe the same turn.
    EXPECT_GT(std::abs(glm::dot(spin.transform().localRotation(), quarterAboutForward)), 1 - 1e-5f);
    EXPECT_GT(std::abs(glm::dot(follow.transform().localRotation(), eighthAboutUp)), 1 - 1e-5f);
}

}  // namespace
