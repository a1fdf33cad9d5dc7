#pragma once
// The SQLite side of PrefsStore: one table `prefs` (key TEXT PRIMARY KEY, type TEXT, value) in WAL mode.
// Opening checks the file and moves a bad one aside; writes are bound to statements prepared once and
// gathered into one transaction until Commit.
#include <memory>
#include <string>
#include <string_view>

#include "engine/store/prefs_value.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefsDatabase {
  public:
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    /// Opens or creates the database at path and loads its rows into out (rows that do not read are
    /// skipped and logged). A file that is not a valid store is moved aside with a timestamped name and
    /// a fresh one is created. Returns null, with the reason logged, when no usable file can be had.
    static std::unique_ptr<PrefsDatabase> Open(const std::string& path, PrefsMap& out);

    /// Writes one value (inside the frame's transaction). False on a failed write, which is logged.
    bool Put(std::string_view key, const PrefsValue& value);
    /// Deletes one key. False on a failed write.
    bool Delete(std::string_view key);
    /// Deletes every row. False on a failed write.
    bool DeleteAll();
    /// Commits the open transaction, if any. False when the commit failed.
    bool Commit();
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
    bool Prepare();
    bool Begin();
    bool Run(sqlite3_stmt* stmt, const char* what);
    void ReportFailure(const char* what);

    std::string path_;
    std::unique_ptr<sqlite3, DbCloser> db_;  // declared before the statements: they finalize first
    Statement begin_;
    Statement commit_;
    Statement put_;
    Statement delete_;
    Statement deleteAll_;
    Statement checkpoint_;
    bool inTransaction_ = false;
    bool failing_ = false;  // a failure was logged; quiet until a write succeeds again
};

}  // namespace engine
