// A window left alone: how many frames put a new picture on screen, how many frames run, and how much CPU
// the game takes over ten seconds in which nobody touches it, on the home scene (its countdown ticks once
// a second) and on a level whose board has settled. Goals: no picture at all on a still level, at most one
// a second on the home scene, and under 1% of one core for both. As a floor, the same ten seconds of a
// game that draws and presents every frame (what a window did before it learnt to idle) is printed beside.
// Each case runs in a child process of its own, from a fresh data folder. Needs a display (DISPLAY).
// Usage: idle_bench [--seconds S] [--size WxH]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_support.hpp"
#include "engine/app/app.hpp"
#include "engine/app/command_line.hpp"
#include "engine/core/log.hpp"
#include "game/scene_list.hpp"

namespace {
struct Figures {
    double seconds = 0;
    double frames = 0;
    double presents = 0;
    double cpuSeconds = 0;
};

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Runs the scene in a window: settle seconds first, then the measured ones. spin: draw and present every
// frame, never waiting (the floor).
bool Measure(const std::string& scene, double settle, double seconds, const std::string& size, bool spin,
             Figures& out) {
    std::vector<std::string> args = {"idle_bench", "--scene", scene, "--data-dir", bench::MakeTempDir(), "--size",
                                     size};
    engine::ParseResult parsed = engine::ParseCommandLine(args);
    if (!parsed.error.empty()) return false;
    engine::App app(parsed.options);
    std::string error;
    if (!app.Init(&error)) {
        std::fprintf(stderr, "idle_bench: %s\n", error.c_str());
        return false;
    }
    game::RegisterScenes();
    if (!app.Start(scene, &error)) return false;
    app.SetIdling(!spin);
    using Clock = std::chrono::steady_clock;
    const auto runFor = [&](double s) {
        const auto end = Clock::now() + std::chrono::duration<double>(s);
        while (Clock::now() < end && app.Frame()) app.WaitForWork();
    };
    runFor(settle);
    const double cpu0 = CpuSeconds();
    const int64_t frames0 = app.frameCount();
    const uint64_t presents0 = app.presentedFrames();
    const auto t0 = Clock::now();
    runFor(seconds);
    out.seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    out.cpuSeconds = CpuSeconds() - cpu0;
    out.frames = double(app.frameCount() - frames0);
    out.presents = double(app.presentedFrames() - presents0);
    return true;
}

// One case in a child process (a fresh app and SDL each time); the figures come back through a pipe.
bool MeasureInChild(const std::string& scene, double settle, double seconds, const std::string& size, bool spin,
                    Figures& out) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        Figures f;
        const bool ok = Measure(scene, settle, seconds, size, spin, f);
        if (ok && write(fds[1], &f, sizeof f) != ssize_t(sizeof f)) _exit(1);
        _exit(ok ? 0 : 1);
    }
    close(fds[1]);
    const bool read = pid > 0 && ::read(fds[0], &out, sizeof out) == ssize_t(sizeof out);
    close(fds[0]);
    int status = 0;
    if (pid > 0) waitpid(pid, &status, 0);
    return read && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
}  // namespace

int main(int argc, char** argv) {
    double seconds = 10;
    std::string size = "1080x1920";
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--seconds") seconds = std::max(1.0, std::atof(argv[++i]));
        else if (a == "--size") size = argv[++i];
    }
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::printf("idle_bench: no display (set DISPLAY, for example under Xvfb); nothing measured\n");
        return 0;
    }
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    // The home scene's ghosts drift for a while after the last touch; the level's tiles grow in.
    const struct {
        const char* label;
        const char* scene;
        double settle;
        double maxPresentsPerSecond;
    } cases[] = {{"home scene", "HomeScene", 16, 1.0}, {"still level", "LP1_level-5", 6, 0.0}};
    std::printf("%-12s %8s %12s %10s %10s   %s\n", "", "seconds", "presents/s", "frames/s", "CPU %", "goal");
    bool allOk = true;
    for (const auto& c : cases) {
        Figures idle, spin;
        if (!MeasureInChild(c.scene, c.settle, seconds, size, false, idle) ||
            !MeasureInChild(c.scene, c.settle, seconds, size, true, spin)) {
            std::printf("%-12s could not be measured\n", c.label);
            allOk = false;
            continue;
        }
        const auto row = [&](const char* what, const Figures& f, const char* goal) {
            std::printf("%-12s %8.1f %12.2f %10.1f %10.2f   %s\n", what, f.seconds, f.presents / f.seconds,
                        f.frames / f.seconds, 100 * f.cpuSeconds / f.seconds, goal);
        };
        std::printf("%s\n", c.label);
        char goal[64];
        std::snprintf(goal, sizeof goal, "at most %.0f present/s, under 1%% CPU", c.maxPresentsPerSecond);
        row("  idle", idle, goal);
        row("  floor", spin, "every frame drawn (no idling)");
        std::printf("  CPU ratio idle/floor %.4f\n", spin.cpuSeconds > 0 ? idle.cpuSeconds / spin.cpuSeconds : 0);
        // What one picture of this scene costs on this machine's renderer: a scene that must change n times
        // a second cannot idle below n times this, however little else it does.
        if (spin.presents > 0)
            std::printf("  one picture of this scene costs %.1f ms of CPU here (floor CPU / floor pictures)\n",
                        1000 * spin.cpuSeconds / spin.presents);
    }
    return allOk ? 0 : 1;
}
