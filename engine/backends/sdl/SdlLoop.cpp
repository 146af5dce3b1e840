/*
 * Runs frames until the window closes, a limit is reached or beforeFrame refuses. Each pass
 * measures the time since the last one, advances the runtime by it and sleeps off what is left of
 * the frame's budget.
 */
#include "engine/backends/sdl/SdlLoop.h"

#include <SDL.h>

#include <algorithm>

#include "engine/backends/sdl/SdlWindow.h"
#include "engine/core/Runtime.h"
#include "engine/render/QualitySettings.h"

namespace engine::sdl {

long long RunWindowed(Runtime& runtime, SdlWindow& window, const WindowedRun& run) {
    const double ticksPerSecond = double(SDL_GetPerformanceFrequency());
    const Uint64 start = SDL_GetPerformanceCounter();
    Uint64 last = start;
    long long frames = 0;
    bool first = true;
    while (run.maxFrames <= 0 || frames < run.maxFrames) {
        if (!window.PumpEvents(runtime)) break;
        Uint64 now = SDL_GetPerformanceCounter();
        if (run.maxSeconds > 0 && double(now - start) / ticksPerSecond >= run.maxSeconds) break;
        if (run.beforeFrame && !run.beforeFrame(frames)) break;
        const double budget = 1.0 / Application::EffectiveFrameRate();
        // The first frame has no predecessor to measure from, so it gets one budget.
        float delta = first ? float(budget) : float(double(now - last) / ticksPerSecond);
        first = false;
        last = now;
        runtime.Frame(std::min(delta, WindowedRun::kMaxDelta));
        ++frames;
        double spent = double(SDL_GetPerformanceCounter() - now) / ticksPerSecond;
        // Rounded down to whole milliseconds: at 60 frames a second, 5 ms of work leaves 11.67 and
        // sleeps 11.
        if (spent < budget) SDL_Delay(Uint32((budget - spent) * 1000.0));
    }
    return frames;
}

}  // namespace engine::sdl
