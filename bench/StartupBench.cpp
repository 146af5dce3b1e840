// Whole-process figures of the game executable: time from process start to the first frame of
// the game scene, and the peak resident memory of a headless match, each beside the process
// floor (`--help`: loading the executable and its libraries, nothing of the game). Every run is
// a fresh process whose peak memory is its own (bench/tools/MeasuredRun.cpp).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "bench/Spawn.h"

namespace {

// Frames of the default start (First, then Loading) up to the game scene's first frame, as the
// scenes' timers stand: First waits half a second, Loading fills its bar and waits another.
constexpr int kDefaultStartFrames = 72;
constexpr int kRuns = 11;

// Where the measuring process writes its figures, one file per run of this benchmark.
std::string ResultFile() {
    return (std::filesystem::temp_directory_path() /
            ("tl-bench-run-" + std::to_string(getpid()) + ".txt"))
        .string();
}

struct Run {
    double ms = 0;
    double peakMb = 0;
    bool ok = false;
};

// The game run as the child of the small measuring process, so that its peak memory is its
// own: a child of this benchmark would start from the benchmark's peak.
Run Spawn(std::vector<std::string> args, const std::string& stderrFile = "/dev/null") {
    const std::string resultFile = ResultFile();
    args.insert(args.begin(), {TL_MEASURED_RUN_EXE, resultFile, TL_GAME_EXE});
    Run run;
    const auto start = std::chrono::steady_clock::now();
    const int exitCode = tl::bench::RunToEnd(args, {}, stderrFile);
    run.ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    long kilobytes = 0;
    int code = -1;
    std::ifstream result(resultFile);
    if (result >> kilobytes >> code) {
        run.peakMb = double(kilobytes) / 1024.0;
        run.ok = code == 0 && exitCode == 0;
    }
    std::remove(resultFile.c_str());
    return run;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct DataDir {
    std::filesystem::path path;
    DataDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "tl-bench-XXXXXX").string();
        if (mkdtemp(tmpl.data())) path = tmpl;
    }
    ~DataDir() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
};

// Runs the floor and the command in turns, so both see the same machine, and reports medians.
void StartBench(benchmark::State& state, std::vector<std::string> args) {
    DataDir dir;
    args.insert(args.end(), {"--headless", "--data-dir", dir.path.string()});
    Spawn(args);  // the first run makes the save; a player's later starts find it
    std::vector<double> floor, game, rss;
    for (auto _ : state) {
        for (int i = 0; i < kRuns; ++i) {
            Run f = Spawn({"--help"});
            Run g = Spawn(args);
            if (!f.ok || !g.ok) {
                state.SkipWithError("the game did not run to its end");
                return;
            }
            floor.push_back(f.ms);
            game.push_back(g.ms);
            rss.push_back(g.peakMb);
        }
    }
    const double f = Median(floor), g = Median(game);
    state.counters["floor_ms"] = f;
    state.counters["start_ms"] = g;
    state.counters["over_floor_ms"] = g - f;
    state.counters["peak_rss_MB"] = Median(rss);
}

void BM_StartToGameSceneFirstFrame(benchmark::State& state) {
    StartBench(state, {"--frames", "1", "--scene", "GamePlay"});
}
BENCHMARK(BM_StartToGameSceneFirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_DefaultStartThroughFirstAndLoadingToGameScene(benchmark::State& state) {
    // The frame count must still end on the game scene: its first wake logs the board's load.
    {
        DataDir dir;
        const std::string log = (dir.path / "log.txt").string();
        Spawn({"--headless", "--data-dir", dir.path.string(), "--frames",
               std::to_string(kDefaultStartFrames), "--debug-log"},
              log);
        std::ifstream in(log);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        if (text.find("LoadDataOnBoard") == std::string::npos) {
            state.SkipWithError("the default start no longer reaches the game scene in time");
            return;
        }
    }
    StartBench(state, {"--frames", std::to_string(kDefaultStartFrames)});
}
BENCHMARK(BM_DefaultStartThroughFirstAndLoadingToGameScene)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// A minute of game time from the first scene with the bot playing: matches, results and spins.
void BM_HeadlessMatchPeakRss(benchmark::State& state) {
    DataDir dir;
    std::vector<double> rss, floor;
    for (auto _ : state) {
        for (int i = 0; i < 3; ++i) {
            Run f = Spawn({"--help"});
            Run g = Spawn({"--headless", "--data-dir", dir.path.string(), "--bot", "--seed", "7",
                           "--seconds", "60", "--reset-progress"});
            if (!f.ok || !g.ok) {
                state.SkipWithError("the game did not run to its end");
                return;
            }
            floor.push_back(f.peakMb);
            rss.push_back(g.peakMb);
        }
    }
    state.counters["floor_rss_MB"] = Median(floor);
    state.counters["peak_rss_MB"] = Median(rss);
}
BENCHMARK(BM_HeadlessMatchPeakRss)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
