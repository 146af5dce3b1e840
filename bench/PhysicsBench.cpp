/*
 * Times physics queries and a moving trigger against 35 boxes and 35 spheres. Each benchmark
 * builds its own Board, whose runtime must outlive the queries, and the setup stays outside the
 * timed loop.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace {

// A 7 × 5 board: a flat box per cell and a sphere standing on each, as the pick ray sees them.
struct Board {
    // Members are built before the constructor body, so the runtime exists when the objects are
    // created.
    engine::Runtime runtime;
    Board() {
        for (int row = 0; row < 7; ++row) {
            for (int col = 0; col < 5; ++col) {
                auto& cell = engine::GameObject::Create("cell");
                cell.SetLayer(9);
                cell.transform().SetLocalPosition({float(col), 0.0f, float(row)});
                cell.AddComponent<engine::BoxCollider>().size = {1.0f, 0.1f, 1.0f};
                auto& unit = engine::GameObject::Create("unit");
                unit.SetLayer(8);
                // With radius 0.4 the sphere spans heights 0.1 to 0.9.
                unit.transform().SetLocalPosition({float(col), 0.5f, float(row)});
                unit.AddComponent<engine::SphereCollider>().radius = 0.4f;
            }
        }
    }
};

void BM_RaycastBoard(benchmark::State& state) {
    Board board;
    // From above and behind the board, through a unit in the middle.
    engine::Ray ray({2.0f, 8.0f, -4.0f}, glm::vec3(2.0f, 0.5f, 3.0f) - glm::vec3(2, 8, -4));
    engine::RaycastHit hit;
    for (auto _ : state) {
        // The line passes about 0.73 from the neighbouring rows' sphere centres, beyond their 0.4
        // radius, so it meets the row 3 unit first.
        bool got = engine::Physics::Raycast(ray, 100.0f, engine::LayerMask::Everything, hit);
        benchmark::DoNotOptimize(got);
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_RaycastBoard);

void BM_SphereCastBoard(benchmark::State& state) {
    Board board;
    engine::Ray ray({2.0f, 8.0f, -4.0f}, glm::vec3(2.0f, 0.5f, 3.0f) - glm::vec3(2, 8, -4));
    engine::RaycastHit hit;
    for (auto _ : state) {
        // The mask 1 << 8 admits only the units' layer and leaves out the cells on layer 9. Radii
        // add up to 0.3 + 0.4 = 0.7, still under 0.73, so row 3 is hit here too.
        bool got = engine::Physics::SphereCast(ray, 0.3f, 100.0f, 1 << 8, hit);
        benchmark::DoNotOptimize(got);
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_SphereCastBoard);

// One trigger-contact pass over the board with a projectile crossing it.
void BM_TriggerPassBoard(benchmark::State& state) {
    Board board;
    auto& shot = engine::GameObject::Create("shot");
    auto& sphere = shot.AddComponent<engine::SphereCollider>();
    sphere.radius = 0.1f;
    sphere.isTrigger = true;
    float z = 0.0f;
    for (auto _ : state) {
        // Sweeps along the rows in steps of 0.05 and starts again at -1 once past 7, so any
        // iteration count stays near the board.
        z = z > 7.0f ? -1.0f : z + 0.05f;
        shot.transform().SetLocalPosition({2.2f, 3.0f, z});
        board.runtime.Frame(1.0f / 64);
    }
}
BENCHMARK(BM_TriggerPassBoard);

}  // namespace
