#pragma once
// The SQLite side of PrefsStore: one table `prefs` (key TEXT PRIMARY KEY, type TEXT, value) in WAL mode.
// Opening checks the file: a damaged or foreign one has its readable rows carried into a fresh store and
// is kept aside; one that cannot be written is opened read-only. A frame's changes are written as one
// batch in one transaction, which either commits whole or leaves the file untouched.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/prefs_value.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// The changes not yet in the file: every key set (a value) or deleted (none), after an optional wipe.
struct PrefsBatch {
    bool clearAll = false;
    std::map<std::string, std::optional<PrefsValue>, std::less<>> changes;
    bool Empty() const { return !clearAll && changes.empty(); }
};

class PrefsDatabase {
  public:
    /// How long a write waits for another process's lock before the batch is kept for later.
    static constexpr int BUSY_TIMEOUT_MS = 25;

    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    /// Opens or creates the database at path and loads its rows into out (rows that do not read are
    /// skipped and logged). A damaged or foreign file is moved aside with a timestamped name, and the rows
    /// that still read are carried into a fresh file. A file that exists but cannot be written is opened
    /// read-only. Returns null when no file can be had; quiet keeps a failure out of the log (retries).
    static std::unique_ptr<PrefsDatabase> Open(const std::string& path, PrefsMap& out, bool quiet = false);

    /// True when the file was opened read-only: Write then always fails.
    bool ReadOnly() const { return readOnly_; }
    /// Writes the batch in one transaction. False (logged once until a write succeeds) leaves the file
    /// as it was, so the caller keeps the batch and tries again.
    bool Write(const PrefsBatch& batch);
    /// Copies the journal into the database file and truncates it.
    void Checkpoint();

  private:
    struct DbCloser {
        void operator()(sqlite3* db) const;
    };
    struct StmtFinalizer {
        void operator()(sqlite3_stmt* stmt) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

    PrefsDatabase(std::string path, sqlite3* db);
    static std::unique_ptr<PrefsDatabase> OpenReadOnly(const std::string& path, PrefsMap& out);
    bool Prepare();
    bool Step(sqlite3_stmt* stmt);
    bool WriteChange(std::string_view key, const std::optional<PrefsValue>& value);
    void ReportFailure(const char* what);

    std::string path_;
    std::unique_ptr<sqlite3, DbCloser> db_;  // declared before the statements: they finalize first
    Statement begin_;
    Statement commit_;
    Statement rollback_;
    Statement put_;
    Statement delete_;
    Statement deleteAll_;
    Statement checkpoint_;
    bool readOnly_ = false;
    bool failing_ = false;  // a failure was logged; quiet until a write succeeds again
};

}  // namespace engine
