#include "engine/store/prefs_database.hpp"

#include <sqlite3.h>

#include <ctime>
#include <filesystem>

#include "engine/core/log.hpp"
#include "engine/store/prefs_codec.hpp"
#include "engine/store/prefs_rows.hpp"

namespace engine {
namespace {
namespace fs = std::filesystem;

constexpr const char* CREATE_TABLE =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID";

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

// Checks that the file is a sound database whose prefs table has exactly our columns. Sets fresh when the
// database is empty and the table still has to be made.
OpenError CheckFile(sqlite3* db, bool& fresh) {
    std::string verdict;
    int rc = PrefsRows::Query(db, "PRAGMA quick_check", [&](sqlite3_stmt* s) {
        if (verdict.empty()) verdict = PrefsRows::Text(s, 0);
    });
    if (rc != SQLITE_OK) return Failure(db, rc, "checking the file");
    if (verdict != "ok") return {Outcome::BadFile, "quick check: " + PrefsCodec::ForLog(verdict)};

    int objects = 0;
    bool isTable = false;
    rc = PrefsRows::Query(db, "SELECT type, name FROM sqlite_master", [&](sqlite3_stmt* s) {
        ++objects;
        if (PrefsRows::Text(s, 1) == "prefs" && PrefsRows::Text(s, 0) == "table") isTable = true;
    });
    if (rc != SQLITE_OK) return Failure(db, rc, "reading the schema");
    fresh = objects == 0;
    if (fresh) return {};
    if (!isTable) return {Outcome::BadFile, "it has no prefs table"};

    std::string columns;
    rc = PrefsRows::Query(db, "SELECT name, pk FROM pragma_table_info('prefs') ORDER BY cid",
                          [&](sqlite3_stmt* s) {
                              if (!columns.empty()) columns += ',';
                              columns += PrefsRows::Text(s, 0);
                              if (sqlite3_column_int(s, 1)) columns += '*';
                          });
    if (rc != SQLITE_OK) return Failure(db, rc, "reading the prefs columns");
    if (columns != "key*,type,value") return {Outcome::BadFile, "the prefs table has columns " + columns};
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
// second gets a counter rather than replacing the first. Returns the new name, empty when it failed.
std::string MoveAside(const std::string& path, const std::string& reason) {
    std::string target = path + ".corrupt-" + Timestamp();
    std::error_code ec;
    for (int n = 2; fs::exists(target, ec) || fs::exists(target + "-wal", ec); ++n)
        target = path + ".corrupt-" + Timestamp() + "-" + std::to_string(n);
    fs::rename(path, target, ec);
    if (ec) {
        Log::Error("prefs: " + path + " is not a valid store (" + reason + ") and cannot be moved to " +
                   target + " (" + ec.message() + "); values will not be saved");
        return {};
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code sideEc;
        if (fs::exists(path + suffix, sideEc)) fs::rename(path + suffix, target + suffix, sideEc);
        if (sideEc)
            fs::remove(path + suffix, sideEc);  // a stale journal must not be replayed into the fresh file
    }
    return target;
}

}  // namespace

void PrefsDatabase::DbCloser::operator()(sqlite3* db) const {
    sqlite3_close(db);
}
void PrefsDatabase::StmtFinalizer::operator()(sqlite3_stmt* stmt) const {
    sqlite3_finalize(stmt);
}

PrefsDatabase::PrefsDatabase(std::string path, sqlite3* db) : path_(std::move(path)), db_(db) {}

PrefsDatabase::~PrefsDatabase() = default;

std::unique_ptr<PrefsDatabase> PrefsDatabase::Open(const std::string& path, PrefsMap& out, bool quiet) {
    PrefsMap salvaged;
    std::string movedTo;
    std::string badReason;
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
            sqlite3_busy_timeout(raw, BUSY_TIMEOUT_MS);
            error = CheckFile(raw, fresh);
        }
        if (error.outcome == Outcome::Ok && !fresh && (rc = PrefsRows::Load(raw, path, out)) != SQLITE_OK)
            error = Failure(raw, rc, "reading the values");
        if (error.outcome == Outcome::Ok && sqlite3_db_readonly(raw, "main") == 1)
            error = {Outcome::Unavailable, "the file is read-only"};
        if (error.outcome == Outcome::Ok) {
            std::string mode;
            PrefsRows::Query(raw, "PRAGMA journal_mode=WAL",
                             [&](sqlite3_stmt* s) { mode = PrefsRows::Text(s, 0); });
            if (mode != "wal" && !quiet)
                Log::Warning("prefs: " + path + " stays in journal mode '" + mode + "'");
            PrefsRows::Query(raw, "PRAGMA synchronous=NORMAL");
            if (fresh && (rc = PrefsRows::Query(raw, CREATE_TABLE)) != SQLITE_OK)
                error = Failure(raw, rc, "creating the prefs table");
        }
        if (error.outcome == Outcome::Ok && !self->Prepare())
            error = {Outcome::Unavailable, sqlite3_errmsg(raw)};
        if (error.outcome == Outcome::Ok) {
            if (movedTo.empty()) return self;
            // The rows read from the damaged file go into the fresh one in one commit.
            PrefsBatch carried;
            for (auto& [key, value] : salvaged) carried.changes.emplace(key, value);
            if (!self->Write(carried)) return nullptr;
            out = std::move(salvaged);
            Log::Warning("prefs: " + path + " was damaged (" + badReason + "); kept it as " + movedTo +
                         " and carried the " + std::to_string(out.size()) +
                         " values that still read into a fresh store");
            return self;
        }

