#include "engine/platform/process_launcher.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Waits (a bounded while, for a slow machine) until every launched child has been reaped.
bool AllReaped() {
    for (int i = 0; i < 500; ++i) {
        if (ProcessLauncher::Reap() == 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

TEST(ProcessLauncher, PassesArgumentsVerbatimWithoutAShell) {
    char pattern[] = "/tmp/gt-launch-XXXXXX";
    ASSERT_TRUE(mkdtemp(pattern));
    const fs::path dir = pattern;
    // A shell would split this, run the $(...) and act on ';'. touch must get it as one file name.
    const std::string name = "a b; touch pwned $(touch pwned2) `x` |&";
    ASSERT_TRUE(ProcessLauncher::Launch("touch", {(dir / name).string()}));
    EXPECT_TRUE(AllReaped());
    EXPECT_TRUE(fs::exists(dir / name));
    EXPECT_FALSE(fs::exists("pwned"));
    EXPECT_FALSE(fs::exists("pwned2"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    fs::remove_all(dir);
}

TEST(ProcessLauncher, MissingProgramFailsAndLeavesNoChild) {
    EXPECT_FALSE(ProcessLauncher::Launch("gt-no-such-program-anywhere", {"https://example.com"}));
    EXPECT_FALSE(ProcessLauncher::Launch("", {}));
    EXPECT_EQ(ProcessLauncher::Reap(), 0);
}

TEST(ProcessLauncher, EndedChildrenAreReaped) {
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(ProcessLauncher::Launch("true", {}));
    EXPECT_TRUE(AllReaped());
    // Nothing of ours is left to wait for: no zombies.
    EXPECT_LE(waitpid(-1, nullptr, WNOHANG), 0);  // 0: only running children, -1: none
}

}  // namespace
}  // namespace engine
