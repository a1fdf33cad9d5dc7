// How the store survives what happens to its file: bad rows, bad files, an unusable directory and a
// writer killed mid-frame.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "engine/store/prefs_store.hpp"
#include "tests/engine/store/prefs_store_fixture.hpp"

namespace engine {
namespace {
using namespace prefs_test;

struct RowCase {
    const char* key;
    const char* type;
    const char* valueSql;
    bool loads;
};

TEST_F(PrefsStoreTest, RowsThatDoNotReadAreSkippedAndLogged) {
    const std::vector<RowCase> cases = {
        {"int.ok", "int", "42", true},
        {"int.text", "int", "'-17'", true},  // as the sqlite3 tool stores a typed-in number
        {"int.word", "int", "'abc'", false},
        {"int.trailing", "int", "'12x'", false},
        {"int.wide", "int", "4294967296", false},
        {"int.real", "int", "1.5", false},
        {"float.ok", "float", "0.25", true},
        {"float.fromInt", "float", "3", true},
        {"float.text", "float", "'2.5'", true},
        {"float.word", "float", "'xyz'", false},
        {"float.huge", "float", "1e300", false},
        {"string.ok", "string", "'text'", true},
        {"string.blob", "string", "x'00ff'", false},
        {"string.null", "string", "NULL", false},
        {"bool.unknown", "bool", "1", false},
    };
    {
        RawDb raw(DbPath());
        raw.Exec("CREATE TABLE prefs (key TEXT PRIMARY KEY, type TEXT, value)");
        for (const RowCase& c : cases)
            raw.Exec(std::string("INSERT INTO prefs VALUES ('") + c.key + "', '" + c.type + "', " +
                     c.valueSql + ")");
    }
    PrefsStore store;
    ASSERT_TRUE(store.Open(dir));
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store.HasKey(c.key), c.loads);
        bool logged = false;
        for (const std::string& line : problems)
            logged |= line.find(std::string("'") + c.key + "'") != std::string::npos;
        EXPECT_EQ(logged, !c.loads);
    }
    EXPECT_EQ(store.GetInt("int.ok"), 42);
    EXPECT_EQ(store.GetInt("int.text"), -17);
    EXPECT_EQ(store.GetFloat("float.fromInt"), 3.0f);
    EXPECT_EQ(store.GetFloat("float.text"), 2.5f);
    EXPECT_TRUE(MovedAside().empty()) << "bad rows do not make a bad file";

    // A skipped key can be written again.
    store.SetInt("bool.unknown", 1);
    store.Close();
    EXPECT_EQ(RawDb(DbPath()).Rows("SELECT type FROM prefs WHERE key = 'bool.unknown'"),
              std::vector<std::string>{"int"});
}

// prefs.sqlite3.corrupt-YYYYMMDD-HHMMSS (std::regex trips a false GCC 12 warning under the sanitizers).
bool IsMovedAsideName(const std::string& name) {
    const std::string prefix = "prefs.sqlite3.corrupt-";
    const std::string shape = "dddddddd-dddddd";
    if (name.size() != prefix.size() + shape.size() || name.compare(0, prefix.size(), prefix) != 0)
        return false;
    for (size_t i = 0; i < shape.size(); ++i) {
        char c = name[prefix.size() + i];
        if (shape[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(c)) : c != shape[i]) return false;
    }
    return true;
}

struct BadFileCase {
    const char* name;
    std::function<void(const std::string& path)> make;
    size_t minCarried = 0;  // rows that must reach the fresh store
    size_t maxCarried = 0;
};

// 2000 string rows of about 200 bytes: some forty pages.
void FillRows(RawDb& raw) {
    raw.Exec(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
        "INSERT INTO prefs SELECT 'key' || i, 'string', printf('%.200c', 'v') FROM n");
}

