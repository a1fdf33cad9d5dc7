// The layers of the code base: engine/ never includes game/, and only engine/backend/ talks to SDL and the
// libraries behind it. Reads the source tree, so it runs from the checkout.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
struct Include {
    std::string file;
    std::string header;
};

std::vector<Include> IncludesUnder(const std::string& folder) {
    std::vector<Include> out;
    const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    const fs::path root = fs::path(GT_SOURCE_DIR) / folder;
    if (!fs::exists(root)) return out;
    for (auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".hpp" && ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(entry.path());
        std::string line;
        std::smatch m;
        while (std::getline(in, line))
            if (std::regex_search(line, m, include))
                out.push_back({fs::relative(entry.path(), GT_SOURCE_DIR).string(), m[1].str()});
    }
    return out;
}

bool IsPlatformLibrary(const std::string& header) {
    static const std::regex libs(R"(^(SDL2?/|SDL[_.]|hb[.-]|harfbuzz/|fontconfig/|ft2build|freetype|sqlite3))");
    return std::regex_search(header, libs);
}
}  // namespace

TEST(LayeringTest, EngineIncludesNothingFromTheGame) {
    for (const Include& inc : IncludesUnder("engine"))
        EXPECT_NE(inc.header.rfind("game/", 0), 0u) << inc.file << " includes " << inc.header;
}

TEST(LayeringTest, OnlyTheBackendIncludesSdlAndItsLibraries) {
    std::vector<Include> all;
    for (const char* folder : {"engine", "game", "app", "tools"}) {
        auto part = IncludesUnder(folder);
        all.insert(all.end(), part.begin(), part.end());
    }
    ASSERT_FALSE(all.empty()) << "no sources found under " << GT_SOURCE_DIR;
    for (const Include& inc : all) {
        if (!IsPlatformLibrary(inc.header)) continue;
        const bool backend = inc.file.rfind("engine/backend/", 0) == 0;
        // The store is the one engine area built on a library directly: SQLite has no window or device.
        const bool store = inc.file.rfind("engine/store/", 0) == 0 && inc.header == "sqlite3.h";
        EXPECT_TRUE(backend || store) << inc.file << " includes " << inc.header;
    }
}

TEST(LayeringTest, TheRuleItselfSeesAnSdlInclude) {
    EXPECT_TRUE(IsPlatformLibrary("SDL.h"));
    EXPECT_TRUE(IsPlatformLibrary("SDL2/SDL_ttf.h"));
    EXPECT_TRUE(IsPlatformLibrary("SDL_mixer.h"));
    EXPECT_TRUE(IsPlatformLibrary("hb.h"));
    EXPECT_FALSE(IsPlatformLibrary("engine/render/renderer.hpp"));
}

// Feature folders of the game include the folders they build on; two that include each other want a
// seam (an event, a small interface). The pairs below are older than this rule and are being shrunk;
// none may be added. game/core is the hub every folder may reach and is left out.
TEST(LayeringTest, GameFoldersGainNoNewIncludeCycle) {
    const std::set<std::pair<std::string, std::string>> older = {
        {"ghosts", "rewards"}, {"progress", "services"}, {"progress", "shell"},
        {"puzzle", "rewards"}, {"puzzle", "shell"},      {"services", "shell"},
    };
    std::map<std::string, std::set<std::string>> uses;  // folder -> folders it includes
    for (const Include& inc : IncludesUnder("game")) {
        const auto folderOf = [](const std::string& path) {
            const size_t slash = path.find('/', 5);
            return path.rfind("game/", 0) == 0 && slash != std::string::npos ? path.substr(5, slash - 5)
                                                                              : std::string();
        };
        const std::string from = folderOf(inc.file), to = folderOf(inc.header);
        if (!from.empty() && !to.empty() && from != to && from != "core" && to != "core") uses[from].insert(to);
    }
    ASSERT_FALSE(uses.empty()) << "no game sources found under " << GT_SOURCE_DIR;
    for (const auto& [a, targets] : uses)
        for (const std::string& b : targets) {
            const auto back = uses.find(b);
            if (a < b && back != uses.end() && back->second.count(a)) {
                EXPECT_TRUE(older.count({a, b})) << "game/" << a << " and game/" << b << " include each other";
            }
        }
}
