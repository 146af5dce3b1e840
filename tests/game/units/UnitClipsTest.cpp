// The unit clips as the figure plays them: the blow and the shot at the animator's hit moment, the
// fall of a dead unit that then lies where it fell, and the winners' cheering.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "content/units/UnitAnimators.h"
#include "content/units/UnitPose.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/PaintPrep.h"
#include "engine/render/ShapeRenderer.h"
#include "tests/support/BattleWorld.h"

namespace {

using content::units::AttackClip;
using content::units::Pose;
using content::units::PoseAt;
using content::units::UnitPose;
using tl::test::BattleWorld;

constexpr int kSamples = 240;

// The moment a clip reaches its peak of `value`, to a 240th of its length.
template <class F>
float PeakTime(const char* state, AttackClip clip, bool melee, F value) {
    float best = -1e9f, at = -1;
    for (int i = 0; i <= kSamples; ++i) {
        const float t = clip.length * float(i) / float(kSamples);
        const float v = value(PoseAt(state, t, melee, clip));
        if (v > best) {
            best = v;
            at = t;
        }
    }
    return at;
}

TEST(UnitClipsTest, TheBlowAndTheShotPeakAtTheHitMoment) {
    for (const AttackClip clip :
         {content::units::kMeleeAttack, AttackClip{0.8f, 0.5f}, AttackClip{0.4f, 0.1f}}) {
        // The blade is furthest down in front and the body lunges furthest at the blow.
        EXPECT_NEAR(PeakTime("Attack", clip, true, [](const Pose& p) { return p.handEuler.x; }),
                    clip.hitTime, clip.length / kSamples + 1e-5f);
        EXPECT_NEAR(PeakTime("Attack", clip, true, [](const Pose& p) { return p.rigOffset.z; }),
                    clip.hitTime, clip.length / kSamples + 1e-5f);
    }
    const AttackClip ranged = content::units::kRangedAttack;
    // Fully drawn at the shot, and the kick back comes with it.
    EXPECT_NEAR(PeakTime("Attack", ranged, false, [](const Pose& p) { return -p.handEuler.x; }),
                ranged.hitTime, ranged.length / kSamples + 1e-5f);
    EXPECT_NEAR(PeakTime("Attack", ranged, false, [](const Pose& p) { return -p.rigOffset.z; }),
                ranged.hitTime, ranged.length / kSamples + 1e-5f);
    // Back at rest when the clip ends.
    for (bool melee : {true, false}) {
        const AttackClip c = melee ? content::units::kMeleeAttack : ranged;
        const Pose end = PoseAt("Attack", c.length, melee, c);
        EXPECT_NEAR(end.handEuler.x, 0.0f, 1e-3f);
        EXPECT_NEAR(end.rigEuler.x, 0.0f, 1e-3f);
    }
}

class UnitClipsWorld : public ::testing::Test {
protected:
    static UnitPose& PoseOf(CharacterBase& unit) {
        return *unit.gameObject().GetComponentInChildren<UnitPose>();
    }
    static engine::Transform& RigOf(CharacterBase& unit) {
        return *unit.transform().Find("Model")->Find("Fit")->Find("Rig");
    }
    // Figures are posed for the frame that is drawn: a step, then what the painter does first.
    void DrawnStep() {
        w.Step();
        engine::PrepareForPaint(w.runtime());
    }
    void DrawnSeconds(float seconds) {
        w.StepSeconds(seconds);
        engine::PrepareForPaint(w.runtime());
    }
    BattleWorld w;
};

TEST_F(UnitClipsWorld, ARealUnitSwingsInTimeWithItsBlow) {
    for (CharacterRange kind : {CharacterRange::Short, CharacterRange::Long}) {
        CharacterBase& unit =
            w.Spawn(kind, 4, Team::TeamB, {kind == CharacterRange::Short ? 0.0f : 3.0f, 0, 0});
        w.Step();
        CharacterAnimation* anim = BattleWorld::AnimOf(unit);
        int frame = 0, blowFrame = -1;
        anim->bindAnimEvent().Add(
            ICharacterAnimation::AnimEvent::D::Lambda([&] { blowFrame = frame; }, this));
        anim->SwitchToAttackAnim();
        // Melee: the blade furthest forward; ranged: the bow furthest drawn.
        const float sign = kind == CharacterRange::Short ? 1.0f : -1.0f;
        float peak = -1e9f;
        int peakFrame = -1;
        for (frame = 0; frame < 48; ++frame) {
            DrawnStep();
            const float v = sign * PoseOf(unit).current().handEuler.x;
            if (v > peak + 1e-4f) {
                peak = v;
                peakFrame = frame;
            }
        }
        ASSERT_GE(blowFrame, 0) << int(kind);
        EXPECT_NEAR(blowFrame, peakFrame, 1) << int(kind);
    }
}

TEST_F(UnitClipsWorld, TheDeadFallAndLieOnTheirPlaceInTheTeamList) {
    CharacterBase& dead = w.Spawn(CharacterRange::Long, 6, Team::TeamB, {1, 0, 2});
    w.Spawn(CharacterRange::Short, 1, Team::TeamB, {3, 0, 2});
    w.Spawn(CharacterRange::Short, 1, Team::TeamA, {1, 0, 8});
    w.Step();
    const glm::vec3 where = dead.transform().position();
    const float radius = dead.GetComponent<engine::CapsuleCollider>()->radius;
    dead.ReceiveDamage(1e9f);
    ASSERT_EQ(dead.State(), CharacterState::Dead);
    DrawnSeconds(0.2f);
    const float falling = RigOf(dead).localEulerAngles().x;
    DrawnSeconds(3.0f);
    const engine::Transform& rig = RigOf(dead);
    // Lying on its back: the figure's up points along the ground.
    const glm::vec3 up = rig.localRotation() * glm::vec3(0, 1, 0);
    EXPECT_NEAR(up.y, 0.0f, 0.02f) << "fell from " << falling;
    EXPECT_GT(rig.localPosition().y, 0.0f);  // on the ground, not sunk into it
    for (auto* s : rig.gameObject().GetComponentsInChildren<engine::ShapeRenderer>())
        EXPECT_FLOAT_EQ(s->color.a, content::units::kDeadFadedAlpha) << s->gameObject().name();
    EXPECT_EQ(dead.transform().position(), where);
    EXPECT_EQ(dead.GetComponent<engine::CapsuleCollider>()->radius, radius);
    const auto& players = w.gamePlay().LstCharacterPlayer();
    EXPECT_NE(std::find_if(players.begin(), players.end(),
                           [&](const auto& h) { return h.get() == &dead; }),
              players.end());
}

TEST_F(UnitClipsWorld, TheWinnersCheerUntilTheResult) {
    CharacterBase& winner = w.Spawn(CharacterRange::Short, 3, Team::TeamB, {0, 0, 0});
    CharacterBase& enemy = w.Spawn(CharacterRange::Long, 1, Team::TeamA, {0, 0, 9});
    w.Step();
    enemy.ReceiveDamage(1e9f);
    ASSERT_TRUE(w.gamePlay().IsMatchOver());
    float highest = 0;
    int hopsSeen = 0;
    bool airborne = false;
    for (int i = 0; i < 3 * 64; ++i) {
        DrawnStep();
        ASSERT_TRUE(BattleWorld::AnimOf(winner)->Animtor()->IsInState("Win")) << i;
        const float y = RigOf(winner).localPosition().y;
        highest = std::max(highest, y);
        if (y > 0.05f && !airborne) ++hopsSeen;
        airborne = y > 0.05f;
        // The weapon held high.
        EXPECT_GT(PoseOf(winner).current().handLift, 0.2f);
    }
    EXPECT_GE(hopsSeen, 3);
    EXPECT_GT(highest, 0.1f);
}

}  // namespace
