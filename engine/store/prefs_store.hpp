#pragma once
// PrefsStore: typed values under string keys, kept in prefs.sqlite3 in the data directory.
// Reads come from an in-memory copy of the table; every write goes through to SQLite at once, and the
// writes of one frame share one transaction that CommitFrame ends, so a crash loses at most that frame.
// Without a database (never opened, or the data directory is unusable) the store works in memory only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/store/prefs_value.hpp"

namespace engine {

class PrefsDatabase;

class PrefsStore {
  public:
    /// An empty in-memory store; it becomes the Instance() until it is destroyed or another is made.
    PrefsStore();
    /// Closes (and so commits) the database.
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    /// The store of the running app. Only valid while Exists().
    static PrefsStore& Instance();
    static bool Exists();

    /// File name of the database inside the data directory.
    static constexpr const char* FILE_NAME = "prefs.sqlite3";

    /// Closes any open database, then opens (or creates) dataDir/prefs.sqlite3 and loads it. A file that
    /// is not a valid store is moved aside and a fresh one started. Returns false when the store stays
    /// in memory only (the directory or file cannot be used); the reason is logged.
    bool Open(const std::string& dataDir);
    /// Commits the writes of the current frame. The main loop calls it at the end of every frame.
    void CommitFrame();
    /// Commits and closes the database; the values stay readable in memory, later writes are not saved.
    void Close();
    /// Whether writes reach a database file.
    bool IsPersistent() const { return db_ != nullptr; }
    /// Path of the database file; empty when in memory only.
    const std::string& Path() const { return path_; }

    /// The int stored under key, or absent when there is none or it was stored with another type.
    int32_t GetInt(std::string_view key, int32_t absent = 0) const;
    /// The float stored under key, or absent when there is none or it was stored with another type.
    float GetFloat(std::string_view key, float absent = 0.0f) const;
    /// The string stored under key, or absent when there is none or it was stored with another type.
    std::string GetString(std::string_view key, std::string_view absent = {}) const;
    /// Stores an int under key, replacing any value of any type.
    void SetInt(std::string_view key, int32_t value);
    /// Stores a float under key, replacing any value of any type.
    void SetFloat(std::string_view key, float value);
    /// Stores a UTF-8 string under key, replacing any value of any type.
    void SetString(std::string_view key, std::string_view value);
    /// Whether any value is stored under key.
    bool HasKey(std::string_view key) const;
    /// Removes the value under key, if any.
    void DeleteKey(std::string_view key);
    /// Removes every value.
    void DeleteAll();
    /// Commits now and folds the journal into the database file (for pause and quit).
    void Save();

    /// Number of keys held; for tests and tools.
    size_t Count() const { return values_.size(); }

  private:
    void Set(std::string_view key, PrefsValue value);

    PrefsMap values_;
    std::string path_;
    std::unique_ptr<PrefsDatabase> db_;
};

}  // namespace engine
