#include <benchmark/benchmark.h>

#include <vector>

#include "engine/tween/TweenManager.h"

// One frame of the tween manager with many float tweens running.
static void BM_TweenUpdate(benchmark::State& state) {
    const auto count = static_cast<size_t>(state.range(0));
    std::vector<float> values(count, 0.0f);
    engine::TweenManager tweens;
    for (size_t i = 0; i < count; ++i) {
        float* v = &values[i];
        tweens.To<float>(
            i + 1, [v] { return *v; }, [v](const float& x) { *v = x; }, 1.0f, 1e6f);
    }
    for (auto _ : state) {
        tweens.Update(1.0f / 64, 1.0f / 64);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenUpdate)->Arg(64)->Arg(1024);

// Object destruction asks the manager to kill the object's tweens; most objects have none.
static void BM_TweenKillUntweenedTarget(benchmark::State& state) {
    engine::TweenManager tweens;
    float v = 0.0f;
    for (int i = 0; i < 256; ++i)
        tweens.To<float>(
            1, [&] { return v; }, [&](const float& x) { v = x; }, 1.0f, 1e6f);
    engine::TargetId target = 2;
    for (auto _ : state) tweens.Kill(target++);
}
BENCHMARK(BM_TweenKillUntweenedTarget);
