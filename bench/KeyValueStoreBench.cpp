#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>

#include "engine/io/SqliteStore.h"

namespace {

// A store on a fresh file under /tmp, removed when the benchmark ends.
struct TempStore {
    TempStore() {
        char name[] = "/tmp/tl-kv-bench-XXXXXX";
        if (mkdtemp(name)) dir = name;
        store.emplace(dir / "store.db");
    }
    ~TempStore() {
        store.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::filesystem::path dir;
    std::optional<engine::SqliteStore> store;
};

// One durable write: a transaction with a full sync of the WAL.
void BM_SqliteStoreSet(benchmark::State& state) {
    TempStore t;
    int32_t i = 0;
    for (auto _ : state) t.store->Set("coins", ++i);
}
BENCHMARK(BM_SqliteStoreSet)->Unit(benchmark::kMicrosecond);

void BM_SqliteStoreGet(benchmark::State& state) {
    TempStore t;
    t.store->Set("coins", int64_t{123456789});
    for (auto _ : state) benchmark::DoNotOptimize(t.store->Get("coins", int64_t{0}));
}
BENCHMARK(BM_SqliteStoreGet)->Unit(benchmark::kMicrosecond);

}  // namespace
