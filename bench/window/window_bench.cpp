// Memory and level-load frames over an autoplay run, headless and in a window.
//
// Each mode runs in a child process of its own (so that one run's peak memory does not hide the other's):
// the whole game, in-process, from a fresh data folder, playing N levels through the real pointer input as
// `ghosttracks --autoplay N` does. The child drives App::Frame() itself and times every frame from the end
// of the one before (in a window that includes drawing and presenting). It prints per level the longest
// frame of its load (from the frame that builds the scene until the level takes touch), the resident
// memory once the level is up and the bytes the texture caches hold; then the peak resident memory of the
// run and the growth between level 10 and the last level.
// Goals: peak at most 60 MB headless and 150 MB in a window; growth from level 10 on no more than the
// caches may fill (see README); no frame of a level load in a window over 50 ms.
// Without a DISPLAY the window part is skipped with a message (run it under Xvfb).
// Usage: window_bench [--levels N] [--headless-only | --window-only]
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_support.hpp"
#include "engine/app/app.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/sprite/sprite.hpp"
#include "engine/text/text_engine.hpp"
#include "engine/ui/text_label.hpp"
#include "game/core/autoplay.hpp"
#include "game/core/game_manager.hpp"
#include "game/scene_list.hpp"

namespace {
using Clock = std::chrono::steady_clock;

// A field of /proc/self/status in kB ("VmRSS", "VmHWM"); 0 when it cannot be read.
double StatusMb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(in, line))
        if (line.compare(0, prefix.size(), prefix) == 0)
            return std::atof(line.c_str() + prefix.size()) / 1024.0;
    return 0;
}

bool IsLevelScene(const std::string& name) {
    return name.compare(0, 2, "LP") == 0 && name.find("_level-") != std::string::npos;
}

double Mb(size_t bytes) {
    return double(bytes) / (1024.0 * 1024.0);
}

struct LevelRow {
    std::string scene;
    double longestMs = 0;
    double rssMb = 0;
    double spriteMb = 0;
    double labelMb = 0;
};

// One mode, in this process: plays `levels` levels and prints the table and the summary.
int RunChild(bool window, int levels) {
    const std::string dir = bench::MakeTempDir();
    engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    std::vector<LevelRow> rows;
    double peak = 0;
    int exitCode = 0;
    {
        engine::AppOptions options;
        options.headless = !window;
        options.dataDir = dir + "/data";
        options.seed = 1;
        engine::App app(options);
        std::string error;
        if (!app.Init(&error)) {
            std::fprintf(stderr, "window_bench: %s\n", error.c_str());
            return 1;
        }
        game::RegisterScenes();
        if (!app.Start(game::FIRST_SCENE, &error)) {
            std::fprintf(stderr, "window_bench: %s\n", error.c_str());
            return 1;
        }
        game::Autoplay::Install(app, levels);
        std::string scene;
        bool loading = false;
        Clock::time_point last = Clock::now();
        for (bool more = true; more;) {
            more = app.Frame();
            const Clock::time_point now = Clock::now();
            const double ms = std::chrono::duration<double, std::milli>(now - last).count();
            last = now;
            const std::string& active = engine::SceneManager::GetActiveScene().name();
            if (active != scene) {
                scene = active;
                loading = IsLevelScene(active);
                if (loading) rows.push_back({active, 0, 0, 0, 0});
            }
            if (!loading) continue;
            LevelRow& row = rows.back();
            row.longestMs = std::max(row.longestMs, ms);
            const game::GameManager* gm = game::GameManager::instance;
            if (gm && gm->boolTouchActive) {
                loading = false;
                row.rssMb = StatusMb("VmRSS");
                row.spriteMb = Mb(engine::SpriteTextures::CachedBytes());
                row.labelMb = Mb(engine::TextLabel::TextureBytes());
            }
        }
        exitCode = app.exitCode();
        peak = StatusMb("VmHWM");
    }
    // The run ends as the level after its last one opens: that load is not a whole one.
    if (!rows.empty() && rows.back().rssMb == 0) rows.pop_back();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);

    const char* mode = window ? "window" : "headless";
    std::printf("\n%s, %d levels:\n%-6s %-16s %18s %10s %16s %15s\n", mode, levels, "level", "scene",
                "longest load frame", "RSS", "sprite textures", "label textures");
    double longest = 0;
    int over = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const LevelRow& r = rows[i];
        std::printf("%-6zu %-16s %15.1f ms %7.1f MB %13.1f MB %12.1f MB\n", i + 1, r.scene.c_str(),
                    r.longestMs, r.rssMb, r.spriteMb, r.labelMb);
        longest = std::max(longest, r.longestMs);
        over += r.longestMs > 50 ? 1 : 0;
    }
    const size_t tenth = std::min<size_t>(10, rows.size());
    const double at10 = tenth ? rows[tenth - 1].rssMb : 0, atEnd = rows.empty() ? 0 : rows.back().rssMb;
    std::printf("%s: peak resident memory %.1f MB (goal: <= %d MB)\n", mode, peak, window ? 150 : 60);
    std::printf("%s: resident memory at level %zu %.1f MB, at level %zu %.1f MB, growth %+.1f MB\n", mode,
                tenth, at10, rows.size(), atEnd, atEnd - at10);
    std::printf("%s: longest level-load frame %.1f ms, loads with a frame over 50 ms: %d of %zu%s\n", mode,
                longest, over, rows.size(),
                window ? " (goal: 0)" : " (headless frames are fixed steps; figures for reference)");
    std::fflush(stdout);
    if (exitCode != 0) {
        std::fprintf(stderr, "window_bench: the %s autoplay run ended with exit code %d after %zu levels\n",
                     mode, exitCode, rows.size());
        return 1;
    }
    return 0;
}

// Runs this program again with args and waits; true when it exited with 0.
bool RunSelf(const char* self, std::vector<std::string> args) {
    args.insert(args.begin(), self);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
}  // namespace

int main(int argc, char** argv) {
    int levels = 60;
    bool headless = true, window = true;
    std::string child;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--levels" && i + 1 < argc)
            levels = std::max(1, std::atoi(argv[++i]));
        else if (a == "--headless-only")
            window = false;
        else if (a == "--window-only")
            headless = false;
        else if (a == "--child" && i + 1 < argc)
            child = argv[++i];
    }
    if (!child.empty()) return RunChild(child == "window", levels);

    bool ok = true;
    const std::string n = std::to_string(levels);
    if (headless) ok = RunSelf(argv[0], {"--child", "headless", "--levels", n}) && ok;
    if (window) {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) {
            std::printf(
                "\nwindow: skipped, no DISPLAY to open a window on (for example: Xvfb :9 -screen 0 "
                "1200x2000x24 & DISPLAY=:9 %s)\n",
                argv[0]);
        } else {
            ok = RunSelf(argv[0], {"--child", "window", "--levels", n}) && ok;
        }
    }
    if (!ok) {
        std::fprintf(stderr, "window_bench: a run failed\n");
        return 1;
    }
    return 0;
}
