// The real game killed with SIGKILL at random moments of --autoplay: after every kill the save passes
// SQLite's integrity check, the game starts again on it, and no progress that a reader saw committed
// before the kill is missing afterwards.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/temp_dir.hpp"

extern char** environ;

namespace {
using Clock = std::chrono::steady_clock;

pid_t Spawn(std::vector<std::string> args) {
    args.insert(args.begin(), GT_BINARY_PATH);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// What has been committed, as another process reads it: the sum of every stored level's stars and the
// kills. Both only grow while the game plays on. -1 when the file cannot be read yet.
struct Progress {
    int64_t stars = -1;
    int64_t kills = -1;
};

int64_t One(sqlite3* db, const char* sql) {
    sqlite3_stmt* s = nullptr;
    int64_t v = -1;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
        v = sqlite3_column_int64(s, 0);
    sqlite3_finalize(s);
    return v;
}

Progress ReadProgress(const std::string& path) {
    Progress p;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 200);
        p.stars = One(db, "SELECT coalesce(sum(value), 0) FROM prefs WHERE key GLOB 'LP*_level-*stars'");
        p.kills = One(db, "SELECT coalesce(max(value), 0) FROM prefs WHERE key = 'TotalKills'");
    }
    sqlite3_close(db);
    return p;
}

std::string IntegrityCheck(const std::string& path) {
    sqlite3* db = nullptr;
    std::string verdict = "cannot open";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return verdict;
}

int ExitCodeOf(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Three kills on one data folder; ten such batches make the thirty. The first kill of a batch comes
// after a level is recorded, the others at any moment from start-up to play.
class CrashSafetyTest : public ::testing::TestWithParam<int> {};

TEST_P(CrashSafetyTest, KilledAutoplayLosesNothingCommitted) {
    constexpr int KILLS = 3;
    testsupport::TempDir dir;
    const std::string db = dir.path() + "/prefs.sqlite3";
    std::mt19937 random(uint32_t(GetParam()) * 7919u + 17u);
    std::uniform_int_distribution<int> killAfterMs(300, 6000);
    std::uniform_int_distribution<int> extraMs(0, 1500);
    int failures = 0;
    for (int run = 0; run < KILLS; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const pid_t pid = Spawn(
            {"--headless", "--data-dir", dir.path(), "--autoplay", "1260", "--seed", std::to_string(run)});
        ASSERT_GT(pid, 0);
        // A reader polls what is committed until the kill.
        Progress seen;
        auto killAt = Clock::now() + std::chrono::milliseconds(run == 0 ? 60000 : killAfterMs(random));
        bool recorded = false;
        while (Clock::now() < killAt) {
            const Progress p = ReadProgress(db);
            if (p.stars >= 0) seen = p;
            if (run == 0 && !recorded && seen.stars > 0) {
                recorded = true;
                killAt = Clock::now() + std::chrono::milliseconds(extraMs(random));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(15));
        }
        if (run == 0) {
            ASSERT_TRUE(recorded) << "no level was recorded within a minute";
        }
        kill(pid, SIGKILL);
        ASSERT_EQ(ExitCodeOf(pid), -1) << "the game ended before the kill";

        const std::string verdict = IntegrityCheck(db);
        EXPECT_EQ(verdict, "ok");
        const pid_t again = Spawn({"--headless", "--data-dir", dir.path(), "--frames", "2"});
        ASSERT_GT(again, 0);
        EXPECT_EQ(ExitCodeOf(again), 0) << "the game starts on the save";
        const Progress after = ReadProgress(db);
        EXPECT_GE(after.stars, seen.stars);
        EXPECT_GE(after.kills, seen.kills);
        failures += verdict != "ok" || after.stars < seen.stars || after.kills < seen.kills;
    }
    EXPECT_EQ(failures, 0);
}

INSTANTIATE_TEST_SUITE_P(Batches, CrashSafetyTest, ::testing::Range(1, 11));

}  // namespace
