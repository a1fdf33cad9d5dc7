/*
 * Builds the run's settings in layers: the member initialisers of GameSettings first, then the
 * defaults file, then the user's file, so a later layer wins key by key. Load reads each file and
 * hands its text to Apply, which parses it and lets ApplyObject and ApplyHouseAds match its keys
 * against tables that lead from a name to a member. A refused key leaves the value of the layer
 * below in place and adds a line to the problems list. Current loads once into a shared slot,
 * which SetCurrent replaces and ResetCurrent empties.
 */
#include "game/services/game_settings.hpp"

#include <cstdlib>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/app/app.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/data_file.hpp"
#include "engine/platform/device.hpp"

namespace game {
namespace {
using Field = std::function<std::string&(GameSettings&)>;

// Every key a settings file may hold; "adUnits" is an object of its own keys.
const std::vector<std::pair<std::string, Field>>& TopFields() {
    // Each entry pairs a key with a function that returns a reference to its member, so one lookup
    // serves both to quote the kept value in a message and to write the new one. A new text
    // setting needs an entry here, or its key is reported as unknown.
    static const std::vector<std::pair<std::string, Field>> fields = {
        {"storePageAddress", [](GameSettings& s) -> std::string& { return s.storePageAddress; }},
        {"privacyPolicyAddress", [](GameSettings& s) -> std::string& { return s.privacyPolicyAddress; }},
        {"appIdentifier", [](GameSettings& s) -> std::string& { return s.appIdentifier; }},
        {"analyticsEndpoint", [](GameSettings& s) -> std::string& { return s.analyticsEndpoint; }},
        {"analyticsSignUpMethod", [](GameSettings& s) -> std::string& { return s.analyticsSignUpMethod; }},
        {"analyticsUserId", [](GameSettings& s) -> std::string& { return s.analyticsUserId; }},
        {"pushTopic", [](GameSettings& s) -> std::string& { return s.pushTopic; }},
    };
    return fields;
}

const std::vector<std::pair<std::string, Field>>& AdFields() {
    // These keys count just inside "adUnits"; "banner" at the top level is an unknown key.
    static const std::vector<std::pair<std::string, Field>> fields = {
        {"appId", [](GameSettings& s) -> std::string& { return s.adUnits.appId; }},
        {"banner", [](GameSettings& s) -> std::string& { return s.adUnits.banner; }},
        {"interstitial", [](GameSettings& s) -> std::string& { return s.adUnits.interstitial; }},
        {"exitInterstitial", [](GameSettings& s) -> std::string& { return s.adUnits.exitInterstitial; }},
        {"rewarded", [](GameSettings& s) -> std::string& { return s.adUnits.rewarded; }},
        {"rewardedInterstitial",
         [](GameSettings& s) -> std::string& { return s.adUnits.rewardedInterstitial; }},
    };
    return fields;
}

using NumberField = std::function<double&(GameSettings&)>;

const std::vector<std::pair<std::string, NumberField>>& HouseAdFields() {
    // Numbers need a table of their own because these functions return double&. ApplyHouseAds
    // takes every entry except fillRate as seconds, so a number of another kind needs its own
    // limit there.
    static const std::vector<std::pair<std::string, NumberField>> fields = {
        {"fillRate", [](GameSettings& s) -> double& { return s.houseAds.fillRate; }},
        {"loadSeconds", [](GameSettings& s) -> double& { return s.houseAds.loadSeconds; }},
        {"videoSeconds", [](GameSettings& s) -> double& { return s.houseAds.videoSeconds; }},
        {"closeDelaySeconds", [](GameSettings& s) -> double& { return s.houseAds.closeDelaySeconds; }},
    };
    return fields;
}

// The house network's numbers: the fill rate a share from 0 to 1, the times seconds from 0 to this (an
// ad that takes longer to load, or a video longer than this, is a typing mistake, not a wish).
constexpr double MAX_HOUSE_AD_SECONDS = 600;

// Addresses the player opens from the game: refused here, where the file can be named, rather than at
// the tap, when the address opener refuses it.
bool IsAddressField(const std::string& key) {
    return key == "storePageAddress" || key == "privacyPolicyAddress";
}

void ApplyHouseAds(GameSettings& settings, const nlohmann::json& object, const std::string& where,
                   std::vector<std::string>& problems) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        const NumberField* field = nullptr;
        // The loop binds by reference, so the pointer leads into the static table and stays valid
        // after the loop.
        for (auto& [name, f] : HouseAdFields())
            if (name == it.key()) field = &f;
        if (!field) {
            problems.push_back(where + ": unknown key '" + it.key() + "' ignored");
            continue;
        }
        const bool rate = it.key() == "fillRate";
        const double most = rate ? 1 : MAX_HOUSE_AD_SECONDS;
        // The type test must come first, because get<double>() throws on a text or an object. Both
        // ends of the range are allowed, and whole numbers count as numbers too.
        if (!it->is_number() || it->get<double>() < 0 || it->get<double>() > most) {
            problems.push_back(where + ": '" + it.key() + "' must be a number" +
                               (rate ? " from 0 to 1" : " of seconds from 0 to 600") + ", not " + it->dump() +
                               "; kept " + nlohmann::json((*field)(settings)).dump());
            continue;
        }
        (*field)(settings) = it->get<double>();
    }
}

