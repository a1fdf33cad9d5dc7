// The real game started on broken data files (a settings override, a translation, a push message): each
// is named in a message with what is wrong, the game plays on, and the save made by earlier play is
// still there with this run's progress added.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "tests/support/temp_dir.hpp"

namespace {
namespace fs = std::filesystem;

struct GameRun {
    int exitCode = -1;
    std::string output;
};

// The binary with the player's config folder and the asset folder given; the paths are the test's own
// temporary folders, so the shell sees nothing it could misread.
GameRun RunGame(const std::string& configHome, const std::string& assets, const std::string& args) {
    const std::string cmd = "XDG_CONFIG_HOME='" + configHome + "' GHOSTTRACKS_ASSETS='" + assets + "' " +
                            GT_BINARY_PATH + " " + args + " 2>&1";
    GameRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, p)) r.output.append(buf, n);
    const int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// Every stored value as text, read from the file as another program would.
std::map<std::string, std::string> StoredValues(const std::string& dataDir) {
    std::map<std::string, std::string> values;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((dataDir + "/prefs.sqlite3").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &s, nullptr) == SQLITE_OK)
            while (sqlite3_step(s) == SQLITE_ROW) {
                const auto* value = sqlite3_column_text(s, 1);
                values[reinterpret_cast<const char*>(sqlite3_column_text(s, 0))] =
                    value ? reinterpret_cast<const char*>(value) : "";
            }
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return values;
}

int IntOf(const std::map<std::string, std::string>& values, const std::string& key) {
    auto it = values.find(key);
    return it == values.end() ? -1 : std::stoi(it->second);
}

// The shipped assets, each folder linked, with a translations folder of its own whose German file is
// cut short.
void MakeAssetsWithABrokenTranslation(const std::string& into) {
    const fs::path shipped = GT_ASSET_DIR;
    fs::create_directories(fs::path(into) / "i18n");
    for (const auto& entry : fs::directory_iterator(shipped))
        if (entry.path().filename() != "i18n")
            fs::create_symlink(entry.path(), fs::path(into) / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(shipped / "i18n"))
        if (entry.path().filename() != "de.json")
            fs::create_symlink(entry.path(), fs::path(into) / "i18n" / entry.path().filename());
    std::ifstream in(shipped / "i18n" / "de.json");
    const std::string german((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream(fs::path(into) / "i18n" / "de.json") << german.substr(0, german.size() / 2);
}

TEST(BadDataFilesTest, AreNamedWithWhatIsWrongAndTheSaveIsKept) {
    testsupport::TempDir dir;
    const std::string data = dir.path() + "/data", config = dir.path() + "/config",
                      assets = dir.path() + "/assets";
    fs::create_directories(config + "/ghosttracks");

    // A first session on good files: one level played and saved.
    GameRun first = RunGame(config, GT_ASSET_DIR, "--headless --data-dir " + data + " --autoplay 1");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const std::map<std::string, std::string> saved = StoredValues(data);
    ASSERT_GE(IntOf(saved, "LP1_level-1stars"), 1) << "the first level was recorded";

    // Then the player's override is cut short, the German translation is damaged and a push message
    // arrives broken.
    const std::string settings = config + "/ghosttracks/settings.json";
    std::ofstream(settings) << "{\n  \"pushTopic\": \"Mine\",\n  \"houseAds\": {\"fillRate\": ";
    MakeAssetsWithABrokenTranslation(assets);
    fs::create_directories(data + "/push");
    std::ofstream(data + "/push/news.json") << R"({"notification": {"title": 7}})";

    GameRun second = RunGame(config, assets, "--headless --data-dir " + data + " --autoplay 1");
    EXPECT_EQ(second.exitCode, 0) << second.output;
    for (const std::string& says :
         {"settings: " + settings + ": not JSON (line 3, column", assets + "/i18n/de.json: not JSON (line ",
          std::string("German shows the English texts"),
          "push: " + data + "/push/news.json is not a push message ('title' must be a text)",
          std::string("autoplay: 1 levels")})
        EXPECT_NE(second.output.find(says), std::string::npos) << says << "\n" << second.output;

    // Nothing saved before is lost or lowered, and this session's level is added.
    const std::map<std::string, std::string> after = StoredValues(data);
    for (const auto& [key, value] : saved) {
        ASSERT_TRUE(after.count(key)) << key << " was lost";
        if (key.find("stars") != std::string::npos) {
            EXPECT_GE(IntOf(after, key), std::stoi(value)) << key;
        }
    }
    EXPECT_GE(IntOf(after, "LP1_level-2stars"), 1) << "the second session's level was saved";
}

}  // namespace
