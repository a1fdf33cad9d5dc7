/*
 * Serves typed values from an in-memory map and gathers changes in a batch that reaches SQLite
 * later. Setters and deletes update values_ and pending_ together; CommitFrame, Save and Close
 * hand the batch to Flush, which empties it only after a successful write. While the file cannot
 * be written, Flush reopens it at growing intervals and lays the batch over the rows found there.
 * A non-empty path_ means a file is wanted, even while db_ is null.
 */
#include "engine/store/prefs_store.hpp"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "engine/core/log.hpp"
#include "engine/store/prefs_database.hpp"

namespace engine {
namespace {
PrefsStore* current_store = nullptr;

// Same type and same bits: rewriting an unchanged value costs no SQLite write. Floats compare by bits so
// that 0 and -0 differ and a NaN equals itself.
bool SameValue(const PrefsValue& a, const PrefsValue& b) {
    // Equal indexes also guarantee that std::get<float>(b) below cannot throw.
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a))
        return std::memcmp(fa, &std::get<float>(b), sizeof(float)) == 0;
    return a == b;
}
}  // namespace

PrefsStore::PrefsStore() {
    current_store = this;
}

PrefsStore::~PrefsStore() {
    Close();
    // A store made later may have taken over the pointer; it must stay registered when this one
    // goes.
    if (current_store == this) current_store = nullptr;
}

PrefsStore& PrefsStore::Instance() {
    return *current_store;
}
bool PrefsStore::Exists() {
    return current_store != nullptr;
}

bool PrefsStore::Open(const std::string& dataDir) {
    Close();
    values_.clear();
    if (dataDir.empty()) {
        Log::Error("prefs: no data directory given; changes will not be saved");
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        Log::Error("prefs: cannot create the data directory " + dataDir + " (" + ec.message() +
                   "); changes will not be saved");
        return false;
    }
    // Set before the open is tried and kept when it fails, because CommitFrame and Reopen need the
    // path to try again.
    path_ = (std::filesystem::path(dataDir) / FILE_NAME).string();
    db_ = PrefsDatabase::Open(path_, values_);
    delay_ = std::chrono::milliseconds(0);
    if (!IsPersistent()) ScheduleRetry();
    return IsPersistent();
}

void PrefsStore::SetRetryDelays(std::chrono::milliseconds first, std::chrono::milliseconds last) {
    firstDelay_ = first;
    // Keeps the cap from falling below the first delay.
    lastDelay_ = std::max(first, last);
}

// A zero delay_ marks the first failure since a success. With the default limits the waits run
// 100, 200, 400, 800, 1600 and then 2000 ms, since 3200 is capped.
void PrefsStore::ScheduleRetry() {
    delay_ = delay_.count() == 0 ? firstDelay_ : std::min(delay_ * 2, lastDelay_);
    nextTry_ = Clock::now() + delay_;
}

// Opens the file again after it could not be written: its rows, with this session's changes on top,
// become the values.
void PrefsStore::Reopen() {
    PrefsMap rows;
    std::unique_ptr<PrefsDatabase> db = PrefsDatabase::Open(path_, rows, /*quiet=*/true);
    // A read-only file is accepted only when no database is open, so that its rows can at least be
    // read; swapping one read-only handle for another gains nothing.
    if (!db || (db_ && db->ReadOnly())) return;
    // The clear comes first: DeleteAll empties the batch, so the changes in it were made
    // afterwards and must survive.
    if (pending_.clearAll) rows.clear();
    for (const auto& [key, value] : pending_.changes) {
        // An empty optional stands for a deleted key.
        if (value) rows.insert_or_assign(key, *value);
        else rows.erase(key);
    }
    values_ = std::move(rows);
    db_ = std::move(db);
    if (!db_->ReadOnly()) Log::Info("prefs: " + path_ + " can be written again");
}

// Writes the kept changes; false when they stay kept. Unless forced, waits out the delay after a failure.
bool PrefsStore::Flush(bool force) {
    if (path_.empty()) return pending_.Empty();
    if (!force && Clock::now() < nextTry_) return false;
    if (!IsPersistent()) Reopen();
    // Checked again because Reopen may have found nothing, or only a read-only file.
    if (!IsPersistent() || !db_->Write(pending_)) {
        ScheduleRetry();
        return false;
    }
    pending_ = {};
    delay_ = std::chrono::milliseconds(0);
    return true;
}

void PrefsStore::CommitFrame() {
    // The second condition retries the file even when nothing is waiting to be written.
    if (!pending_.Empty() || (!path_.empty() && !IsPersistent())) Flush(false);
}

void PrefsStore::Close() {
    // Forced, since the batch is dropped below and no later frame could retry it.
    if (!path_.empty() && !pending_.Empty() && !Flush(true))
        Log::Error("prefs: " + std::to_string(pending_.changes.size()) + " changes could not be saved to " + path_);
    db_.reset();
    path_.clear();
    pending_ = {};
}

int32_t PrefsStore::GetInt(std::string_view key, int32_t absent) const {
    auto it = values_.find(key);
    if (it == values_.end()) return absent;
    // Types are not converted: a key holding the float 3.0 yields absent here.
    const int32_t* v = std::get_if<int32_t>(&it->second);
    return v ? *v : absent;
}

float PrefsStore::GetFloat(std::string_view key, float absent) const {
    auto it = values_.find(key);
    if (it == values_.end()) return absent;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : absent;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view absent) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(absent);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(absent);
}

void PrefsStore::SetInt(std::string_view key, int32_t value) {
    Set(key, value);
}
void PrefsStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void PrefsStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void PrefsStore::Set(std::string_view key, PrefsValue value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        it = values_.emplace(std::string(key), std::move(value)).first;
    } else {
        if (SameValue(it->second, value)) return;
        it->second = std::move(value);
    }
    // One entry per key, so the last change wins: setting 1, 2 and 1 again within a frame leaves a
    // single entry holding 1.
    pending_.changes.insert_or_assign(std::string(key), it->second);
}

bool PrefsStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void PrefsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    // Replaces any waiting write of the same key, which would otherwise bring the row back.
    pending_.changes.insert_or_assign(std::string(key), std::nullopt);
}

void PrefsStore::DeleteAll() {
    values_.clear();
    pending_ = {};
    pending_.clearAll = true;  // also drops rows that were skipped at load
}

void PrefsStore::Save() {
    // Does not wait out the retry delay. The checkpoint is skipped when the batch could not be
    // written.
    if (pending_.Empty() || Flush(true)) {
        if (IsPersistent()) db_->Checkpoint();
    }
}

}  // namespace engine
