#include <benchmark/benchmark.h>

#include <optional>

#include "bench/Floors.h"
#include "engine/io/SqliteStore.h"

namespace {

// A store on a fresh file under /tmp, removed when the benchmark ends.
struct TempStore {
    TempStore() { store.emplace(dir / "store.db"); }
    ~TempStore() { store.reset(); }
    tl::test::TempDir dir;
    std::optional<engine::SqliteStore> store;
};

// One saved write, on disk against a kill of the process when it returns, beside the raw upsert.
void BM_SqliteStoreSet(benchmark::State& state) {
    const double floor = tl::bench::UpsertFloorMicros();
    TempStore t;
    int32_t i = 0;
    const tl::bench::LoopClock clock;
    for (auto _ : state) t.store->Set("COIN", ++i);
    tl::bench::ReportAgainstFloor(state, floor, clock.MicrosPer(state));
}
BENCHMARK(BM_SqliteStoreSet)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A paying hit's save: balance and lifetime total, as two commits or as one group.
void BM_SqliteStoreCoinPair(benchmark::State& state) {
    const bool grouped = state.range(0) != 0;
    const double floor = tl::bench::UpsertFloorMicros();
    TempStore t;
    int64_t i = 0;
    const tl::bench::LoopClock clock;
    for (auto _ : state) {
        std::optional<engine::KeyValueStore::WriteGroup> group;
        if (grouped) group.emplace(*t.store);
        t.store->Set("COIN", ++i);
        t.store->Set("TOTAL_COIN", i);
    }
    tl::bench::ReportAgainstFloor(state, floor, clock.MicrosPer(state));
}
BENCHMARK(BM_SqliteStoreCoinPair)
    ->ArgName("grouped")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

void BM_SqliteStoreGet(benchmark::State& state) {
    TempStore t;
    t.store->Set("coins", int64_t{123456789});
    for (auto _ : state) benchmark::DoNotOptimize(t.store->Get("coins", int64_t{0}));
}
BENCHMARK(BM_SqliteStoreGet)->Unit(benchmark::kMicrosecond);

}  // namespace
