/*
 * Follows a ranged unit from its order to attack through to its projectiles. Each shot starts from
 * the attack clip's event, flies on its own and looks to its owner for the target, so a change of
 * the owner's target or its death also affects shots in the air. Unlike a melee unit, the archer
 * keeps a target until it dies and shoots without walking into reach. Tests that need an exact
 * moment call the event or build the projectile by hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/units/UnitTemplates.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/units/CharacterWeapon.h"
#include "game/units/LongRangeCharacter.h"
#include "tests/support/BattleWorld.h"

namespace {

using tl::test::BattleWorld;

constexpr float kHp = 100000;
constexpr float kDamage = 10;

class RangedUnitTest : public ::testing::Test {
protected:
    static BattleWorld::Options Options() {
        BattleWorld::Options o;
        o.stats = tl::test::FlatStats(kHp, kDamage);
        return o;
    }
    RangedUnitTest() : w(Options()) {
        archer = engine::Handle<LongRangeCharacter>(dynamic_cast<LongRangeCharacter*>(
            &w.Spawn(CharacterRange::Long, 1, Team::TeamB, {0, 0, 0})));
    }
    CharacterBase& Enemy(glm::vec3 at, CharacterRange kind = CharacterRange::Short) {
        return w.Spawn(kind, 1, Team::TeamA, at);
    }
    // The projectiles alive in the world now; an empty list means that none has been fired or that
    // they are gone.
    std::vector<CharacterWeapon*> Projectiles() {
        return w.runtime().FindObjectsOfType<CharacterWeapon>();
    }
    // Steps until the unit has lost hp, at most `frames` frames; the frames taken, or -1.
    int StepUntilHit(CharacterBase& unit, int frames) {
        // Compares with the hp at the call, so hits taken earlier do not count.
        const float hp = unit.GetHp();
        for (int i = 1; i <= frames; ++i) {
            w.Step();
            if (unit.GetHp() < hp) return i;
        }
        return -1;
    }

    BattleWorld w;
    engine::Handle<LongRangeCharacter> archer;
};

TEST_F(RangedUnitTest, FirstShotOnTheFirstFightingFrameThenOneAnInterval) {
    CharacterBase& enemy = Enemy({0, 0, 50});
    w.Step();
    archer->Attack(&enemy);
    std::vector<int64_t> starts;
    // The 193 frames cover shots on frames 0, 64, 128 and 192, hence four starts.
    for (int i = 0; i < 64 * 3 + 1; ++i) {
        w.Step();
        // The timer is 0 only on the frame where a shot starts, so this catches each start once.
        if (archer->AttackTimer() == 0.0f) starts.push_back(i);
    }
    ASSERT_EQ(starts.size(), 4u);
    EXPECT_EQ(starts[0], 0);
    for (size_t i = 1; i < starts.size(); ++i) EXPECT_EQ(starts[i] - starts[i - 1], 64);
    EXPECT_FALSE(Projectiles().empty());  // shots at any distance
}

TEST_F(RangedUnitTest, KeepsItsTargetWhileItLives) {
    CharacterBase& first = Enemy({0, 0, 4});
    CharacterBase& second = Enemy({0, 0, 6});
    w.Step();
    archer->Attack(&first);
    w.Step();
    // Now nearer than the first at 4, which would make a melee unit switch.
    second.transform().SetPosition({0, 0, 1});
    w.Step(10);
    EXPECT_EQ(archer->GetTarget(), &first);
    first.ReceiveDamage(kHp);
    w.Step();
    EXPECT_EQ(archer->GetTarget(), &second);
}

TEST_F(RangedUnitTest, AProjectilePassesThroughUnitsThatAreNotItsTarget) {
    // Stands on the line of fire, halfway to the target.
    CharacterBase& blocker = Enemy({0, 0, 2});
    CharacterBase& target = Enemy({0, 0, 4});
    w.Step();
    archer->Attack(&target);
    ASSERT_GT(StepUntilHit(target, 64 * 2), 0);
    EXPECT_EQ(blocker.GetHp(), kHp);
    EXPECT_EQ(target.GetHp(), kHp - kDamage);
}

TEST_F(RangedUnitTest, AProjectileAlreadyTouchingTheNewTargetHitsIt) {
    CharacterBase& far = Enemy({0, 0, 8});
    CharacterBase& inside = Enemy({2, 0, 0});
    w.Step();
    archer->SetTarget(&far);  // not fighting: the target stays as set
    // Placed by hand inside the second enemy, at shot height, so the two overlap from the start.
    engine::GameObject& shot = engine::Instantiate(
        content::units::ProjectileTemplate(GameTheme::Normal), nullptr,
        inside.transform().position() + glm::vec3(0, content::units::kShotHeight, 0));
    auto* weapon = shot.GetComponent<CharacterWeapon>();
    // Owner and damage rule are handed over before Fired, since the projectile needs both to find
    // its target and work out the hit.
    weapon->ownerCharacter(archer.get());
    weapon->calculationDamage(&w.infoManager());
    weapon->Fired();
    w.Step();
    EXPECT_EQ(inside.GetHp(), kHp);  // passing through a unit that is not the target
    // The overlap began earlier, so the hit must not depend on a new contact after the target
    // changes.
    archer->SetTarget(&inside);
    w.Step();
    EXPECT_EQ(inside.GetHp(), kHp - kDamage);
    EXPECT_EQ(far.GetHp(), kHp);
}

TEST_F(RangedUnitTest, InFlightTheProjectileFollowsTheOwnersNextTarget) {
    CharacterBase& first = Enemy({0, 0, 6});
    CharacterBase& second = Enemy({3, 0, 6});
    w.Step();
    archer->Attack(&first);
    while (Projectiles().empty()) w.Step();
    // Killed with the shot in the air: the owner picks the second enemy and the same projectile
    // turns to it.
    first.ReceiveDamage(kHp);
    EXPECT_GT(StepUntilHit(second, 64 * 3), 0);
}

TEST_F(RangedUnitTest, ProjectilesAreRemovedOnceNoTargetIsLeftOrTheOwnerDies) {
    struct Case {
        const char* what;
        bool ownerDies;
    };
    for (const Case c : {Case{"target gone", false}, Case{"owner dead", true}}) {
        // A world for each case, because a death in the first would carry over into the second.
        BattleWorld world(Options());
        CharacterBase& shooter = world.Spawn(CharacterRange::Long, 1, Team::TeamB, {0, 0, 0});
        // Far enough away that the shot is still in flight when the death comes.
        CharacterBase& enemy = world.Spawn(CharacterRange::Short, 1, Team::TeamA, {0, 0, 20});
        world.Step();
        shooter.Attack(&enemy);
        auto shots = [&] { return world.runtime().FindObjectsOfType<CharacterWeapon>().size(); };
        while (shots() == 0) world.Step();
        if (c.ownerDies)
            shooter.ReceiveDamage(kHp);
        else
            enemy.ReceiveDamage(kHp);
        world.Step();
        EXPECT_EQ(shots(), 0u) << c.what;
        // Two seconds is time for two more shots at one a second.
        world.Step(64 * 2);
        EXPECT_EQ(shots(), 0u) << c.what << ": no more shots";
    }
}

TEST_F(RangedUnitTest, AWeaponTemplateWithoutIWeaponFiresNothing) {
    engine::LogCapture log;
    CharacterBase& enemy = Enemy({0, 0, 5});
    w.Step();
    // Replaces the weapon template with an empty object, so the shot is created but has no IWeapon
    // to fire.
    archer->ConfigureKind(nullptr, nullptr, nullptr,
                          engine::MakeTemplate("NoWeapon", [](engine::GameObject&) {}), nullptr);
    archer->SetTarget(&enemy);
    BattleWorld::AnimOf(*archer)->BindAnimToFunc();
    EXPECT_TRUE(log.HasError("IWeapon not found in weapon object."));
    w.Step();
    EXPECT_TRUE(Projectiles().empty());
    // The useless object must be removed as well, not left lying in the scene.
    EXPECT_EQ(engine::GameObject::Find("NoWeapon"), nullptr);
}

TEST_F(RangedUnitTest, ADeadUnitsPendingShotIsNeverLoosed) {
    CharacterBase& enemy = Enemy({0, 0, 5});
    w.Step();
    archer->SetTarget(&enemy);
    archer->ReceiveDamage(kHp);
    // The event arrives after the death with a target still set, so it is the unit's own state
    // that must hold the shot back.
    BattleWorld::AnimOf(*archer)->BindAnimToFunc();
    EXPECT_TRUE(Projectiles().empty());
}

}  // namespace
