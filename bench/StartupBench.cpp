// Whole-process figures of the game executable: time from process start to the first frame of
// the game scene, and the peak resident memory of a headless match, each beside the process
// floor (`--help`: loading the executable and its libraries, nothing of the game).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "BuildPaths.h"

extern char** environ;

namespace {

// Frames of the default start (First, then Loading) up to the game scene's first frame, as the
// scenes' timers stand: First waits half a second, Loading fills its bar and waits another.
constexpr int kDefaultStartFrames = 72;
constexpr int kRuns = 11;

struct Run {
    double ms = 0;
    double peakMb = 0;
    bool ok = false;
};

Run Spawn(std::vector<std::string> args, const std::string& stderrFile = "/dev/null") {
    args.insert(args.begin(), TL_GAME_EXE);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    Run run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, TL_GAME_EXE, &files, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        if (wait4(pid, &status, 0, &usage) == pid) {
            run.ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            run.peakMb = double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
            run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
    }
    posix_spawn_file_actions_destroy(&files);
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
