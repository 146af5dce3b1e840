// The game scene a frame at a time, drawn by the renderer the window uses: in a real 540x960
// window when a display is there (run under xvfb-run), else into an offscreen surface. Two
// battles: a late level's army against a full player side (15 against 4), and the full board
// (15 against 20 at level 8); and the result popup over a finished match. Prints the median
// frame, the frames still in battle, how much came from the still layers, and the peak RSS of
// a process that ran that case alone: each case runs in a fresh process of its own (this
// executable again), as a benchmark in one process would report the largest case's peak for all.
//
//   xvfb-run -a -s '-screen 0 1280x1024x24' build/bench/tl_bench --benchmark_filter=WindowFrame
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bench/GameSceneBattle.h"
#include "bench/Spawn.h"
#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/backends/sdl/SdlWindow.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/GameSceneWorld.h"
#include "tests/support/TempDir.h"

namespace {

using tl::test::GameSceneWorld;

// Set in the process that runs one case for its parent.
constexpr const char* kOwnProcess = "TL_BENCH_OWN_PROCESS";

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

// A late level's army (the shipped level 29, four units) against every player cell full,
// melee and ranged in turn, levels 1 to 3.
tl::bench::BattleSetup LateLevel() {
    tl::bench::BattleSetup s;
    s.level = 29;
    s.players = tl::bench::FillRows(4, 3, 15, [](int i) { return 1 + i % 3; });
    return s;
}

enum class Moment { Battle, ResultPopup };

void RunFrames(benchmark::State& state, bool accelerated, const tl::bench::BattleSetup& setup,
               Moment moment = Moment::Battle) {
    engine::Log::SetEnabled(false);
    std::unique_ptr<tl::bench::LevelFiles> files;
    if (!setup.enemies.empty()) files = std::make_unique<tl::bench::LevelFiles>(setup);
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
    if (!tl::bench::StartBattle(w, setup)) {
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
    std::size_t items = 0;
    for (auto _ : state) {
        if (target.window) target.window->PumpEvents(w.runtime());
        const auto t0 = std::chrono::steady_clock::now();
        w.Step();
        const auto t1 = std::chrono::steady_clock::now();
        const double frame = std::chrono::duration<double, std::milli>(t1 - t0).count();
        state.SetIterationTime(frame / 1e3);
        ms.push_back(frame);
        if (w.game().State() == GameState::Play && !w.game().IsMatchOver()) ++inBattle;
        items = std::max(items, render.lastWorld().items().size());
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms.empty() ? 0 : ms[ms.size() / 2];
    state.counters["battle_frames"] = inBattle;
    state.counters["world_items"] = double(items);
    state.counters["windowed"] = target.windowed ? 1 : 0;
    state.counters["still_items"] = double(target.renderer->lastStillItems());
    state.counters["still_ui_items"] = double(target.renderer->lastStillUiItems());
    state.counters["peak_rss_mb"] = PeakRssMb();
}

// ---- one process per case

struct Outcome {
    std::string error;
    std::map<std::string, double> counters;
};

// Runs the named benchmark in a fresh process of this executable and reads its figures.
Outcome RunAlone(const std::string& name) {
    tl::test::TempDir dir;
    const std::string out = (dir / "out.json").string();
    std::vector<std::string> args = {"/proc/self/exe", "--benchmark_filter=^" + name + "/",
                                     "--benchmark_out=" + out, "--benchmark_out_format=json"};
    Outcome outcome;
    if (tl::bench::RunToEnd(args, {std::string(kOwnProcess) + "=1"}) != 0) {
        outcome.error = "the case's own process failed";
        return outcome;
    }
    std::ifstream in(out);
    const auto report = nlohmann::json::parse(in, nullptr, false);
    if (report.is_discarded() || !report.contains("benchmarks") || report["benchmarks"].empty()) {
        outcome.error = "the case's own process wrote no figures";
        return outcome;
    }
    const auto& run = report["benchmarks"][0];
    if (run.value("error_occurred", false)) {
        outcome.error = run.value("error_message", std::string("failed"));
        return outcome;
    }
    for (const auto& [key, value] : run.items())
        if (value.is_number() && key != "iterations" && key != "repetitions" &&
            key != "repetition_index" && key != "threads" && key != "family_index" &&
            key != "per_family_instance_index")
            outcome.counters[key] = value.get<double>();
    return outcome;
}

// Each case's figures, run once per process of the benchmark.
const Outcome& Alone(const std::string& name) {
    static std::map<std::string, Outcome> done;
    auto it = done.find(name);
    if (it == done.end()) it = done.emplace(name, RunAlone(name)).first;
    return it->second;
}

// In the case's own process, runs it; in the parent, reports what that process measured.
template <class Run>
void Case(benchmark::State& state, const std::string& name, Run run) {
    if (std::getenv(kOwnProcess)) {
        run(state);
        return;
    }
    const Outcome& o = Alone(name);
    if (!o.error.empty()) {
        state.SkipWithError(o.error.c_str());
        return;
    }
    const double median = o.counters.count("median_ms") ? o.counters.at("median_ms") : 0;
    for (auto _ : state) state.SetIterationTime(median / 1e3);
    for (const auto& [key, value] : o.counters)
        if (key != "real_time" && key != "cpu_time") state.counters[key] = value;
}

#define TL_WINDOW_CASE(NAME, FRAMES, ...)                                           \
    void NAME(benchmark::State& state) {                                            \
        Case(state, #NAME, [](benchmark::State& s) { RunFrames(s, __VA_ARGS__); }); \
    }                                                                               \
    BENCHMARK(NAME)->Iterations(FRAMES)->UseManualTime()->Unit(benchmark::kMillisecond)

TL_WINDOW_CASE(BM_WindowFrameInBattleSoftware, 300, false, LateLevel());
TL_WINDOW_CASE(BM_WindowFrameInBattleAccelerated, 300, true, LateLevel());
// Every cell of both sides full, about 800 items a frame, from the walk to the last stand: the
// match is decided about 190 frames after these start.
TL_WINDOW_CASE(BM_WindowFrameFullBoardSoftware, 160, false, tl::bench::FullBoardAtLevel8());
// The late level's match over: the result popup with its dimming cover and the lucky wheel
// turning; x_battle_frame is its median frame over the late level's battle frame.
void BM_WindowFrameResultPopupSoftware(benchmark::State& state) {
    Case(state, "BM_WindowFrameResultPopupSoftware",
         [](benchmark::State& s) { RunFrames(s, false, LateLevel(), Moment::ResultPopup); });
    if (std::getenv(kOwnProcess)) return;
    const Outcome& battle = Alone("BM_WindowFrameInBattleSoftware");
    const Outcome& popup = Alone("BM_WindowFrameResultPopupSoftware");
    if (battle.error.empty() && popup.error.empty() && battle.counters.at("median_ms") > 0)
        state.counters["x_battle_frame"] =
            popup.counters.at("median_ms") / battle.counters.at("median_ms");
}
BENCHMARK(BM_WindowFrameResultPopupSoftware)
    ->Iterations(300)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
