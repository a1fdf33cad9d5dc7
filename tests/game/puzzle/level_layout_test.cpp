/*
 * Reads levels from JSON and checks that good ones survive a round trip, and that bad ones are
 * refused with a message naming the file, level or field at fault. The layout tests spoil copies
 * of one good level, while the pack tests feed whole files to LevelPack as text or from a folder.
 * LevelPack keeps its packs in static state, so the tests that load packs end by clearing it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "game/puzzle/level_layout.hpp"
#include "game/puzzle/level_pack.hpp"
#include "tests/support/temp_dir.hpp"

using game::Cell;
using game::LevelLayout;
using game::LevelPack;
using game::Side;
using game::TrackKind;

namespace {

// The fault table below addresses this level by index: tile 0 is the start, 1 the rotatable
// straight, 2 the curve, 3 the goal, 4 the solid and 5 the spare curve. Reordering the tiles or
// changing their cells would make those cases spoil something else.
const char* GOOD_LEVEL = R"({"level": 4, "grid": [4, 4], "cellSize": 160,
  "tiles": [{"cell": [0, 0], "kind": "start"}, {"cell": [1, 0], "kind": "straight", "rotatable": true},
            {"cell": [2, 0], "kind": "curve", "angle": -90}, {"cell": [2, 1], "kind": "goal", "angle": 90},
            {"cell": [3, 3], "kind": "solid"}, {"cell": [0, 1], "kind": "curve"}],
  "collectables": [[1, 0], [2, 0], [0, 1]], "hint": [[0, 0], [1, 0], [2, 0], [2, 1]],
  "tutorial": [{"tile": 1, "from": [1, 0], "to": [1, 1]}],
  "solution": [{"slide": [1, 0, 1, 1]}, {"turn": [1, 1]}], "solutionLength": 2})";

// Parses afresh on each call, so a test can spoil its copy without touching another's.
nlohmann::json Good() { return nlohmann::json::parse(GOOD_LEVEL); }

TEST(LevelLayoutTest, ReadsEveryFieldAndWritesItBack) {
    LevelLayout a;
    std::string error;
    ASSERT_TRUE(LevelLayout::FromJson(Good(), a, &error)) << error;
    EXPECT_EQ(a.level, 4);
    EXPECT_EQ(a.tiles.size(), 6u);
    // The input says -90, and -90 + 360 = 270.
    EXPECT_EQ(a.tiles[2].angle, 270) << "angles are brought into 0..359";
    // The level text names no sprite, so this one is worked out from the kind and the rotatable
    // flag.
    EXPECT_EQ(a.tiles[1].sprite, "tiles/rotatable-straight");
    EXPECT_TRUE(a.tiles[4].solid);
    ASSERT_EQ(a.solution.size(), 2u);
    EXPECT_EQ(a.solution[0].kind, game::LayoutMove::Kind::Slide);
    EXPECT_EQ(a.solution[0].to, (Cell{1, 1}));
    // The turn acts on (1,1), where the slide before it put the tile, so the order of the moves
    // matters.
    EXPECT_EQ(a.solution[1].kind, game::LayoutMove::Kind::Turn);
    ASSERT_EQ(a.tutorial.size(), 1u);
    // One place for Tiles, four for the whole of column 0 and one for row 0 of column 1 come
    // first: 1 + 4 + 1 = 6.
    EXPECT_EQ(a.BoardChildIndex({1, 1}), 6) << "Tiles first, then the cells column by column";

    LevelLayout b;
    ASSERT_TRUE(LevelLayout::FromJson(a.ToJson(), b, &error)) << error;
    // The two outputs are compared with each other and not with the input text, which still holds
    // the angle as -90.
    EXPECT_EQ(b.ToJson(), a.ToJson());
}

TEST(LevelLayoutTest, AFaultNamesTheLevelAndTheField) {
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> spoil;
        const char* field;
    };
    // Each row makes a single edit, so the field named can only come from that edit. The large
    // numbers are chosen to look valid if cut to 32 bits: 4294967386 is 2^32 + 90, and -4294967294
    // is 2 - 2^32, which would wrap to column 2, the goal's own column.
    const Case cases[] = {
        {"missing grid", [](nlohmann::json& j) { j.erase("grid"); }, "field 'grid'"},
        {"unknown kind", [](nlohmann::json& j) { j["tiles"][1]["kind"] = "zigzag"; }, "field 'tiles[1].kind'"},
        {"odd angle", [](nlohmann::json& j) { j["tiles"][2]["angle"] = 45; }, "field 'tiles[2].angle'"},
        {"off the grid", [](nlohmann::json& j) { j["tiles"][3]["cell"] = {4, 0}; }, "field 'tiles[3].cell'"},
        {"two tiles in a cell", [](nlohmann::json& j) { j["tiles"][5]["cell"] = {1, 0}; }, "field 'tiles[5].cell'"},
        {"no goal", [](nlohmann::json& j) { j["tiles"][3]["kind"] = "straight"; }, "field 'tiles'"},
        {"a turning start", [](nlohmann::json& j) { j["tiles"][0]["rotatable"] = true; }, "field 'tiles[0].rotatable'"},
        {"two collectables", [](nlohmann::json& j) { j["collectables"].erase(2); }, "field 'collectables'"},
        {"collectable on the solid", [](nlohmann::json& j) { j["collectables"][2] = {3, 3}; }, "field 'collectables[2]'"},
        {"a one-cell hint", [](nlohmann::json& j) { j["hint"] = {{0, 0}}; }, "field 'hint'"},
        {"a hint that jumps", [](nlohmann::json& j) { j["hint"][2] = {3, 3}; }, "field 'hint[2]'"},
        {"a bad move", [](nlohmann::json& j) { j["solution"][1] = {{"hop", {1, 1}}}; }, "field 'solution[1]'"},
        {"a long slide", [](nlohmann::json& j) { j["solution"][0]["slide"] = {1, 0, 3, 0}; }, "field 'solution[0]'"},
        {"a wrong length", [](nlohmann::json& j) { j["solutionLength"] = 3; }, "field 'solutionLength'"},
        {"a text number", [](nlohmann::json& j) { j["cellSize"] = "160"; }, "field 'cellSize'"},
        {"a tutorial tile", [](nlohmann::json& j) { j["tutorial"][0]["tile"] = 9; }, "field 'tutorial[0].tile'"},
        // Numbers past an int are refused, never wrapped round to a valid one.
        {"an angle that wraps to 90", [](nlohmann::json& j) { j["tiles"][2]["angle"] = 4294967386ull; }, "field 'tiles[2].angle'"},
        {"a cell that wraps to 0", [](nlohmann::json& j) { j["tiles"][3]["cell"] = {4294967296ll, 1}; }, "field 'tiles[3].cell[0]'"},
        {"a negative cell that wraps", [](nlohmann::json& j) { j["tiles"][3]["cell"] = {-4294967294ll, 1}; }, "field 'tiles[3].cell[0]'"},
    };
    for (const Case& c : cases) {
        nlohmann::json j = Good();
        c.spoil(j);
        LevelLayout out;
        std::string error;
        EXPECT_FALSE(LevelLayout::FromJson(j, out, &error)) << c.what;
        // The level number has to be in the message even when the fault lies deep in a tile or a
        // move, since one pack file holds many levels.
        EXPECT_NE(error.find("level 4"), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find(c.field), std::string::npos) << c.what << ": " << error;
    }
}

TEST(LevelLayoutTest, TrackEndsFollowTheArtAndTurnCounterClockwise) {
    struct Case {
        TrackKind kind;
        int angle;
        std::vector<Side> ends;
    };
    // A quarter turn moves each end on in the order left, down, right, up. The curve at 0 has left
    // and down, so at 90 it has down and right. The vectors are compared whole, so the order of
    // the ends counts as well, and -90 has to give the same list as 270.
    const Case cases[] = {
        {TrackKind::Straight, 0, {Side::Left, Side::Right}},  {TrackKind::Straight, 90, {Side::Down, Side::Up}},
        {TrackKind::Curve, 0, {Side::Left, Side::Down}},      {TrackKind::Curve, 90, {Side::Down, Side::Right}},
        {TrackKind::Curve, 180, {Side::Right, Side::Up}},     {TrackKind::Curve, 270, {Side::Up, Side::Left}},
        {TrackKind::Start, 0, {Side::Right}},                 {TrackKind::Goal, 0, {Side::Left}},
        {TrackKind::Goal, 270, {Side::Up}},                   {TrackKind::Solid, 0, {}},
        {TrackKind::Curve, -90, {Side::Up, Side::Left}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LevelLayout::TrackEnds(c.kind, c.angle), c.ends) << LevelLayout::KindName(c.kind) << " " << c.angle;
}

TEST(LevelPackTest, ABrokenLevelIsReportedAndTheOthersStillLoad) {
    nlohmann::json bad = Good();
    bad["level"] = 5;
    // The grid is 4 by 4, so (9,9) lies outside it; level 4 in the same text stays good.
    bad["tiles"][0]["cell"] = {9, 9};
    const std::string text = "{\"pack\": 77, \"levels\": [" + std::string(GOOD_LEVEL) + ", " + bad.dump() + "]}";
    LevelPack::LoadText(77, text, "pack-77.json");
    std::string error;
    EXPECT_NE(LevelPack::Find(77, 4, &error), nullptr);
    EXPECT_EQ(LevelPack::Find(77, 5, &error), nullptr);
    EXPECT_NE(error.find("pack-77.json"), std::string::npos) << error;
    EXPECT_NE(error.find("level 5"), std::string::npos) << error;
    EXPECT_NE(error.find("tiles[0].cell"), std::string::npos) << error;
    // A level that is absent gets a different message from one that was there but refused, as
    // level 5 was.
    EXPECT_EQ(LevelPack::Find(77, 6, &error), nullptr);
    EXPECT_NE(error.find("no such level"), std::string::npos) << error;

    // The text stops inside the levels array, so nothing can be parsed and the message can name
    // only the file.
    LevelPack::LoadText(78, "{\"pack\": 78, \"levels\": [", "pack-78.json");
    EXPECT_EQ(LevelPack::Find(78, 1, &error), nullptr);
    EXPECT_NE(error.find("pack-78.json"), std::string::npos) << error;
    // The number inside the file must match the pack it is loaded as; here 3 stands against 79.
    LevelPack::LoadText(79, "{\"pack\": 3, \"levels\": []}", "pack-79.json");
    EXPECT_EQ(LevelPack::Find(79, 1, &error), nullptr);
    EXPECT_NE(error.find("field 'pack'"), std::string::npos) << error;
    // 4294967375 is 79 past 2^32: the pack and level numbers of a file are refused, not wrapped.
    LevelPack::LoadText(79, "{\"pack\": 4294967375, \"levels\": [" + std::string(GOOD_LEVEL) + "]}", "pack-79.json");
    // Level 4 in that text is good, so wrapping the pack number to 79 would make this lookup
    // succeed.
    EXPECT_EQ(LevelPack::Find(79, 4, &error), nullptr);
    EXPECT_NE(error.find("field 'pack'"), std::string::npos) << error;
    nlohmann::json wraps = Good();
    // This is 2^32 + 1, which would wrap to 1, hence the lookup of level 1 below.
    wraps["level"] = 4294967297ull;
    LevelPack::LoadText(80, "{\"pack\": 80, \"levels\": [" + wraps.dump() + "]}", "pack-80.json");
    EXPECT_EQ(LevelPack::Find(80, 1, &error), nullptr);
    EXPECT_TRUE(LevelPack::Layouts(80).empty());
    // Drops packs 77 to 80, which would otherwise stay loaded for whichever test runs next in the
    // process.
    LevelPack::Clear();
}

// Pack files that are not files a pack can be read from are named with what is wrong with them.
TEST(LevelPackTest, AnUnreadablePackFileSaysWhy) {
    testsupport::TempDir dir;
    // A folder under a pack file's name exists as a path but cannot be read as a file.
    std::filesystem::create_directory(dir.path() + "/pack-01.json");
    std::ofstream(dir.path() + "/pack-02.json") << "{}";
    // The stream above is a temporary, closed at the end of its statement, so the file can be
    // resized here. 64 << 20 bytes is 64 MB, four times the limit, and no data has to be written
    // to reach it.
    std::filesystem::resize_file(dir.path() + "/pack-02.json", std::uintmax_t(64) << 20);
    LevelPack::SetDirectory(dir.path());
    const struct {
        int pack;
        std::string says;
    } cases[] = {
        {1, dir.path() + "/pack-01.json: cannot be read (it is a folder, not a file)"},
        {2, dir.path() + "/pack-02.json: cannot be read (it is 64 MB, more than the 16 MB allowed)"},
        {3, dir.path() + "/pack-03.json: cannot be read (it does not exist)"},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_EQ(LevelPack::Find(c.pack, 1, &why), nullptr) << c.pack;
        // The whole message is compared, so the path, the reason and the sizes are all fixed by
        // this test.
        EXPECT_EQ(why, c.says);
    }
    LevelPack::Clear();
}

TEST(LevelPackTest, TheShippedFirstPackIsSoundAndVaried) {
    LevelPack::SetDirectory(std::string(GT_SOURCE_DIR) + "/assets/levels");
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(LevelPack::Faults(1).empty()) << LevelPack::Faults(1).front();
    const auto& layouts = LevelPack::Layouts(1);
    ASSERT_GE(layouts.size(), 12u);
    // These gather over the whole pack: one level showing a feature is enough, and the check after
    // the loop wants every one of them.
    bool four = false, five = false, rotatable = false, solid = false, oneFree = false, twoFree = false;
    for (size_t i = 0; i < layouts.size(); ++i) {
        const LevelLayout& l = layouts[i];
        // Levels must be in order and without holes, so index 0 is level 1.
        EXPECT_EQ(l.level, int(i) + 1);
        // Both sizes give a board 640 pixels wide: 5 * 128 and 4 * 160.
        EXPECT_EQ(l.cellSizePx, l.columns == 5 ? 128.f : 160.f) << "level " << l.level;
        four |= l.columns == 4 && l.rows == 4;
        five |= l.columns == 5 && l.rows == 5;
        // Cells without a tile are the room to slide into; a 4 by 4 board with 15 tiles has one.
        const int free = l.columns * l.rows - int(l.tiles.size());
        oneFree |= free == 1;
        twoFree |= free == 2;
        for (const auto& t : l.tiles) {
            rotatable |= t.rotatable;
            solid |= t.solid;
        }
        EXPECT_EQ(l.tiles.front().kind, TrackKind::Start) << "the start is tile_0, the tutorial counts from it";
    }
    EXPECT_TRUE(four && five && rotatable && solid && oneFree && twoFree);
    for (int level : {1, 2}) {
        const LevelLayout* l = LevelPack::Find(1, level, nullptr);
        ASSERT_NE(l, nullptr);
        // The level number doubles as the expected count: level 1 has one tutorial step and one
        // move, level 2 two of each.
        EXPECT_EQ(int(l->tutorial.size()), level) << "gentle: one slide, then two";
        EXPECT_EQ(l->solutionLength, level);
    }
    LevelPack::Clear();
}

}  // namespace
