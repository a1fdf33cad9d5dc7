#include "engine/store/prefs_store.hpp"

#include <cstring>
#include <filesystem>

#include "engine/core/log.hpp"
#include "engine/store/prefs_database.hpp"

namespace engine {
namespace {
PrefsStore* current = nullptr;

// Same type and same bits: rewriting an unchanged value costs no SQLite write. Floats compare by bits so
// that 0 and -0 differ and a NaN equals itself.
bool SameValue(const PrefsValue& a, const PrefsValue& b) {
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a))
        return std::memcmp(fa, &std::get<float>(b), sizeof(float)) == 0;
    return a == b;
}
}  // namespace

PrefsStore::PrefsStore() {
    current = this;
}

PrefsStore::~PrefsStore() {
    Close();
    if (current == this) current = nullptr;
}

PrefsStore& PrefsStore::Instance() {
    return *current;
}
bool PrefsStore::Exists() {
    return current != nullptr;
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
    std::string path = (std::filesystem::path(dataDir) / FILE_NAME).string();
    db_ = PrefsDatabase::Open(path, values_);
    if (db_) path_ = std::move(path);
    return db_ != nullptr;
}

void PrefsStore::CommitFrame() {
    if (db_) db_->Commit();
}

void PrefsStore::Close() {
    db_.reset();  // the database commits as it closes
    path_.clear();
}

int32_t PrefsStore::GetInt(std::string_view key, int32_t absent) const {
    auto it = values_.find(key);
    if (it == values_.end()) return absent;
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
    if (db_) db_->Put(key, it->second);
}

bool PrefsStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void PrefsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    if (db_) db_->Delete(key);
}

void PrefsStore::DeleteAll() {
    values_.clear();
    if (db_) db_->DeleteAll();  // also drops rows that were skipped at load
}

void PrefsStore::Save() {
    if (!db_) return;
    db_->Commit();
    db_->Checkpoint();
}

}  // namespace engine
