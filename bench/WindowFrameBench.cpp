// The game scene in battle, a frame at a time, drawn by the renderer the window uses: in a real
// 540x960 window when a display is there (run under xvfb-run), else into an offscreen surface.
// Prints the median frame, the frames still in battle, how much came from the still layer and the
// process's peak RSS.
//
//   xvfb-run -a -s '-screen 0 1280x1024x24' build/bench/tl_bench --benchmark_filter=WindowFrame
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/backends/sdl/SdlWindow.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/GameSceneWorld.h"

namespace {

using tl::test::GameSceneWorld;

// Kilobytes, from the kernel's high-water mark of this process.
double PeakRssMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

struct Target {
    std::unique_ptr<engine::sdl::SdlVideo> video;
    std::unique_ptr<engine::sdl::SdlWindow> window;
    std::unique_ptr<engine::sdl::SdlRenderer> renderer;
    bool windowed = false;

    // `accelerated` asks the display for its accelerated renderer.
    explicit Target(bool accelerated) {
        if (std::getenv("DISPLAY")) {
            video = std::make_unique<engine::sdl::SdlVideo>();
            if (video->ok()) window = engine::sdl::SdlWindow::Open("bench");
            if (window)
                renderer = engine::sdl::SdlRenderer::ForWindow(
                    window->sdl(), accelerated ? engine::sdl::WindowDrawing::Accelerated
                                               : engine::sdl::WindowDrawing::Software);
            windowed = renderer != nullptr;
        }
        if (!renderer) renderer = engine::sdl::SdlRenderer::Offscreen(540, 960);
    }
};

// Every player cell full, melee and ranged in turn, against a late level's army.
void StartBattle(GameSceneWorld& w) {
    w.Load(0.1f);
    w.db().LEVEL(29);
    w.db().LEVEL_TAKE_CHAR(30);  // no free unit's popup in the way
    std::vector<GameSceneWorld::Unit> units;
    for (int i = 0; i < 15; ++i) units.push_back({4 + i / 5, i % 5, 1 + i % 3, i % 2});
    w.StartWithBoard(units);
    const glm::vec2 play =
        w.ui().BtnPlay()->GetComponent<engine::RectTransform>()->ScreenRect().center();
    engine::Input::PushPress(play);
    engine::Input::PushRelease(play);
    w.Step(2);
    w.StepSeconds(1.5f);  // the heads-up display slides away, units close in
}

enum class Moment { Battle, ResultPopup };

void RunFrames(benchmark::State& state, bool accelerated, Moment moment = Moment::Battle) {
    engine::Log::SetEnabled(false);
    GameSceneWorld w;
    Target target(accelerated);
    if (!target.renderer) {
        state.SkipWithError("no renderer");
        return;
    }
    if (accelerated && !target.windowed) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    StartBattle(w);
    if (w.game().State() != GameState::Play) {
        state.SkipWithError("the battle did not start");
        return;
    }
    if (moment == Moment::ResultPopup) {
        for (int i = 0; i < 64 * 60 && !w.game().IsMatchOver(); ++i) w.Step();
        w.StepSeconds(6.0f);  // the result opens 3 s after the decision, behind the fade
    }
    engine::RenderSystem render(w.runtime(), *target.renderer);
    w.Step(8);  // caches warm
    std::vector<double> ms;
    int inBattle = 0;
    for (auto _ : state) {
        if (target.window) target.window->PumpEvents(w.runtime());
        const auto t0 = std::chrono::steady_clock::now();
        w.Step();
        const auto t1 = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        if (w.game().State() == GameState::Play && !w.game().IsMatchOver()) ++inBattle;
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms.empty() ? 0 : ms[ms.size() / 2];
    state.counters["battle_frames"] = inBattle;
    state.counters["windowed"] = target.windowed ? 1 : 0;
    state.counters["still_items"] = double(target.renderer->lastStillItems());
    state.counters["still_ui_items"] = double(target.renderer->lastStillUiItems());
    state.counters["peak_rss_mb"] = PeakRssMb();
}

void BM_WindowFrameInBattleSoftware(benchmark::State& state) {
    RunFrames(state, false);
}
BENCHMARK(BM_WindowFrameInBattleSoftware)->Iterations(300)->Unit(benchmark::kMillisecond);

void BM_WindowFrameInBattleAccelerated(benchmark::State& state) {
    RunFrames(state, true);
}
BENCHMARK(BM_WindowFrameInBattleAccelerated)->Iterations(300)->Unit(benchmark::kMillisecond);

// The same match over: the result popup with its dimming cover and the lucky wheel turning.
void BM_WindowFrameResultPopupSoftware(benchmark::State& state) {
    RunFrames(state, false, Moment::ResultPopup);
}
BENCHMARK(BM_WindowFrameResultPopupSoftware)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
