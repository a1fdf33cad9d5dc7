/*
 * Loads the index of languages and their texts from JSON, then answers lookups by key. Load reads
 * the index first, then English, then the other languages, because each of those is compared with
 * the English texts already stored. GetText tries the current language, then English, then gives
 * back the key, so a broken file costs texts but does not stop the caller. Load and GetText share
 * a record of reported gaps, which keeps one gap from being logged twice.
 */
#include "engine/i18n/localization.hpp"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/platform/data_file.hpp"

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

// A translation is a few pages of text; anything far larger is not one.
constexpr size_t MAX_FILE_BYTES = 4 << 20;

// The whole file as JSON, or empty with a logged reason naming the file and what the game does instead.
std::optional<nlohmann::json> ReadJson(const std::string& path, const std::string& instead) {
    // A read failure and a parse failure are both logged here, so a caller that gets an empty
    // result has only to choose its fallback.
    std::string text, why;
    if (DataFile::Read(path, MAX_FILE_BYTES, text, why) != DataFile::Status::Read) {
        Log::Error("cannot read " + path + ": " + why + "; " + instead);
        return std::nullopt;
    }
    std::optional<nlohmann::json> json = DataFile::ParseJson(text, why);
    if (!json) Log::Error(path + ": not JSON (" + why + "); " + instead);
    return json;
}

// The {0}-style marks a text fills in, in order of number.
std::set<std::string> MarksOf(const std::string& text) {
    std::set<std::string> marks;
    // The search resumes one character after each brace, so "{{0}" still yields "{0}". A mark
    // needs at least one digit and a closing brace right after the digits: "{}" and "{0:2}" are
    // not marks. The result is a set, so repeats and word order do not matter when two texts are
    // compared.
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        size_t end = open + 1;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        if (end > open + 1 && end < text.size() && text[end] == '}')
            marks.insert(text.substr(open, end - open + 1));
    }
    return marks;
}

std::string Joined(const std::vector<std::string>& keys) {
    constexpr size_t SHOWN = 5;
    std::string out;
    for (size_t i = 0; i < keys.size() && i < SHOWN; ++i) out += (i ? ", '" : "'") + keys[i] + "'";
    if (keys.size() > SHOWN) out += " and " + std::to_string(keys.size() - SHOWN) + " more";
    return out;
}

bool IsSingularForm(const std::string& key) {
    // The size must exceed 4, so a bare ".one" is an ordinary key and cutting the suffix off a
    // singular form leaves at least one character.
    return key.size() > 4 && key.compare(key.size() - 4, 4, ".one") == 0;
}

}  // namespace

bool Localization::ReadTexts(const std::string& path, Texts& out, const std::string& instead) {
    std::optional<nlohmann::json> json = ReadJson(path, instead);
    if (!json) return false;
    if (!json->is_object()) {
        Log::Error(path + ": expected an object of \"key\": \"text\" pairs, not " +
                   std::string(json->type_name()) + "; " + instead);
        return false;
    }
    for (auto it = json->begin(); it != json->end(); ++it) {
        // One bad entry costs only its own text; in another language than English the key then
        // counts as missing in CheckAgainstFallback, if English has it.
        if (!it.value().is_string()) {
            Log::Warning(path + ": the text of '" + it.key() + "' is not a string; skipped");
            continue;
        }
        out[it.key()] = it.value().get<std::string>();
    }
    return true;
}