TEST_F(PrefsStoreTest, BadFileIsKeptAsideAndItsReadableRowsStartAFreshStore) {
    const std::vector<BadFileCase> cases = {
        {"random bytes",
         [](const std::string& path) {
             std::string bytes(8192, '\0');
             for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = char((i * 7919 + 13) % 251);
             WriteFile(path, bytes);
             WriteFile(path + "-wal", "not a journal either");
         }},
        {"text file", [](const std::string& path) { WriteFile(path, "key=value\n"); }},
        {"wrong columns",
         [](const std::string& path) { RawDb(path).Exec("CREATE TABLE prefs (name TEXT, number INTEGER)"); }},
        {"prefs without a primary key",
         [](const std::string& path) {
             RawDb(path).Exec("CREATE TABLE prefs (key TEXT, type TEXT, value)");
         }},
        {"no prefs table",
         [](const std::string& path) {
             RawDb(path).Exec("CREATE TABLE scores (key TEXT PRIMARY KEY, value)");
         }},
        {"prefs is a view",
         [](const std::string& path) {
             RawDb(path).Exec("CREATE VIEW prefs AS SELECT 1 AS key, 2 AS type, 3 AS value");
         }},
        // One leaf page overwritten: the rows on the other pages are carried over.
        {"damaged page",
         [](const std::string& path) {
             {
                 RawDb raw(path);
                 raw.Exec("CREATE TABLE prefs (key TEXT PRIMARY KEY, type TEXT, value)");
                 FillRows(raw);
             }
             std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
             file.seekp(3 * 4096 + 100);
             file << std::string(2000, '\x5a');
         },
         1800, 2000},
        {"damaged page of a store made by this game",
         [](const std::string& path) {
             {
                 RawDb raw(path);
                 raw.Exec("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID");
                 FillRows(raw);
             }
             std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
             file.seekp(20 * 4096 + 100);
             file << std::string(2000, '\x5a');
         },
         1800, 2000},
        {"an extra column",
         [](const std::string& path) {
             RawDb raw(path);
             raw.Exec("CREATE TABLE prefs (key TEXT PRIMARY KEY, type TEXT, value, note TEXT)");
             raw.Exec("INSERT INTO prefs VALUES ('level', 'int', 7, 'x'), ('name', 'string', 'Ana', NULL)");
         },
         2, 2},
    };
    for (const BadFileCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        problems.clear();
        c.make(DbPath());
        const std::string original = ReadFile(DbPath());
        size_t carried = 0;
        {
            PrefsStore store;
            ASSERT_TRUE(store.Open(dir));
            carried = store.Count();
            EXPECT_GE(carried, c.minCarried);
            EXPECT_LE(carried, c.maxCarried);
            if (std::string(c.name) == "damaged page") {
                EXPECT_EQ(store.GetString("key2000"), std::string(200, 'v')) << "rows past the damage";
            }
            store.SetInt("fresh", 1);
        }
        std::vector<std::string> moved = MovedAside();
        ASSERT_FALSE(moved.empty());
        EXPECT_TRUE(IsMovedAsideName(moved.front())) << moved.front();
        EXPECT_EQ(ReadFile(dir + "/" + moved.front()), original) << "the bad file is kept as it was";
        if (fs::exists(dir + "/" + moved.front() + "-wal")) {
            EXPECT_EQ(moved.size(), 2u) << "the journal moves with its file";
        }
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find(DbPath() + " "), std::string::npos) << problems[0];
        EXPECT_NE(problems[0].find(dir + "/" + moved.front()), std::string::npos) << problems[0];

        EXPECT_NE(problems[0].find(" " + std::to_string(carried) + " values"), std::string::npos) << problems[0];

        problems.clear();
        PrefsStore reopened;
        ASSERT_TRUE(reopened.Open(dir));
        EXPECT_EQ(reopened.GetInt("fresh"), 1);
        EXPECT_EQ(reopened.Count(), carried + 1) << "the carried rows were committed";
        EXPECT_EQ(MovedAside(), moved) << "the fresh store opens cleanly";
        EXPECT_TRUE(problems.empty()) << "the player is told once";
    }
}

TEST_F(PrefsStoreTest, UnusableDataDirectoryKeepsWorkingInMemory) {
    WriteFile(dir + "/plain-file", "x");
    fs::create_directories(dir + "/dir-in-the-way/prefs.sqlite3");
    const std::vector<std::string> dataDirs = {dir + "/plain-file/sub", dir + "/dir-in-the-way"};
    for (const std::string& dataDir : dataDirs) {
        SCOPED_TRACE(dataDir);
        problems.clear();
        PrefsStore store;
        EXPECT_FALSE(store.Open(dataDir));
        EXPECT_FALSE(store.IsPersistent());
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find(dataDir), std::string::npos) << problems[0];
        store.SetInt("a", 3);
        store.SetString("b", "kept");
        store.CommitFrame();
        store.Save();
        EXPECT_EQ(store.GetInt("a"), 3);
        EXPECT_EQ(store.GetString("b"), "kept");
    }
    EXPECT_TRUE(fs::is_directory(dir + "/dir-in-the-way/prefs.sqlite3")) << "nothing was moved aside";
}

// A writer killed with SIGKILL in the middle of a burst loses only the frame in flight: the file opens
// cleanly and holds one whole frame, never a mix of two.
TEST_F(PrefsStoreTest, KilledWriterKeepsEveryCommittedFrame) {
    constexpr int BURST = 200;
    int32_t resumeFrom = 0;
    for (int reportsBeforeKill : {40, 75, 110}) {
        SCOPED_TRACE(reportsBeforeKill);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            PrefsStore store;
            if (!store.Open(dir)) _exit(3);
            for (int32_t frame = resumeFrom + 1; frame < resumeFrom + 1000000; ++frame) {
                store.SetInt("frame", frame);
                for (int i = 0; i < BURST; ++i) store.SetInt("burst." + std::to_string(i), frame);
                store.SetString("note", "frame " + std::to_string(frame));
                store.CommitFrame();
                if (write(fds[1], &frame, sizeof frame) != sizeof frame) _exit(4);
            }
            _exit(0);  // never reached in a passing run: the parent kills it long before
        }
        close(fds[1]);
        int32_t lastCommitted = 0;
        int32_t report = 0;
        int reports = 0;
        while (reports < reportsBeforeKill && read(fds[0], &report, sizeof report) == sizeof report) {
            lastCommitted = report;
            ++reports;
        }
        kill(pid, SIGKILL);
        while (read(fds[0], &report, sizeof report) == sizeof report) lastCommitted = report;
        close(fds[0]);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended on its own";
        ASSERT_EQ(reports, reportsBeforeKill);

        PrefsStore store;
        ASSERT_TRUE(store.Open(dir));
        int32_t frame = store.GetInt("frame", -1);
        EXPECT_GE(frame, lastCommitted);
        EXPECT_LE(frame, lastCommitted + 1) << "only the frame in flight may have committed unreported";
        int mixed = 0;
        for (int i = 0; i < BURST; ++i) mixed += store.GetInt("burst." + std::to_string(i), -1) != frame;
        EXPECT_EQ(mixed, 0) << "values from another frame than " << frame;
        EXPECT_EQ(store.GetString("note"), "frame " + std::to_string(frame));
        EXPECT_EQ(store.Count(), size_t(BURST + 2));
        EXPECT_TRUE(problems.empty()) << problems.front();
        EXPECT_TRUE(MovedAside().empty());
        EXPECT_EQ(RawDb(DbPath()).Rows("PRAGMA integrity_check"), std::vector<std::string>{"ok"});
        resumeFrom = frame;
    }
}

}  // namespace
}  // namespace engine