        self.reset();  // closes the file before it is moved
        out.clear();
        if (error.outcome == Outcome::BadFile && attempt == 0) {
            salvaged = PrefsRows::Salvage(path);
            badReason = error.reason;
            movedTo = MoveAside(path, error.reason);
            if (!movedTo.empty()) continue;
            return nullptr;
        }
        // A file that is there but cannot be written is still shown, rather than a brand-new game.
        std::error_code ec;
        if (movedTo.empty() && fs::is_regular_file(path, ec)) {
            if (auto readOnly = OpenReadOnly(path, out)) {
                if (!quiet)
                    Log::Error(
                        "prefs: cannot write to " + path + " (" + error.reason +
                        "); progress is loaded read-only and cannot be saved until the file can be written");
                return readOnly;
            }
        }
        if (!quiet)
            Log::Error("prefs: cannot use " + path + " (" + error.reason + "); changes will not be saved");
        return nullptr;
    }
    return nullptr;
}

std::unique_ptr<PrefsDatabase> PrefsDatabase::OpenReadOnly(const std::string& path, PrefsMap& out) {
    // A journal in a folder that cannot be written cannot be shared, so the last try reads the file as is.
    for (const char* mode : {"?mode=ro", "?immutable=1"}) {
        sqlite3* raw = nullptr;
        const std::string uri = "file:" + path + mode;
        int rc = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        std::unique_ptr<PrefsDatabase> self(new PrefsDatabase(path, raw));
        if (rc != SQLITE_OK) continue;
        sqlite3_busy_timeout(raw, BUSY_TIMEOUT_MS);
        bool fresh = false;
        if (CheckFile(raw, fresh).outcome != Outcome::Ok) continue;
        PrefsMap rows;
        if (!fresh && PrefsRows::Load(raw, path, rows) != SQLITE_OK) continue;
        out = std::move(rows);
        self->readOnly_ = true;
        return self;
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
    // IMMEDIATE takes the write lock at the start, so a batch never meets a lock half-way through.
    return prepare(begin_, "BEGIN IMMEDIATE") && prepare(commit_, "COMMIT") &&
           prepare(rollback_, "ROLLBACK") &&
           prepare(put_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)") &&
           prepare(delete_, "DELETE FROM prefs WHERE key = ?1") && prepare(deleteAll_, "DELETE FROM prefs") &&
           prepare(checkpoint_, "PRAGMA wal_checkpoint(TRUNCATE)");
}

void PrefsDatabase::ReportFailure(const char* what) {
    if (!failing_)
        Log::Error(std::string("prefs: ") + what + " failed in " + path_ + ": " + sqlite3_errmsg(db_.get()) +
                   "; the changes are kept and written later");
    failing_ = true;
}

bool PrefsDatabase::Step(sqlite3_stmt* stmt) {
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

bool PrefsDatabase::WriteChange(std::string_view key, const std::optional<PrefsValue>& value) {
    if (!value) {
        sqlite3_bind_text(delete_.get(), 1, key.data(), int(key.size()), SQLITE_STATIC);
        return Step(delete_.get());
    }
    sqlite3_stmt* s = put_.get();
    sqlite3_bind_text(s, 1, key.data(), int(key.size()), SQLITE_STATIC);
    if (const int32_t* i = std::get_if<int32_t>(&*value)) {
        sqlite3_bind_text(s, 2, PrefsCodec::TYPE_INT, -1, SQLITE_STATIC);
        sqlite3_bind_int(s, 3, *i);
    } else if (const float* f = std::get_if<float>(&*value)) {
        sqlite3_bind_text(s, 2, PrefsCodec::TYPE_FLOAT, -1, SQLITE_STATIC);
        sqlite3_bind_double(s, 3, double(*f));
    } else {
        const std::string& text = std::get<std::string>(*value);
        sqlite3_bind_text(s, 2, PrefsCodec::TYPE_STRING, -1, SQLITE_STATIC);
        sqlite3_bind_text(s, 3, text.data(), int(text.size()), SQLITE_STATIC);
    }
    return Step(s);
}

bool PrefsDatabase::Write(const PrefsBatch& batch) {
    if (readOnly_ || !begin_) return false;
    if (batch.Empty()) return true;
    if (!Step(begin_.get())) {
        ReportFailure("starting a transaction");
        return false;
    }
    bool ok = !batch.clearAll || Step(deleteAll_.get());
    for (auto it = batch.changes.begin(); ok && it != batch.changes.end(); ++it)
        ok = WriteChange(it->first, it->second);
    if (!ok) ReportFailure("writing a value");
    if (ok && !Step(commit_.get())) {
        ReportFailure("committing");
        ok = false;
    }
    if (!ok) {
        // A failed write may have rolled the transaction back on its own; ask SQLite rather than assume.
        if (!sqlite3_get_autocommit(db_.get())) Step(rollback_.get());
        return false;
    }
    failing_ = false;
    return true;
}

void PrefsDatabase::Checkpoint() {
    if (checkpoint_ && !readOnly_) Step(checkpoint_.get());
}

}  // namespace engine