void Localization::CheckAgainstFallback(const std::string& path, const std::string& language, Texts& texts) {
    const Texts* english = TextsOf(FALLBACK_LANGUAGE);
    if (!english || language == FALLBACK_LANGUAGE) return;
    // A text whose marks differ from the English one would show a raw "{1}" or lose the number it is
    // about; the English text is shown instead. A singular form may leave its number out ("un fantôme").
    std::vector<std::string> missing, badMarks;
    // A language may leave out a singular form without a warning, since GetPluralText then uses
    // its plain text of the key.
    for (const auto& entry : *english)
        if (!IsSingularForm(entry.first) && !texts.count(entry.first)) missing.push_back(entry.first);
    for (auto it = texts.begin(); it != texts.end();) {
        const auto en = english->find(it->first);
        const std::set<std::string> own = MarksOf(it->second);
        // A key English does not have gets an empty set here, but the test on en below keeps its
        // text whatever its marks are.
        std::set<std::string> want = en == english->end() ? std::set<std::string>() : MarksOf(en->second);
        bool fits = own == want;
        if (IsSingularForm(it->first)) {
            // The marks of either English form may be used, or fewer.
            const auto plural = english->find(it->first.substr(0, it->first.size() - 4));
            // With "{0} ghosts" as the English plural and "One ghost" as the singular, want grows
            // from nothing to "{0}", so a translated singular with "{0}" or with no mark fits and
            // one with "{1}" does not. std::includes needs sorted input, which std::set gives.
            if (plural != english->end()) want.merge(MarksOf(plural->second));
            fits = std::includes(want.begin(), want.end(), own.begin(), own.end());
        }
        if (en != english->end() && !fits) {
            badMarks.push_back(it->first);
            it = texts.erase(it);
        } else {
            ++it;
        }
    }
    std::sort(missing.begin(), missing.end());
    std::sort(badMarks.begin(), badMarks.end());
    // Said here for the whole file, so not again when each is shown.
    for (const std::vector<std::string>* keys : {&missing, &badMarks})
        for (const std::string& key : *keys) reportedMissing_.insert(language + '\n' + key);
    if (!missing.empty())
        Log::Warning(
            path + ": " +
            (missing.size() == 1 ? std::string("1 text is") : std::to_string(missing.size()) + " texts are") +
            " missing: " + Joined(missing) + "; " + language + " shows " +
            (missing.size() == 1 ? "it" : "them") + " in English");
    if (!badMarks.empty())
        Log::Warning(path + ": " + (badMarks.size() == 1 ? "the text of " : "the texts of ") +
                     Joined(badMarks) + (badMarks.size() == 1 ? " does" : " do") +
                     " not use the same {0}-style marks as in English; " + language + " shows " +
                     (badMarks.size() == 1 ? "it" : "them") + " in English");
}

