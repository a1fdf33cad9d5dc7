// Start-up against its floor: the wall time from process start to exit of the game running one frame
// (`ghosttracks --headless --frames 1`, or with --window one frame in a window) and of startup_floor,
// which sets up SDL, the text and the store the same way and draws one line in each of the three fonts.
// Runs them in alternating pairs (so that a noisy machine slows both alike) and prints the medians and
// their ratio. Goals: the game at most 150 ms and at most 2x the floor.
// Usage: startup_bench [--window] [--runs N]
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
}  // namespace

int main(int argc, char** argv) {
    bool window = false;
    int runs = 15;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--window")
            window = true;
        else if (a == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
    }
    const std::string dir = bench::MakeTempDir();
    const std::string gameDir = dir + "/game", floorDir = dir + "/floor";
    std::vector<std::string> gameArgs = {"--frames", "1", "--data-dir", gameDir};
    if (!window) gameArgs.insert(gameArgs.begin(), "--headless");
    std::vector<std::string> floorArgs = {floorDir};
    if (window) floorArgs.push_back("--window");

    bool ok = true;
    // One unmeasured run of each: the first ever start makes the save and fills the caches.
    TimedRun(GT_BINARY_PATH, gameArgs, ok);
    TimedRun(GT_FLOOR_PATH, floorArgs, ok);
    std::vector<double> game, floor;
    for (int i = 0; i < runs; ++i) {
        game.push_back(TimedRun(GT_BINARY_PATH, gameArgs, ok));
        floor.push_back(TimedRun(GT_FLOOR_PATH, floorArgs, ok));
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    if (!ok) {
        std::fprintf(stderr, "startup_bench: a run failed\n");
        return 1;
    }
    const double g = Median(game), f = Median(floor);
    std::printf(
        "start-up %s, median of %d: game %.1f ms, floor %.1f ms, ratio %.2f (goals: <= 150 ms, <= 2.00)\n",
        window ? "in a window" : "headless", runs, g, f, f > 0 ? g / f : 0);
    return 0;
}
