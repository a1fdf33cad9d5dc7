/*
 * Turns pack files into level layouts and keeps the result per pack number. Find, Layouts and
 * Faults go through Load, which returns the cached entry or reads the file and hands its text to
 * LoadText; that parses, logs the faults and stores the entry. Parse touches no shared state,
 * while the cache and the directory are static and so common to all callers.
 */
#include "game/puzzle/level_pack.hpp"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/app/app.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/data_file.hpp"

namespace game {

// A set directory wins, then the running app's asset folder, then a path relative to the working
// directory. The number is padded to two digits but not cut: 7 gives pack-07, 123 gives pack-123.
std::string LevelPack::PathOf(int pack) {
    std::string dir = directory_;
    if (dir.empty() && engine::App::Exists()) dir = engine::App::Instance().assetDir() + "/levels";
    if (dir.empty()) dir = "assets/levels";
    char name[32];
    std::snprintf(name, sizeof name, "/pack-%02d.json", pack);
    return dir + name;
}

// Entries read from the old folder would otherwise still be served. This also drops packs given
// through LoadText and ends the life of layouts handed out by Find.
void LevelPack::SetDirectory(std::string dir) {
    directory_ = std::move(dir);
    cache_.clear();
}

void LevelPack::Clear() {
    cache_.clear();
    directory_.clear();
}

LevelPack::Entry LevelPack::Parse(int pack, const std::string& text, const std::string& fileName) {
    Entry e;
    std::string syntax;
    const std::optional<nlohmann::json> parsed = engine::DataFile::ParseJson(text, syntax);
    // The tests below depend on their order: operator[] on a const JSON object needs the key to
    // exist, so contains comes first.
    const nlohmann::json j = parsed ? *parsed : nlohmann::json();
    if (!parsed) {
        e.fileError = fileName + ": not valid JSON (" + syntax + ")";
    } else if (!j.is_object() || !j.contains("levels") || !j["levels"].is_array()) {
        e.fileError = fileName + ": field 'levels': missing or not a list";
    } else if (!j.contains("pack") || !j["pack"].is_number_integer() || j["pack"].get<int64_t>() != pack) {
        e.fileError = fileName + ": field 'pack': must be " + std::to_string(pack);
    }
    if (!e.fileError.empty()) {
        e.faults.push_back(e.fileError);
        return e;
    }
    const nlohmann::json& levels = j["levels"];
    for (size_t i = 0; i < levels.size(); ++i) {
        LevelLayout layout;
        std::string why;
        const bool ok = LevelLayout::FromJson(levels[i], layout, &why);
        layout.pack = pack;
        if (ok) {
            bool duplicate = false;
            for (const LevelLayout& l : e.layouts) duplicate |= l.level == layout.level;
            // The first sound entry of a number stays; later ones are faults. A number already
            // recorded as broken is refused too, even if this entry is sound.
            if (!duplicate && !e.brokenLevels.count(layout.level)) {
                e.layouts.push_back(std::move(layout));
                continue;
            }
            why = "level " + std::to_string(layout.level) + ": field 'level': appears twice";
        }
        const std::string line = fileName + ", entry " + std::to_string(i) + ", " + why;
        e.faults.push_back(line);
        // Level 0 is the default, left when the number was never read, so such an entry is listed
        // only among the faults.
        if (layout.level > 0) e.brokenLevels[layout.level] = line;
    }
    return e;
}

void LevelPack::LoadText(int pack, const std::string& text, const std::string& fileName) {
    Entry e = Parse(pack, text, fileName);
    for (const std::string& f : e.faults) engine::Log::Error("level pack: " + f);
    cache_[pack] = std::move(e);
}

LevelPack::Entry& LevelPack::Load(int pack) {
    auto it = cache_.find(pack);
    // Failed reads are cached as well, so a missing file is tried and logged once, not on each
    // lookup.
    if (it != cache_.end()) return it->second;
    const std::string path = PathOf(pack);
    // A pack of sixty levels is under 100 KB; far more is not one.
    constexpr size_t MAX_FILE_BYTES = 16 << 20;
    std::string text, why;
    if (engine::DataFile::Read(path, MAX_FILE_BYTES, text, why) != engine::DataFile::Status::Read) {
        Entry e;
        e.fileError = path + ": cannot be read (" + why + ")";
        e.faults.push_back(e.fileError);
        engine::Log::Error("level pack: " + e.fileError);
        return cache_[pack] = std::move(e);
    }
    LoadText(pack, text, path);
    return cache_[pack];
}

const LevelLayout* LevelPack::Find(int pack, int level, std::string* error) {
    Entry& e = Load(pack);
    for (const LevelLayout& l : e.layouts)
        if (l.level == level) return &l;
    // The reason goes from wide to narrow: the whole file, then this level's own fault, then a
    // level the file does not list.
    if (error) {
        if (!e.fileError.empty()) *error = e.fileError;
        else if (auto b = e.brokenLevels.find(level); b != e.brokenLevels.end()) *error = b->second;
        else *error = PathOf(pack) + ": level " + std::to_string(level) + ": field 'level': no such level";
    }
    return nullptr;
}

const std::vector<LevelLayout>& LevelPack::Layouts(int pack) { return Load(pack).layouts; }

std::vector<std::string> LevelPack::Faults(int pack) { return Load(pack).faults; }

}  // namespace game
