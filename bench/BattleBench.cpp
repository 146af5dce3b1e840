// Battle frames headless. The full board is measured on the real game scene (heads-up display,
// team bars, coin texts, audio, every paying hit saved into the SQLite store on a temporary
// file), at the same frames of the same battle in every run. The other figures use the battle's
// own parts alone (board, camera, hit effects and floating texts, no interface): the frame
// against the number of units, a whole battle to its end, and what the battle view paints of a
// full board.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/Floors.h"
#include "bench/GameSceneBattle.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/SqliteStore.h"
#include "engine/physics/Collider.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WorldPainter.h"
#include "game/units/CharacterWeapon.h"
#include "tests/support/BattleWorld.h"

namespace {

using tl::test::BattleWorld;

constexpr int kPlayers = 15;  // rows 4 to 6
constexpr int kEnemies = 20;  // rows 0 to 3
constexpr int kFullBoard = kPlayers + kEnemies;

// Melee and ranged in turn from the first cell of each side: `players` on rows 4 to 6 and
// `enemies` on rows 0 to 3.
void FillBoard(BattleWorld& w, int playerLevel, int enemyLevel, int players = kPlayers,
               int enemies = kEnemies) {
    for (int i = 0; i < players; ++i)
        w.SpawnOnCell(i % 2 ? CharacterRange::Long : CharacterRange::Short, playerLevel,
                      Team::TeamB, 4 + i / 5, i % 5);
    for (int i = 0; i < enemies; ++i)
        w.SpawnOnCell(i % 2 ? CharacterRange::Short : CharacterRange::Long, enemyLevel, Team::TeamA,
                      i / 5, i % 5);
}

void StartBattle(BattleWorld& w) {
    w.Step();
    w.CaptureMaxHp();
    w.gamePlay().StartAttacks();
}

BattleWorld::Options GameSceneOptions() {
    BattleWorld::Options o;
    o.withBoard = true;
    o.withEffects = true;
    return o;
}

std::shared_ptr<engine::SqliteStore> StoreIn(const tl::test::TempDir& dir, int run) {
    return std::make_shared<engine::SqliteStore>(dir / ("prefs" + std::to_string(run)));
}

// On the battle's own parts. Nobody dies (every unit has plenty of hp), so the frame stays a
// full board's: melee units in contact, ranged units shooting, projectiles in flight; with that
// much hp a hit pays nothing. Returns the wall time per frame.
double RunBattleFrames(benchmark::State& state, int units) {
    engine::Log::SetEnabled(false);
    tl::test::TempDir dir;
    auto o = GameSceneOptions();
    o.stats = tl::test::FlatStats(1e9f, 10);
    BattleWorld w(o, StoreIn(dir, 0));
    const int players = units == kFullBoard ? kPlayers : std::max(1, units * kPlayers / kFullBoard);
    FillBoard(w, 1, 1, players, units - players);
    StartBattle(w);
    w.StepSeconds(4.0f);
    const tl::bench::LoopClock clock;
    for (auto _ : state) w.Step();
    const double micros = clock.MicrosPer(state);
    state.counters["projectiles"] =
        static_cast<double>(w.runtime().FindObjectsOfType<CharacterWeapon>().size());
    state.counters["units"] = units;
    state.counters["colliders"] =
        static_cast<double>(engine::physics::detail::AllColliders().size());
    state.counters["objects"] =
        static_cast<double>(w.runtime().FindObjectsOfType<engine::Transform>().size());
    return micros;
}

int Alive(const GamePlayController::CharacterList& list) {
    return int(std::count_if(list.begin(), list.end(), [](const auto& h) {
        return h.get() && h->State() != CharacterState::Dead;
    }));
}

// Frames [kLeadInFrames, kLeadInFrames + kWindowFrames) after the heads-up display slid away:
// the whole board closing in, the first volley in flight, melee blows, hits paying and the first
// units falling. Each run builds the scene anew and plays the same battle up to them.
constexpr int kLeadInFrames = 16;
constexpr int kWindowFrames = 48;
constexpr int kRuns = 8;

void BM_BattleFrameFullBoard(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    const double floor = tl::bench::FrameFloorMicros();
    const tl::bench::BattleSetup setup = tl::bench::FullBoardAtLevel8();
    const tl::bench::LevelFiles files(setup);
    tl::test::TempDir dir;
    std::unique_ptr<tl::test::GameSceneWorld> w;
    std::vector<double> micros;
    int run = 0, frame = kWindowFrames;
    int64_t coinsAtStart = 0, coins = 0;
    double aliveAtStart = 0, aliveAtEnd = 0, projectiles = 0;
    for (auto _ : state) {
        if (frame == kWindowFrames) {
            w.reset();
            w = std::make_unique<tl::test::GameSceneWorld>(nullptr, StoreIn(dir, ++run));
            if (!tl::bench::StartBattle(*w, setup)) {
                state.SkipWithError("the battle did not start");
                break;
            }
            w->Step(kLeadInFrames);
            frame = 0;
            coinsAtStart = w->game().CoinEarned;
            aliveAtStart =
                Alive(w->game().LstCharacterPlayer()) + Alive(w->game().LstCharacterEnemy());
        }
        const auto t0 = std::chrono::steady_clock::now();
        w->Step();
        const auto t1 = std::chrono::steady_clock::now();
        const double us = std::chrono::duration<double, std::micro>(t1 - t0).count();
        state.SetIterationTime(us / 1e6);
        micros.push_back(us);
        if (++frame == kWindowFrames) {
            coins = w->game().CoinEarned - coinsAtStart;
            aliveAtEnd =
                Alive(w->game().LstCharacterPlayer()) + Alive(w->game().LstCharacterEnemy());
            projectiles = double(w->runtime().FindObjectsOfType<CharacterWeapon>().size());
            if (w->game().IsMatchOver()) {
                state.SkipWithError("the battle ended inside the measured frames");
                break;
            }
        }
    }
    if (coins <= 0 && !micros.empty()) state.SkipWithError("no hit paid in the measured frames");
    double sum = 0;
    for (double us : micros) sum += us;
    const double mean = micros.empty() ? 0 : sum / double(micros.size());
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros.empty() ? 0 : micros[micros.size() / 2];
    state.counters["units_at_start"] = aliveAtStart;
    state.counters["units_at_end"] = aliveAtEnd;
    state.counters["projectiles"] = projectiles;
    state.counters["coins_paid"] = double(coins);
    tl::bench::ReportAgainstFloor(state, floor, mean);
}
BENCHMARK(BM_BattleFrameFullBoard)
    ->Iterations(kWindowFrames* kRuns)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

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

// That frame with fewer units; per_unit_us is the wall time of a frame over the units.
void BM_BattleFrameByUnits(benchmark::State& state) {
    const int units = static_cast<int>(state.range(0));
    state.counters["per_unit_us"] = RunBattleFrames(state, units) / units;
}
BENCHMARK(BM_BattleFrameByUnits)
    ->Arg(2)
    ->Arg(10)
    ->Arg(35)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// From the first attack to the last death, with the shipped stats; fails unless a side wins.
void BM_WholeBattleFullBoard(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    tl::test::TempDir dir;
    int run = 0;
    int64_t frames = 0;
    int64_t coins = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto o = GameSceneOptions();
        o.stats = DataAllCharacterScriptTable::ForTheme(GameTheme::Normal);
        auto w = std::make_unique<BattleWorld>(o, StoreIn(dir, ++run));
        FillBoard(*w, 3, 2);
        StartBattle(*w);
        const int64_t start = engine::Time::frameCount;
        state.ResumeTiming();
        while (!w->gamePlay().IsMatchOver() && engine::Time::frameCount - start < 64 * 300)
            w->Step();
        state.PauseTiming();
        if (!w->gamePlay().IsMatchOver()) {
            state.SkipWithError("the battle did not end within 300 s");
            break;
        }
        frames = engine::Time::frameCount - start;
        coins = w->gamePlay().CoinEarned;
        w.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["coins"] = static_cast<double>(coins);
}
BENCHMARK(BM_WholeBattleFullBoard)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
