// The game binary started as a player would, on a cache folder of its own: the tune is made after the
// first frame, kept in the cache folder once whole, and read back from there at the next start.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/temp_dir.hpp"

namespace {

// Runs the game headless for frames frames on a fresh data folder with cacheHome as XDG_CACHE_HOME;
// returns its exit code and fills log with what it logged.
int RunGame(const std::string& cacheHome, int frames, std::string& log) {
    testsupport::TempDir data;
    const std::string cmd = "XDG_CACHE_HOME='" + cacheHome + "' '" + GT_BINARY_PATH +
                            "' --headless --frames " + std::to_string(frames) + " --data-dir '" +
                            data.path() + "' >/dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    std::ifstream in(data.path() + "/ghosttracks.log");
    std::ostringstream text;
    text << in.rdbuf();
    log = text.str();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool Has(const std::string& log, const std::string& line) {
    return log.find(line) != std::string::npos;
}

TEST(MusicStartTest, TheTuneIsMadeAfterTheFirstFrameKeptOnceWholeAndReadBackAtTheNextStart) {
    testsupport::TempDir cache;
    const std::filesystem::path kept = std::filesystem::path(cache.path()) / "ghosttracks/audio/Music1.clip";
    std::string log;

    ASSERT_EQ(RunGame(cache.path(), 1, log), 0) << log;
    EXPECT_FALSE(Has(log, "music:")) << "nothing of the tune is made before the first frame:\n" << log;
    EXPECT_FALSE(std::filesystem::exists(kept));

    // A fresh install plays music: the frames after the first synthesise it, a slice each.
    ASSERT_EQ(RunGame(cache.path(), 120, log), 0) << log;
    const size_t at = log.find("music: synthesised in ");
    ASSERT_NE(at, std::string::npos) << log;
    EXPECT_GE(std::atoi(log.c_str() + at + 22), 10) << "spread over many frames, not made in one:\n" << log;
    EXPECT_TRUE(Has(log, "steps, kept in the cache folder")) << log;
    ASSERT_TRUE(std::filesystem::exists(kept));
    EXPECT_GT(std::filesystem::file_size(kept), 1000000u) << "about a minute of samples";

    ASSERT_EQ(RunGame(cache.path(), 3, log), 0) << log;
    EXPECT_TRUE(Has(log, "music: read from the cache folder")) << log;
    EXPECT_FALSE(Has(log, "synthesised")) << log;
}

}  // namespace
