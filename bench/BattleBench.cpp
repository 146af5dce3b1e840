// A full board fighting headless: one frame of it, and a whole battle with its durable coin writes.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/SqliteStore.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WorldPainter.h"
#include "game/units/CharacterWeapon.h"
#include "tests/support/BattleWorld.h"

namespace {

using tl::test::BattleWorld;

constexpr int kPlayers = 15;  // rows 4 to 6
constexpr int kEnemies = 20;  // rows 0 to 3

// Melee and ranged in turn, on every cell of both sides.
void FillBoard(BattleWorld& w, int playerLevel, int enemyLevel) {
    for (int i = 0; i < kPlayers; ++i)
        w.SpawnOnCell(i % 2 ? CharacterRange::Long : CharacterRange::Short, playerLevel,
                      Team::TeamB, 4 + i / 5, i % 5);
    for (int i = 0; i < kEnemies; ++i)
        w.SpawnOnCell(i % 2 ? CharacterRange::Short : CharacterRange::Long, enemyLevel, Team::TeamA,
                      i / 5, i % 5);
}

void StartBattle(BattleWorld& w) {
    w.Step();
    w.CaptureMaxHp();
    w.gamePlay().StartAttacks();
}

// Nobody dies (every unit has plenty of hp), so the frame stays a full board's: melee units in
// contact, ranged units shooting, projectiles in flight, every hit paying its coins.
void BM_BattleFrameFullBoard(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    BattleWorld::Options o;
    o.stats = tl::test::FlatStats(1e9f, 10);
    o.withBoard = true;
    BattleWorld w(o);
    FillBoard(w, 1, 1);
    StartBattle(w);
    w.StepSeconds(4.0f);
    for (auto _ : state) w.Step();
    state.counters["projectiles"] =
        static_cast<double>(w.runtime().FindObjectsOfType<CharacterWeapon>().size());
}
BENCHMARK(BM_BattleFrameFullBoard)->Unit(benchmark::kMicrosecond);

// The world list of a full board of the most dressed units (level 8), as the battle view draws
// it: every part of every figure projected and sorted.
void BM_PaintFullBoardOfTopLevels(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    BattleWorld::Options o;
    o.withBoard = true;
    o.withEffects = true;  // the camera rig
    BattleWorld w(o);
    FillBoard(w, 8, 8);
    w.Step(2);
    auto view = engine::RenderSystem::MainCameraView();
    if (!view) {
        state.SkipWithError("no camera");
        return;
    }
    engine::DrawList list;
    for (auto _ : state) {
        list.Clear();
        engine::PaintWorld(*view, w.runtime(), list);
        benchmark::DoNotOptimize(list.items().data());
    }
    state.counters["items"] = static_cast<double>(list.items().size());
}
BENCHMARK(BM_PaintFullBoardOfTopLevels)->Unit(benchmark::kMicrosecond);

// A store on a fresh file under /tmp, as the device's: every hit's coins are on disk at once.
struct TempDir {
    TempDir() {
        char name[] = "/tmp/tl-battle-bench-XXXXXX";
        if (mkdtemp(name)) path = name;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

// From the first attack to the last death, with the shipped stats and durable saves.
void BM_WholeBattleFullBoard(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    TempDir dir;
    int run = 0;
    int64_t frames = 0;
    int64_t coins = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BattleWorld::Options o;
        o.stats = DataAllCharacterScriptTable::ForTheme(GameTheme::Normal);
        o.withBoard = true;
        auto store =
            std::make_shared<engine::SqliteStore>(dir.path / ("store" + std::to_string(++run)));
        auto w = std::make_unique<BattleWorld>(o, store);
        FillBoard(*w, 3, 2);
        StartBattle(*w);
        const int64_t start = engine::Time::frameCount;
        state.ResumeTiming();
        while (!w->gamePlay().IsMatchOver() && engine::Time::frameCount - start < 64 * 300)
            w->Step();
        state.PauseTiming();
        frames = engine::Time::frameCount - start;
        coins = w->gamePlay().CoinEarned;
        w.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["coins"] = static_cast<double>(coins);
}
BENCHMARK(BM_WholeBattleFullBoard)->Unit(benchmark::kMillisecond);

}  // namespace
