// Physics step cost in a scene shaped like a level: 300 objects with colliders, 60 of them trigger
// areas, under a board hierarchy, some tiles turned. Goal: a Step under 30 us.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/runtime.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/routine/routine_scheduler.hpp"

namespace {
using namespace engine;

// Listens on the ghosts and the ball, as the game's behaviours do.
struct Listener : Component {
    int enters = 0;
    void OnTriggerEnter2D(Collider2D&) override { ++enters; }
    void OnTriggerExit2D(Collider2D&) override { --enters; }
};

class LevelScene {
  public:
    // movers: kinematic trigger areas sweeping over the board, so contacts begin and end now and then.
    explicit LevelScene(int movers) {
        GameObject* board = GameObject::Create("board");
        board->SetLocalPosition({-2.5f, -2.5f, 0});
        int solids = 0;
        // 25 tiles, each with a frame and 8 track pieces: 225 solid colliders three levels deep.
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c) {
                GameObject* tile = GameObject::Create("tile", board);
                tile->SetLocalPosition({c + 0.5f, r + 0.5f, 0});
                tile->SetLocalEulerAngles({0, 0, float(90 * ((r + c) % 4))});
                tile->AddComponent<BoxCollider2D>(Vector2{0.98f, 0.98f});
                ++solids;
                for (int k = 0; k < 8; ++k) {
                    GameObject* piece = GameObject::Create("piece", tile);
                    piece->SetLocalPosition({-0.35f + 0.1f * k, (k % 2) * 0.2f - 0.1f, -0.1f});
                    piece->AddComponent<BoxCollider2D>(Vector2{0.12f, 0.3f});
                    ++solids;
                }
            }
        // Buttons and panels around the board.
        for (; solids < 240; ++solids) {
            GameObject* button = GameObject::Create("button");
            button->SetLocalPosition({-2.5f + (solids % 5) * 1.2f, 3.5f + (solids / 5 % 3) * 0.8f, -1});
            button->AddComponent<BoxCollider2D>(Vector2{1, 0.6f});
        }
        // Ghost areas on the board and the ball, with listeners.
        for (int i = 0; i < 60; ++i) {
            GameObject* ghost = GameObject::Create("ghost");
            ghost->SetLocalPosition({-2.3f + (i % 10) * 0.5f, -2.3f + (i / 10) * 0.8f, -0.5f});
            ghost->AddComponent<CircleCollider2D>(0.2f).isTrigger = true;
            ghost->AddComponent<Listener>();
            if (i < movers) {
                auto& body = ghost->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
                body.velocity = {i % 2 ? 0.6f : -0.6f, 0};
                bodies.emplace_back(&body);
            }
        }
    }
    // Turns movers back at the board's edges, as the game's own Update would; timed with the step.
    void Bounce() {
        for (auto& ref : bodies) {
            Rigidbody2D* b = ref.Get();
            const float x = b->gameObject().GetPosition().x;
            if ((x > 2.5f && b->velocity.x > 0) || (x < -2.5f && b->velocity.x < 0))
                b->velocity.x = -b->velocity.x;
        }
    }

    RoutineScheduler routines;
    Physics2D physics;
    Runtime runtime;
    std::vector<Ref<Rigidbody2D>> bodies;
};

void BM_PhysicsStep(benchmark::State& state) {
    auto scene = std::make_unique<LevelScene>(int(state.range(0)));
    for (int i = 0; i < 120; ++i) {  // warm up: vectors reach their steady sizes
        scene->physics.Step(1.f / 60);
        scene->Bounce();
    }
    for (auto _ : state) {
        scene->physics.Step(1.f / 60);
        scene->Bounce();
    }
    state.counters["colliders"] = double(scene->physics.ColliderCount());
    state.counters["contacts"] = double(scene->physics.ContactCount());
}
BENCHMARK(BM_PhysicsStep)->Arg(0)->Arg(10)->ArgName("movers")->Unit(benchmark::kMicrosecond);

// The literal budget case: 300 objects of which only the 60 trigger areas have colliders, all of them on
// kinematic bodies sliding along their rows (the others are scenery the physics never sees).
void BM_PhysicsStepSixtyAreasOnly(benchmark::State& state) {
    RoutineScheduler routines;
    Physics2D physics;
    Runtime runtime;
    std::vector<Ref<Rigidbody2D>> bodies;
    for (int i = 0; i < 300; ++i) {
        GameObject* g = GameObject::Create("object");
        g->SetLocalPosition({float(i % 20) * 0.3f - 3, float(i / 20) * 0.6f - 4, 0});
        if (i % 5 != 0) continue;
        g->AddComponent<BoxCollider2D>(Vector2{0.5f, 0.5f}).isTrigger = true;
        g->AddComponent<Listener>();
        auto& body = g->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
        body.velocity = {i % 2 ? 0.5f : -0.5f, 0};
        bodies.emplace_back(&body);
    }
    auto step = [&] {
        physics.Step(1.f / 60);
        for (auto& ref : bodies) {
            Rigidbody2D* b = ref.Get();
            const float x = b->gameObject().GetPosition().x;
            if ((x > 3 && b->velocity.x > 0) || (x < -3 && b->velocity.x < 0)) b->velocity.x = -b->velocity.x;
        }
    };
    for (int i = 0; i < 120; ++i) step();
    for (auto _ : state) step();
    state.counters["contacts"] = double(physics.ContactCount());
}
BENCHMARK(BM_PhysicsStepSixtyAreasOnly)->Unit(benchmark::kMicrosecond);

// A click: the collider under the pointer, nearest the viewer.
void BM_PhysicsOverlapPoint(benchmark::State& state) {
    auto scene = std::make_unique<LevelScene>(0);
    float x = -2.4f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(scene->physics.OverlapPoint({x, 0.3f}));
        x = x > 2.4f ? -2.4f : x + 0.37f;
    }
}
BENCHMARK(BM_PhysicsOverlapPoint)->Unit(benchmark::kMicrosecond);

}  // namespace
