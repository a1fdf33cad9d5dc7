#pragma once
// The localisation service: the current language by name and the texts of every language by key. The
// languages come from an index file (i18n/languages.json under the assets directory: name, file, script)
// and each language's texts from its own JSON file of "key": "text" pairs. A missing text falls back to
// English, then to the key itself. Labels subscribe to LanguageChanged to refresh.
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/event/event.hpp"
#include "engine/text/text_engine.hpp"

namespace engine {

struct LanguageInfo {
    std::string name;  // as stored and offered, e.g. "Bangla"
    std::string file;  // texts file, relative to the i18n folder
    Script script = Script::Latin;
};

class Localization {
public:
    /// The language texts fall back to, and the one a freshly loaded service starts in.
    static constexpr const char* FALLBACK_LANGUAGE = "English";
    /// Its texts' file, read on its own when the index cannot be.
    static constexpr const char* FALLBACK_FILE = "en.json";

    Localization() = default;
    /// Stops being Instance() if it was.
    ~Localization();
    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;

    /// Reads assetDir/i18n/languages.json and every language file it names. Problems (a missing or bad
    /// file, a text missing or with other {0}-style marks than the English one) are logged with the file's
    /// path; the service keeps what it could read, and what is missing shows in English. False when the
    /// index itself could not be read: English alone is then offered, from its usual file. The current
    /// language becomes English (or the first listed).
    bool Load(const std::string& assetDir);

    /// Switches to a listed language (names compare without regard to case). An unknown name is logged
    /// and changes nothing. LanguageChanged is raised when the language really changes.
    bool SetLanguage(std::string_view name);
    /// Name of the current language as listed ("" before anything is loaded).
    const std::string& CurrentLanguage() const;
    /// The script of the current language (the font that draws its texts).
    Script CurrentScript() const;
    /// The text of key in the current language, else in English, else the key itself (logged once per
    /// language and key).
    std::string GetText(std::string_view key);
    /// The text of key for a count n: the key's singular form "KEY.one" when the current language treats n
    /// as singular and has that form, else the text of key (its plural form). Languages decide the
    /// singular differently: French, Hindi and Bangla take it for 0 and 1, the others for 1 alone. A
    /// language that has neither form shows the English one for n, as English would.
    std::string GetPluralText(std::string_view key, long long n);
    /// Whether the current language uses the singular form for n.
    bool IsSingular(long long n) const;
    /// The text of key in the current language or English; empty when neither has it. Logs nothing.
    std::optional<std::string> FindText(std::string_view key) const;
    /// The listed languages in index order.
    const std::vector<LanguageInfo>& Languages() const { return languages_; }
    /// The listed language of that name (any case), or null. Valid until the next Load.
    const LanguageInfo* FindLanguage(std::string_view name) const;

    /// Raised after every change of the current language (not when set to the one already current).
    Event<> LanguageChanged;

    /// The service of the running app; one with no languages until the app sets its own.
    static Localization& Instance();
    /// Makes service the one Instance() returns; not owned, null goes back to the empty one.
    static void SetInstance(Localization* service);

private:
    using Texts = std::unordered_map<std::string, std::string>;
    /// Reads one language's file; on failure logs why and what is shown instead.
    static bool ReadTexts(const std::string& path, Texts& out, const std::string& instead);
    /// Logs the texts English has that language lacks, and drops (logged) those whose marks differ;
    /// neither is logged again when shown.
    void CheckAgainstFallback(const std::string& path, const std::string& language, Texts& texts);
    const Texts* TextsOf(const std::string& language) const;

    std::vector<LanguageInfo> languages_;
    std::unordered_map<std::string, Texts> texts_;  // by language name
    std::string current_;
    Script currentScript_ = Script::Latin;
    std::set<std::string> reportedMissing_;
};

}  // namespace engine
