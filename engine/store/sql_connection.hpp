#pragma once
// SqlConnection: a plain connection to an SQLite database file, for game data that keeps its own
// tables beside the store's (the store's own tables are left to PrefsStore). Statements take bound
// parameters only, so no value can change what a statement does. A statement that finds the file
// busy waits at most the busy timeout given at Open, then fails; the caller tries again later.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace engine {

class SqlConnection {
  public:
    using Value = std::variant<std::nullptr_t, int64_t, double, std::string>;
    using Row = std::vector<Value>;

    SqlConnection() = default;
    ~SqlConnection();
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;

    /// Opens (creating when missing) the file at path; false with the reason in *error.
    bool Open(const std::string& path, int busyTimeoutMs, std::string* error = nullptr);
    bool IsOpen() const { return db_ != nullptr; }
    void Close();

    /// Runs one statement with params bound to its ?s in order; rows (when given) receives what it
    /// returns. False with the reason in *error.
    bool Exec(const std::string& sql, const std::vector<Value>& params = {}, std::vector<Row>* rows = nullptr,
              std::string* error = nullptr);
    /// Runs the statement once for each parameter set, all in one transaction: all or nothing.
    bool ExecEach(const std::string& sql, const std::vector<std::vector<Value>>& paramSets,
                  std::string* error = nullptr);

  private:
    sqlite3* db_ = nullptr;
};

}  // namespace engine
