#include <benchmark/benchmark.h>

#include "engine/core/Runtime.h"

namespace {

struct Spinner : engine::Component {
    float angle = 0;
    void Update() override { angle += 0.5f; }
};

// One frame of 1,000 components, each with an Update, on its own object.
void BM_FrameOf1000Components(benchmark::State& state) {
    engine::Runtime rt;
    for (int i = 0; i < 1000; ++i) engine::GameObject::Create("o").AddComponent<Spinner>();
    rt.Frame(1.0f / 64);  // Start
    for (auto _ : state) rt.Frame(1.0f / 64);
}
BENCHMARK(BM_FrameOf1000Components)->Unit(benchmark::kMicrosecond);

}  // namespace
