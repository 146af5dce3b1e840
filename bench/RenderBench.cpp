// One frame of the demo scene (board, shapes, bars, line, burst and every widget kind) drawn by
// the software renderer into a 540x960 offscreen surface, and the world list alone.
#include <benchmark/benchmark.h>

#include "content/art/ArtLibrary.h"
#include "content/demo/DemoScene.h"
#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WorldPainter.h"

namespace {

struct DemoFixture {
    engine::Runtime runtime;
    std::unique_ptr<engine::sdl::SdlRenderer> renderer;
    std::unique_ptr<engine::RenderSystem> render;

    DemoFixture() {
        engine::Screen::width = 540;
        engine::Screen::height = 960;
        content::art::ArtLibrary::Build();
        content::demo::RegisterDemoScene(runtime);
        runtime.LoadSceneNow(content::demo::kDemoScene);
        renderer = engine::sdl::SdlRenderer::Offscreen(540, 960);
        render = std::make_unique<engine::RenderSystem>(runtime, *renderer);
        render->SetEnabled(false);
        for (int i = 0; i < 20; ++i) runtime.Frame(1.0f / 64.0f);  // particles in the air
        render->RenderNow();                                       // warm the caches
    }
};

void BM_RenderDemoFrame(benchmark::State& state) {
    DemoFixture f;
    for (auto _ : state) {
        f.render->RenderNow();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RenderDemoFrame)->Unit(benchmark::kMillisecond);

void BM_PaintDemoWorldList(benchmark::State& state) {
    DemoFixture f;
    auto view = engine::RenderSystem::MainCameraView();
    engine::DrawList list;
    for (auto _ : state) {
        list.Clear();
        engine::PaintWorld(*view, f.runtime, list);
        benchmark::DoNotOptimize(list.items().data());
    }
}
BENCHMARK(BM_PaintDemoWorldList)->Unit(benchmark::kMicrosecond);

}  // namespace
