#pragma once
// The test world: an engine runtime on a fixed step of 1/64 s (exact in binary), driven frame by
// frame, and the one finger every fixture drives it with: Tap, Click and Drag go through the
// pointer snapshot, as the window feeds it. Later layers hang their fakes off it. The runtime
// starts the engine context afresh; the log switches, which outlive runtimes, are put back as
// they were when the world goes.
#include <cmath>
#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <stdexcept>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace tl::test {

class World {
public:
    static constexpr float kStep = 1.0f / 64.0f;

    World() = default;
    engine::Runtime& runtime() { return runtime_; }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime_.Frame(kStep);
    }
    // Enough frames to cover `seconds` of unscaled time.
    void StepSeconds(float seconds) { Step(int(std::ceil(seconds / kStep - 1e-4f))); }

    // ---- the finger, in screen pixels

    void Press(glm::vec2 p) {
        engine::Input::PushPress(p);
        Step();
    }
    void Release(glm::vec2 p) {
        engine::Input::PushRelease(p);
        Step();
    }
    // A press and a release on consecutive frames, then `settleFrames` more.
    void Tap(glm::vec2 p, int settleFrames = 1) {
        Press(p);
        Release(p);
        Step(settleFrames);
    }
    // A tap on the middle of the element, as a player presses it: it lands only when nothing
    // covers it and it takes presses.
    void Click(const engine::GameObject& go, int settleFrames = 1) {
        auto* rt = go.GetComponent<engine::RectTransform>();
        // Thrown, so the test fails: a tap on nothing would prove nothing.
        if (!rt) throw std::invalid_argument(go.name() + " is not a UI element");
        Tap(rt->ScreenRect().center(), settleFrames);
    }
    void Click(const engine::Component& c, int settleFrames = 1) {
        Click(c.gameObject(), settleFrames);
    }
    // Presses at `from`, slides to `to` in `moveFrames` steps, holds there `holdFrames`, lifts.
    void Drag(glm::vec2 from, glm::vec2 to, int moveFrames = 12, int holdFrames = 64) {
        Press(from);
        for (int i = 1; i <= moveFrames; ++i) {
            engine::Input::PushMove(glm::mix(from, to, float(i) / float(moveFrames)));
            Step();
        }
        Step(holdFrames);
        Release(to);
        Step(2);
    }

private:
    engine::Log::Scope logSwitches_;  // declared first, so it ends after everything else
    engine::Runtime runtime_;
};

}  // namespace tl::test
