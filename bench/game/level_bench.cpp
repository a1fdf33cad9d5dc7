// The puzzle's costs: building a level scene, one frame of a 5x5 level while a tile slides, and
// --autoplay 12 as a whole process.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_support.hpp"
#include "engine/app/app.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "game/core/game_manager.hpp"
#include "game/puzzle/level_layout.hpp"
#include "game/puzzle/level_pack.hpp"
#include "game/puzzle/tile.hpp"
#include "game/scene_list.hpp"

namespace {
using namespace engine;

using bench::MakeTempDir;

// Owns the data folder and the app of one benchmark. Boot is apart from construction because it
// can fail: it then marks the state as skipped, and the caller must return without touching the
// app.
struct GameBench {
    std::string dir = MakeTempDir();
    std::unique_ptr<App> app;
    bool Boot(benchmark::State& state) {
        AppOptions options;
        options.headless = true;
        options.dataDir = dir;
        options.seed = 1;
        app = std::make_unique<App>(options);
        std::string error;
        if (!app->Init(&error)) {
            state.SkipWithError(error.c_str());
            return false;
        }
        game::RegisterScenes();
        return true;
    }
    // The app goes first, while its data folder still exists. Left to the member's own destruction
    // it would outlive the folder, since members are destroyed after this body has run.
    ~GameBench() {
        app.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

void BM_BuildLevelScene(benchmark::State& state) {
    GameBench b;
    if (!b.Boot(state)) return;
    SceneManager::LoadScene("LP1_level-7");
    // A load takes effect in the next Frame, so this builds one level outside the timing and
    // leaves an old level for the first timed frame to tear down.
    b.app->Frame();
    int level = 0;
    for (auto _ : state) {
        // level counts 0, 1, 2, which gives 7, 11, 7. The first timed load repeats the warm-up's
        // level; after that each one changes level.
        SceneManager::LoadScene("LP1_level-" + std::to_string(7 + (level++ % 2) * 4));  // 5x5 levels 7 and 11
        b.app->Frame();  // tears the old level down, builds the new one, runs its first frame
    }
}
BENCHMARK(BM_BuildLevelScene)->Unit(benchmark::kMillisecond);

// A tile of a 5x5 level slides back and forth between two cells for as long as the benchmark runs.
void BM_FrameOfA5x5LevelDuringASlide(benchmark::State& state) {
    GameBench b;
    if (!b.Boot(state)) return;
    std::string error;
    const game::LevelLayout* layout = game::LevelPack::Find(1, 7, &error);
    // The first move of the stored solution is what the benchmark plays back and forth, so it has
    // to exist and be a slide.
    if (!layout || layout->solution.empty() || layout->solution[0].kind != game::LayoutMove::Kind::Slide) {
        state.SkipWithError("level 7 of pack 1 does not start with a slide");
        return;
    }
    SceneManager::LoadScene("LP1_level-7");
    for (int i = 0; i < 90; ++i) b.app->Frame();  // tiles grown, touch armed
    // Taken only after the frames above, since the scene is not built until a Frame has run.
    game::GameManager& gm = *game::GameManager::instance;
    GameObject* grid = GameObject::Find("Tiles");
    const Vector3 origin = grid->GetPosition();
    const float w = game::GameManager::tileSize.x;
    // The origin is the grid's top left corner and rows run downwards, so y is subtracted. With
    // tiles 1 wide, column 2 of row 1 is centred at 2.5 right of the origin and 1.5 below it.
    auto centre = [&](game::Cell c) {
        return Vector3{origin.x + w * 0.5f + w * float(c.col), origin.y - w * 0.5f - w * float(c.row), 0};
    };
    const game::LayoutMove move = layout->solution[0];
    game::Tile* tile = nullptr;
    // A quarter of a tile leaves room for rounding, yet is far less than the distance to a
    // neighbouring cell's centre.
    for (auto& t : gm.tiles)
        if (t && Vector3::Distance(t->gameObject().GetPosition() * 1.f, centre(move.from)) < w * 0.25f) tile = t.Get();
    if (!tile) {
        state.SkipWithError("no tile on the first move's cell");
        return;
    }
    bool there = false;
    int slides = 0;
    for (auto _ : state) {
        // A new slide starts only when the game has put the state back to NO_MOVE. The target tile
        // and position are set by hand, and the game's own frames do the moving.
        if (gm.boardState == game::GameManager::NO_MOVE) {
            const Vector3 to = centre(there ? move.from : move.to);
            gm.targetTile = tile;
            // The tile keeps its own z, so that the slide changes only x and y.
            gm.targetPosition = {to.x, to.y, tile->gameObject().GetPosition().z};
            gm.boardState = game::GameManager::MOV_RIGHT;  // the code only marks a slide in progress
            there = !there;
            ++slides;
        }
        b.app->Frame();
    }
    // Shows how many slides were started, and so whether the timed frames really had a moving
    // tile.
    state.counters["slides"] = slides;
}
BENCHMARK(BM_FrameOfA5x5LevelDuringASlide)->Unit(benchmark::kMicrosecond);

void BM_Autoplay12Process(benchmark::State& state) {
    for (auto _ : state) {
        // A new folder for each run, so that no run finds the progress saved by the one before.
        // Making and removing it is part of the measured time.
        const std::string dir = MakeTempDir();
        const bool ok = bench::RunQuietly(GT_BINARY_PATH, {"--headless", "--autoplay", "12", "--data-dir", dir});
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        // Looked at only after the folder is gone, so a failed run is cleaned up as well.
        if (!ok) {
            state.SkipWithError("autoplay 12 failed");
            break;
        }
    }
}
BENCHMARK(BM_Autoplay12Process)->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace
