#include "game/services/game_settings.hpp"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/app/app.hpp"
#include "engine/core/log.hpp"

namespace game {
namespace {
using Field = std::function<std::string&(GameSettings&)>;

// Every key a settings file may hold; "adUnits" is an object of its own keys.
const std::vector<std::pair<std::string, Field>>& TopFields() {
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
    static const std::vector<std::pair<std::string, NumberField>> fields = {
        {"fillRate", [](GameSettings& s) -> double& { return s.houseAds.fillRate; }},
        {"loadSeconds", [](GameSettings& s) -> double& { return s.houseAds.loadSeconds; }},
        {"videoSeconds", [](GameSettings& s) -> double& { return s.houseAds.videoSeconds; }},
        {"closeDelaySeconds", [](GameSettings& s) -> double& { return s.houseAds.closeDelaySeconds; }},
    };
    return fields;
}

// The house network's numbers: each a non-negative number (the fill rate at most 1).
void ApplyHouseAds(GameSettings& settings, const nlohmann::json& object, const std::string& where,
                   std::vector<std::string>& problems) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        const NumberField* field = nullptr;
        for (auto& [name, f] : HouseAdFields())
            if (name == it.key()) field = &f;
        if (!field) {
            problems.push_back(where + ": unknown key '" + it.key() + "' ignored");
            continue;
        }
        const bool rate = it.key() == "fillRate";
        if (!it->is_number() || it->get<double>() < 0 || (rate && it->get<double>() > 1)) {
            problems.push_back(where + ": '" + it.key() + "' must be a number" +
                               (rate ? " from 0 to 1" : " of 0 or more") + "; kept " +
                               std::to_string((*field)(settings)));
            continue;
        }
        (*field)(settings) = it->get<double>();
    }
}

const Field* FindField(const std::vector<std::pair<std::string, Field>>& fields, const std::string& key) {
    for (auto& [name, field] : fields)
        if (name == key) return &field;
    return nullptr;
}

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
        if (!it->is_string()) {
            problems.push_back(where + ": '" + it.key() + "' must be a text; kept '" + (*field)(settings) +
                               "'");
            continue;
        }
        (*field)(settings) = it->get<std::string>();
    }
}

bool ReadFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

std::unique_ptr<GameSettings>& CurrentSlot() {
    static std::unique_ptr<GameSettings> current;
    return current;
}
}  // namespace

bool GameSettings::Apply(GameSettings& settings, const std::string& text, const std::string& source,
                         std::vector<std::string>& problems) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        problems.push_back(source + ": not a JSON object; its settings were not used");
        return false;
    }
    ApplyObject(settings, doc, TopFields(), source, problems);
    return true;
}

GameSettings GameSettings::Load(const std::string& defaultsFile, const std::string& userFile,
                                std::vector<std::string>* problems) {
    GameSettings settings;
    std::vector<std::string> found;
    std::string text;
    if (ReadFile(defaultsFile, text))
        Apply(settings, text, defaultsFile, found);
    else
        found.push_back(defaultsFile + ": cannot be read; built-in defaults used");
    if (!userFile.empty() && ReadFile(userFile, text)) Apply(settings, text, userFile, found);
    for (const std::string& p : found) engine::Log::Warning("settings: " + p);
    if (problems) problems->insert(problems->end(), found.begin(), found.end());
    return settings;
}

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

const GameSettings& GameSettings::Current() {
    auto& slot = CurrentSlot();
    if (!slot) {
        const std::string assets = engine::App::Exists() ? engine::App::Instance().assetDir() : GT_ASSET_DIR;
        slot = std::make_unique<GameSettings>(Load(assets + "/settings.json", UserFilePath()));
    }
    return *slot;
}

void GameSettings::SetCurrent(GameSettings settings) {
    CurrentSlot() = std::make_unique<GameSettings>(std::move(settings));
}

void GameSettings::ResetCurrent() {
    CurrentSlot().reset();
}

}  // namespace game
