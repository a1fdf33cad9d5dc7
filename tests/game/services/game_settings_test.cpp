#include "game/services/game_settings.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "tests/support/temp_dir.hpp"

namespace game {
namespace {

void Write(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
}

TEST(GameSettingsTest, TheShippedDefaultsNameEveryAddressAndAdUnit) {
    std::vector<std::string> problems;
    const GameSettings s = GameSettings::Load(std::string(GT_ASSET_DIR) + "/settings.json", "", &problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    for (const std::string* v : {&s.storePageAddress, &s.privacyPolicyAddress}) {
        EXPECT_EQ(v->rfind("https://", 0), 0u) << *v;
    }
    // No collector is run for the game by default: uploading is off until one is set.
    EXPECT_EQ(s.analyticsEndpoint, "");
    for (const std::string* v :
         {&s.appIdentifier, &s.adUnits.appId, &s.adUnits.banner, &s.adUnits.interstitial,
          &s.adUnits.exitInterstitial, &s.adUnits.rewarded, &s.adUnits.rewardedInterstitial,
          &s.analyticsSignUpMethod, &s.analyticsUserId})
        EXPECT_FALSE(v->empty());
    EXPECT_EQ(s.pushTopic, "TestTopic");
}

TEST(GameSettingsTest, TheUserFileOverridesAndItsMistakesKeepTheDefaults) {
    testsupport::TempDir dir;
    const std::string defaults = dir.path() + "/defaults.json", user = dir.path() + "/user.json";
    Write(
        defaults,
        R"({"privacyPolicyAddress": "https://a.example/p", "adUnits": {"banner": "b1", "rewarded": "r1"}})");
    struct Case {
        const char* what;
        std::string userText;
        std::string privacy, banner, rewarded;
        size_t problems;
    };
    const Case cases[] = {
        {"overrides one nested key", R"({"adUnits": {"banner": "b2"}})", "https://a.example/p", "b2", "r1",
         0},
        {"overrides a top key", R"({"privacyPolicyAddress": "https://b.example/q"})", "https://b.example/q",
         "b1", "r1", 0},
        {"not JSON", "{ nope", "https://a.example/p", "b1", "r1", 1},
        {"not an object", "[1, 2]", "https://a.example/p", "b1", "r1", 1},
        {"wrong type and unknown key",
         R"({"privacyPolicyAddress": 5, "colour": "red", "adUnits": {"banner": "b3"}})",
         "https://a.example/p", "b3", "r1", 2},
        {"adUnits not an object", R"({"adUnits": "x"})", "https://a.example/p", "b1", "r1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write(user, c.userText);
        std::vector<std::string> problems;
        const GameSettings s = GameSettings::Load(defaults, user, &problems);
        EXPECT_EQ(s.privacyPolicyAddress, c.privacy);
        EXPECT_EQ(s.adUnits.banner, c.banner);
        EXPECT_EQ(s.adUnits.rewarded, c.rewarded);
        EXPECT_EQ(problems.size(), c.problems);
        for (const std::string& p : problems)
            EXPECT_NE(p.find(user), std::string::npos) << "names the file: " << p;
    }
    std::vector<std::string> problems;
    GameSettings::Load(defaults, dir.path() + "/absent.json", &problems);
    EXPECT_TRUE(problems.empty()) << "no user file is the normal case";
}

TEST(GameSettingsTest, TheUserFileLivesUnderAnAbsoluteConfigHome) {
    const char* oldXdg = std::getenv("XDG_CONFIG_HOME");
    const char* oldHome = std::getenv("HOME");
    const std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";
    setenv("HOME", "/home/player", 1);
    setenv("XDG_CONFIG_HOME", "/cfg", 1);
    EXPECT_EQ(GameSettings::UserFilePath(), "/cfg/ghosttracks/settings.json");
    setenv("XDG_CONFIG_HOME", "relative/dir", 1);
    EXPECT_EQ(GameSettings::UserFilePath(), "/home/player/.config/ghosttracks/settings.json");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(GameSettings::UserFilePath(), "/home/player/.config/ghosttracks/settings.json");
    if (oldXdg) setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1);
    if (oldHome)
        setenv("HOME", savedHome.c_str(), 1);
    else
        unsetenv("HOME");
}

}  // namespace
}  // namespace game
