#pragma once
// GameSettings: the game's addresses and service identifiers. Defaults come from assets/settings.json;
// a user file ($XDG_CONFIG_HOME/ghosttracks/settings.json, or ~/.config/...) may override any of them.
// A missing user file is normal; a broken one, an unknown key, a value of the wrong type or out of range
// is logged naming the file and the key, and that value keeps its default. The built-in defaults are the
// shipped file's values, so a broken shipped file still leaves a game whose links and ads work.
#include <string>
#include <vector>

namespace game {

struct AdUnits {
    std::string appId = "ghosttracks-app";  // the app's identifier with the ad network
    std::string banner = "ghosttracks-banner";
    std::string interstitial = "ghosttracks-interstitial";
    std::string exitInterstitial = "ghosttracks-exit-interstitial";
    std::string rewarded = "ghosttracks-rewarded";
    std::string rewardedInterstitial = "ghosttracks-rewarded-interstitial";
};

/// How the game's own ad network behaves: how long an ad takes to load, how often a request fills,
/// how long a rewarded video runs and when an interstitial's close button appears (seconds).
struct HouseAdSettings {
    double fillRate = 0.9;         // share of requests that load, 0..1
    double loadSeconds = 1.5;      // time a request takes to load or fail, 0..600
    double videoSeconds = 15;      // length of a rewarded video or rewarded interstitial, 0..600
    double closeDelaySeconds = 3;  // an interstitial's close button appears after this, 0..600
};

struct GameSettings {
    // Store page, followed by the app identifier; both addresses must be https ones.
    std::string storePageAddress = "https://play.google.com/store/apps/details?id=";
    std::string privacyPolicyAddress = "https://ghosttracks.example.org/privacy";
    std::string appIdentifier = "org.example.ghosttracks";
    AdUnits adUnits;
    std::string analyticsEndpoint;                       // none: uploading is off until one is set
    std::string analyticsSignUpMethod = "Ghost Tracks";  // the same fixed text on every device
    std::string analyticsUserId = "ghosttracks-player";  // the same fixed text on every device
    std::string pushTopic = "TestTopic";
    HouseAdSettings houseAds;

    /// Reads defaultsFile, then overlays userFile when it exists (empty: none). Problems are appended to
    /// problems (when given) and logged; the values read so far are kept.
    static GameSettings Load(const std::string& defaultsFile, const std::string& userFile,
                             std::vector<std::string>* problems = nullptr);
    /// Overlays the JSON text onto settings; source names it in messages. False when the text is not
    /// a JSON object (settings unchanged); a bad key or value is reported and skipped.
    static bool Apply(GameSettings& settings, const std::string& text, const std::string& source,
                      std::vector<std::string>& problems);
    /// The user file's path from the environment: $XDG_CONFIG_HOME (only when absolute) or $HOME/.config,
    /// then ghosttracks/settings.json. Empty when neither is set.
    static std::string UserFilePath();

    /// The settings of this run, loaded on first use from the app's asset folder and the user file.
    static const GameSettings& Current();
    /// Replaces the settings of this run (tests, or a reload).
    static void SetCurrent(GameSettings settings);
    /// Forgets the settings of this run; the next Current() loads them again.
    static void ResetCurrent();
};

}  // namespace game
