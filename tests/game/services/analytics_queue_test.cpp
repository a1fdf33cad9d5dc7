/*
 * Checks the analytics queue kept in a file, and the UUIDs made for messages. Events are appended
 * through one queue object and read, removed and trimmed through a second one opened on the same
 * path.
 */
#include "game/services/analytics_queue.hpp"

#include <gtest/gtest.h>

#include <set>

#include "tests/support/temp_dir.hpp"

namespace game {
namespace {

TEST(AnalyticsQueueTest, KeepsEventsInOrderAcrossReopeningWithOneInstallId) {
    testsupport::TempDir dir;
    const std::string path = dir.path() + "/q.sqlite3";
    std::string id;
    {
        // The inner scope closes this queue before the next one opens, so the rows read later must
        // come from the file.
        AnalyticsQueue q;
        ASSERT_TRUE(q.Open(path));
        id = q.InstallId();
        EXPECT_EQ(id.size(), 36u);
        ASSERT_TRUE(q.Append({"a", "b", "c", "d'); DROP TABLE analytics_events; --", "e"}));
    }
    AnalyticsQueue q;
    ASSERT_TRUE(q.Open(path));
    EXPECT_EQ(q.InstallId(), id) << "one id for the life of the install";
    const auto rows = q.Next(0, 10);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].json, "a");
    EXPECT_EQ(rows[3].json, "d'); DROP TABLE analytics_events; --") << "stored as given";
    // Next returns rows after the given id, up to the limit: after "b" comes "c".
    EXPECT_EQ(q.Next(rows[1].id, 2).front().json, "c");

    // Both ends are included, so "a" and "b" go and three stay; Trim(2) then drops "c".
    ASSERT_TRUE(q.Remove(rows[0].id, rows[1].id));
    EXPECT_EQ(q.Count(), 3);
    ASSERT_TRUE(q.Trim(2));
    const auto left = q.Next(0, 10);
    ASSERT_EQ(left.size(), 2u) << "the oldest go first";
    EXPECT_EQ(left[0].json, "d'); DROP TABLE analytics_events; --");
    EXPECT_EQ(left[1].json, "e");
}

TEST(AnalyticsQueueTest, MessageIdsAreUniqueVersionFourUuids) {
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        const std::string u = NewUuid();
        ASSERT_EQ(u.size(), 36u);
        // Index 14 holds the UUID's version digit and index 19 its variant, which is 8, 9, a or b.
        EXPECT_EQ(u[14], '4');
        EXPECT_NE(std::string("89ab").find(u[19]), std::string::npos) << u;
        EXPECT_TRUE(seen.insert(u).second);
    }
}

}  // namespace
}  // namespace game
