#pragma once
// The two physical floors the battle and store benchmarks are held against, measured in the same
// process as the benchmark so that a noisy machine moves both alike: a full-board battle frame
// with no engine at all, and one raw SQLite WAL upsert per transaction.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <string>

#include "tests/support/TempDir.h"

namespace tl::bench {

// 35 plain units: each finds the nearest living enemy over all pairs, steps toward it and runs
// its attack timer. No allocation, no engine.
inline double FrameFloorMicros() {
    struct Unit {
        float x, z, hp, timer;
        int team;
        bool dead;
    };
    std::mt19937 rng(1);
    std::uniform_real_distribution<float> d(0.0f, 6.0f);
    Unit u[35];
    for (int i = 0; i < 35; ++i) u[i] = {d(rng), d(rng), 100.0f, 0.0f, i < 20 ? 1 : 2, false};
    constexpr int kFrames = 40000;
    constexpr float kDt = 1.0f / 64;
    float sink = 0.0f;
    const auto t0 = std::chrono::steady_clock::now();
    for (int f = 0; f < kFrames; ++f) {
        for (int i = 0; i < 35; ++i) {
            int best = -1;
            float bestDistance = 999.0f;
            for (int j = 0; j < 35; ++j) {
                if (u[j].team == u[i].team || u[j].dead) continue;
                const float dx = u[j].x - u[i].x, dz = u[j].z - u[i].z;
                const float dist = std::sqrt(dx * dx + dz * dz);
                if (dist < bestDistance) {
                    bestDistance = dist;
                    best = j;
                }
            }
            if (best >= 0 && bestDistance > 1.0f) {
                const float k = 1.8f * kDt / bestDistance;
                u[i].x += (u[best].x - u[i].x) * k;
                u[i].z += (u[best].z - u[i].z) * k;
            }
            u[i].timer += kDt;
            if (u[i].timer >= 1.0f) u[i].timer = 0.0f;
        }
        sink += u[f % 35].x;
        benchmark::DoNotOptimize(sink);
    }
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(t1 - t0).count() / kFrames;
}

// One upsert of one key per transaction on a fresh WAL file with synchronous=NORMAL, through a
// prepared statement: what any durable save of one value costs at least.
inline double UpsertFloorMicros() {
    tl::test::TempDir dir;
    const std::string file = (dir / "floor.db").string();
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return NAN;
    }
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                 "CREATE TABLE kv(key TEXT PRIMARY KEY, type INT, value);",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO kv VALUES('COIN', 1, ?) ON CONFLICT(key) DO UPDATE SET "
                       "value = excluded.value",
                       -1, &s, nullptr);
    constexpr int kWrites = 3000;
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kWrites; ++i) {
        sqlite3_bind_int64(s, 1, i);
        sqlite3_step(s);
        sqlite3_reset(s);
    }
    const auto t1 = std::chrono::steady_clock::now();
    sqlite3_finalize(s);
    sqlite3_close(db);
    return std::chrono::duration<double, std::micro>(t1 - t0).count() / kWrites;
}

// Wall time per iteration of a benchmark's loop, for its ratio to a floor.
class LoopClock {
public:
    LoopClock() : start_(std::chrono::steady_clock::now()) {}
    double MicrosPer(benchmark::State& state) const {
        const auto elapsed = std::chrono::steady_clock::now() - start_;
        const auto n = std::max<benchmark::IterationCount>(state.iterations(), 1);
        return std::chrono::duration<double, std::micro>(elapsed).count() / double(n);
    }

private:
    std::chrono::steady_clock::time_point start_;
};

// Puts the floor and the ratio of the wall time per iteration to it beside the figures.
inline void ReportAgainstFloor(benchmark::State& state, double floorMicros, double micros) {
    state.counters["floor_us"] = floorMicros;
    state.counters["x_floor"] = micros / floorMicros;
}

}  // namespace tl::bench
