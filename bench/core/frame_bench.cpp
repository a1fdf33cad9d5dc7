// One headless frame of the whole engine: 300 objects, 60 of them with trigger areas on moving bodies,
// routines and tweens running. And the whole process from start to its first frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_support.hpp"
#include "engine/app/app.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"

namespace {
using namespace engine;

using bench::MakeTempDir;

// Turns its object by a fixed 30 * 0.016 = 0.48 degrees a frame whatever the real frame time, so
// every frame has the same transform work to do.
struct Spinner : Component {
    float speed = 30;
    void Update() override {
        Vector3 e = gameObject().GetLocalEulerAngles();
        e.z += speed * 0.016f;
        gameObject().SetLocalEulerAngles(e);
    }
};

void BM_HeadlessFrame300Objects60Triggers(benchmark::State& state) {
    const std::string dir = MakeTempDir();
    AppOptions options;
    options.headless = true;
    options.dataDir = dir;
    options.seed = 1;
    App app(options);
    std::string error;
    if (!app.Init(&error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    // The objects form a grid of 20 columns and 15 rows: number 0 sits at (-10, -7) and number 299
    // at (9, 7). One in three spins, which makes 100, and one in five has a trigger area and a
    // body, which makes 60.
    SceneManager::RegisterScene("Bench", [](Scene&) {
        for (int i = 0; i < 300; ++i) {
            GameObject* g = GameObject::Create("Object");
            g->SetLocalPosition({float(i % 20) - 10, float(i / 20) - 7, 0});
            g->AddComponent<SpriteRenderer>();
            if (i % 3 == 0) g->AddComponent<Spinner>();
            if (i % 5 == 0) {
                g->AddComponent<BoxCollider2D>(Vector2{0.9f, 0.9f}).isTrigger = true;
                auto& body = g->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
                // Only multiples of 5 get here, so the sign alternates from one area to the next:
                // 0 goes left, 5 right, 10 left.
                body.velocity = {i % 2 ? 0.5f : -0.5f, 0};
            }
            // Ten objects are tweened; as 30 is a multiple of 3 and of 5, these also spin and
            // carry a trigger area.
            if (i % 30 == 0) TweenLocalMove(*g, {0, 0, 0}, 1000.f);
        }
    });
    SceneManager::LoadScene("Bench");
    // Untimed frames, which keep the building of the scene and other first-frame costs out of the
    // figure.
    for (int i = 0; i < 10; ++i) app.Frame();
    for (auto _ : state) app.Frame();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_HeadlessFrame300Objects60Triggers)->Unit(benchmark::kMicrosecond);

// The game binary from exec to exit with --frames 1: start-up, the first scene and one frame.
void RunProcess(benchmark::State& state, std::vector<std::string> extra) {
    // One folder serves all the iterations, so only the first process starts from an empty one.
    const std::string dir = MakeTempDir();
    std::vector<std::string> args = {"--headless", "--frames", "1", "--data-dir", dir};
    args.insert(args.end(), extra.begin(), extra.end());
    for (auto _ : state)
        if (!bench::RunQuietly(GT_BINARY_PATH, args)) {
            // SkipWithError only marks the benchmark as failed and does not leave the loop, hence
            // the break.
            state.SkipWithError("the game binary failed");
            break;
        }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
void BM_ProcessToFirstFrame(benchmark::State& state) { RunProcess(state, {}); }
void BM_ProcessToFirstDrawnFrame(benchmark::State& state) {
    // A headless run draws only the frame it is asked to capture, so the screenshot adds the
    // drawing and the writing of the picture to the time.
    RunProcess(state, {"--screenshot", (std::filesystem::temp_directory_path() / "ghosttracks-bench.png").string()});
}
// The counts are fixed because each iteration is a whole process; otherwise the library would
// choose how many to run.
BENCHMARK(BM_ProcessToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ProcessToFirstDrawnFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
}  // namespace
