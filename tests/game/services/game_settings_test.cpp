/*
 * Checks how the game's settings are put together from a defaults file, an optional user file and
 * built-in values, and where the user file is looked for. Most tests write small JSON files into a
 * temporary folder, load them and compare both the resulting values and the list of problems,
 * since a mistake has to keep the default and also be reported. Two tests read the shipped
 * settings file itself, so a change to it can fail them. The last test changes HOME and
 * XDG_CONFIG_HOME for the whole process and puts them back at its end.
 */
#include "game/services/game_settings.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/support/temp_dir.hpp"

namespace game {
namespace {

// Replaces what the file held before. The stream is a temporary and closes at the end of the
// statement, so a Load that follows sees the whole text.
void Write(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
}

TEST(GameSettingsTest, TheShippedDefaultsNameEveryAddressAndAdUnit) {
    std::vector<std::string> problems;
    // The empty second path stands for no user file, so the values come from the shipped file
    // alone.
    const GameSettings s = GameSettings::Load(std::string(GT_ASSET_DIR) + "/settings.json", "", &problems);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    for (const std::string* v : {&s.storePageAddress, &s.privacyPolicyAddress}) {
        // rfind with position 0 can match only at the start, which makes it a prefix test: 0 for a
        // match, npos otherwise.
        EXPECT_EQ(v->rfind("https://", 0), 0u) << *v;
    }
    // No collector is run for the game by default: uploading is off until one is set.
    EXPECT_EQ(s.analyticsEndpoint, "");
    // Checks just that these are filled in; their actual values may change without touching this
    // test.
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
    // Holds three values on two levels. The cases that expect no problems also show that settings
    // missing from a defaults file are not reported.
    Write(
        defaults,
        R"({"privacyPolicyAddress": "https://a.example/p", "adUnits": {"banner": "b1", "rewarded": "r1"}})");
    // privacy, banner and rewarded are the values expected after the user file is laid over the
    // defaults, and problems is the number of messages. A mistake costs one message and leaves its
    // neighbours in force: the number 5 as address and the unknown "colour" make 2, while "b3" in
    // the same file still counts. A file that is not a JSON object is dropped as a whole with one
    // message.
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
        {"an address the game would not open", R"({"privacyPolicyAddress": "file:///etc/passwd"})",
         "https://a.example/p", "b1", "r1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write(user, c.userText);
        // New for each case, so the count belongs to this file alone.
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
    // The result is not needed; what counts is that a missing user file adds no message, unlike a
    // missing defaults file.
    GameSettings::Load(defaults, dir.path() + "/absent.json", &problems);
    EXPECT_TRUE(problems.empty()) << "no user file is the normal case";
}

// Every way a settings file goes wrong on a player's or a packager's machine: the one message names the
// file and what is wrong, and only that file's values (or that one value) fall back.
TEST(GameSettingsTest, ABrokenFileIsNamedWithWhatIsWrongAndKeepsTheDefaults) {
    testsupport::TempDir dir;
    const std::string defaults = dir.path() + "/defaults.json", user = dir.path() + "/user.json";
    // Leaves out fillRate on purpose: the 0.9 expected in most cases below is the built-in value,
    // while "Shipped" and 2 come from this file.
    Write(defaults, R"({"pushTopic": "Shipped", "houseAds": {"loadSeconds": 2}})");
    // says is a part of the one expected message; topic, loadSeconds and fillRate are the values
    // after loading. A damaged file falls back as a whole, but a single bad value does not: with
    // "soon" as loadSeconds the 2 is kept and the topic "Mine" is still taken.
    const struct {
        const char* label;
        std::string text;  // empty: made below
        std::string says;
        std::string topic;
        double loadSeconds, fillRate;
    } cases[] = {
        {"cut short", "{\n  \"pushTopic\": \"Mine\",\n  \"houseAds\": {\"fillRate\": 0.",
         user + ": not JSON (line 3, column", "Shipped", 2, 0.9},
        {"not an object", R"("pushTopic")", user + ": not a JSON object of settings but string", "Shipped", 2,
         0.9},
        {"a text of the wrong type", R"({"pushTopic": ["a"], "houseAds": {"fillRate": 0.5}})",
         user + ": 'pushTopic' must be a text, not [\"a\"]; kept 'Shipped'", "Shipped", 2, 0.5},
        {"a number of the wrong type", R"({"pushTopic": "Mine", "houseAds": {"loadSeconds": "soon"}})",
         user + " houseAds: 'loadSeconds' must be a number of seconds from 0 to 600, not \"soon\"; kept 2",
         "Mine", 2, 0.9},
        {"a rate out of range", R"({"houseAds": {"fillRate": 1.5}})",
         user + " houseAds: 'fillRate' must be a number from 0 to 1, not 1.5; kept 0.9", "Shipped", 2, 0.9},
        {"a time out of range", R"({"houseAds": {"loadSeconds": 1e300}})",
         user + " houseAds: 'loadSeconds' must be a number of seconds from 0 to 600", "Shipped", 2, 0.9},
        {"a negative time", R"({"houseAds": {"loadSeconds": -1}})", "'loadSeconds' must be a number",
         "Shipped", 2, 0.9},
        {"an unknown key", R"({"pushTopik": "Mine"})", user + ": unknown key 'pushTopik' ignored", "Shipped",
         2, 0.9},
        {"a folder", "", user + ": cannot be read (it is a folder, not a file); its settings were not used",
         "Shipped", 2, 0.9},
        {"huge", "", user + ": cannot be read (it is 64 MB, more than the 1 MB allowed)", "Shipped", 2, 0.9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The case before may have left a folder at this path, which Write could not open as a
        // file. That happens here, as "huge" follows "a folder".
        std::filesystem::remove_all(user);
        if (c.label == std::string("a folder")) {
            std::filesystem::create_directory(user);
        } else {
            // Only "a folder" and "huge" have an empty text, and the folder is handled above, so
            // the "{}" is the start of the huge file.
            Write(user, c.text.empty() ? std::string("{}") : c.text);
            // Grows the file to 64 * 1024 * 1024 = 67108864 bytes, the 64 MB of the expected
            // message, without writing that much text.
            if (c.label == std::string("huge")) std::filesystem::resize_file(user, std::uintmax_t(64) << 20);
        }
        std::vector<std::string> problems;
        const GameSettings s = GameSettings::Load(defaults, user, &problems);
        // Exactly one message, so a mistake is neither passed over nor reported twice. The test
        // for an empty list is needed because this text is built when the check fails, possibly
        // with no message at all.
        ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "" : problems[0]);
        // Compares a part of the message, so that details such as the column of a JSON error may
        // vary.
        EXPECT_NE(problems[0].find(c.says), std::string::npos) << problems[0];
        EXPECT_EQ(s.pushTopic, c.topic);
        EXPECT_EQ(s.houseAds.loadSeconds, c.loadSeconds);
        EXPECT_EQ(s.houseAds.fillRate, c.fillRate);
    }
}

// A shipped file that is broken or gone leaves the game with the values it ships with, so that its
// links and ads still work.
TEST(GameSettingsTest, TheBuiltInDefaultsAreTheShippedValues) {
    std::vector<std::string> problems;
    const GameSettings shipped =
        GameSettings::Load(std::string(GT_ASSET_DIR) + "/settings.json", "", &problems);
    // Has to hold before the second load, because the same list is used again and its single entry
    // must come from the missing file.
    ASSERT_TRUE(problems.empty()) << problems.front();
    testsupport::TempDir dir;
    const GameSettings builtIn = GameSettings::Load(dir.path() + "/gone.json", "", &problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find(dir.path() +
                               "/gone.json: cannot be read (it does not exist); built-in defaults used"),
              std::string::npos)
        << problems[0];
    // Puts the text settings into one list in a fixed order, so a single comparison covers them
    // and a failure prints both sides. A new text setting has to be added here to be compared.
    const auto texts = [](const GameSettings& s) {
        return std::vector<std::string>{s.storePageAddress,
                                        s.privacyPolicyAddress,
                                        s.appIdentifier,
                                        s.adUnits.appId,
                                        s.adUnits.banner,
                                        s.adUnits.interstitial,
                                        s.adUnits.exitInterstitial,
                                        s.adUnits.rewarded,
                                        s.adUnits.rewardedInterstitial,
                                        s.analyticsEndpoint,
                                        s.analyticsSignUpMethod,
                                        s.analyticsUserId,
                                        s.pushTopic};
    };
    EXPECT_EQ(texts(builtIn), texts(shipped));
    // The numbers are compared exactly, so the built-in value and the one in the shipped file have
    // to be changed together.
    EXPECT_EQ(builtIn.houseAds.fillRate, shipped.houseAds.fillRate);
    EXPECT_EQ(builtIn.houseAds.loadSeconds, shipped.houseAds.loadSeconds);
    EXPECT_EQ(builtIn.houseAds.videoSeconds, shipped.houseAds.videoSeconds);
    EXPECT_EQ(builtIn.houseAds.closeDelaySeconds, shipped.houseAds.closeDelaySeconds);
}

TEST(GameSettingsTest, TheUserFileLivesUnderAnAbsoluteConfigHome) {
    const char* oldXdg = std::getenv("XDG_CONFIG_HOME");
    const char* oldHome = std::getenv("HOME");
    // Copied before the first setenv, which may make the pointers from getenv invalid. After this
    // the pointers serve only to tell whether a variable was set.
    const std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";
    setenv("HOME", "/home/player", 1);
    setenv("XDG_CONFIG_HOME", "/cfg", 1);
    EXPECT_EQ(GameSettings::UserFilePath(), "/cfg/ghosttracks/settings.json");
    // A relative path in XDG_CONFIG_HOME is treated as if the variable were not set, so the file
    // is looked for under .config in HOME.
    setenv("XDG_CONFIG_HOME", "relative/dir", 1);
    EXPECT_EQ(GameSettings::UserFilePath(), "/home/player/.config/ghosttracks/settings.json");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(GameSettings::UserFilePath(), "/home/player/.config/ghosttracks/settings.json");
    // The variable is unset at this point, so it needs restoring only if it existed. HOME still
    // has the test's value and needs both branches.
    if (oldXdg) setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1);
    if (oldHome)
        setenv("HOME", savedHome.c_str(), 1);
    else
        unsetenv("HOME");
}

}  // namespace
}  // namespace game
