#pragma once
// Reading the prefs table's rows: from a sound file, and from a damaged one, whose rows are read up to
// the first bad page from both ends of the table.
#include <functional>
#include <string>

#include "engine/store/prefs_value.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefsRows {
  public:
    /// Runs one constant statement and hands each row to onRow. Returns an SQLite result code (OK on
    /// success).
    static int Query(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& onRow = {});
    /// The text of a column; empty for NULL.
    static std::string Text(sqlite3_stmt* stmt, int col);
    /// Reads key, type and value from columns 0-2 into out; false (with the reason in why) when the row
    /// does not read.
    static bool ReadRow(sqlite3_stmt* stmt, PrefsMap& out, std::string* why);
    /// Loads every row of the prefs table, logging the ones that do not read. An SQLite result code.
    static int Load(sqlite3* db, const std::string& path, PrefsMap& out);
    /// Whatever rows of a damaged or foreign file still read, without changing the file. Never throws
    /// and never fails: a file with nothing readable gives nothing.
    static PrefsMap Salvage(const std::string& path);
};

}  // namespace engine
