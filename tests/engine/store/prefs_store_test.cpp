/*
 * Exercises a key-value store that holds an int, float or string under each key, in memory alone
 * or backed by an SQLite database. Several tests write through one store, let it go out of scope,
 * and open a second store on the same directory, so what the second reads must have come from the
 * file. Others watch the database through a separate raw connection, which shows exactly when
 * writes are committed. The directory, the database path and the list of reported problems come
 * from the fixture.
 */
#include "engine/store/prefs_store.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "tests/engine/store/prefs_store_fixture.hpp"

namespace engine {
namespace {
using namespace prefs_test;

// Compares bytes because == fails for both special values in the table: NaN is unequal to itself,
// and 0.0f equals -0.0f although their sign bits differ.
bool SameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The alternative held by value decides which setter writes the key and which getter must find it.
struct TypedCase {
    std::string key;
    PrefsValue value;
};

// One list serves both writing and checking, and its size is the expected Count after reopening.
// Keys must therefore be unique: a duplicate would overwrite the earlier entry and leave the count
// one short.
const std::vector<TypedCase>& TypedCases() {
    // The length 3 given for "string.nul" keeps the byte after the embedded NUL; built from the
    // bare literal, the string would end after "a". The empty key is an ordinary entry too.
    static const std::vector<TypedCase> cases = {
        {"int.zero", int32_t(0)},
        {"int.negative", int32_t(-1)},
        {"int.max", std::numeric_limits<int32_t>::max()},
        {"int.min", std::numeric_limits<int32_t>::min()},
        {"float.zero", 0.0f},
        {"float.negativeZero", -0.0f},
        {"float.half", 1.5f},
        {"float.tiny", std::numeric_limits<float>::denorm_min()},
        {"float.max", FLT_MAX},
        {"float.minusInfinity", -std::numeric_limits<float>::infinity()},
        {"float.nan", std::numeric_limits<float>::quiet_NaN()},
        {"string.empty", std::string()},
        {"string.plain", std::string("LP3_level-12")},
        {"string.scripts", std::string("ভূত ट्रैक 👻 Geist")},
        {"string.nul", std::string("a\0b", 3)},
        {"string.long", std::string(20000, 'x')},
        {"", int32_t(7)},
        {"ключ ভূত", std::string("utf-8 key")},
    };
    return cases;
}

// Every getter returns the stored value for its own type and its absent value for the others.
void ExpectTypedCases(const PrefsStore& store) {
    // None of these fallbacks occurs in the table, so getting one back proves that the getter
    // found nothing of its type. A new case must not reuse them.
    const int32_t absentInt = -424242;
    const float absentFloat = -4.25f;
    const std::string absentString = "<absent>";
    for (const TypedCase& c : TypedCases()) {
        SCOPED_TRACE("key '" + c.key + "'");
        EXPECT_TRUE(store.HasKey(c.key));
        // All three getters run for each key. For "int.max" they must give 2147483647, -4.25 and
        // "<absent>".
        int32_t i = store.GetInt(c.key, absentInt);
        float f = store.GetFloat(c.key, absentFloat);
        std::string s = store.GetString(c.key, absentString);
        if (auto* v = std::get_if<int32_t>(&c.value))
            EXPECT_EQ(i, *v);
        else
            EXPECT_EQ(i, absentInt);
        if (auto* v = std::get_if<float>(&c.value))
            EXPECT_TRUE(SameBits(f, *v)) << f << " vs " << *v;
        else
            EXPECT_TRUE(SameBits(f, absentFloat)) << f;
        if (auto* v = std::get_if<std::string>(&c.value))
            EXPECT_EQ(s, *v);
        else
            EXPECT_EQ(s, absentString);
    }
}

// Picks the setter from the held alternative; the last branch takes a string for granted, and
// std::get would throw for anything else.
void WriteTypedCases(PrefsStore& store) {
    for (const TypedCase& c : TypedCases()) {
        if (auto* i = std::get_if<int32_t>(&c.value))
            store.SetInt(c.key, *i);
        else if (auto* f = std::get_if<float>(&c.value))
            store.SetFloat(c.key, *f);
        else
            store.SetString(c.key, std::get<std::string>(c.value));
    }
}

TEST_F(PrefsStoreTest, TypesReadBackAndOtherTypesReadAsAbsent) {
    {
        PrefsStore memory;  // never opened: in memory only
        WriteTypedCases(memory);
        ExpectTypedCases(memory);
        EXPECT_FALSE(memory.IsPersistent());
    }
    {
        PrefsStore store;
        ASSERT_TRUE(store.Open(dir));
        WriteTypedCases(store);
        ExpectTypedCases(store);
        store.CommitFrame();
    }
    // This store shares no memory with the writer, so NaN, negative zero and the embedded NUL have
    // to survive the trip through the database.
    PrefsStore reopened;
    ASSERT_TRUE(reopened.Open(dir));
    ExpectTypedCases(reopened);
    EXPECT_EQ(reopened.Count(), TypedCases().size());

    // Missing keys give the absent value, or the zero of the type without one.
    EXPECT_FALSE(reopened.HasKey("missing"));
    EXPECT_EQ(reopened.GetInt("missing", 9), 9);
    EXPECT_EQ(reopened.GetFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(reopened.GetString("missing", "none"), "none");
    EXPECT_EQ(reopened.GetInt("missing"), 0);
    EXPECT_EQ(reopened.GetFloat("missing"), 0.0f);
    EXPECT_EQ(reopened.GetString("missing"), "");
    // The streamed message is evaluated only if the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(PrefsStoreTest, WritingAnotherTypeReplacesTheValue) {
    {
        PrefsStore store;
        ASSERT_TRUE(store.Open(dir));
        store.SetInt("coins", 120);
        // Commits the int first, so the later type changes must replace a row already in the file
        // and not just a pending write.
        store.CommitFrame();
        store.SetString("coins", "many");
        EXPECT_EQ(store.GetInt("coins", -1), -1);
        EXPECT_EQ(store.GetString("coins"), "many");
        store.SetFloat("coins", 3.0f);
        EXPECT_EQ(store.GetString("coins", "gone"), "gone");
    }
    PrefsStore reopened;
    ASSERT_TRUE(reopened.Open(dir));
    EXPECT_EQ(reopened.GetFloat("coins"), 3.0f);
    EXPECT_EQ(reopened.GetInt("coins", -1), -1);
    reopened.Close();
    // A single row shows that the key alone identifies an entry: neither the int 120 nor the
    // string "many" is left beside the float.
    EXPECT_EQ(RawDb(DbPath()).Rows("SELECT key, type, value FROM prefs"),
              std::vector<std::string>{"coins|float|3.0"});
}

TEST_F(PrefsStoreTest, DeleteKeyAndDeleteAllPersist) {
    {
        PrefsStore store;
        ASSERT_TRUE(store.Open(dir));
        store.SetInt("a", 1);
        store.SetFloat("b", 2.0f);
        store.SetString("c", "three");
        // With all three rows committed, removing "b" has to delete a stored row. That deletion
        // gets no CommitFrame and reaches the file when the store goes out of scope.
        store.CommitFrame();
        store.DeleteKey("b");
        store.DeleteKey("never-set");
        EXPECT_TRUE(store.HasKey("a"));
        EXPECT_FALSE(store.HasKey("b"));
        EXPECT_EQ(store.GetFloat("b", -1.0f), -1.0f);
        EXPECT_TRUE(store.HasKey("c"));
    }
    {
        PrefsStore store;
        ASSERT_TRUE(store.Open(dir));
        EXPECT_EQ(store.Count(), 2u);
        EXPECT_FALSE(store.HasKey("b"));
        EXPECT_EQ(store.GetString("c"), "three");
        // DeleteAll and the following SetInt fall into the same commit, so their order matters:
        // were the clearing applied last, "after" would vanish and the reopened store would count
        // 0 instead of 1.
        store.DeleteAll();
        EXPECT_EQ(store.Count(), 0u);
        EXPECT_FALSE(store.HasKey("a"));
        store.SetInt("after", 5);  // the store keeps working after DeleteAll
        store.CommitFrame();
    }
    PrefsStore store;
    ASSERT_TRUE(store.Open(dir));
    EXPECT_EQ(store.Count(), 1u);
    EXPECT_EQ(store.GetInt("after"), 5);
}

TEST_F(PrefsStoreTest, FrameWritesReachTheFileAtCommitFrameAndOnClose) {
    PrefsStore store;
    ASSERT_TRUE(store.Open(dir));
    store.SetInt("level", 12);
    store.SetFloat("volume", 0.75f);
    store.SetString("language", "Bangla");
    EXPECT_EQ(store.GetInt("level"), 12);  // visible to the next read at once

    // A second connection sees only committed data, so the table still looks empty here although
    // the store itself already returns 12.
    RawDb raw(DbPath());
    EXPECT_EQ(raw.Rows("PRAGMA journal_mode"), std::vector<std::string>{"wal"});
    EXPECT_TRUE(raw.Rows("SELECT * FROM prefs").empty()) << "the frame's writes are committed together";
    store.CommitFrame();
    // The value column has no declared type, so SQLite keeps each value in the storage class it
    // was written with; typeof shows integer, real and text.
    EXPECT_EQ(raw.Rows("SELECT key, type, value, typeof(value) FROM prefs ORDER BY key"),
              (std::vector<std::string>{"language|string|Bangla|text", "level|int|12|integer",
                                        "volume|float|0.75|real"}));
    EXPECT_EQ(raw.Rows("SELECT name, type, pk FROM pragma_table_info('prefs') ORDER BY cid"),
              (std::vector<std::string>{"key|TEXT|1", "type|TEXT|0", "value||0"}));

    // No CommitFrame: closing commits.
    store.SetInt("level", 13);
    store.DeleteKey("volume");
    // Both the new level and the deletion are still pending: the file holds the 12 from the last
    // commit until Close.
    EXPECT_EQ(raw.Rows("SELECT value FROM prefs WHERE key = 'level'"), std::vector<std::string>{"12"});
    store.Close();
    EXPECT_EQ(raw.Rows("SELECT key, value FROM prefs ORDER BY key"),
              (std::vector<std::string>{"language|Bangla", "level|13"}));
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_EQ(store.GetInt("level"), 13) << "values stay readable after Close";
}

TEST_F(PrefsStoreTest, SaveCheckpointsTheJournal) {
    PrefsStore store;
    ASSERT_TRUE(store.Open(dir));
    for (int i = 0; i < 500; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'v'));
    store.CommitFrame();
    // The journal must hold something before Save, or its zero size afterwards would prove
    // nothing.
    ASSERT_GT(fs::file_size(DbPath() + "-wal"), 0u);
    store.SetInt("last", 1);
    store.Save();
    EXPECT_EQ(fs::file_size(DbPath() + "-wal"), 0u);
    // The database file alone now holds everything, including the write made just before Save.
    fs::copy_file(DbPath(), dir + "/copy.sqlite3");
    RawDb copy(dir + "/copy.sqlite3");
    // The copy is taken without its -wal file, so rows left in the journal would be missing. The
    // comparison yields 0 or 1 per row, so the sum counts the matches: 500 loop keys plus "last"
    // give 501 and 1.
    EXPECT_EQ(copy.Rows("SELECT count(*), sum(key = 'last') FROM prefs"), std::vector<std::string>{"501|1"});
}

// Construction alone registers the store, without Open, and destruction unregisters it. A store
// still alive from elsewhere would fail the first check.
TEST_F(PrefsStoreTest, InstanceIsTheLatestLiveStore) {
    EXPECT_FALSE(PrefsStore::Exists());
    {
        PrefsStore store;
        ASSERT_TRUE(PrefsStore::Exists());
        EXPECT_EQ(&PrefsStore::Instance(), &store);
    }
    EXPECT_FALSE(PrefsStore::Exists());
}

}  // namespace
}  // namespace engine
