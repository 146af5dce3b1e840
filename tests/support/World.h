#pragma once
// The test world: an engine runtime on a fixed step of 1/64 s (exact in binary), driven frame by
// frame. Later layers hang their fakes off it.
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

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

private:
    engine::Runtime runtime_;
};

}  // namespace tl::test
