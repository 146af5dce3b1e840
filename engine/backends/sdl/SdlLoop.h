#pragma once
// The windowed frame loop: real time with the delta capped at 1/10 s, paced to the target frame
// rate.
#include <functional>

namespace engine {
class Runtime;
}

namespace engine::sdl {

class SdlWindow;

struct WindowedRun {
    static constexpr float kMaxDelta = 0.1f;
    long long maxFrames = 0;  // 0: until the window closes
    double maxSeconds = 0;    // real seconds; 0: no limit
    // Called before each frame with its index; returning false ends the run.
    std::function<bool(long long frame)> beforeFrame;
};

// Returns the number of frames run.
long long RunWindowed(Runtime& runtime, SdlWindow& window, const WindowedRun& run);

}  // namespace engine::sdl
