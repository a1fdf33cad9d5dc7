#pragma once
// AnalyticsQueue: the events waiting to be uploaded, in a table of their own inside the game's
// database file, so that nothing is lost when the game is killed or offline. Each row is one event as
// the JSON the collector receives, in the order it happened. The install's anonymous id lives beside
// it. The queue opens its own connection to the file (the store's tables are left alone) and keeps
// every statement short: one transaction per append or removal.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/store/sql_connection.hpp"

namespace game {

class AnalyticsQueue {
  public:
    struct Row {
        int64_t id;
        std::string json;
    };
    static constexpr const char* TABLE = "analytics_events";

    AnalyticsQueue() = default;
    ~AnalyticsQueue();
    AnalyticsQueue(const AnalyticsQueue&) = delete;
    AnalyticsQueue& operator=(const AnalyticsQueue&) = delete;

    /// Opens (creating the tables when missing) the database at path; false with a logged reason.
    bool Open(const std::string& path);
    bool IsOpen() const { return db_.IsOpen(); }
    void Close();

    /// Appends events in one transaction; false when they could not be written (they are kept by the
    /// caller for the next try).
    bool Append(const std::vector<std::string>& events);
    /// The oldest events with an id above after, at most limit of them.
    std::vector<Row> Next(int64_t after, int limit);
    /// Removes the rows with ids from..to inclusive (a sent batch).
    bool Remove(int64_t from, int64_t to);
    /// Removes one row (an event the collector refused as malformed).
    bool RemoveOne(int64_t id) { return Remove(id, id); }
    int64_t Count();
    /// Drops the oldest rows so that at most maxRows stay (an install that never uploads must not
    /// grow its file for ever).
    bool Trim(int64_t maxRows);
    /// The anonymous install id: made once (a random UUID) and kept in the same file.
    std::string InstallId();

  private:
    bool Exec(const std::string& sql, const std::vector<engine::SqlConnection::Value>& params = {},
              std::vector<engine::SqlConnection::Row>* rows = nullptr);
    engine::SqlConnection db_;
};

/// A random version-4 UUID ("xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx").
std::string NewUuid();

}  // namespace game
