#include "game/services/analytics_queue.hpp"

#include <sqlite3.h>

#include <cstdio>
#include <mutex>
#include <random>

#include "engine/core/log.hpp"

namespace game {
namespace {
// How long a statement waits for the store's own writes to finish before giving up (ms): short,
// since the queue runs on the main thread and simply tries again next frame.
constexpr int BUSY_TIMEOUT_MS = 20;

struct Statement {
    sqlite3_stmt* s = nullptr;
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &s, nullptr); }
    ~Statement() { sqlite3_finalize(s); }
    explicit operator bool() const { return s != nullptr; }
};
}  // namespace

std::string NewUuid() {
    static std::mutex mutex;
    static std::mt19937_64 gen{std::random_device{}()};
    uint64_t a, b;
    {
        std::lock_guard lock(mutex);
        a = gen();
        b = gen();
    }
    a = (a & 0xffffffffffff0fffull) | 0x0000000000004000ull;  // version 4
    b = (b & 0x3fffffffffffffffull) | 0x8000000000000000ull;  // variant 1
    char text[40];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", unsigned(a >> 32), unsigned((a >> 16) & 0xffff),
                  unsigned(a & 0xffff), unsigned(b >> 48), static_cast<unsigned long long>(b & 0xffffffffffffull));
    return text;
}

AnalyticsQueue::~AnalyticsQueue() {
    Close();
}

void AnalyticsQueue::Close() {
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool AnalyticsQueue::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) == SQLITE_OK) return true;
    engine::Log::Warning(std::string("analytics: queue: ") + (error ? error : "error"));
    sqlite3_free(error);
    return false;
}

bool AnalyticsQueue::Open(const std::string& path) {
    Close();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        engine::Log::Warning("analytics: cannot open the queue in " + path + ": " + sqlite3_errmsg(db));
        sqlite3_close_v2(db);
        return false;
    }
    db_ = db;
    sqlite3_busy_timeout(db_, BUSY_TIMEOUT_MS);
    if (!Exec("CREATE TABLE IF NOT EXISTS analytics_events (id INTEGER PRIMARY KEY AUTOINCREMENT, "
              "event TEXT NOT NULL)") ||
        !Exec("CREATE TABLE IF NOT EXISTS analytics_install (key TEXT PRIMARY KEY, value TEXT NOT NULL)")) {
        Close();
        return false;
    }
    return true;
}

bool AnalyticsQueue::Append(const std::vector<std::string>& events) {
    if (!db_) return false;
    if (events.empty()) return true;
    if (!Exec("BEGIN IMMEDIATE")) return false;
    Statement insert(db_, "INSERT INTO analytics_events (event) VALUES (?)");
    bool ok = bool(insert);
    for (size_t i = 0; ok && i < events.size(); ++i) {
        sqlite3_bind_text(insert.s, 1, events[i].data(), int(events[i].size()), SQLITE_TRANSIENT);
        ok = sqlite3_step(insert.s) == SQLITE_DONE;
        sqlite3_reset(insert.s);
    }
    if (ok && Exec("COMMIT")) return true;
    Exec("ROLLBACK");
    return false;
}

std::vector<AnalyticsQueue::Row> AnalyticsQueue::Next(int64_t after, int limit) {
    std::vector<Row> rows;
    if (!db_) return rows;
    Statement select(db_, "SELECT id, event FROM analytics_events WHERE id > ? ORDER BY id LIMIT ?");
    if (!select) return rows;
    sqlite3_bind_int64(select.s, 1, after);
    sqlite3_bind_int(select.s, 2, limit);
    while (sqlite3_step(select.s) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.s, 1));
        rows.push_back({sqlite3_column_int64(select.s, 0), text ? text : ""});
    }
    return rows;
}

bool AnalyticsQueue::Remove(int64_t from, int64_t to) {
    if (!db_) return false;
    Statement del(db_, "DELETE FROM analytics_events WHERE id BETWEEN ? AND ?");
    if (!del) return false;
    sqlite3_bind_int64(del.s, 1, from);
    sqlite3_bind_int64(del.s, 2, to);
    return sqlite3_step(del.s) == SQLITE_DONE;
}

int64_t AnalyticsQueue::Count() {
    if (!db_) return 0;
    Statement count(db_, "SELECT COUNT(*) FROM analytics_events");
    return count && sqlite3_step(count.s) == SQLITE_ROW ? sqlite3_column_int64(count.s, 0) : 0;
}

std::string AnalyticsQueue::InstallId() {
    if (!db_) return {};
    {
        Statement select(db_, "SELECT value FROM analytics_install WHERE key = 'anonymousId'");
        if (select && sqlite3_step(select.s) == SQLITE_ROW)
            if (const auto* v = reinterpret_cast<const char*>(sqlite3_column_text(select.s, 0))) return v;
    }
    const std::string id = NewUuid();
    Statement insert(db_, "INSERT OR IGNORE INTO analytics_install (key, value) VALUES ('anonymousId', ?)");
    if (insert) {
        sqlite3_bind_text(insert.s, 1, id.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(insert.s);
    }
    return id;
}

}  // namespace game