// Returns a pointer into the table passed in, or null for an unknown key. The table must outlive
// the pointer, which the static ones do.
const Field* FindField(const std::vector<std::pair<std::string, Field>>& fields, const std::string& key) {
    for (auto& [name, field] : fields)
        if (name == key) return &field;
    return nullptr;
}

// Walks one object against one table and calls itself for "adUnits" with AdFields(). The address
// of the table tells the top level from the nested one, so "adUnits" or "houseAds" inside
// "adUnits" is an unknown key and not another level. This relies on TopFields() returning the same
// static object at each call.
void ApplyObject(GameSettings& settings, const nlohmann::json& object,
                 const std::vector<std::pair<std::string, Field>>& fields, const std::string& where,
                 std::vector<std::string>& problems) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (&fields == &TopFields() && it.key() == "adUnits") {
            if (it->is_object())
                ApplyObject(settings, *it, AdFields(), where + " adUnits", problems);
            else
                problems.push_back(where + ": 'adUnits' must be an object; kept the defaults");
            continue;
        }
        if (&fields == &TopFields() && it.key() == "houseAds") {
            if (it->is_object())
                ApplyHouseAds(settings, *it, where + " houseAds", problems);
            else
                problems.push_back(where + ": 'houseAds' must be an object; kept the defaults");
            continue;
        }
        const Field* field = FindField(fields, it.key());
        if (!field) {
            problems.push_back(where + ": unknown key '" + it.key() + "' ignored");
            continue;
        }
        // Tested before get<std::string>(), which throws on any other type. The value quoted as
        // kept is the one held now, which may come from the defaults file rather than from an
        // initialiser.
        if (!it->is_string()) {
            problems.push_back(where + ": '" + it.key() + "' must be a text, not " + it->dump() + "; kept '" +
                               (*field)(settings) + "'");
            continue;
        }
        std::string why;
        // Other keys skip the address test, because && stops at the first false. A refused address
        // leaves the earlier one in place, so the link goes on working with the lower layer's
        // value.
        if (IsAddressField(it.key()) && !engine::Device::IsOpenableAddress(it->get<std::string>(), &why)) {
            problems.push_back(where + ": '" + it.key() + "' is not an address the game opens (" + why +
                               "); kept '" + (*field)(settings) + "'");
            continue;
        }
        (*field)(settings) = it->get<std::string>();
    }
}

// A settings file is a page of text; anything far larger is not one.
constexpr size_t MAX_FILE_BYTES = 1 << 20;

