/*
 * Follows a melee unit through a fight: Attack puts it in the fighting state, each stepped frame
 * picks the nearest enemy and walks or swings, and the attack clip's event delivers the blow.
 * Target, reach and life are looked at again at that event, so a swing under way can still change
 * its victim or miss. Some tests call BindAnimToFunc themselves to produce the event without
 * waiting for the clip. Hp is far above damage, so units die just when a test kills them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/units/CharacterSkin.h"
#include "game/units/ShortRangeCharacter.h"
#include "tests/support/BattleWorld.h"

namespace {

using tl::test::BattleWorld;

constexpr float kHp = 100000;
constexpr float kDamage = 10;

class MeleeUnitTest : public ::testing::Test {
protected:
    static BattleWorld::Options Options() {
        BattleWorld::Options o;
        o.stats = tl::test::FlatStats(kHp, kDamage);
        return o;
    }
    MeleeUnitTest() : w(Options()) {
        // Spawn returns the base type; the cast gives the tests access to the melee members such
        // as Agent and RadiusAttack.
        fighter = engine::Handle<ShortRangeCharacter>(dynamic_cast<ShortRangeCharacter*>(
            &w.Spawn(CharacterRange::Short, 1, Team::TeamB, {0, 0, 0})));
    }
    // An enemy melee unit that stands still: it is never told to attack.
    CharacterBase& Enemy(glm::vec3 at) {
        return w.Spawn(CharacterRange::Short, 1, Team::TeamA, at);
    }
    engine::Animator& AnimatorOf(CharacterBase& unit) {
        return *BattleWorld::AnimOf(unit)->Animtor();
    }
    float Reach() const { return fighter->RadiusAttack(); }

    BattleWorld w;
    engine::Handle<ShortRangeCharacter> fighter;
};

TEST_F(MeleeUnitTest, ABlowEvery64FramesWhileTheTargetStaysInReach) {
    CharacterBase& enemy = Enemy({0, 0, 0.5f});
    w.Step();
    // The units have started in the step before, so their stats and components are ready for the
    // order.
    fighter->Attack(&enemy);
    std::vector<int64_t> hits;
    float hp = enemy.GetHp();
    for (int i = 0; i < 64 * 4; ++i) {
        w.Step();
        // A fall in hp marks a blow, and frameCount dates it so that the gaps can be compared
        // exactly.
        if (enemy.GetHp() < hp) hits.push_back(engine::Time::frameCount);
        hp = enemy.GetHp();
    }
    // Four seconds of 64 frames leave room for at least three blows. The bound on the first one is
    // 2 + 19.2 + 2 = 23.2, so it must land by frame 23.
    ASSERT_GE(hits.size(), 3u);
    // The first swing starts on the first frame in reach; its blow lands at the clip's moment.
    EXPECT_LE(hits[0], 2 + 64 * 0.3f + 2);
    for (size_t i = 1; i < hits.size(); ++i) EXPECT_EQ(hits[i] - hits[i - 1], 64);
    EXPECT_EQ(enemy.GetHp(), kHp - kDamage * static_cast<float>(hits.size()));
}

TEST_F(MeleeUnitTest, ReachIsStrictPerFrame) {
    // Exactly at reach counts as outside when deciding whether to swing, so the unit walks first.
    CharacterBase& enemy = Enemy({0, 0, Reach()});
    w.Step();
    fighter->Attack(&enemy);
    w.Step();
    engine::Animator& animator = AnimatorOf(*fighter);
    EXPECT_TRUE(animator.GetBool("isMoving"));
    EXPECT_FALSE(fighter->Agent()->isStopped);
    // The timer already stands at the full interval while the unit walks, which is why it can
    // swing without delay on arrival.
    EXPECT_EQ(fighter->AttackTimer(), GameConfig::AttackInterval);
    w.Step();  // one step of walking brings it inside
    EXPECT_FALSE(animator.GetBool("isMoving"));
    EXPECT_TRUE(fighter->Agent()->isStopped);
    EXPECT_EQ(fighter->AttackTimer(), 0.0f);  // the first swing started at once
}

TEST_F(MeleeUnitTest, ReachIsInclusiveAtTheBlow) {
    struct Case {
        float distance;
        bool lands;
    };
    // At exactly the reach distance the blow lands, unlike the check that starts a swing, and 0.01
    // beyond it misses.
    for (const Case c : {Case{0.5f, true}, Case{Reach(), true}, Case{Reach() + 0.01f, false}}) {
        CharacterBase& enemy = Enemy({0, 0, c.distance});
        w.Step();
        // Only the target is set and no attack is ordered, so the unit stays in place and the
        // distance is the one in the case.
        fighter->SetTarget(&enemy);
        // Set to true first, so that a switch to idle after a miss is visible.
        AnimatorOf(*fighter).SetBool("isMoving", true);
        BattleWorld::AnimOf(*fighter)->BindAnimToFunc();
        EXPECT_EQ(enemy.GetHp() < kHp, c.lands) << c.distance;
        // A blow that meets nobody shows the idle pose.
        EXPECT_EQ(AnimatorOf(*fighter).GetBool("isMoving"), c.lands) << c.distance;
        engine::Destroy(enemy.gameObject());
        // The destroyed enemy is taken off the list too, so the next case begins with no enemy but
        // its own.
        w.gamePlay().LstCharacterEnemy().clear();
    }
}

TEST_F(MeleeUnitTest, RetargetsToTheNearestEnemyEveryFrame) {
    CharacterBase& near = Enemy({0, 0, 2});
    CharacterBase& far = Enemy({0, 0, -3});
    w.Step();
    // The order names the farther enemy, yet the next frame turns to the one 2 away instead of 3.
    fighter->Attack(&far);
    w.Step();
    EXPECT_EQ(fighter->GetTarget(), &near);
    EXPECT_FLOAT_EQ(fighter->Agent()->destination().z, 2);
    // Now 1 away on the other side, so both the target and the agent's destination must switch.
    far.transform().SetPosition({0, 0, -1});
    w.Step();
    EXPECT_EQ(fighter->GetTarget(), &far);
    EXPECT_FLOAT_EQ(fighter->Agent()->destination().z, -1);
}

TEST_F(MeleeUnitTest, WithNoEnemyLeftTheUnitStandsStill) {
    CharacterBase& enemy = Enemy({0, 0, 3});
    w.Step();
    fighter->Attack(&enemy);
    w.Step(4);
    enemy.ReceiveDamage(kHp);
    w.Step();
    EXPECT_EQ(fighter->GetTarget(), nullptr);
    EXPECT_TRUE(fighter->Agent()->isStopped);
    // Losing the target stops the walking but does not take the unit out of the fighting state.
    EXPECT_EQ(fighter->State(), CharacterState::Attack);
}

TEST_F(MeleeUnitTest, TheBlowGoesToWhoeverIsTargetAtTheHitMoment) {
    CharacterBase& first = Enemy({0, 0, 0.5f});
    // Within reach but farther than the first, so it becomes the target only once the first is
    // dead.
    CharacterBase& second = Enemy({0, 0, -0.7f});
    w.Step();
    fighter->Attack(&first);
    w.Step(3);  // the swing is on its way
    ASSERT_TRUE(AnimatorOf(*fighter).IsInState("Attack"));
    first.ReceiveDamage(kHp);
    // With the three frames already stepped, this passes the clip's hit moment at 0.3 s.
    w.Step(64 * 0.3f);
    EXPECT_LT(second.GetHp(), kHp);
}

TEST_F(MeleeUnitTest, ATargetThatLeavesReachDuringTheSwingTakesNothing) {
    CharacterBase& enemy = Enemy({0, 0, 0.5f});
    w.Step();
    fighter->Attack(&enemy);
    w.Step(3);
    ASSERT_TRUE(AnimatorOf(*fighter).IsInState("Attack"));
    // Moved away in mid-swing: the clip still plays to its event, but the reach check there fails.
    enemy.transform().SetPosition({0, 0, 5});
    w.Step(64 * 0.3f);
    EXPECT_EQ(enemy.GetHp(), kHp);
}

TEST_F(MeleeUnitTest, ADeadUnitsPendingBlowDealsNoDamage) {
    CharacterBase& enemy = Enemy({0, 0, 0.5f});
    w.Step();
    fighter->Attack(&enemy);
    w.Step(3);
    ASSERT_TRUE(AnimatorOf(*fighter).IsInState("Attack"));
    fighter->ReceiveDamage(kHp);
    // A full second, well past the moment the blow would have landed.
    w.Step(64);
    EXPECT_EQ(enemy.GetHp(), kHp);
    // Even when the event reaches the unit after its death.
    BattleWorld::AnimOf(*fighter)->BindAnimToFunc();
    EXPECT_EQ(enemy.GetHp(), kHp);
}

TEST_F(MeleeUnitTest, AnEnemyTurnsToThePlayersSide) {
    CharacterBase& enemy = Enemy({0, 0, 5});  // its side is set before it starts
    EXPECT_EQ(enemy.transform().rotation(), glm::quat(1, 0, 0, 0));
    // The turn happens when the unit starts, so the rotation is still the identity before this
    // step. The player's unit keeps it.
    w.StepSeconds(0.01f);
    const glm::vec3 facing = enemy.transform().forward();
    EXPECT_NEAR(facing.z, -1.0f, 1e-5f);
    EXPECT_NEAR(facing.x, 0.0f, 1e-5f);
    EXPECT_EQ(fighter->transform().rotation(), glm::quat(1, 0, 0, 0));
}

TEST_F(MeleeUnitTest, DragStep) {
    w.Step();
    struct Case {
        float speed;
        glm::vec3 expected;
    };
    // A step of 1/64 s: speed 32 goes half way, 64 or more all the way.
    for (const Case c : {Case{0, {0, 0, 0}}, Case{32, {1, 0, 0}}, Case{64, {2, 0, 0}},
                         Case{1000, {2, 0, 0}}, Case{-5, {0, 0, 0}}}) {
        // Back to the origin for each case, since the step depends on where the unit stands. The
        // share of the way is speed / 64, held between 0 and 1: 32 covers half of 2, 1000 does not
        // overshoot and -5 does not move back.
        fighter->transform().SetPosition({0, 0, 0});
        fighter->MoveByUpdate({2, 0, 0}, c.speed);
        EXPECT_EQ(fighter->transform().position(), c.expected) << c.speed;
    }
    EXPECT_TRUE(AnimatorOf(*fighter).GetBool("isDraging"));
}

TEST_F(MeleeUnitTest, OutlineWidthByKind) {
    CharacterBase& archer = w.Spawn(CharacterRange::Long, 1, Team::TeamB, {3, 0, 0});
    w.Step();
    struct Case {
        CharacterBase* unit;
        float on;
    };
    // Melee units get a width of 10 and ranged ones 5. Switching off both zeroes the width and
    // hides the outline.
    for (const Case c : {Case{fighter.get(), 10}, Case{&archer, 5}}) {
        CharacterSkin* skin = c.unit->gameObject().GetComponentInChildren<CharacterSkin>();
        ASSERT_NE(skin, nullptr);
        c.unit->MakeOutline(true);
        EXPECT_EQ(skin->GetFloat(CharacterSkin::kOutlineWidth), c.on);
        EXPECT_TRUE(skin->Outline()->visible);
        c.unit->MakeOutline(false);
        EXPECT_EQ(skin->GetFloat(CharacterSkin::kOutlineWidth), 0);
        EXPECT_FALSE(skin->Outline()->visible);
    }
}

TEST_F(MeleeUnitTest, OnlyTheLivingCelebrate) {
    CharacterBase& enemy = Enemy({0, 0, 5});
    w.Step();
    enemy.ReceiveDamage(kHp);
    // The call on a dead unit must be ignored, not raise the trigger.
    enemy.DoWin();
    EXPECT_FALSE(AnimatorOf(enemy).IsTriggerSet("isWin"));
    fighter->DoWin();
    EXPECT_TRUE(AnimatorOf(*fighter).IsTriggerSet("isWin"));
}

TEST_F(MeleeUnitTest, KindAndStatsOfTheTemplate) {
    CharacterBase& archer = w.Spawn(CharacterRange::Long, 7, Team::TeamB, {3, 0, 0});
    w.Step();
    EXPECT_EQ(fighter->GetTypeCharacter(), 0);
    EXPECT_EQ(archer.GetTypeCharacter(), 1);
    EXPECT_EQ(archer.GetLevel(), 7);
    // Level 7 has the same hp as level 1 because the world uses flat stats.
    EXPECT_EQ(archer.GetHp(), kHp);
    EXPECT_EQ(fighter->MaxHp(), kHp);
}

}  // namespace
