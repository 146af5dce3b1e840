/*
 * Drives a unit's animation component on a bare object with the melee animator controller, and
 * checks both directions of its work. The Switch methods set the animator's parameters, and the
 * attack clip calls back through BindAnimToFunc to the handlers added to bindAnimEvent. Frames
 * must be stepped for a parameter to become a state or for a clip to reach its event.
 */
#include <gtest/gtest.h>

#include <memory>

#include "content/units/UnitAnimators.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/units/CharacterAnimation.h"
#include "tests/support/World.h"

namespace {

class CharacterAnimationTest : public ::testing::Test {
protected:
    CharacterAnimationTest() {
        auto& go = engine::GameObject::Create("Model");
        animator = &go.AddComponent<engine::Animator>();
        animator->SetController(content::units::MeleeAnimatorController());
        anim = &go.AddComponent<CharacterAnimation>();
    }
    tl::test::World world;
    engine::Animator* animator = nullptr;
    CharacterAnimation* anim = nullptr;
};

TEST_F(CharacterAnimationTest, TheEventWithNoHandlerDoesNothing) {
    engine::LogCapture log;
    anim->BindAnimToFunc();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(CharacterAnimationTest, TheAttackClipCallsTheBoundHandlerAtItsHitMoment) {
    int calls = 0;
    anim->bindAnimEvent().Add(ICharacterAnimation::AnimEvent::D::Lambda([&] { ++calls; }, this));
    world.Step();
    anim->SwitchToAttackAnim();
    // The hit time in seconds becomes frames at 64 a second, truncated. Checking one frame before
    // and one frame after it leaves room for that rounding.
    const int hitFrame = static_cast<int>(content::units::kMeleeAttack.hitTime * 64);
    world.Step(hitFrame - 1);
    EXPECT_EQ(calls, 0);
    world.Step(2);
    EXPECT_EQ(calls, 1);
    world.Step(64);
    EXPECT_EQ(calls, 1);  // one trigger, one blow
}

TEST_F(CharacterAnimationTest, DeathIsFinalAndIdleClearsBothPoses) {
    anim->SwitchToMoveAnim();
    anim->SwitchToDragAnim();
    anim->SwitchToIdleAnim();
    EXPECT_FALSE(animator->GetBool("isMoving"));
    EXPECT_FALSE(animator->GetBool("isDraging"));
    anim->SwitchToDeadAnim();
    anim->SwitchToIdleAnim();
    anim->SwitchToMoveAnim();
    EXPECT_TRUE(animator->GetBool("isDead"));
    // The animator needs frames to enter Dead before the attack and win requests try to pull it
    // out.
    world.Step(3);
    anim->SwitchToAttackAnim();
    anim->SwitchToWinAnim();
    world.Step(3);
    EXPECT_TRUE(animator->IsInState("Dead"));
}

}  // namespace