bool Localization::Load(const std::string& assetDir) {
    languages_.clear();
    texts_.clear();
    reportedMissing_.clear();
    const std::string folder = assetDir + "/i18n/";
    const std::string indexPath = folder + "languages.json";
    const std::string onlyEnglish =
        std::string("only ") + FALLBACK_LANGUAGE + " (" + FALLBACK_FILE + ") is offered";
    std::optional<nlohmann::json> index = ReadJson(indexPath, onlyEnglish);
    bool ok = index.has_value();
    if (index && !index->is_array()) {
        Log::Error(indexPath + ": expected a list of {\"name\", \"file\", \"script\"}, not " +
                   std::string(index->type_name()) + "; " + onlyEnglish);
        ok = false;
    }
    if (ok) {
        for (const nlohmann::json& entry : *index) {
            // The is_object test must come first, as value() throws on other JSON types. An absent
            // field gives a null default, which is not a string and so fails too.
            const bool valid = entry.is_object() && entry.value("name", nlohmann::json()).is_string() &&
                               entry.value("file", nlohmann::json()).is_string();
            if (!valid) {
                Log::Error(indexPath + ": an entry without a \"name\" and a \"file\" is skipped");
                continue;
            }
            LanguageInfo info;
            info.name = entry["name"].get<std::string>();
            info.file = entry["file"].get<std::string>();
            // FindLanguage searches the entries accepted so far and ignores case, so "french"
            // after "French" is dropped and the first one stays.
            if (info.name.empty() || FindLanguage(info.name)) {
                Log::Error(indexPath + ": language '" + info.name + "' is empty or listed twice; skipped");
                continue;
            }
            // Latin stands when the entry has no script. A script that is not a string is turned
            // into JSON text, so 3 becomes "3", matches no known script and appears in the log
            // before Latin is used.
            std::string scriptName = "Latin";
            if (entry.contains("script"))
                scriptName =
                    entry["script"].is_string() ? entry["script"].get<std::string>() : entry["script"].dump();
            const std::optional<Script> script = ParseScript(scriptName);
            if (!script)
                Log::Error(indexPath + ": unknown script '" + scriptName + "' for " + info.name +
                           "; Latin used");
            info.script = script.value_or(Script::Latin);
            languages_.push_back(std::move(info));
        }
    }
    // Without a usable index the game still speaks: the fallback language from its usual file.
    if (languages_.empty()) {
        // When ok is false the reason has been logged above. An index that is a list but yields no
        // language is logged here, and Load still returns true.
        if (ok) Log::Error(indexPath + ": lists no usable language; " + onlyEnglish);
        languages_.push_back({FALLBACK_LANGUAGE, FALLBACK_FILE, Script::Latin});
    }
    // English first, so that every other language can be checked against it.
    std::vector<const LanguageInfo*> order;
    // The pointers refer to elements of languages_, so that vector must not change until the loop
    // below is done. languages_ itself keeps the index order.
    for (const LanguageInfo& info : languages_)
        if (info.name == FALLBACK_LANGUAGE)
            order.insert(order.begin(), &info);
        else
            order.push_back(&info);
    for (const LanguageInfo* info : order) {
        const std::string path = folder + info->file;
        const bool fallback = info->name == FALLBACK_LANGUAGE;
        Texts texts;
        // A bad file leaves that language on the fallback texts.
        if (ReadTexts(path, texts,
                      fallback ? std::string("the texts' keys are shown instead of English texts")
                               : info->name + " shows the English texts"))
            CheckAgainstFallback(path, info->name, texts);
        // Stored even when the file failed: the empty map sends each lookup to English. The
        // English map has to be in texts_ before the next turn, where CheckAgainstFallback looks
        // for it.
        texts_[info->name] = std::move(texts);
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
    // The listed spelling is kept, not the argument's, because texts_ is searched by exact name:
    // "french" selects "French". Name and script are both set before the raise, so a subscriber
    // that asks for either gets the new one.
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
    // insert reports true only for a pair not yet in the set, so the warning comes once. The pair
    // must be built exactly as in CheckAgainstFallback, or texts reported at load would be logged
    // again here.
    if (reportedMissing_.insert(current_ + '\n' + k).second) {
        Log::Warning("no '" + current_ + "' text for '" + k + "'; " +
                     (fallback ? std::string("the English one is shown") : std::string("the key is shown")));
    }
    return fallback ? *fallback : k;
}

bool Localization::IsSingular(long long n) const {
    std::string lang = current_;
    for (char& c : lang) c = char(std::tolower(static_cast<unsigned char>(c)));
    // Names are compared in lower case, so the index may write them in any case. A negative count
    // is plural in each language: -1 gives false.
    if (lang == "french" || lang == "hindi" || lang == "bangla") return n == 0 || n == 1;
    return n == 1;
}

std::string Localization::GetPluralText(std::string_view key, long long n) {
    const std::string k(key);
    const Texts* own = TextsOf(current_);
    // Take a count of 0. French with "KEY.one" gives that form, and French with only KEY gives its
    // plain text. If French has neither, the English plural is shown, because the English singular
    // below is for 1 alone.
    if (own && IsSingular(n)) {
        auto it = own->find(k + ".one");
        if (it != own->end()) return it->second;
    }
    if (own && own->count(k)) return GetText(key);
    // A language without either form shows English, by English's rule for the singular.
    std::string text = GetText(key);  // logged once, as any text the language lacks
    if (const Texts* english = TextsOf(FALLBACK_LANGUAGE); english && n == 1) {
        auto it = english->find(k + ".one");
        if (it != english->end()) text = it->second;
    }
    return text;
}

Localization::~Localization() {
    // Only the installed service clears the pointer, so destroying another one leaves the
    // installed one in place.
    if (g_instance == this) g_instance = nullptr;
}

Localization& Localization::Instance() {
    static Localization empty;
    return g_instance ? *g_instance : empty;
}

void Localization::SetInstance(Localization* service) { g_instance = service; }

}  // namespace engine
