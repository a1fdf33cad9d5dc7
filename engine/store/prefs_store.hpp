#pragma once
// PrefsStore: typed values under string keys, kept in prefs.sqlite3 in the data directory.
// Reads come from an in-memory copy of the table; the writes of one frame are gathered and CommitFrame
// writes them in one transaction, so a crash loses at most that frame. A batch that meets a lock, a full
// disk or a file that cannot be written is kept, never dropped, and tried again at a later frame; so is
// opening a file that could not be had, or only read. Without a data directory it works in memory only.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/store/prefs_database.hpp"
#include "engine/store/prefs_value.hpp"

namespace engine {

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

    /// Closes any open database, then opens (or creates) dataDir/prefs.sqlite3 and loads it. A damaged
    /// file is kept aside and the rows that still read start a fresh one; a file that cannot be written
    /// is loaded read-only. Returns false when writes cannot reach the file for now (the reason is
    /// logged); CommitFrame keeps trying to open it.
    bool Open(const std::string& dataDir);
    /// Commits the writes of the current frame. The main loop calls it at the end of every frame.
    void CommitFrame();
    /// Commits and closes the database; the values stay readable in memory, later writes are not saved.
    void Close();
    /// Whether writes reach a database file.
    bool IsPersistent() const { return db_ != nullptr && !db_->ReadOnly(); }
    /// Whether changes are waiting for the file (a lock, a full disk, a read-only file).
    bool HasUnsavedChanges() const { return !pending_.Empty(); }
    /// Path of the database file; empty when in memory only or after Close.
    const std::string& Path() const { return path_; }
    /// How long after a failed write or open the next try waits: first, then doubling up to last.
    void SetRetryDelays(std::chrono::milliseconds first, std::chrono::milliseconds last);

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
    using Clock = std::chrono::steady_clock;
    void Set(std::string_view key, PrefsValue value);
    bool Flush(bool force);
    void Reopen();
    void ScheduleRetry();

    PrefsMap values_;
    PrefsBatch pending_;
    std::string path_;
    std::unique_ptr<PrefsDatabase> db_;
    Clock::time_point nextTry_{};
    std::chrono::milliseconds firstDelay_{100};
    std::chrono::milliseconds lastDelay_{2000};
    std::chrono::milliseconds delay_{0};
};

}  // namespace engine
