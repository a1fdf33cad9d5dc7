/*
 * Runs SQL with bound values over one SQLite connection. Exec prepares, binds and steps a
 * statement to its end; ExecEach reuses one prepared statement inside a transaction whose BEGIN,
 * COMMIT and ROLLBACK go through Exec. Without a successful Open, both return false.
 */
#include "engine/store/sql_connection.hpp"

#include <sqlite3.h>

namespace engine {
namespace {
// Finalizes the statement on every return path; after a failed prepare the pointer is null, which
// SQLite ignores.
struct Statement {
    sqlite3_stmt* s = nullptr;
    ~Statement() { sqlite3_finalize(s); }
};

// SQLite numbers parameters from 1, so params[0] goes to parameter 1. SQLITE_TRANSIENT makes
// SQLite copy the text, so params need not outlive the call.
void Bind(sqlite3_stmt* s, const std::vector<SqlConnection::Value>& params) {
    for (size_t i = 0; i < params.size(); ++i) {
        const int at = int(i) + 1;
        const SqlConnection::Value& v = params[i];
        if (const auto* n = std::get_if<int64_t>(&v))
            sqlite3_bind_int64(s, at, *n);
        else if (const auto* d = std::get_if<double>(&v))
            sqlite3_bind_double(s, at, *d);
        else if (const auto* t = std::get_if<std::string>(&v))
            sqlite3_bind_text(s, at, t->data(), int(t->size()), SQLITE_TRANSIENT);
        else
            sqlite3_bind_null(s, at);
    }
}

SqlConnection::Value Column(sqlite3_stmt* s, int i) {
    switch (sqlite3_column_type(s, i)) {
        case SQLITE_INTEGER:
            return int64_t(sqlite3_column_int64(s, i));
        case SQLITE_FLOAT:
            return sqlite3_column_double(s, i);
        case SQLITE_NULL:
            return nullptr;
        default: {
            // Fetched before the byte count, so that the count is that of the UTF-8 form. The
            // explicit length keeps embedded zero bytes.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
            return std::string(text ? text : "", size_t(sqlite3_column_bytes(s, i)));
        }
    }
}

bool Fail(sqlite3* db, std::string* error) {
    if (error) *error = sqlite3_errmsg(db);
    return false;
}
}  // namespace

SqlConnection::~SqlConnection() {
    Close();
}

void SqlConnection::Close() {
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool SqlConnection::Open(const std::string& path, int busyTimeoutMs, std::string* error) {
    Close();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        // A failed open usually still yields a handle, which carries the message and has to be
        // closed.
        if (error) *error = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close_v2(db);
        return false;
    }
    sqlite3_busy_timeout(db, busyTimeoutMs);
    db_ = db;
    return true;
}

bool SqlConnection::Exec(const std::string& sql, const std::vector<Value>& params, std::vector<Row>* rows,
                         std::string* error) {
    if (!db_) {
        if (error) *error = "not open";
        return false;
    }
    Statement st;
    if (sqlite3_prepare_v2(db_, sql.c_str(), int(sql.size()), &st.s, nullptr) != SQLITE_OK)
        return Fail(db_, error);
    Bind(st.s, params);
    for (;;) {
        const int rc = sqlite3_step(st.s);
        if (rc == SQLITE_DONE) return true;
        if (rc != SQLITE_ROW) return Fail(db_, error);
        // Stepping goes on without a receiver so that the statement runs to completion.
        if (!rows) continue;
        Row row;
        const int n = sqlite3_column_count(st.s);
        for (int i = 0; i < n; ++i) row.push_back(Column(st.s, i));
        rows->push_back(std::move(row));
    }
}

bool SqlConnection::ExecEach(const std::string& sql, const std::vector<std::vector<Value>>& paramSets,
                             std::string* error) {
    // Takes the write lock up front, so a busy file is met here and not halfway through the sets.
    if (!Exec("BEGIN IMMEDIATE", {}, nullptr, error)) return false;
    Statement st;
    bool ok = sqlite3_prepare_v2(db_, sql.c_str(), int(sql.size()), &st.s, nullptr) == SQLITE_OK;
    for (size_t i = 0; ok && i < paramSets.size(); ++i) {
        Bind(st.s, paramSets[i]);
        // A statement that returns a row counts as failed and rolls everything back.
        ok = sqlite3_step(st.s) == SQLITE_DONE;
        // A statement must be reset before it can be bound again.
        sqlite3_reset(st.s);
        sqlite3_clear_bindings(st.s);
    }
    if (!ok) {
        // Copied before ROLLBACK, which would replace the connection's message.
        if (error) *error = sqlite3_errmsg(db_);
        Exec("ROLLBACK");
        return false;
    }
    // A failed COMMIT can leave the transaction open, which would make the next BEGIN fail.
    return Exec("COMMIT", {}, nullptr, error) || (Exec("ROLLBACK"), false);
}

}  // namespace engine
