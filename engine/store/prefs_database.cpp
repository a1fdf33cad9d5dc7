#include "engine/store/prefs_database.hpp"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <functional>
#include <limits>
#include <locale>
#include <optional>
#include <sstream>
#include <vector>

#include "engine/core/log.hpp"

namespace engine {
namespace {
namespace fs = std::filesystem;

constexpr const char* CREATE_TABLE =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID";
constexpr const char* TYPE_INT = "int";
constexpr const char* TYPE_FLOAT = "float";
constexpr const char* TYPE_STRING = "string";

// Why an open attempt did not give a usable database.
enum class Outcome { Ok, BadFile, Unavailable };

struct OpenError {
    Outcome outcome = Outcome::Ok;
    std::string reason;
};

// Only a file that SQLite itself calls damaged or foreign is moved aside; a lock, a permission or an I/O
// problem leaves the file alone, since it may be a perfectly good store.
Outcome Classify(int rc) {
    int primary = rc & 0xff;
    return (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) ? Outcome::BadFile : Outcome::Unavailable;
}

OpenError Failure(sqlite3* db, int rc, const std::string& doing) {
    return {Classify(rc), doing + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc))};
}

// Runs one constant statement and hands each row to onRow. Returns an SQLite result code (OK on success).
int Query(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& onRow = {}) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> stmt(raw, sqlite3_finalize);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW)
        if (onRow) onRow(stmt.get());
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string ColumnText(sqlite3_stmt* stmt, int col) {
    const unsigned char* text = sqlite3_column_text(stmt, col);
    int bytes = sqlite3_column_bytes(stmt, col);
    return text ? std::string(reinterpret_cast<const char*>(text), size_t(bytes)) : std::string();
}

// A stored text made fit for one log line: control bytes hidden, long texts cut.
std::string ForLog(std::string text) {
    constexpr size_t MAX_BYTES = 80;
    if (text.size() > MAX_BYTES) text = text.substr(0, MAX_BYTES) + "...";
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    return text;
}

