/*
 * Drives coroutines and delayed calls on a component through simulated frames, checking on which
 * frame they resume, in what order, and what stops them. The fixture supplies a world and one
 * owning component; a test starts work on the owner, steps the world, then reads counters that the
 * work changed through references. Nothing moves between steps, except that a routine runs up to
 * its first wait inside StartRoutine. One step is 1/64 s, so the expected frames can be worked out
 * exactly in floating point.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

class Owner : public Component {};

struct RoutineFixture : ::testing::Test {
    // Members are built in declaration order, so the world exists before the owner's object is
    // created in it. On teardown the world goes last.
    tl::test::World world;
    Owner& owner = GameObject::Create("owner").AddComponent<Owner>();
};

// The reference parameters are stored as references in the coroutine frame, so the caller's marks
// and at must outlive the routine.
Routine WaitThenMark(float s, bool realtime, int& marks, float& at) {
    if (realtime)
        co_await WaitForSecondsRealtime{s};
    else
        co_await WaitForSeconds{s};
    ++marks;
    at = Time::unscaledTime;
}

TEST_F(RoutineFixture, WaitForSecondsEndsOnTheFrameTheTimeIsReached) {
    int marks = 0;
    float at = 0;
    owner.StartRoutine(WaitThenMark(0.5f, false, marks, at));
    // 31 steps make 31/64 = 0.484375 s, just short of the 0.5 s wait.
    world.Step(31);
    EXPECT_EQ(marks, 0);
    world.Step(1);  // 32 × 1/64 = 0.5 exactly
    EXPECT_EQ(marks, 1);
    EXPECT_FLOAT_EQ(at, 0.5f);
}

TEST_F(RoutineFixture, ScaledWaitStandsStillAtTimeScaleZeroRealtimeDoesNot) {
    int scaled = 0, real = 0;
    float a = 0, b = 0;
    owner.StartRoutine(WaitThenMark(0.25f, false, scaled, a));
    owner.StartRoutine(WaitThenMark(0.25f, true, real, b));
    Time::timeScale = 0;
    // At scale 0 the scaled clock gains nothing over this second, while the unscaled one passes
    // 0.25 s.
    world.StepSeconds(1);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
    Time::timeScale = 1;
    world.StepSeconds(0.25f);
    EXPECT_EQ(scaled, 1);
}

TEST_F(RoutineFixture, RunsToFirstWaitAtOnceAndNextFrameWaitsOneFrame) {
    std::vector<int64_t> frames;
    // The routine lambda captures nothing and takes its data as parameters. Parameters live in the
    // coroutine frame, whereas captures would die with the temporary closure at the end of this
    // statement, before the first resume.
    owner.StartRoutine([](std::vector<int64_t>& f) -> Routine {
        f.push_back(Time::frameCount);
        co_await NextFrame{};
        f.push_back(Time::frameCount);
        // A wait of zero seconds still suspends: the routine is resumed on frame 1 by NextFrame
        // and on frame 2 by this wait, giving 0, 1, 2.
        co_await WaitForSeconds{0};
        f.push_back(Time::frameCount);
    }(frames));
    EXPECT_EQ(frames, (std::vector<int64_t>{0}));
    world.Step(3);
    EXPECT_EQ(frames, (std::vector<int64_t>{0, 1, 2}));
}

TEST_F(RoutineFixture, WaitUntilAndWhileFollowTheirPredicate) {
    bool gate = false;
    int passed = 0;
    owner.StartRoutine([](bool& g, int& p) -> Routine {
        co_await WaitUntil{[&] { return g; }};
        ++p;
        co_await WaitWhile{[&] { return g; }};
        ++p;
    }(gate, passed));
    world.Step(5);
    EXPECT_EQ(passed, 0);
    gate = true;
    world.Step();
    EXPECT_EQ(passed, 1);
    world.Step(3);
    EXPECT_EQ(passed, 1);
    gate = false;
    world.Step();
    EXPECT_EQ(passed, 2);
    // A routine that has run to its end is no longer counted by the runtime.
    EXPECT_EQ(world.runtime().RoutineCount(), 0u);
}

TEST_F(RoutineFixture, RoutinesAndInvokesStopWithTheirOwner) {
    int ticks = 0, calls = 0;
    owner.StartRoutine([](int& t) -> Routine {
        for (;;) {
            ++t;
            co_await NextFrame{};
        }
    }(ticks));
    owner.Invoke([&] { ++calls; }, 0.1f);
    // The single tick comes from the synchronous start in StartRoutine. The call due at 0.1 s
    // would fall inside the 20 steps (0.3125 s), so a count of zero shows it was dropped with its
    // owner.
    Destroy(owner.gameObject());
    world.Step(20);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(calls, 0);
}

TEST_F(RoutineFixture, StopRoutineFromInsideItselfIsSafe) {
    RoutineId id = 0;
    int steps = 0;
    // The id is passed by reference because it is assigned after StartRoutine returns. The first
    // NextFrame lets that assignment happen; without it the body would read self as 0.
    id = owner.StartRoutine([](Owner& o, RoutineId& self, int& s) -> Routine {
        co_await NextFrame{};
        ++s;
        o.StopRoutine(self);
        co_await NextFrame{};
        ++s;
    }(owner, id, steps));
    world.Step(4);
    EXPECT_EQ(steps, 1);
}

TEST_F(RoutineFixture, InvokeRunsOnceWhenDueInOrderAndCanBeCancelled) {
    std::vector<int> order;
    // Calls are requested out of order, and the expected order 0, 1, 2 follows their due times of
    // 0, 0.1 and 0.2 s. The cancelled call shares the 0.1 s due time, so its 3 would show up if
    // cancelling failed.
    owner.Invoke([&] { order.push_back(2); }, 0.2f);
    owner.Invoke([&] { order.push_back(1); }, 0.1f);
    auto id = owner.Invoke([&] { order.push_back(3); }, 0.1f);
    owner.CancelInvoke(id);
    owner.Invoke([&] { order.push_back(0); }, 0.0f);
    EXPECT_TRUE(owner.IsInvoking());
    EXPECT_TRUE(order.empty());  // never in the frame it was asked for
    world.StepSeconds(1);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(owner.IsInvoking());
}

// The frame's due calls run after its Update and its routines, yet a call of 0 s asked there
// belongs to the next frame.
class AsksInUpdate : public Component {
public:
    std::function<void()> onUpdate;
    void Update() override {
        // The hook is emptied before it is called, so it runs for one Update and may set a new
        // hook itself.
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
};

TEST_F(RoutineFixture, ZeroSecondCallAskedDuringAFrameRunsInTheNextOne) {
    auto& asker = GameObject::Create("asker").AddComponent<AsksInUpdate>();
    world.Step();
    for (const char* from : {"Update", "a routine"}) {
        SCOPED_TRACE(from);
        int64_t askedIn = -1, ranIn = -1;
        // Captures the iteration's locals by reference, so both steps that run the request and the
        // delayed call must stay inside this iteration.
        auto ask = [&] {
            askedIn = Time::frameCount;
            asker.Invoke([&] { ranIn = Time::frameCount; }, 0.0f);
        };
        if (std::string(from) == "Update")
            asker.onUpdate = ask;
        else
            asker.StartRoutine([](std::function<void()> f) -> Routine {
                co_await NextFrame{};
                f();
            }(ask));
        world.Step();
        ASSERT_NE(askedIn, -1);
        EXPECT_EQ(ranIn, -1);
        world.Step();
        EXPECT_EQ(ranIn, askedIn + 1);
    }
}

TEST_F(RoutineFixture, StartOnInactiveOwnerIsRefused) {
    owner.gameObject().SetActive(false);
    int marks = 0;
    float at = 0;
    // The id 0 stands for a routine that was not started.
    EXPECT_EQ(owner.StartRoutine(WaitThenMark(0, false, marks, at)), 0u);
}

}  // namespace

namespace {
// A named predicate that owns state (here a shared_ptr) survives the wait and is released once.
TEST_F(RoutineFixture, PredicatesOwningStateAreReleasedOnce) {
    auto flag = std::make_shared<bool>(false);
    std::weak_ptr<bool> watch = flag;
    int passed = 0;
    owner.StartRoutine([](std::shared_ptr<bool> f, int& p) -> Routine {
        auto set = [f] { return *f; };
        co_await WaitUntil{set};
        ++p;
        auto unset = [f] { return !*f; };
        co_await WaitWhile{unset};
        ++p;
    }(flag, passed));
    world.Step(2);
    *flag = true;
    // With the flag true both waits can end: WaitUntil sees true, then WaitWhile sees its negated
    // predicate false.
    world.Step(2);
    EXPECT_EQ(passed, 2);
    // This drops the test's own reference. The weak pointer expires only if the finished
    // coroutine, its two lambdas and the waits have let go of their copies.
    flag.reset();
    EXPECT_TRUE(watch.expired());
}
}  // namespace
