// Whole-process costs of headless runs, each against its floor:
//  - a picture request: `--frames 600` with `--screenshot` against the same run without; the run draws
//    only the frame it is asked for, so the goal is a ratio near 1;
//  - peak resident memory over `--autoplay 60` from a fresh data folder (goal: at most 60 MB), printed
//    against the peak of `--frames 1`, what merely starting costs.
// Usage: headless_bench [--runs N]
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_support.hpp"

namespace {
struct Outcome {
    bool ok = false;
    double ms = 0;
    double peakMb = 0;
};

// Runs the game with args, its output thrown away; the wall time and the child's peak resident memory.
Outcome Run(std::vector<std::string> args) {
    args.insert(args.begin(), GT_BINARY_PATH);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    Outcome o;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        if (wait4(pid, &status, 0, &usage) == pid) {
            o.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            o.peakMb = double(usage.ru_maxrss) / 1024.0;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    o.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return o;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}
}  // namespace

int main(int argc, char** argv) {
    int runs = 7;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--runs") runs = std::max(1, std::atoi(argv[i + 1]));
    const std::string dir = bench::MakeTempDir();
    const std::string data = dir + "/data";
    bool ok = Run({"--headless", "--frames", "1", "--data-dir", data}).ok;  // the first start makes the save

    std::vector<double> plain, picture;
    for (int i = 0; i < runs; ++i) {
        const Outcome a = Run({"--headless", "--frames", "600", "--data-dir", data});
        const Outcome b =
            Run({"--headless", "--frames", "600", "--data-dir", data, "--screenshot", dir + "/x.png"});
        ok = ok && a.ok && b.ok;
        plain.push_back(a.ms);
        picture.push_back(b.ms);
    }
    const Outcome started = Run({"--headless", "--frames", "1", "--data-dir", data});
    const Outcome autoplay = Run({"--headless", "--autoplay", "60", "--data-dir", dir + "/fresh"});
    ok = ok && started.ok && autoplay.ok;
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    if (!ok) {
        std::fprintf(stderr, "headless_bench: a run failed\n");
        return 1;
    }
    const double p = Median(plain), q = Median(picture);
    std::printf(
        "600 headless frames, median of %d: %.1f ms; with --screenshot %.1f ms; ratio %.2f (goal: about 1)\n",
        runs, p, q, p > 0 ? q / p : 0);
    std::printf(
        "peak resident memory: --autoplay 60 %.1f MB, --frames 1 %.1f MB, ratio %.2f (goal: <= 60 MB)\n",
        autoplay.peakMb, started.peakMb, started.peakMb > 0 ? autoplay.peakMb / started.peakMb : 0);
    return 0;
}
