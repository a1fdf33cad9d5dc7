/*
 * Runs the built game as a child process with --autoplay, then checks its exit code, its printed
 * summary and the preferences it left behind. Each test works in its own temporary folder, which
 * is how one run hands its progress to the next. Tests that start further on prepare that folder
 * first, either by playing a level in this process through the harness or by writing keys into the
 * store. RunGame returns after the child has ended, so the store is read when the game is done
 * with it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

#include "engine/store/prefs_store.hpp"
#include "tests/game/progress/progress_play.hpp"
#include "tests/support/game_harness.hpp"
#include "tests/support/temp_dir.hpp"

namespace {
// exitCode stays -1 when the process could not be started or was ended by a signal, so a check for
// 0 fails in both cases.
struct GameRun {
    int exitCode = -1;
    std::string out;
};

// The command goes through the shell, so args are split at spaces and stderr can be dropped there.
// Only standard output reaches out, which the tests search and print on failure.
GameRun RunGame(const std::string& args) {
    GameRun r;
    const std::string cmd = std::string(GT_BINARY_PATH) + " " + args + " 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[512];
    while (fgets(buf, sizeof buf, p)) r.out += buf;
    // Reading to the end of the output comes first, so the child cannot block on a full pipe.
    // pclose then waits for it to exit and returns its wait status, which has to be unpacked to
    // get the exit code.
    const int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}
}  // namespace

TEST(AutoplayTest, PlaysThreeLevelsThroughTheInputAndLeavesTheirRecords) {
    testsupport::TempDir dir;
    const GameRun run = RunGame("--headless --data-dir " + dir.path() + " --autoplay 3");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // The first level shows the tutorial pop-up instead of the dialog, so only two levels pay coins.
    EXPECT_NE(run.out.find("autoplay: 3 levels, 9 stars, 900 coins"), std::string::npos) << run.out;

    engine::PrefsStore store;
    ASSERT_TRUE(store.Open(dir.path()));
    for (int level = 1; level <= 3; ++level) {
        const std::string l = std::to_string(level);
        EXPECT_EQ(store.GetInt("LP1_level-" + l + "stars"), 3) << level;
        EXPECT_EQ(store.GetInt("LevelNum_" + l + "_Pack_1_GhostCollected"), 3) << level;
        // The default of 1 makes a missing key count as locked, so the 0 must have been stored by
        // the run.
        EXPECT_EQ(store.GetInt("LevelNum_" + std::to_string(level + 1) + "_Pack_1_Locked_", 1), 0) << level;
        EXPECT_EQ(store.GetInt("LP1_level-" + std::to_string(level + 1)), 1) << level;
    }
    EXPECT_EQ(store.GetInt("LP_level_pack_1stars"), 9);
    EXPECT_EQ(store.GetInt("TotalKills"), 9);
    // 500 coins from the first launch plus the 900 in the summary.
    EXPECT_EQ(store.GetInt("PlayerCoins"), 1400);
    EXPECT_EQ(store.GetInt("MaxLevel"), 4) << "next was pressed after the third level too";
    EXPECT_FLOAT_EQ(store.GetFloat("GhostUnlockBar"), 0.3f);
    EXPECT_EQ(store.GetInt("GameClosed"), 1);
    // The default of -1 tells a stored 0 from a key that was not written.
    EXPECT_EQ(store.GetInt("StartStory", -1), 0) << "the story intro was skipped as a player would";
}

TEST(AutoplayTest, ContinuesFromTheFurthestLevelOfAnEarlierRun) {
    testsupport::TempDir dir;
    ASSERT_EQ(RunGame("--headless --data-dir " + dir.path() + " --autoplay 2").exitCode, 0);
    const GameRun second = RunGame("--headless --data-dir " + dir.path() + " --autoplay 1");
    ASSERT_EQ(second.exitCode, 0) << second.out;
    engine::PrefsStore store;
    ASSERT_TRUE(store.Open(dir.path()));
    // The second run plays level 3, where the first left off: no level is played twice.
    EXPECT_EQ(store.GetInt("LP1_level-3stars"), 3);
    // Six kills from the first run and three from the second: the total carries over from one
    // process to the next.
    EXPECT_EQ(store.GetInt("TotalKills"), 9);
    EXPECT_EQ(store.GetInt("MaxLevel"), 4);
    EXPECT_EQ(store.GetInt("LevelSnap"), 4);
}

namespace {
// A save made by play: the level before `level` opened from the level screen, won through the pointer
// and next pressed, so that the game itself stored everything up to reaching `level`.
std::string SaveReaching(const std::string& dir, int pack, int level) {
    // Returns an empty string on success and otherwise the reason, so callers compare with "" and
    // see the reason on failure. The level played is level - 1 of the same pack, so level must be
    // at least 2. The harness is gone when the function returns, before the caller starts the game
    // on the same folder.
    testsupport::GameHarnessOptions o;
    o.app.dataDir = dir;
    testsupport::GameHarness h(o);
    if (std::string e = progresstest::PlayThrough(h, pack, level - 1); !e.empty()) return e;
    const std::string want = "LP" + std::to_string(pack) + "_level-" + std::to_string(level);
    return h.ActiveScene() == want ? "" : "reached " + h.ActiveScene() + ", not " + want;
}
}  // namespace

TEST(AutoplayTest, FiveLevelsFromPackEighteenRaiseTheFurthestLevelByFive) {
    testsupport::TempDir dir;
    ASSERT_EQ(SaveReaching(dir.path(), 18, 42), "");
    const GameRun run = RunGame("--headless --data-dir " + dir.path() + " --autoplay 5");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("autoplay: 5 levels, 15 stars"), std::string::npos) << run.out;
    engine::PrefsStore store;
    ASSERT_TRUE(store.Open(dir.path()));
    // Level 42 of pack 18 is number 17 * 60 + 42 = 1062, and each of the five levels adds one.
    EXPECT_EQ(store.GetInt("MaxLevel"), 1062 + 5);
    for (int level = 42; level <= 46; ++level) EXPECT_EQ(store.GetInt("LP18_level-" + std::to_string(level) + "stars"), 3) << level;
    EXPECT_EQ(store.GetInt("LP18_level-47"), 1) << "the next level is open";
}

TEST(AutoplayTest, PlayingPastTheLastLevelEndsOnTheHomeSceneAfterTheEnding) {
    testsupport::TempDir dir;
    // Only levels 58, 59 and 60 of the last pack remain, so the run below asks for five, plays
    // three and still has to exit with 0.
    ASSERT_EQ(SaveReaching(dir.path(), 21, 58), "");
    const GameRun run = RunGame("--headless --data-dir " + dir.path() + " --autoplay 5");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("autoplay: 3 levels, 9 stars"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("(every level done)"), std::string::npos) << run.out;
    engine::PrefsStore store;
    ASSERT_TRUE(store.Open(dir.path()));
    // 20 * 60 + 60 = 1260 is the last level number, and finishing it does not raise the value
    // further.
    EXPECT_EQ(store.GetInt("MaxLevel"), 1260);
    EXPECT_EQ(store.GetInt("LP_level_pack_21completed"), 1);
    EXPECT_FALSE(store.HasKey("LP21_level-61")) << "no level beyond the last was opened";
    EXPECT_FALSE(store.HasKey("LP22_level-1"));
}

TEST(AutoplayTest, PlaysOnThroughTheRewardGameOfLevelFifteen) {
    // Seeds 1 and 2 give pick a card and the spin wheel at level 15.
    for (const char* seed : {"1", "2"}) {
        testsupport::TempDir dir;
        // A short run lets the game store its first-launch defaults. Written into an empty folder,
        // the values below could be replaced by those defaults.
        ASSERT_EQ(RunGame("--headless --data-dir " + dir.path() + " --frames 3").exitCode, 0);
        {
            // The inner scope closes this store before the game opens the same folder.
            engine::PrefsStore store;
            ASSERT_TRUE(store.Open(dir.path()));
            store.SetInt("MaxLevel", 15);
            store.SetInt("LevelSnap", 15);
            store.SetInt("RewardReceived", 15);
            // Level 16 is opened too, because the run plays two levels from 15 on. A furthest
            // level that is locked would not be opened.
            for (int level = 1; level <= 16; ++level)
                store.SetInt("LevelNum_" + std::to_string(level) + "_Pack_1_Locked_", 0);
            store.Save();
        }
        const GameRun run = RunGame("--headless --data-dir " + dir.path() + " --autoplay 2 --seed " + seed);
        ASSERT_EQ(run.exitCode, 0) << seed << ": " << run.out;
        EXPECT_NE(run.out.find("autoplay: 2 levels, 6 stars"), std::string::npos) << run.out;
        engine::PrefsStore store;
        ASSERT_TRUE(store.Open(dir.path()));
        // The folder was prepared with 15, so 30 can only come from the run itself.
        EXPECT_EQ(store.GetInt("RewardReceived"), 30) << seed;
        EXPECT_GE(store.GetInt("MaxLevel"), 16) << seed;
    }
}