std::optional<int32_t> ParseInt(sqlite3_stmt* stmt, int col) {
    int64_t v = 0;
    if (sqlite3_column_type(stmt, col) == SQLITE_INTEGER) {
        v = sqlite3_column_int64(stmt, col);
    } else if (sqlite3_column_type(stmt, col) == SQLITE_TEXT) {
        // Hand edits with the sqlite3 tool often store numbers as text.
        std::string text = ColumnText(stmt, col);
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return int32_t(v);
}

std::optional<float> ParseFloat(sqlite3_stmt* stmt, int col) {
    double v = 0;
    switch (sqlite3_column_type(stmt, col)) {
        case SQLITE_FLOAT:
        case SQLITE_INTEGER:
            v = sqlite3_column_double(stmt, col);
            break;
        // SQLite stores a NaN as NULL, so NULL is how a stored NaN comes back.
        case SQLITE_NULL:
            return std::numeric_limits<float>::quiet_NaN();
        case SQLITE_TEXT: {
            std::istringstream in(ColumnText(stmt, col));
            in.imbue(std::locale::classic());
            in >> v;
            if (in.fail() || !(in >> std::ws).eof()) return std::nullopt;
            break;
        }
        default:
            return std::nullopt;
    }
    if (std::isfinite(v) && !std::isfinite(float(v))) return std::nullopt;
    return float(v);
}

// An out parameter rather than optional<variant>: GCC 12 warns falsely about the latter.
bool ParseValue(const std::string& type, sqlite3_stmt* stmt, int col, PrefsValue& out) {
    if (type == TYPE_INT) {
        if (auto v = ParseInt(stmt, col)) return out = *v, true;
    } else if (type == TYPE_FLOAT) {
        if (auto v = ParseFloat(stmt, col)) return out = *v, true;
    } else if (type == TYPE_STRING) {
        if (sqlite3_column_type(stmt, col) == SQLITE_TEXT) return out = ColumnText(stmt, col), true;
    }
    return false;
}

// Checks that the file is a sound database whose prefs table has exactly our columns. Sets fresh when the
// database is empty and the table still has to be made.
OpenError CheckFile(sqlite3* db, bool& fresh) {
    std::string verdict;
    int rc = Query(db, "PRAGMA quick_check", [&](sqlite3_stmt* s) {
        if (verdict.empty()) verdict = ColumnText(s, 0);
    });
    if (rc != SQLITE_OK) return Failure(db, rc, "checking the file");
    if (verdict != "ok") return {Outcome::BadFile, "quick check: " + ForLog(verdict)};

    int objects = 0;
    bool isTable = false;
    rc = Query(db, "SELECT type, name FROM sqlite_master", [&](sqlite3_stmt* s) {
        ++objects;
        if (ColumnText(s, 1) == "prefs" && ColumnText(s, 0) == "table") isTable = true;
    });
    if (rc != SQLITE_OK) return Failure(db, rc, "reading the schema");
    fresh = objects == 0;
    if (fresh) return {};
    if (!isTable) return {Outcome::BadFile, "it has no prefs table"};

    std::string columns;
    rc = Query(db, "SELECT name, pk FROM pragma_table_info('prefs') ORDER BY cid", [&](sqlite3_stmt* s) {
        if (!columns.empty()) columns += ',';
        columns += ColumnText(s, 0);
        if (sqlite3_column_int(s, 1)) columns += '*';
    });
    if (rc != SQLITE_OK) return Failure(db, rc, "reading the prefs columns");
    if (columns != "key*,type,value") return {Outcome::BadFile, "the prefs table has columns " + columns};
    return {};
}

OpenError LoadRows(sqlite3* db, const std::string& path, PrefsMap& out) {
    int rc = Query(db, "SELECT key, type, value FROM prefs", [&](sqlite3_stmt* s) {
        std::string key = ColumnText(s, 0);
        std::string type = ColumnText(s, 1);
        PrefsValue value;
        if (ParseValue(type, s, 2, value)) {
            out.insert_or_assign(std::move(key), std::move(value));
        } else {
            std::string shown = "NULL";
            if (sqlite3_column_type(s, 2) == SQLITE_BLOB)
                shown = "a blob of " + std::to_string(sqlite3_column_bytes(s, 2)) + " bytes";
            else if (sqlite3_column_type(s, 2) != SQLITE_NULL)
                shown = std::string("'").append(ForLog(ColumnText(s, 2))).append("'");
            Log::Warning("prefs: skipped key '" + ForLog(key) + "' in " + path + ": type '" + ForLog(type) +
                         "' with value " + shown + " does not read");
        }
    });
    if (rc != SQLITE_OK) {
        out.clear();
        return Failure(db, rc, "reading the values");
    }
    return {};
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Moves path (and its -wal and -shm) to path.corrupt-YYYYMMDD-HHMMSS; a second bad file within the same
// second gets a counter rather than replacing the first.
bool MoveAside(const std::string& path, const std::string& reason) {
    std::string target = path + ".corrupt-" + Timestamp();
    std::error_code ec;
    for (int n = 2; fs::exists(target, ec) || fs::exists(target + "-wal", ec); ++n)
        target = path + ".corrupt-" + Timestamp() + "-" + std::to_string(n);
    fs::rename(path, target, ec);
    if (ec) {
        Log::Error("prefs: " + path + " is not a valid store (" + reason + ") and cannot be moved to " +
                   target + " (" + ec.message() + "); values will not be saved");
        return false;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code sideEc;
        if (fs::exists(path + suffix, sideEc)) fs::rename(path + suffix, target + suffix, sideEc);
        if (sideEc)
            fs::remove(path + suffix, sideEc);  // a stale journal must not be replayed into the fresh file
    }
    Log::Warning("prefs: " + path + " is not a valid store (" + reason + "); moved it to " + target +
                 " and started a fresh store");
    return true;
}

}  // namespace

void PrefsDatabase::DbCloser::operator()(sqlite3* db) const {
    sqlite3_close(db);
}
void PrefsDatabase::StmtFinalizer::operator()(sqlite3_stmt* stmt) const {
    sqlite3_finalize(stmt);
}

PrefsDatabase::PrefsDatabase(std::string path, sqlite3* db) : path_(std::move(path)), db_(db) {}

PrefsDatabase::~PrefsDatabase() {
    Commit();
}

std::unique_ptr<PrefsDatabase> PrefsDatabase::Open(const std::string& path, PrefsMap& out) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        sqlite3* raw = nullptr;
        int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        std::unique_ptr<PrefsDatabase> self(new PrefsDatabase(path, raw));
        OpenError error;
        bool fresh = false;
        if (rc != SQLITE_OK) {
            error = Failure(raw, rc, "opening");
        } else {
            sqlite3_extended_result_codes(raw, 1);
            error = CheckFile(raw, fresh);
        }
        if (error.outcome == Outcome::Ok && !fresh) error = LoadRows(raw, path, out);
        if (error.outcome == Outcome::Ok && sqlite3_db_readonly(raw, "main") == 1)
            error = {Outcome::Unavailable, "the file is read-only"};
        if (error.outcome == Outcome::Ok) {
            std::string mode;
            Query(raw, "PRAGMA journal_mode=WAL", [&](sqlite3_stmt* s) { mode = ColumnText(s, 0); });
            if (mode != "wal") Log::Warning("prefs: " + path + " stays in journal mode '" + mode + "'");
            Query(raw, "PRAGMA synchronous=NORMAL");
            if (fresh && (rc = Query(raw, CREATE_TABLE)) != SQLITE_OK)
                error = Failure(raw, rc, "creating the prefs table");
        }
        if (error.outcome == Outcome::Ok && self->Prepare()) return self;
        if (error.outcome == Outcome::Ok) error = {Outcome::Unavailable, sqlite3_errmsg(raw)};

        self.reset();  // closes the file before it is moved
        if (error.outcome == Outcome::BadFile && attempt == 0) {
            out.clear();
            if (MoveAside(path, error.reason)) continue;
            return nullptr;
        }
        Log::Error("prefs: cannot use " + path + " (" + error.reason + "); changes will not be saved");
        return nullptr;
    }
    return nullptr;
}

