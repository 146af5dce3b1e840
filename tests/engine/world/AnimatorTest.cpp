/*
 * Steps a test world frame by frame and checks which state an Animator is in and on which frames
 * its clip events run. The fixture gives one object the shared unit controller and records the
 * frame of each Hit, so a test sets parameters or calls Play, steps the world, then reads the
 * state name and that list. One step is 1/64 s, which a binary float holds exactly, so event times
 * fall on whole frames. Parameters have to be set before the step that should see them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

// The shape of a unit's animator: idle and moving loops, an attack with a hit moment at 0.25 s
// that returns to idle when its clip ends, and death from anywhere.
std::shared_ptr<AnimatorController> UnitController() {
    // At 64 steps a second the attack lasts 32 steps and its hit falls on step 16. The frame
    // numbers in the tests rest on these lengths, so a changed clip or event time changes them
    // too.
    auto c = std::make_shared<AnimatorController>();
    c->AddBool("isMoving").AddBool("isDead").AddTrigger("isAttacking");
    c->AddState("Idle", 1.0f, true);
    c->AddState("Move", 0.5f, true);
    c->AddState("Attack", 0.5f, false).AddEvent(0.25f, "Hit");
    c->AddState("Dead", 1.0f, false);
    c->AddAnyStateTransition("Dead").WhenBool("isDead", true);
    c->AddAnyStateTransition("Attack").WhenTrigger("isAttacking");
    c->AddTransition("Idle", "Move").WhenBool("isMoving", true);
    c->AddTransition("Move", "Idle").WhenBool("isMoving", false);
    // The exit time is a fraction of the clip, not seconds: 1.0 stands for the whole 0.5 s.
    c->AddTransition("Attack", "Idle").AfterExitTime(1.0f);
    return c;
}

class WorldAnimator : public ::testing::Test {
protected:
    WorldAnimator() {
        auto& go = GameObject::Create("unit");
        anim = &go.AddComponent<Animator>();
        anim->SetController(UnitController());
        // The binding belongs to the animator rather than the controller, so it still fires after
        // a test swaps the controller.
        anim->BindEvent("Hit", [this] { hits.push_back(Time::frameCount); });
    }
    // Members are built before the constructor body runs, so a world exists by the time
    // GameObject::Create is called.
    tl::test::World world;
    Animator* anim = nullptr;
    std::vector<std::int64_t> hits;  // frames on which the hit event ran
};

TEST_F(WorldAnimator, BoolsMoveBetweenStates) {
    EXPECT_EQ(anim->currentStateName(), "Idle");
    anim->SetBool("isMoving", true);
    EXPECT_TRUE(anim->GetBool("isMoving"));
    world.Step();
    EXPECT_EQ(anim->currentStateName(), "Move");
    world.Step(3);
    EXPECT_EQ(anim->currentStateName(), "Move");
    anim->SetBool("isMoving", false);
    world.Step();
    EXPECT_TRUE(anim->IsInState("Idle"));
    // The step that leaves Move also advances the new clip: Idle lasts 1 s, so one step puts it at
    // 1/64, not 0.
    EXPECT_NEAR(anim->normalizedTime(), 1.0f / 64, 1e-6f);
}

TEST_F(WorldAnimator, TriggerIsConsumedAndTheClipEndReturnsToIdle) {
    anim->SetTrigger("isAttacking");
    world.Step();
    EXPECT_EQ(anim->currentStateName(), "Attack");
    EXPECT_FALSE(anim->IsTriggerSet("isAttacking"));
    // With the step above this makes 32, so the clip stands exactly at its end. The exit
    // transition is taken on the following step, not on this one.
    world.Step(31);  // 0.5 s of clip in all
    EXPECT_EQ(anim->currentStateName(), "Attack");
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 1.0f);
    world.Step();
    EXPECT_EQ(anim->currentStateName(), "Idle");
    world.Step(64);
    EXPECT_EQ(anim->currentStateName(), "Idle");  // no trigger left to start another
}

TEST_F(WorldAnimator, ClipEventRunsOnceOnTheFrameItsTimeIsReached) {
    // The frame count goes up before handlers run, so an event on the sixteenth step from here
    // records start + 16.
    std::int64_t start = Time::frameCount;
    anim->SetTrigger("isAttacking");  // as a unit's Update would, before the Animators phase
    // The first step both enters Attack and advances its clip, so 15 steps reach 15/64 = 0.234 s,
    // just short of the event.
    world.Step(15);
    EXPECT_TRUE(hits.empty());
    world.Step();  // 16 steps of 1/64 s: the clip is at exactly 0.25 s
    EXPECT_EQ(hits, (std::vector<std::int64_t>{start + 16}));
    world.Step(40);
    EXPECT_EQ(hits.size(), 1u);
}

TEST_F(WorldAnimator, SpeedScalesClipTime) {
    anim->speed = 2.0f;
    std::int64_t start = Time::frameCount;
    anim->SetTrigger("isAttacking");
    // At double speed each step covers 1/32 s of clip, so 0.25 s is reached on step 8.
    world.Step(20);
    EXPECT_EQ(hits, (std::vector<std::int64_t>{start + 8}));
}

// Whatever happens to the animator ten frames into the swing, the hit at frame 16 never comes.
struct CancelCase {
    const char* name;
    std::function<void(Animator&)> act;
};
// googletest finds this overload through the namespace of CancelCase and prints the name; without
// it a failure would show the raw bytes of the struct.
void PrintTo(const CancelCase& c, std::ostream* os) {
    *os << c.name;
}

class WorldAnimatorCancel : public WorldAnimator,
                            public ::testing::WithParamInterface<CancelCase> {};

TEST_P(WorldAnimatorCancel, PendingEventOfTheOldClipIsDropped) {
    anim->SetTrigger("isAttacking");
    // Ten steps are 0.156 s, before the hit. The 40 steps after the cancelling action would carry
    // an undisturbed clip well past it, so an empty list means the event was dropped.
    world.Step(10);
    ASSERT_EQ(anim->currentStateName(), "Attack");
    GetParam().act(*anim);
    world.Step(40);
    // Reads the fixture's own list and not anim, whose object one of the cases destroys.
    EXPECT_TRUE(hits.empty());
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    World, WorldAnimatorCancel,
    ::testing::Values(CancelCase{"Death", [](Animator& a) { a.SetBool("isDead", true); }},
                      CancelCase{"PlayAnotherState", [](Animator& a) { a.Play("Idle"); }},
                      CancelCase{"Disabled", [](Animator& a) { a.SetEnabled(false); }},
                      CancelCase{"ObjectDestroyed", [](Animator& a) { Destroy(a.gameObject()); }},
                      CancelCase{"ObjectDeactivated",
                                 [](Animator& a) { a.gameObject().SetActive(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldAnimator, RestartingTheAttackRestartsTheEventClock) {
    std::int64_t start = Time::frameCount;
    anim->SetTrigger("isAttacking");
    world.Step(10);
    anim->Play("Attack");  // same state again: its clip starts over
    world.Step(20);
    // Without the restart the hit would have come at start + 16. The 30 steps in all reach frame
    // 26 but not a second hit.
    EXPECT_EQ(hits, (std::vector<std::int64_t>{start + 10 + 16}));
}

TEST_F(WorldAnimator, HandlerThatPlaysAnotherStateStopsTheRestOfTheFrame) {
    auto c = std::make_shared<AnimatorController>();
    // Both events are due at time 0, so they fall in the same frame and the first handler can cut
    // off the second.
    c->AddState("Combo", 1.0f, false).AddEvent(0.0f, "First").AddEvent(0.0f, "Second");
    c->AddState("Other", 1.0f, true);
    anim->SetController(c);
    std::vector<std::string> ran;
    // The handlers keep references to the local list, so the world must not be stepped after this
    // body returns.
    anim->BindEvent("First", [&] {
        ran.push_back("First");
        anim->Play("Other");
    });
    anim->BindEvent("Second", [&] { ran.push_back("Second"); });
    world.Step(3);
    EXPECT_EQ(ran, (std::vector<std::string>{"First"}));
    EXPECT_EQ(anim->currentStateName(), "Other");
}

TEST_F(WorldAnimator, LoopingClipFiresEachCycleAndAThrowingHandlerIsContained) {
    LogCapture log;
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Walk", 0.25f, true).AddEvent(0.125f, "Step");
    anim->SetController(c);
    int steps = 0;
    anim->BindEvent("Step", [&] {
        ++steps;
        // Thrown on every call, so a count of 4 shows that one failure stops neither the clip nor
        // later events.
        throw std::runtime_error("step failed");
    });
    world.StepSeconds(1.0f);
    EXPECT_EQ(steps, 4);  // at 0.125, 0.375, 0.625 and 0.875 s
    EXPECT_TRUE(log.HasError("step failed"));
    EXPECT_EQ(anim->currentStateName(), "Walk");
}

TEST_F(WorldAnimator, ReenabledStartsFromTheDefaultStateKeepingParameters) {
    anim->SetBool("isMoving", true);
    world.Step();
    ASSERT_EQ(anim->currentStateName(), "Move");
    anim->SetEnabled(false);
    anim->SetEnabled(true);
    // The reset happens on enabling itself, without a step; the kept bool then leads back to Move
    // on the next one.
    EXPECT_EQ(anim->currentStateName(), "Idle");
    EXPECT_TRUE(anim->GetBool("isMoving"));
    world.Step();
    EXPECT_EQ(anim->currentStateName(), "Move");
}

// A controller that grows after animators have played it is seen whole by them.
TEST_F(WorldAnimator, StatesTransitionsAndConditionsAddedAfterPlayTakeEffect) {
    auto c = UnitController();
    anim->SetController(c);
    // Lets the animator play the controller once before it grows, which is the point of the test.
    world.Step();
    c->AddState("Fly", 10.0f, true);
    // The reference is used again after another transition has been added, so the controller must
    // keep earlier transitions in place as it grows.
    auto& land = c->AddTransition("Fly", "Idle").AfterExitTime(0.5f);
    c->AddTransition("Idle", "Fly");
    world.Step();
    EXPECT_EQ(anim->currentStateName(), "Fly");
    land.WhenBool("isMoving", true);
    // The exit time is half of a 10 s clip, so 5 s.
    world.StepSeconds(6.0f);  // past the exit time, but the new condition does not hold
    EXPECT_EQ(anim->currentStateName(), "Fly");
    anim->SetBool("isMoving", true);
    world.Step();
    // Idle has ways out that already hold, to Move and to Fly, so ending here also shows that this
    // step took a single transition.
    EXPECT_EQ(anim->currentStateName(), "Idle");
}

TEST_F(WorldAnimator, ACopiedControllerPlaysOnAfterItsOriginalIsGone) {
    auto original = UnitController();
    anim->SetController(original);
    world.Step();
    // The copy's transitions must lead to its own states; any link back into the original would
    // dangle after the reset below.
    auto copy = std::make_shared<AnimatorController>(*original);
    anim->SetController(copy);
    original.reset();
    anim->SetTrigger("isAttacking");
    world.StepSeconds(1.0f);  // the attack runs out and its exit time leads back to idle
    EXPECT_EQ(hits.size(), 1u);
    EXPECT_EQ(anim->currentStateName(), "Idle");
}

TEST_F(WorldAnimator, UnknownNamesAreLoggedAndChangeNothing) {
    LogCapture log;
    anim->SetBool("isFlying", true);
    anim->SetTrigger("isMoving");  // a bool, not a trigger
    anim->Play("Nowhere");
    // One warning for each of the three calls above: an undeclared bool, a trigger call on a bool,
    // and an unknown state.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
    EXPECT_FALSE(anim->GetBool("isFlying"));
    EXPECT_FALSE(anim->GetBool("isMoving"));
    EXPECT_EQ(anim->currentStateName(), "Idle");
    anim->UnbindEvent("Hit");
    anim->SetTrigger("isAttacking");
    world.Step(20);  // an event with no handler is ignored
    EXPECT_TRUE(hits.empty());
}

}  // namespace
