/*
 * Stores analytics events as text rows in an SQL database, so that they outlast the process until
 * they are removed. Events are appended under growing ids, read in id order with Next, and deleted
 * by id range with Remove; reading alone deletes nothing. Open has to succeed first: on a closed
 * queue the operations return false, zero or empty. SQL errors are logged as warnings and never
 * thrown from here.
 */
#include "game/services/analytics_queue.hpp"

#include <cstdio>
#include <mutex>
#include <random>

#include "engine/core/log.hpp"

namespace game {
namespace {
using Value = engine::SqlConnection::Value;
using SqlRow = engine::SqlConnection::Row;

// How long a statement waits for the store's own writes to finish before giving up (ms): short,
// since the queue runs on the main thread and simply tries again next frame.
constexpr int BUSY_TIMEOUT_MS = 20;

// A value of another type, NULL included, reads as 0; Text likewise gives an empty string.
int64_t Int(const Value& v) {
    const auto* n = std::get_if<int64_t>(&v);
    return n ? *n : 0;
}
std::string Text(const Value& v) {
    const auto* t = std::get_if<std::string>(&v);
    return t ? *t : std::string();
}
}  // namespace

std::string NewUuid() {
    static std::mutex mutex;
    static std::mt19937_64 gen{std::random_device{}()};
    uint64_t a, b;
    {
        // The generator is shared by all callers, so both halves are drawn under the lock.
        std::lock_guard lock(mutex);
        a = gen();
        b = gen();
    }
    // Clears four bits and sets them to 4, which makes the third group start with "4".
    a = (a & 0xffffffffffff0fffull) | 0x0000000000004000ull;  // version 4
    // Sets the top two bits to binary 10, so the fourth group starts with 8, 9, a or b.
    b = (b & 0x3fffffffffffffffull) | 0x8000000000000000ull;  // variant 1
    // The text takes 36 characters and a terminator, so 40 is enough.
    char text[40];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", unsigned(a >> 32),
                  unsigned((a >> 16) & 0xffff), unsigned(a & 0xffff), unsigned(b >> 48),
                  static_cast<unsigned long long>(b & 0xffffffffffffull));
    return text;
}

AnalyticsQueue::~AnalyticsQueue() {
    Close();
}

void AnalyticsQueue::Close() {
    db_.Close();
}

bool AnalyticsQueue::Exec(const std::string& sql, const std::vector<Value>& params,
                          std::vector<SqlRow>* rows) {
    std::string error;
    if (db_.Exec(sql, params, rows, &error)) return true;
    engine::Log::Warning("analytics: queue: " + error);
    return false;
}

bool AnalyticsQueue::Open(const std::string& path) {
    std::string error;
    if (!db_.Open(path, BUSY_TIMEOUT_MS, &error)) {
        engine::Log::Warning("analytics: cannot open the queue in " + path + ": " + error);
        return false;
    }
    // AUTOINCREMENT keeps the ids of deleted rows from being used again, which paging by id and
    // Trim rely on. If either table cannot be made, the database is closed again.
    if (!Exec("CREATE TABLE IF NOT EXISTS analytics_events (id INTEGER PRIMARY KEY AUTOINCREMENT, "
              "event TEXT NOT NULL)") ||
        !Exec("CREATE TABLE IF NOT EXISTS analytics_install (key TEXT PRIMARY KEY, value TEXT NOT NULL)")) {
        Close();
        return false;
    }
    return true;
}

bool AnalyticsQueue::Append(const std::vector<std::string>& events) {
    if (!IsOpen()) return false;
    if (events.empty()) return true;
    std::vector<std::vector<Value>> rows;
    rows.reserve(events.size());
    for (const std::string& e : events) rows.push_back({e});
    std::string error;
    if (db_.ExecEach("INSERT INTO analytics_events (event) VALUES (?)", rows, &error)) return true;
    engine::Log::Warning("analytics: queue: " + error + " (kept for the next try)");
    return false;
}

// Returns up to limit events with ids above after. With ids 1 to 5, after 2 and limit 2 give 3 and
// 4; passing 4 next gives 5. A failed read looks the same as an empty queue.
std::vector<AnalyticsQueue::Row> AnalyticsQueue::Next(int64_t after, int limit) {
    std::vector<Row> out;
    std::vector<engine::SqlConnection::Row> rows;
    if (!IsOpen() || !Exec("SELECT id, event FROM analytics_events WHERE id > ? ORDER BY id LIMIT ?",
                           {after, int64_t(limit)}, &rows))
        return out;
    for (auto& r : rows) out.push_back({Int(r[0]), Text(r[1])});
    return out;
}

// Both ends are included: from 3 to 4 deletes two rows. It also succeeds when no row matches.
bool AnalyticsQueue::Remove(int64_t from, int64_t to) {
    return IsOpen() && Exec("DELETE FROM analytics_events WHERE id BETWEEN ? AND ?", {from, to});
}

int64_t AnalyticsQueue::Count() {
    std::vector<engine::SqlConnection::Row> rows;
    if (!IsOpen() || !Exec("SELECT COUNT(*) FROM analytics_events", {}, &rows) || rows.empty()) return 0;
    return Int(rows[0][0]);
}

// With a largest id of 120 and maxRows 100, ids up to 20 go. Gaps in the ids can leave fewer than
// maxRows. On an empty table MAX is NULL, so nothing matches.
bool AnalyticsQueue::Trim(int64_t maxRows) {
    // Ids only grow, so the newest maxRows are those above the largest id less maxRows.
    return IsOpen() &&
           Exec("DELETE FROM analytics_events WHERE id <= (SELECT MAX(id) FROM analytics_events) - ?",
                {maxRows});
}

std::string AnalyticsQueue::InstallId() {
    std::vector<engine::SqlConnection::Row> rows;
    if (!IsOpen()) return {};
    if (Exec("SELECT value FROM analytics_install WHERE key = 'anonymousId'", {}, &rows) && !rows.empty())
        return Text(rows[0][0]);
    const std::string id = NewUuid();
    // OR IGNORE leaves an id that is already stored untouched. The new id is returned even if this
    // write fails.
    Exec("INSERT OR IGNORE INTO analytics_install (key, value) VALUES ('anonymousId', ?)", {id});
    return id;
}

}  // namespace game