// A function-local static is built on first use, whatever the start-up order of other statics. A
// null pointer means that no settings are loaded yet.
std::unique_ptr<GameSettings>& CurrentSlot() {
    static std::unique_ptr<GameSettings> current;
    return current;
}
}  // namespace

// Returns false before anything is written when the text does not parse or is not an object. True
// means that the keys were walked, even if some were refused, so a caller who cares must look in
// problems as well.
bool GameSettings::Apply(GameSettings& settings, const std::string& text, const std::string& source,
                         std::vector<std::string>& problems) {
    std::string why;
    const std::optional<nlohmann::json> doc = engine::DataFile::ParseJson(text, why);
    if (!doc) {
        problems.push_back(source + ": not JSON (" + why + "); its settings were not used");
        return false;
    }
    if (!doc->is_object()) {
        problems.push_back(source + ": not a JSON object of settings but " + std::string(doc->type_name()) +
                           "; its settings were not used");
        return false;
    }
    ApplyObject(settings, *doc, TopFields(), source, problems);
    return true;
}

// For example, closeDelaySeconds starts at 3, a defaults file sets it to 5, and a user file that
// asks for 700 is refused for that key: the result is 5.
GameSettings GameSettings::Load(const std::string& defaultsFile, const std::string& userFile,
                                std::vector<std::string>* problems) {
    GameSettings settings;
    // Collected apart from the caller's list, so that problems are logged even when no list is
    // given, and entries already in that list are not logged again.
    std::vector<std::string> found;
    std::string text, why;
    if (engine::DataFile::Read(defaultsFile, MAX_FILE_BYTES, text, why) == engine::DataFile::Status::Read)
        Apply(settings, text, defaultsFile, found);
    else
        found.push_back(defaultsFile + ": cannot be read (" + why + "); built-in defaults used");
    // No user file is the normal case; one that is there but cannot be read is said.
    if (!userFile.empty()) {
        switch (engine::DataFile::Read(userFile, MAX_FILE_BYTES, text, why)) {
            case engine::DataFile::Status::Read:
                Apply(settings, text, userFile, found);
                break;
            case engine::DataFile::Status::Missing:
                break;
            case engine::DataFile::Status::Refused:
                found.push_back(userFile + ": cannot be read (" + why + "); its settings were not used");
                break;
        }
    }
    for (const std::string& p : found) engine::Log::Warning("settings: " + p);
    if (problems) problems->insert(problems->end(), found.begin(), found.end());
    return settings;
}

// With XDG_CONFIG_HOME=conf and HOME=/home/me the result is
// /home/me/.config/ghosttracks/settings.json. When neither holds an absolute path it is empty, and
// Load then skips the user file.
std::string GameSettings::UserFilePath() {
    // Relative values of XDG_CONFIG_HOME are to be ignored; fall back to ~/.config as if it were unset.
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    std::string base;
    if (xdg && xdg[0] == '/')
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        base = std::string(home) + "/.config";
    return base.empty() ? std::string() : base + "/ghosttracks/settings.json";
}

// The reference leads into the slot and lasts until SetCurrent or ResetCurrent, so fetch it again
// after either. No problems list is passed to Load here; problems go to the log alone.
const GameSettings& GameSettings::Current() {
    auto& slot = CurrentSlot();
    if (!slot) {
        // Without an App the folder comes from the GT_ASSET_DIR macro, so settings can be had
        // before the engine's app exists.
        const std::string assets = engine::App::Exists() ? engine::App::Instance().assetDir() : GT_ASSET_DIR;
        slot = std::make_unique<GameSettings>(Load(assets + "/settings.json", UserFilePath()));
    }
    return *slot;
}

// Called before the first Current(), this takes the place of loading: the slot is filled, so no
// file is read.
void GameSettings::SetCurrent(GameSettings settings) {
    CurrentSlot() = std::make_unique<GameSettings>(std::move(settings));
}

void GameSettings::ResetCurrent() {
    CurrentSlot().reset();
}

}  // namespace game
