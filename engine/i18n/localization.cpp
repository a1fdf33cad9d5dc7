#include "engine/i18n/localization.hpp"

#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <strings.h>

#include "engine/core/log.hpp"

namespace engine {
namespace {

Localization* g_instance = nullptr;

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

std::optional<Script> ParseScript(const std::string& name) {
    if (name == "Latin") return Script::Latin;
    if (name == "Devanagari") return Script::Devanagari;
    if (name == "Bengali") return Script::Bengali;
    return std::nullopt;
}

// The whole file as JSON, or empty with a logged reason naming the file.
std::optional<nlohmann::json> ReadJson(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("cannot read " + path);
        return std::nullopt;
    }
    std::stringstream content;
    content << in.rdbuf();
    nlohmann::json json = nlohmann::json::parse(content.str(), nullptr, false);
    if (json.is_discarded()) {
        Log::Error("bad JSON in " + path + ": not read");
        return std::nullopt;
    }
    return json;
}

}  // namespace

bool Localization::ReadTexts(const std::string& path, Texts& out) {
    std::optional<nlohmann::json> json = ReadJson(path);
    if (!json) return false;
    if (!json->is_object()) {
        Log::Error(path + ": expected an object of \"key\": \"text\" pairs");
        return false;
    }
    for (auto it = json->begin(); it != json->end(); ++it) {
        if (!it.value().is_string()) {
            Log::Warning(path + ": the text of '" + it.key() + "' is not a string; skipped");
            continue;
        }
        out[it.key()] = it.value().get<std::string>();
    }
    return true;
}

bool Localization::Load(const std::string& assetDir) {
    languages_.clear();
    texts_.clear();
    reportedMissing_.clear();
    const std::string folder = assetDir + "/i18n/";
    const std::string indexPath = folder + "languages.json";
    std::optional<nlohmann::json> index = ReadJson(indexPath);
    bool ok = index.has_value();
    if (index && !index->is_array()) {
        Log::Error(indexPath + ": expected a list of {\"name\", \"file\", \"script\"}");
        ok = false;
    }
    if (ok) {
        for (const nlohmann::json& entry : *index) {
            const bool valid = entry.is_object() && entry.value("name", nlohmann::json()).is_string() &&
                               entry.value("file", nlohmann::json()).is_string();
            if (!valid) {
                Log::Error(indexPath + ": an entry without a \"name\" and a \"file\" is skipped");
                continue;
            }
            LanguageInfo info;
            info.name = entry["name"].get<std::string>();
            info.file = entry["file"].get<std::string>();
            if (info.name.empty() || FindLanguage(info.name)) {
                Log::Error(indexPath + ": language '" + info.name + "' is empty or listed twice; skipped");
                continue;
            }
            std::string scriptName = "Latin";
            if (entry.contains("script"))
                scriptName =
                    entry["script"].is_string() ? entry["script"].get<std::string>() : entry["script"].dump();
            const std::optional<Script> script = ParseScript(scriptName);
            if (!script)
                Log::Error(indexPath + ": unknown script '" + scriptName + "' for " + info.name +
                           "; Latin used");
            info.script = script.value_or(Script::Latin);
            Texts texts;
            ReadTexts(folder + info.file, texts);  // a bad file leaves that language on the fallback texts
            texts_[info.name] = std::move(texts);
            languages_.push_back(std::move(info));
        }
    }
    // Start in the fallback language without raising: nobody has shown a text yet.
    const LanguageInfo* start = FindLanguage(FALLBACK_LANGUAGE);
    if (!start && !languages_.empty()) start = &languages_.front();
    current_ = start ? start->name : std::string();
    currentScript_ = start ? start->script : Script::Latin;
    return ok;
}

const LanguageInfo* Localization::FindLanguage(std::string_view name) const {
    for (const LanguageInfo& info : languages_)
        if (SameName(info.name, name)) return &info;
    return nullptr;
}

bool Localization::SetLanguage(std::string_view name) {
    const LanguageInfo* info = FindLanguage(name);
    if (!info) {
        Log::Warning("unknown language '" + std::string(name) + "'; staying with '" + current_ + "'");
        return false;
    }
    if (info->name == current_) return true;
    current_ = info->name;
    currentScript_ = info->script;
    LanguageChanged.Raise();
    return true;
}

const std::string& Localization::CurrentLanguage() const { return current_; }

Script Localization::CurrentScript() const { return currentScript_; }

const Localization::Texts* Localization::TextsOf(const std::string& language) const {
    auto it = texts_.find(language);
    return it == texts_.end() ? nullptr : &it->second;
}

std::optional<std::string> Localization::FindText(std::string_view key) const {
    const std::string k(key);
    for (const std::string& language : {current_, std::string(FALLBACK_LANGUAGE)}) {
        if (const Texts* texts = TextsOf(language)) {
            auto it = texts->find(k);
            if (it != texts->end()) return it->second;
        }
    }
    return std::nullopt;
}

std::string Localization::GetText(std::string_view key) {
    const std::string k(key);
    const Texts* own = TextsOf(current_);
    if (own) {
        auto it = own->find(k);
        if (it != own->end()) return it->second;
    }
    std::optional<std::string> fallback = FindText(key);
    if (reportedMissing_.insert(current_ + '\n' + k).second) {
        Log::Warning("no '" + current_ + "' text for '" + k + "'; " +
                     (fallback ? std::string("the English one is shown") : std::string("the key is shown")));
    }
    return fallback ? *fallback : k;
}

bool Localization::IsSingular(long long n) const {
    std::string lang = current_;
    for (char& c : lang) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (lang == "french" || lang == "hindi" || lang == "bangla") return n == 0 || n == 1;
    return n == 1;
}

std::string Localization::GetPluralText(std::string_view key, long long n) {
    if (IsSingular(n)) {
        const std::string one = std::string(key) + ".one";
        if (const Texts* own = TextsOf(current_)) {
            auto it = own->find(one);
            if (it != own->end()) return it->second;
        }
    }
    return GetText(key);
}

Localization::~Localization() {
    if (g_instance == this) g_instance = nullptr;
}

Localization& Localization::Instance() {
    static Localization empty;
    return g_instance ? *g_instance : empty;
}

void Localization::SetInstance(Localization* service) { g_instance = service; }

}  // namespace engine
