/*
 * Drives a TweenManager by hand in fixed steps and checks values, completion callbacks, killing,
 * the two clocks and the handling of exceptions. To reads the getter when the tween is created,
 * the returned ref then sets ease, delay and callback, and Update moves the value through the
 * setter. Most tests tween the fixture's value and count finished tweens in completions. Expected
 * results are tied to exact frame counts, so adding or removing a Step shifts the checks after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

using engine::Color;
using engine::Ease;
using engine::TweenId;
using engine::TweenManager;
using engine::TweenRef;

namespace {

// A power of two is exact in binary, so steps add up without rounding: 64 of them are exactly one
// second, and tests can name the frame on which a tween ends.
constexpr float kStep = 1.0f / 64.0f;

class TweenTest : public ::testing::Test {
protected:
    // The start is whatever value holds at the time of this call. The target is just a tag for
    // Kill and IsTweening; the lambdas are what reach the property.
    TweenRef FloatTo(engine::TargetId target, float end, float duration) {
        return tweens.To<float>(
            target, [this] { return value; }, [this](const float& v) { value = v; }, end, duration);
    }
    // Advances scaled and unscaled time alike; tests that need the clocks to differ call Update
    // themselves.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) tweens.Update(kStep, kStep);
    }

    TweenManager tweens;
    float value = 0.0f;
    int completions = 0;
};

}  // namespace

TEST_F(TweenTest, FloatProgressesAndLandsExactlyOnEnd) {
    // The frame count is the duration times 64, rounded up: 0.3 s gives 19.2, so the tween ends on
    // frame 20.
    struct Case {
        float duration;
        Ease ease;
        int frames;  // frames until done
    };
    // 0.3 s is not a whole number of frames: the last step overshoots the duration.
    for (Case c : {Case{1.0f, Ease::Linear, 64}, Case{0.3f, Ease::OutBack, 20},
                   Case{0.5f, Ease::InElastic, 32}}) {
        SCOPED_TRACE(c.duration);
        value = 2.0f;
        completions = 0;
        FloatTo(7, 12.0f, c.duration).SetEase(c.ease).OnComplete([this] { ++completions; });
        for (int f = 1; f < c.frames; ++f) {
            Step();
            // The value runs from 2 to 12, so the eased fraction is scaled by 10: linear over one
            // second, frame 16 gives 2 + 10 * 0.25 = 4.5.
            EXPECT_NEAR(value, 2.0f + 10.0f * Evaluate(c.ease, f * kStep / c.duration), 1e-4f);
            EXPECT_EQ(completions, 0);
        }
        Step();
        // Equality holds even for 0.3 s, where frame 20 lies past the duration: the last update
        // sets the end value itself.
        EXPECT_EQ(value, 12.0f);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(tweens.ActiveCount(), 0u);
        EXPECT_FALSE(tweens.IsTweening(7));
        // Further updates must neither write the value nor call the completion again.
        Step(3);
        EXPECT_EQ(value, 12.0f);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    static_assert(TweenManager::kDefaultEase == Ease::OutQuad);
    FloatTo(1, 1.0f, 1.0f);
    Step(16);
    EXPECT_FLOAT_EQ(value, 0.4375f);  // 1 - (1 - 0.25)^2
}

TEST_F(TweenTest, VectorsAndColourInterpolateComponentwise) {
    glm::vec2 v2{0, 10};
    glm::vec3 v3{1, 2, 3};
    Color colour = Color::Black();
    tweens
        .To<glm::vec2>(
            1, [&] { return v2; }, [&](const glm::vec2& v) { v2 = v; }, {4, -10}, 1.0f)
        .SetEase(Ease::Linear);
    tweens
        .To<glm::vec3>(
            1, [&] { return v3; }, [&](const glm::vec3& v) { v3 = v; }, {3, 2, -1}, 1.0f)
        .SetEase(Ease::Linear);
    tweens
        .To<Color>(
            1, [&] { return colour; }, [&](const Color& c) { colour = c; }, Color(1, 0.5f, 0, 0),
            1.0f)
        .SetEase(Ease::Linear);
    // A quarter of the way: v2.y goes from 10 towards -10 and reads 5, and alpha falls from 1 to
    // 0.75. The three tweens share target 1 and still run side by side, so a new tween does not
    // replace an older one on its target.
    Step(16);
    EXPECT_FLOAT_EQ(v2.x, 1.0f);
    EXPECT_FLOAT_EQ(v2.y, 5.0f);
    EXPECT_FLOAT_EQ(v3.x, 1.5f);
    EXPECT_FLOAT_EQ(v3.y, 2.0f);
    EXPECT_FLOAT_EQ(v3.z, 2.0f);
    EXPECT_FLOAT_EQ(colour.r, 0.25f);
    EXPECT_FLOAT_EQ(colour.g, 0.125f);
    EXPECT_FLOAT_EQ(colour.a, 0.75f);
    Step(48);
    EXPECT_EQ(v2, glm::vec2(4, -10));
    EXPECT_EQ(v3, glm::vec3(3, 2, -1));
    EXPECT_EQ(colour, Color(1, 0.5f, 0, 0));
}

TEST_F(TweenTest, RotationTakesTheShortestWay) {
    const glm::vec3 z{0, 0, 1};
    struct Case {
        glm::quat end;
        float midDegrees;  // expected rotation about z halfway
    };
    // 270 degrees is reached by turning -90; a negated quaternion is the same rotation.
    for (Case c : {Case{glm::angleAxis(glm::radians(270.0f), z), -45.0f},
                   Case{-glm::angleAxis(glm::radians(90.0f), z), 45.0f},
                   Case{glm::angleAxis(glm::radians(120.0f), z), 60.0f}}) {
        SCOPED_TRACE(c.midDegrees);
        // This constructor takes w first, so the value is the identity rotation.
        glm::quat q{1, 0, 0, 0};
        tweens
            .To<glm::quat>(
                1, [&] { return q; }, [&](const glm::quat& v) { q = v; }, c.end, 1.0f)
            .SetEase(Ease::Linear);
        Step(32);
        // Comparing a rotated axis rather than quaternion components makes the check independent
        // of sign, as q and -q turn a vector the same way.
        const glm::vec3 x = q * glm::vec3(1, 0, 0);
        const float rad = glm::radians(c.midDegrees);
        EXPECT_NEAR(x.x, std::cos(rad), 1e-5f);
        EXPECT_NEAR(x.y, std::sin(rad), 1e-5f);
        // Interpolated quaternions must keep unit length to remain pure rotations.
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
        Step(32);
        // The components must match the requested end, including the negated case, even if the
        // path used the opposite sign to turn the short way.
        EXPECT_EQ(q, c.end);
    }
}

TEST_F(TweenTest, ZeroDurationAppliesAtOnceAndCompletesOnNextUpdate) {
    // A negative duration is treated like zero.
    for (float duration : {0.0f, -1.0f}) {
        SCOPED_TRACE(duration);
        value = 0.0f;
        completions = 0;
        // The setter runs inside To, before any update, while the completion waits, so a callback
        // attached to the returned ref is still in time.
        FloatTo(3, 5.0f, duration).OnComplete([this] { ++completions; });
        EXPECT_EQ(value, 5.0f);
        // A tween started right after starts from the applied value.
        FloatTo(4, 9.0f, 1.0f).SetEase(Ease::Linear);
        EXPECT_EQ(completions, 0);
        tweens.Update(0.0f, 0.0f);  // completes even while paused
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(tweens.IsTweening(3));
        Step(32);
        // Halfway from 5 to 9. The update with zero time completed the first tween but did not
        // move this one.
        EXPECT_FLOAT_EQ(value, 7.0f);
        EXPECT_EQ(completions, 1);
        // The second tween is only half done; without this it would go on writing value in the
        // next pass.
        tweens.Clear();
    }
}

TEST_F(TweenTest, KillByTargetStopsWithoutCompletion) {
    float other = 0.0f;
    FloatTo(10, 1.0f, 1.0f).OnComplete([this] { ++completions; });
    tweens
        .To<float>(
            11, [&] { return other; }, [&](const float& v) { other = v; }, 1.0f, 0.5f)
        .OnComplete([this] { ++completions; });
    Step(8);
    const float frozen = value;
    // Its completion is still pending when the target dies.
    FloatTo(10, frozen, 0.0f).OnComplete([this] { ++completions; });
    tweens.Kill(10);
    tweens.Kill(0);  // target 0 owns nothing
    EXPECT_FALSE(tweens.IsTweening(10));
    EXPECT_TRUE(tweens.IsTweening(11));
    EXPECT_EQ(tweens.ActiveCount(), 1u);
    Step(64);
    EXPECT_EQ(value, frozen);
    EXPECT_EQ(other, 1.0f);
    EXPECT_EQ(completions, 1);  // only target 11's
}

TEST_F(TweenTest, KillByIdCompletesOnlyWhenAsked) {
    // Target 0 means no owner, so killing by target cannot reach this tween; its ref or id can.
    TweenRef quiet = FloatTo(0, 1.0f, 1.0f).OnComplete([this] { ++completions; });
    Step(4);
    quiet.Kill();
    EXPECT_FALSE(quiet.IsActive());
    EXPECT_EQ(completions, 0);

    TweenRef finish = FloatTo(0, 8.0f, 1.0f).OnComplete([this] { ++completions; });
    Step(4);
    // With true, the end value is applied and the completion runs within the call, without an
    // update.
    tweens.Kill(finish.Id(), true);
    EXPECT_EQ(value, 8.0f);
    EXPECT_EQ(completions, 1);
    // A ref outliving its tween does nothing.
    finish.SetEase(Ease::InBack).OnComplete([this] { completions += 10; }).Kill(true);
    // Longer than the one-second duration, so a tween that had survived its kill would show up as
    // an extra completion.
    Step(70);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, UnscaledRunsWhileScaledTimeIsPaused) {
    float realtime = 0.0f;
    FloatTo(1, 1.0f, 1.0f).SetEase(Ease::Linear);
    tweens
        .To<float>(
            2, [&] { return realtime; }, [&](const float& v) { realtime = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUnscaled();
    // Scaled time stands still while unscaled time runs for 32 frames, half a second.
    for (int i = 0; i < 32; ++i) tweens.Update(0.0f, kStep);
    EXPECT_EQ(value, 0.0f);
    EXPECT_FLOAT_EQ(realtime, 0.5f);
    // Scaled time now runs at double speed: 16 frames give it 0.5 s, while unscaled time reaches
    // 48 frames, 0.75 s.
    for (int i = 0; i < 16; ++i) tweens.Update(kStep * 2, kStep);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_FLOAT_EQ(realtime, 0.75f);
}

TEST_F(TweenTest, DelayHoldsTheValueThenRunsTheFullDuration) {
    value = 3.0f;
    FloatTo(1, 5.0f, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f).OnComplete([this] {
        ++completions;
    });
    value = 4.0f;
    // The delay of 0.25 s is 16 frames. One frame short of it the setter has not run, so the 4
    // written from outside is still there.
    Step(15);
    EXPECT_EQ(value, 4.0f);
    Step();
    EXPECT_EQ(value, 3.0f);  // the start was read on creation
    // The duration counts from the end of the delay: 16 of 32 frames from 3 towards 5 give 4.
    Step(16);
    EXPECT_FLOAT_EQ(value, 4.0f);
    Step(15);
    EXPECT_EQ(completions, 0);
    // Frame 48: 16 of delay and 32 of movement.
    Step();
    EXPECT_EQ(value, 5.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, TweensOnOnePropertyUpdateInCreationOrder) {
    std::vector<std::string> calls;
    // Builds a setter that records its name before writing. The name is captured by copy because
    // the parameter is gone once track returns.
    auto track = [&](std::string name) {
        return [&, name](const float& v) {
            calls.push_back(name);
            value = v;
        };
    };
    tweens
        .To<float>(
            1, [this] { return value; }, track("a"), 10.0f, 1.0f)
        .SetEase(Ease::Linear);
    tweens
        .To<float>(
            1, [this] { return value; }, track("b"), -4.0f, 0.5f)
        .SetEase(Ease::Linear);
    // Both tweens start at 0 and write on each frame. The second runs last, so its value is the
    // one left standing.
    for (int f = 1; f <= 32; ++f) {
        calls.clear();
        Step();
        EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
        EXPECT_FLOAT_EQ(value, -4.0f * f * kStep / 0.5f);  // the newer one wins
    }
    // On frame 33 only "a" is left. It works from its own start and elapsed time, not from the
    // current value, so it gives 330 / 64, not a continuation from -4.
    Step();
    EXPECT_EQ(calls.back(), "a");
    EXPECT_FLOAT_EQ(value, 10.0f * 33 * kStep);
}

TEST_F(TweenTest, ExceptionsEndOnlyTheirCallback) {
    engine::LogCapture log;
    float other = 0.0f;
    FloatTo(1, 1.0f, 0.25f).OnComplete([] { throw std::runtime_error("boom in completion"); });
    tweens
        .To<float>(
            2, [] { return 0.0f; }, [](const float&) { throw std::runtime_error("bad setter"); },
            1.0f, 0.5f)
        .OnComplete([this] { ++completions; });
    tweens
        .To<float>(
            3, [&] { return other; }, [&](const float& v) { other = v; }, 1.0f, 0.5f)
        .OnComplete([this] { ++completions; });
    Step();
    EXPECT_TRUE(log.HasError("bad setter"));
    EXPECT_FALSE(tweens.IsTweening(2));  // a throwing setter kills its tween
    // Frame 32 in total. The first tween's completion threw on frame 16, and the tween on target 3
    // must still reach its end.
    Step(31);
    EXPECT_TRUE(log.HasError("boom in completion"));
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(other, 1.0f);
    EXPECT_EQ(completions, 1);
    // One error for the setter and one for the completion: a setter that kept being called would
    // log again on later frames.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);

    // A getter that throws starts nothing.
    TweenRef none = tweens.To<float>(
        4, []() -> float { throw std::runtime_error("bad getter"); }, [](const float&) {}, 1.0f,
        1.0f);
    // The getter is called inside To, which logs the exception and hands back an inactive ref, so
    // chaining on the result does no harm.
    EXPECT_FALSE(none.IsActive());
    EXPECT_FALSE(tweens.IsTweening(4));
    EXPECT_TRUE(log.HasError("bad getter"));
}

TEST_F(TweenTest, CompletionStartsTheNextTweenOnTheSameTarget) {
    // Creates a tween from within Update, so the manager has to cope with its own collection
    // growing while it is being walked.
    FloatTo(5, 1.0f, 0.25f).SetEase(Ease::Linear).OnComplete([this] {
        ++completions;
        FloatTo(5, 3.0f, 0.5f).SetEase(Ease::Linear).OnComplete([this] { ++completions; });
    });
    Step(16);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(value, 1.0f);  // the new tween waits for the next update
    EXPECT_TRUE(tweens.IsTweening(5));
    Step(16);
    // The second tween read its start, 1, when the callback ran; 16 of its 32 frames towards 3
    // give 2.
    EXPECT_FLOAT_EQ(value, 2.0f);
    Step(16);
    EXPECT_EQ(value, 3.0f);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(tweens.IsTweening(5));
}

TEST_F(TweenTest, KillDuringUpdateStopsAtOnce) {
    float later = 0.0f;
    // The first tween's completion kills a later one in the same frame, then everything.
    FloatTo(1, 1.0f, kStep).OnComplete([&] {
        tweens.Kill(2);
        // Created during the update and removed again by the Clear that follows, so it must never
        // write value.
        FloatTo(3, 5.0f, 1.0f);
        tweens.Clear();
    });
    tweens
        .To<float>(
            2, [&] { return later; }, [&](const float& v) { later = v; }, 1.0f, 1.0f)
        .OnComplete([this] { ++completions; });
    // A setter may kill its own tween.
    TweenRef self = tweens.To<float>(
        6, [] { return 0.0f; }, [&](const float&) { tweens.Kill(6); }, 1.0f, 1.0f);
    Step();
    EXPECT_EQ(value, 1.0f);
    // The first completion runs before the tween on target 2 has its turn, so that setter is not
    // called even on this frame.
    EXPECT_EQ(later, 0.0f);
    EXPECT_FALSE(self.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    Step(64);
    EXPECT_EQ(later, 0.0f);
    EXPECT_EQ(completions, 0);
}
