// Natural sprite sizes read from SVG text, and the library that loads sprites by name from a folder.
#include "engine/sprite/sprite.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "tests/support/temp_dir.hpp"

namespace {
using engine::Sprite;
using engine::SpriteLibrary;
using engine::SpriteRef;
using engine::Vector2;

// The size is compared only when ok is true, so failing cases leave it empty.
struct SizeCase {
    const char* label;
    const char* svg;
    bool ok;
    Vector2 size;
};

// Absolute width and height win over the viewBox: 64 x 48.5 is kept although the box says 10 x 10.
// Percentages or missing values fall back to the box, and a lone width takes its aspect, 60 * 10 /
// 30 = 20. An inch counts as 96 pixels. Only attributes of the root svg element count, so those in
// comments, in children or under a namespace prefix are passed over.
TEST(SpriteSizeTest, ReadsTheRootElementsSize) {
    const SizeCase cases[] = {
        {"px",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="200px" height="100px"></svg>)",
         true,
         {200, 100}},
        {"unitless", R"(<svg width="64" height='48.5' viewBox="0 0 10 10"/>)", true, {64, 48.5f}},
        {"viewBox only", R"(<svg viewBox="0 0 300 150"><rect/></svg>)", true, {300, 150}},
        {"viewBox with commas", R"(<svg viewBox="-5,-5, 40,20"/>)", true, {40, 20}},
        {"percent falls back to viewBox",
         R"(<svg width="100%" height="100%" viewBox="0 0 120 80"/>)",
         true,
         {120, 80}},
        {"width only keeps the box's aspect", R"(<svg width="60" viewBox="0 0 30 10"/>)", true, {60, 20}},
        {"prolog, comment and doctype first",
         "<?xml version=\"1.0\"?>\n<!-- width=\"9\" -->\n<!DOCTYPE svg>\n<svg\n  width=\"12\"\n  "
         "height=\"34\">",
         true,
         {12, 34}},
        {"a child's size is not the root's",
         R"(<svg viewBox="0 0 50 40"><rect width="7" height="8"/></svg>)",
         true,
         {50, 40}},
        {"namespaced attribute names do not match",
         R"(<svg foo:width="5" foo:height="5" viewBox="0 0 8 9"/>)",
         true,
         {8, 9}},
        {"inches", R"(<svg width="1in" height="0.5in"/>)", true, {96, 48}},
        {"missing", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect/></svg>)", false, {}},
        {"percent without viewBox", R"(<svg width="50%" height="50%"/>)", false, {}},
        {"zero size", R"(<svg width="0" height="0"/>)", false, {}},
        {"garbage numbers", R"(<svg width="wide" height="tall" viewBox="a b c d"/>)", false, {}},
        {"not an svg root", R"(<html width="10" height="10"/>)", false, {}},
        {"empty text", "", false, {}},
        {"unterminated attribute", R"(<svg width="10 height="10)", false, {}},
    };
    for (const SizeCase& c : cases) {
        // Starts at a value that no case expects, so a success that fails to fill in the size is
        // noticed.
        Vector2 size{-1, -1};
        const bool ok = Sprite::ParseSvgSize(c.svg, size);
        EXPECT_EQ(ok, c.ok) << c.label;
        // When the two disagree, the check above has already failed, and comparing sizes would
        // only add noise.
        if (ok && c.ok) {
            EXPECT_FLOAT_EQ(size.x, c.size.x) << c.label;
            EXPECT_FLOAT_EQ(size.y, c.size.y) << c.label;
        }
    }
}

TEST(SpriteSizeTest, WorldSizeIsAHundredPixelsPerUnit) {
    SpriteRef s = SpriteLibrary::FromSvg("box", R"(<svg width="200" height="100"/>)");
    ASSERT_TRUE(s);
    // 200 x 100 pixels at 100 pixels a unit; the pivot defaults to the centre.
    EXPECT_EQ(s->WorldSize(), Vector2(2, 1));
    EXPECT_EQ(s->pivot(), Vector2(0.5f, 0.5f));
    SpriteRef other = SpriteLibrary::FromSvg("box", R"(<svg width="200" height="100"/>)");
    // FromSvg does not share sprites by name: the same name and text give a second sprite with an
    // id of its own.
    EXPECT_NE(s->id(), other->id());
}

