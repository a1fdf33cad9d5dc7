// How the store behaves when its file cannot be written for a while: another process holding a lock, a
// reader at first launch, a journal that cannot be opened. Changes are kept and written later, never lost.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/app/data_dir_lock.hpp"
#include "engine/store/prefs_store.hpp"
#include "tests/engine/store/prefs_store_fixture.hpp"

namespace engine {
namespace {
using namespace prefs_test;
using std::chrono::milliseconds;

TEST_F(PrefsStoreTest, WritesThatMeetALockAreKeptAndCommittedLater) {
    PrefsStore store;
    store.SetRetryDelays(milliseconds(0), milliseconds(0));
    ASSERT_TRUE(store.Open(dir));
    store.SetInt("level", 3);
    store.CommitFrame();

    RawDb other(DbPath());
    other.Exec("BEGIN IMMEDIATE");  // another process writing, for longer than the busy timeout
    store.SetInt("level", 4);
    store.SetInt("stars.4", 3);
    store.DeleteKey("missing");
    for (int frame = 0; frame < 3; ++frame) store.CommitFrame();
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_EQ(store.GetInt("level"), 4) << "reads see the change at once";
    other.Exec("COMMIT");
    EXPECT_EQ(other.Rows("SELECT key, value FROM prefs ORDER BY key"), std::vector<std::string>{"level|3"});

    store.SetString("name", "Ana");  // a later frame's change joins the kept batch
    store.CommitFrame();
    EXPECT_FALSE(store.HasUnsavedChanges());
    EXPECT_EQ(other.Rows("SELECT key, value FROM prefs ORDER BY key"),
              (std::vector<std::string>{"level|4", "name|Ana", "stars.4|3"}));
    ASSERT_EQ(problems.size(), 1u) << "one message for the whole stretch";
    EXPECT_NE(problems[0].find(DbPath()), std::string::npos) << problems[0];
}

TEST_F(PrefsStoreTest, AReaderAtFirstLaunchDelaysTheSaveButLosesNothing) {
    PrefsStore store;
    store.SetRetryDelays(milliseconds(0), milliseconds(0));
    {
        RawDb reader(DbPath());  // the file is new and empty; the reader holds it for a while
        reader.Exec("BEGIN");
        reader.Rows("SELECT count(*) FROM sqlite_master");
        EXPECT_FALSE(store.Open(dir));
        store.SetInt("level", 2);
        store.CommitFrame();
        EXPECT_TRUE(store.HasUnsavedChanges());
        reader.Exec("COMMIT");
    }
    store.SetInt("coins", 50);
    store.CommitFrame();
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_FALSE(store.HasUnsavedChanges());
    RawDb raw(DbPath());
    EXPECT_EQ(raw.Rows("SELECT key, value FROM prefs ORDER BY key"),
              (std::vector<std::string>{"coins|50", "level|2"}));
    EXPECT_EQ(raw.Rows("PRAGMA journal_mode"), std::vector<std::string>{"wal"});
}

// A save that cannot be written is shown as it is, read-only, rather than as a brand-new game; once the
// file can be written, this session's changes go on top of it.
TEST_F(PrefsStoreTest, AStoreThatCannotBeWrittenIsLoadedReadOnlyAndRetried) {
    {
        PrefsStore first;
        ASSERT_TRUE(first.Open(dir));
        first.SetInt("level", 9);
        first.SetInt("stars.1", 3);
    }
    ASSERT_FALSE(fs::exists(DbPath() + "-wal"));
    fs::create_directory(DbPath() + "-wal");  // the journal cannot be opened: nothing can be written
    PrefsStore store;
    store.SetRetryDelays(milliseconds(0), milliseconds(0));
    EXPECT_FALSE(store.Open(dir));
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_EQ(store.GetInt("level"), 9) << "the saved game is shown";
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("read-only"), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find(DbPath()), std::string::npos) << problems[0];
    EXPECT_TRUE(MovedAside().empty()) << "an intact save is not moved";

    store.SetInt("level", 10);
    store.DeleteKey("stars.1");
    store.CommitFrame();
    store.CommitFrame();
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_EQ(problems.size(), 1u) << "retries are quiet";

    fs::remove(DbPath() + "-wal");
    store.CommitFrame();
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_FALSE(store.HasUnsavedChanges());
    store.Close();
    PrefsStore reopened;
    ASSERT_TRUE(reopened.Open(dir));
    EXPECT_EQ(reopened.GetInt("level"), 10);
    EXPECT_FALSE(reopened.HasKey("stars.1"));
}

TEST(DataDirLockTest, OneHolderPerDirectoryUntilItLetsGo) {
    std::string pattern = (fs::temp_directory_path() / "lock-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    {
        DataDirLock first;
        DataDirLock second;
        EXPECT_EQ(first.Acquire(pattern), DataDirLock::Result::Held);
        EXPECT_EQ(second.Acquire(pattern), DataDirLock::Result::TakenByAnother);
        first.Release();
        EXPECT_EQ(second.Acquire(pattern), DataDirLock::Result::Held);
        EXPECT_EQ(first.Acquire(pattern + "/missing"), DataDirLock::Result::Unavailable);
    }
    fs::remove_all(pattern);
}

}  // namespace
}  // namespace engine