bool PrefsDatabase::Prepare() {
    auto prepare = [&](Statement& stmt, const char* sql) {
        sqlite3_stmt* raw = nullptr;
        int rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        stmt.reset(raw);
        return rc == SQLITE_OK;
    };
    return prepare(begin_, "BEGIN") && prepare(commit_, "COMMIT") &&
           prepare(put_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)") &&
           prepare(delete_, "DELETE FROM prefs WHERE key = ?1") && prepare(deleteAll_, "DELETE FROM prefs") &&
           prepare(checkpoint_, "PRAGMA wal_checkpoint(TRUNCATE)");
}

void PrefsDatabase::ReportFailure(const char* what) {
    if (!failing_)
        Log::Error(std::string("prefs: ") + what + " failed in " + path_ + ": " + sqlite3_errmsg(db_.get()) +
                   "; the value is kept in memory");
    failing_ = true;
}

bool PrefsDatabase::Run(sqlite3_stmt* stmt, const char* what) {
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    // A failed write may roll the transaction back on its own; ask SQLite rather than assume.
    inTransaction_ = !sqlite3_get_autocommit(db_.get());
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
        ReportFailure(what);
        return false;
    }
    return true;
}

bool PrefsDatabase::Begin() {
    return inTransaction_ || Run(begin_.get(), "starting a transaction");
}

bool PrefsDatabase::Put(std::string_view key, const PrefsValue& value) {
    if (!Begin()) return false;
    sqlite3_stmt* s = put_.get();
    sqlite3_bind_text(s, 1, key.data(), int(key.size()), SQLITE_STATIC);
    if (const int32_t* i = std::get_if<int32_t>(&value)) {
        sqlite3_bind_text(s, 2, TYPE_INT, -1, SQLITE_STATIC);
        sqlite3_bind_int(s, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        sqlite3_bind_text(s, 2, TYPE_FLOAT, -1, SQLITE_STATIC);
        sqlite3_bind_double(s, 3, double(*f));
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_text(s, 2, TYPE_STRING, -1, SQLITE_STATIC);
        sqlite3_bind_text(s, 3, text.data(), int(text.size()), SQLITE_STATIC);
    }
    return Run(s, "writing a value");
}

bool PrefsDatabase::Delete(std::string_view key) {
    if (!Begin()) return false;
    sqlite3_bind_text(delete_.get(), 1, key.data(), int(key.size()), SQLITE_STATIC);
    return Run(delete_.get(), "deleting a value");
}

bool PrefsDatabase::DeleteAll() {
    return Begin() && Run(deleteAll_.get(), "deleting every value");
}

bool PrefsDatabase::Commit() {
    if (!inTransaction_ || !commit_) return true;
    if (!Run(commit_.get(), "committing")) return false;
    failing_ = false;
    return true;
}

void PrefsDatabase::Checkpoint() {
    if (checkpoint_) Run(checkpoint_.get(), "checkpointing");
}

}  // namespace engine