// Points the library at a temporary folder and collects logged errors. Root, cache and listener
// are shared by the whole process, so TearDown has to put all three back.
class SpriteLibraryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SpriteLibrary::SetRoot(dir.path());
        // The cache is keyed by name, so a sprite kept from another root could otherwise be
        // returned for the same name.
        SpriteLibrary::Clear();
        engine::Log::SetListener([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
    }
    void TearDown() override {
        // The listener captures this fixture and must be gone before the fixture is.
        engine::Log::SetListener({});
        SpriteLibrary::SetRoot(std::string(GT_ASSET_DIR) + "/sprites");
        SpriteLibrary::Clear();
    }
    void Write(const std::string& rel, const std::string& text) {
        const std::filesystem::path p = std::filesystem::path(dir.path()) / rel;
        std::filesystem::create_directories(p.parent_path());
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before anything loads it.
        std::ofstream(p) << text;
    }
    testsupport::TempDir dir;
    std::vector<std::string> errors;
};

TEST_F(SpriteLibraryTest, LoadsAndCachesByName) {
    Write("tiles/straight.svg", R"(<svg width="150" height="150"><rect width="150" height="150"/></svg>)");
    // Names are relative to the root, use slashes and leave out the .svg ending.
    SpriteRef a = SpriteLibrary::Get("tiles/straight");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->name(), "tiles/straight");
    EXPECT_EQ(a->PixelSize(), Vector2(150, 150));
    EXPECT_NE(a->svg().find("<rect"), std::string::npos);
    EXPECT_EQ(SpriteLibrary::Get("tiles/straight"), a);  // the same object, not a reload
    SpriteLibrary::Clear();
    // Clear forgets the cached entry, so the same name is read from the file again into a new
    // object.
    EXPECT_NE(SpriteLibrary::Get("tiles/straight"), a);
    EXPECT_TRUE(errors.empty());
}

// Covers a missing file, a file without a size, names that lead out of the root, and sizes beyond
// the limit, whether declared by width or by viewBox. Each must give null and one error that names
// the culprit.
TEST_F(SpriteLibraryTest, MissingSizelessOrUnsafeNamesGiveNullAndNameTheFile) {
    Write("blank.svg", R"(<svg><circle r="3"/></svg>)");
    Write("huge.svg", R"(<svg width="1e9" height="100"><circle r="3"/></svg>)");
    Write("vast-box.svg", R"(<svg viewBox="0 0 100000 100000"><circle r="3"/></svg>)");
    struct Case {
        const char* name;
        const char* mentions;
    } cases[] = {{"nowhere", "nowhere.svg"}, {"blank", "blank.svg"},           {"../secret", "../secret"},
                 {"/etc/x", "/etc/x"},        {"huge", "huge.svg declares a size"}, {"vast-box", "vast-box.svg declares"}};
    for (const Case& c : cases) {
        // Emptied for each name, so the count below belongs to this name alone.
        errors.clear();
        EXPECT_EQ(SpriteLibrary::Get(c.name), nullptr) << c.name;
        // Stops the test when nothing was logged, because the next line reads the first entry.
        ASSERT_EQ(errors.size(), 1u) << c.name;
        EXPECT_NE(errors[0].find(c.mentions), std::string::npos) << errors[0];
        // Asked again (as a frame loop would): still null, but reported only once.
        EXPECT_EQ(SpriteLibrary::Get(c.name), nullptr);
        EXPECT_EQ(errors.size(), 1u) << c.name;
    }
}

// The files are written in the order c, a, b, so a sorted result cannot come from the order of
// creation. The text file is skipped, and the folder below is not searched.
TEST_F(SpriteLibraryTest, LoadSetIsTheFoldersSvgsSortedByName) {
    Write("theme/c.svg", R"(<svg width="1" height="1"/>)");
    Write("theme/a.svg", R"(<svg width="2" height="2"/>)");
    Write("theme/b.svg", R"(<svg width="3" height="3"/>)");
    Write("theme/notes.txt", "not a sprite");
    Write("theme/deeper/d.svg", R"(<svg width="4" height="4"/>)");
    std::vector<SpriteRef> set = SpriteLibrary::LoadSet("theme");
    std::vector<std::string> names;
    for (auto& s : set) names.push_back(s->name());
    EXPECT_EQ(names, (std::vector<std::string>{"theme/a", "theme/b", "theme/c"}));
    // LoadSet and Get share one cache, so both return the same object.
    EXPECT_EQ(SpriteLibrary::Get("theme/a"), set[0]);

    // A missing folder gives an empty set and one error naming the folder, not an exception.
    EXPECT_TRUE(SpriteLibrary::LoadSet("no-such-theme").empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no-such-theme"), std::string::npos);
}

}  // namespace
