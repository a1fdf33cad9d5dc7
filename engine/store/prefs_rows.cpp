/*
 * Runs SQL statements and turns rows of the prefs table into map entries. Query steps each
 * statement, and both Load and Salvage hand their rows to ReadRow, which leaves the judging of
 * type and value to PrefsCodec. Load treats an SQLite error as total and empties the map, while
 * Salvage keeps whatever was read before the error. A row that does not decode is skipped by both,
 * but only Load logs it.
 */
#include "engine/store/prefs_rows.hpp"

#include <sqlite3.h>

#include <memory>

#include "engine/core/log.hpp"
#include "engine/store/prefs_codec.hpp"

namespace engine {
namespace {

// For text and blobs the cell only points into SQLite's memory, so it must be decoded before the
// statement steps again or is finalized. NULL keeps the default kind.
StoredCell Cell(sqlite3_stmt* stmt, int col) {
    StoredCell cell;
    switch (sqlite3_column_type(stmt, col)) {
        case SQLITE_INTEGER:
            cell.kind = StoredCell::Kind::Integer;
            cell.integer = sqlite3_column_int64(stmt, col);
            break;
        case SQLITE_FLOAT:
            cell.kind = StoredCell::Kind::Real;
            cell.real = sqlite3_column_double(stmt, col);
            break;
        case SQLITE_TEXT: {
            cell.kind = StoredCell::Kind::Text;
            // Fetched before the byte count, which then measures this UTF-8 form.
            const unsigned char* text = sqlite3_column_text(stmt, col);
            cell.bytes = std::string_view(reinterpret_cast<const char*>(text),
                                          size_t(sqlite3_column_bytes(stmt, col)));
            break;
        }
        case SQLITE_BLOB: {
            cell.kind = StoredCell::Kind::Blob;
            const void* blob = sqlite3_column_blob(stmt, col);
            cell.bytes =
                std::string_view(static_cast<const char*>(blob), size_t(sqlite3_column_bytes(stmt, col)));
            break;
        }
        default:
            break;
    }
    return cell;
}

// Reads the rows of one ordered scan until it ends or meets damage.
void Scan(sqlite3* db, const char* sql, PrefsMap& out) {
    // The result code is dropped because an error only ends the scan; rows already in out stay.
    PrefsRows::Query(db, sql, [&](sqlite3_stmt* s) { PrefsRows::ReadRow(s, out, nullptr); });
}

}  // namespace

int PrefsRows::Query(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& onRow) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    // Owned before rc is checked, so the statement is finalized on every path, even if onRow
    // throws; finalizing null does nothing.
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> stmt(raw, sqlite3_finalize);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW)
        if (onRow) onRow(stmt.get());
    // An error can follow rows already handed to onRow, so callers must expect partial results.
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string PrefsRows::Text(sqlite3_stmt* stmt, int col) {
    const unsigned char* text = sqlite3_column_text(stmt, col);
    int bytes = sqlite3_column_bytes(stmt, col);
    return text ? std::string(reinterpret_cast<const char*>(text), size_t(bytes)) : std::string();
}

bool PrefsRows::ReadRow(sqlite3_stmt* s, PrefsMap& out, std::string* why) {
    std::string key = Text(s, 0);
    std::string type = Text(s, 1);
    PrefsValue value;
    if (sqlite3_column_type(s, 0) == SQLITE_TEXT && PrefsCodec::Decode(type, Cell(s, 2), value)) {
        // A key met again replaces the earlier value, which lets Salvage scan the same table
        // twice.
        out.insert_or_assign(std::move(key), std::move(value));
        return true;
    }
    if (why) {
        std::string shown = "NULL";
        if (sqlite3_column_type(s, 2) == SQLITE_BLOB)
            shown = "a blob of " + std::to_string(sqlite3_column_bytes(s, 2)) + " bytes";
        else if (sqlite3_column_type(s, 2) != SQLITE_NULL)
            shown = std::string("'").append(PrefsCodec::ForLog(Text(s, 2))).append("'");
        *why = "key '" + PrefsCodec::ForLog(key) + "': type '" + PrefsCodec::ForLog(type) + "' with value " +
               shown + " does not read";
    }
    return false;
}

int PrefsRows::Load(sqlite3* db, const std::string& path, PrefsMap& out) {
    int rc = Query(db, "SELECT key, type, value FROM prefs", [&](sqlite3_stmt* s) {
        std::string why;
        if (!ReadRow(s, out, &why)) Log::Warning("prefs: skipped " + why + " in " + path);
    });
    // A half-read map is not passed on. An undecodable row is no error: three rows with one bad
    // give two values and SQLITE_OK.
    if (rc != SQLITE_OK) out.clear();
    return rc;
}

PrefsMap PrefsRows::Salvage(const std::string& path) {
    PrefsMap rows;
    sqlite3* raw = nullptr;
    // Read-only and without replaying a journal into the file: the damaged file is kept as it was.
    const std::string uri = "file:" + path + "?mode=ro";
    int rc = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close);
    if (rc != SQLITE_OK) return rows;

    // Only a table that has the three columns, whatever else it has.
    int wanted = 0;
    // Columns key, type, value and note count 3 and pass; key and value alone count 2. If the
    // schema cannot be read the count stays 0 and the result is empty.
    Query(db.get(), "SELECT name FROM pragma_table_info('prefs')", [&](sqlite3_stmt* s) {
        std::string name = Text(s, 0);
        wanted += name == "key" || name == "type" || name == "value";
    });
    if (wanted != 3) return rows;
    bool withoutRowid = false;
    // The table's kind decides the scan order below, since a WITHOUT ROWID table has no rowid to
    // sort by.
    Query(db.get(), "SELECT sql LIKE '%WITHOUT ROWID%' FROM sqlite_master WHERE name = 'prefs'",
          [&](sqlite3_stmt* s) { withoutRowid = sqlite3_column_int(s, 0) != 0; });

    // A damaged page ends a scan; reading from the other end as well recovers the rows past it.
    if (withoutRowid) {
        // With keys a to f and damage at d, this scan can give a to c and the next one f and e.
        Scan(db.get(), "SELECT key, type, value FROM prefs ORDER BY key", rows);
        Scan(db.get(), "SELECT key, type, value FROM prefs ORDER BY key DESC", rows);
    } else {
        // Rowid order walks the table itself, so rows come out before the damage is met, with no
        // sort that must read everything first. If a key occurs twice and both rows read, the
        // lower rowid wins, as the descending scan assigns it last.
        Scan(db.get(), "SELECT key, type, value FROM prefs ORDER BY rowid", rows);
        Scan(db.get(), "SELECT key, type, value FROM prefs ORDER BY rowid DESC", rows);
    }
    return rows;
}

}  // namespace engine
