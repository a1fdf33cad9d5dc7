// How often sprites are rasterised, and how many texture bytes that makes, while levels load and play with
// every frame drawn as a window draws it (headless, on the offscreen renderer).
//   sprite_raster_bench [--levels N] [--frames F]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "bench/bench_support.hpp"
#include "engine/app/app.hpp"
#include "engine/core/scene.hpp"
#include "engine/sprite/sprite.hpp"
#include "game/scene_list.hpp"

int main(int argc, char** argv) {
    int levels = 8, frames = 120;
    // Arguments are read as pairs of name and value. An unknown name is skipped with its value, a
    // last name without a value is ignored, and a value that is not a number becomes 0 and is then
    // raised to 1.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--levels") == 0) levels = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--frames") == 0) frames = std::max(1, std::atoi(argv[i + 1]));
    }
    const std::string dir = bench::MakeTempDir();
    engine::AppOptions options;
    options.headless = true;
    options.dataDir = dir;
    options.seed = 1;
    options.screenshot = dir + "/last.png";  // asks for the offscreen renderer
    {
        // The inner block ends the app's life before its data folder is removed below.
        engine::App app(options);
        std::string error;
        if (!app.Init(&error)) {
            std::fprintf(stderr, "sprite_raster_bench: %s\n", error.c_str());
            return 1;
        }
        game::RegisterScenes();
        using engine::SpriteTextures;
        std::printf("%-8s %16s %18s %14s\n", "level", "rasterisations", "rasterised bytes", "cached bytes");
        // The counters only add up, so every figure is a difference of two readings: 40 before a
        // level and 55 after it mean 15 rasterisations. This first reading is the base of the
        // "all" row.
        const auto start = SpriteTextures::GetCounters();
        for (int level = 1; level <= levels; ++level) {
            // Read before the load, so the sprites a level needs for its first picture count
            // towards its own row.
            const auto before = SpriteTextures::GetCounters();
            engine::SceneManager::LoadScene("LP1_level-" + std::to_string(level));
            for (int f = 0; f < frames; ++f) {
                // Frame advances the game and Draw makes the picture; calling both each time gives
                // a headless run the drawing work of a window. The defaults make 8 * 120 = 960
                // pictures.
                app.Frame();
                app.Draw();
            }
            const auto after = SpriteTextures::GetCounters();
            // Unlike the two columns before it, cached bytes is the amount held at this moment,
            // not a difference.
            std::printf("%-8d %16zu %18zu %14zu\n", level, after.rasterisations - before.rasterisations,
                        after.rasterisedBytes - before.rasterisedBytes, SpriteTextures::CachedBytes());
        }
        const auto end = SpriteTextures::GetCounters();
        std::printf("%-8s %16zu %18zu %14zu\n", "all", end.rasterisations - start.rasterisations,
                    end.rasterisedBytes - start.rasterisedBytes, SpriteTextures::CachedBytes());
    }
    std::error_code ec;
    // The error_code form reports a failed removal through ec instead of throwing, so leftovers do
    // not spoil a finished run.
    std::filesystem::remove_all(dir, ec);
    return 0;
}
