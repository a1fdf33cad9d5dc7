// Start-up against its floor: the wall time from process start to exit of the game running one frame
// (`ghosttracks --frames 1`, headless and in a window) and of startup_floor, which sets up SDL, the text and
// the store the same way (in a window: the same window and renderer) and draws one line in each of the
// three fonts. Both quit right after their first frame is presented, so each time is the first frame on
// screen plus the teardown that both programs have.
// Every run is a first start on a fresh data folder. The cache folder (XDG_CACHE_HOME) is either cold
// (an empty one for each run of either program, as at a first start) or warm (one shared folder that an
// unmeasured run filled with the music and the graphics driver's shaders). Runs go in alternating pairs of game and floor, so that a noisy machine
// slows both alike; the medians and their ratio are printed. Goals: the game at most 150 ms and at most
// 2x the floor. The window case needs DISPLAY (an X server, Xvfb will do); without one it is skipped.
// Usage: startup_bench [--runs N] [--headless-only | --window-only]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_support.hpp"

namespace {
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double TimedRun(const std::string& program, const std::vector<std::string>& args, bool& ok) {
    const auto start = std::chrono::steady_clock::now();
    ok = bench::RunQuietly(program, args) && ok;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct Figures {
    double game = 0, floor = 0;
};

// Paired runs of the game and the floor, each on a fresh data folder under dir; with a cold cache each
// run also gets an empty cache folder of its own (XDG_CACHE_HOME, which the graphics driver's shader
// cache shares with the game's audio cache), with a warm one they share one that is already filled.
Figures Measure(const std::string& dir, bool window, bool coldCache, int runs, bool& ok) {
    const std::string warmCache = dir + "/cache-warm";
    int fresh = 0;
    const auto freshDir = [&](const char* what) { return dir + "/" + what + "-" + std::to_string(++fresh); };
    const auto gameArgs = [&] {
        std::vector<std::string> a = {"--frames", "1", "--data-dir", freshDir("game")};
        if (!window) a.insert(a.begin(), "--headless");
        return a;
    };
    const auto floorArgs = [&] {
        std::vector<std::string> a = {freshDir("floor")};
        if (window) a.push_back("--window");
        return a;
    };
    const auto useCache = [&] {
        setenv("XDG_CACHE_HOME", (coldCache ? freshDir("cache") : warmCache).c_str(), 1);
    };
    // One unmeasured run of each: it loads the libraries into memory and, for the warm case, fills the
    // cache (a frame-1 run makes no music, so this one runs on until the music is kept).
    useCache();
    std::vector<std::string> prime = gameArgs();
    if (!coldCache) *(std::find(prime.begin(), prime.end(), "--frames") + 1) = "240";
    TimedRun(GT_BINARY_PATH, prime, ok);
    useCache();
    TimedRun(GT_FLOOR_PATH, floorArgs(), ok);
    std::vector<double> game, floor;
    for (int i = 0; i < runs; ++i) {
        useCache();
        game.push_back(TimedRun(GT_BINARY_PATH, gameArgs(), ok));
        useCache();
        floor.push_back(TimedRun(GT_FLOOR_PATH, floorArgs(), ok));
    }
    return {Median(game), Median(floor)};
}
}  // namespace

int main(int argc, char** argv) {
    bool headless = true, window = true;
    int runs = 15;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--headless-only")
            window = false;
        else if (a == "--window-only")
            headless = false;
        else if (a == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
    }
    const char* display = std::getenv("DISPLAY");
    if (window && !(display && *display)) {
        std::printf("start-up in a window: skipped, no DISPLAY (run it under an X server, Xvfb will do)\n");
        window = false;
    }
    const std::string dir = bench::MakeTempDir();
    bool ok = true;
    for (const bool inWindow : {false, true}) {
        if (inWindow ? !window : !headless) continue;
        for (const bool cold : {true, false}) {
            const Figures f = Measure(dir + (inWindow ? "/window" : "/headless") + (cold ? "-cold" : "-warm"),
                                      inWindow, cold, runs, ok);
            std::printf("start-up %s, audio cache %s, median of %d: game %.1f ms, floor %.1f ms, ratio %.2f "
                        "(goals: <= 150 ms, <= 2.00)\n",
                        inWindow ? "in a window" : "headless", cold ? "cold" : "warm", runs, f.game, f.floor,
                        f.floor > 0 ? f.game / f.floor : 0);
            std::fflush(stdout);
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    if (!ok) {
        std::fprintf(stderr, "startup_bench: a run failed\n");
        return 1;
    }
    return 0;
}
