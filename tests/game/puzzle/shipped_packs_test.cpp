/*
 * Checks the level packs in the assets folder, first as data and then in the running game. The
 * parameterised test hands each pack's text to the validator, and the next one compares packs with
 * each other through LevelPack. A sample is then played with pointer input, and damaged copies of
 * one pack must be refused with a message that locates the fault. LevelPack is static and shared
 * by these tests, so what they load into it is cleared again afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "game/puzzle/level_pack.hpp"
#include "game/puzzle/puzzle_rules.hpp"
#include "tests/game/puzzle/puzzle_game.hpp"
#include "tools/levelgen/level_generator.hpp"
#include "tools/levelgen/pack_validator.hpp"

namespace game {
namespace {

// The number is padded to two digits: pack 4 gives /assets/levels/pack-04.json under the source
// directory.
std::string PackFile(int pack) {
    char name[64];
    std::snprintf(name, sizeof name, "/assets/levels/pack-%02d.json", pack);
    return std::string(GT_SOURCE_DIR) + name;
}

// A file that cannot be opened yields an empty string here, with no error of its own.
std::string ReadPack(int pack) {
    std::ifstream f(PackFile(pack), std::ios::binary);
    std::stringstream text;
    text << f.rdbuf();
    return text.str();
}

// Takes a copy, so the caller's order survives the sort. It averages the two middle values, which
// needs a non-empty, even count: {10, 3, 8, 5} sorts to 3, 5, 8, 10 and gives (5 + 8) / 2 = 6.5.
double Median(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2.0;
}

class ShippedPackTest : public testing::TestWithParam<int> {
protected:
    void TearDown() override { LevelPack::Clear(); }
};

// Every layout is proven: the contract, unsolved at the start, the stored solution replays through the
// shared rules to the goal with all three ghosts along the hint path, and nothing shorter exists.
TEST_P(ShippedPackTest, EveryLayoutIsProvenSolvable) {
    const int pack = GetParam();
    std::vector<LevelLayout> layouts;
    const std::vector<std::string> faults = PackValidator::CheckPackText(pack, ReadPack(pack), PackFile(pack), &layouts);
    // Each fault becomes its own failure, so one run lists everything wrong with the pack.
    for (const std::string& f : faults) ADD_FAILURE() << f;
    EXPECT_EQ(layouts.size(), size_t(LevelGenerator::LEVELS));
}

// The end of Range is exclusive, hence the + 1 to include the last pack.
INSTANTIATE_TEST_SUITE_P(AllPacks, ShippedPackTest, testing::Range(1, LevelGenerator::PACKS + 1));

// The set of keys spans all packs, so a layout repeated in a different pack is caught too. Each
// pack's median solution length must be strictly above that of the pack before; starting from 0
// only asks the first pack for a positive one.
TEST(ShippedPacksTest, DifficultyRisesAndNoTwoLayoutsAreAlike) {
    std::set<std::string> seen;
    double lastMedian = 0;
    for (int pack = 1; pack <= LevelGenerator::PACKS; ++pack) {
        LevelPack::LoadText(pack, ReadPack(pack), PackFile(pack));
        const std::vector<LevelLayout>& layouts = LevelPack::Layouts(pack);
        ASSERT_EQ(layouts.size(), size_t(LevelGenerator::LEVELS)) << "pack " << pack;
        std::vector<int> lengths;
        int five = 0;
        for (const LevelLayout& l : layouts) {
            lengths.push_back(l.solutionLength);
            five += l.columns == 5;
            const PuzzleState s = PuzzleRules::FromLayout(l);
            std::string key(s.cells.begin(), s.cells.begin() + s.columns * s.rows);
            // The column count keeps boards of different shape apart when their cells read the
            // same in sequence, as 4 by 5 and 5 by 4 boards, both 20 cells, could.
            key.push_back(char(s.columns));
            EXPECT_TRUE(seen.insert(key).second) << "pack " << pack << " level " << l.level << " repeats a layout";
        }
        const double median = Median(lengths);
        EXPECT_GT(median, lastMedian) << "pack " << pack;
        // The shortest and longest solutions must differ, so a pack cannot consist of levels of
        // one length.
        EXPECT_LT(*std::min_element(lengths.begin(), lengths.end()), *std::max_element(lengths.begin(), lengths.end()))
            << "pack " << pack << " is flat";
        lastMedian = median;
        // Early packs are mostly 4x4, later ones 5x5.
        if (pack <= 3) {
            EXPECT_LT(five, 10) << "pack " << pack;
        }
        if (pack >= 10) {
            EXPECT_EQ(five, LevelGenerator::LEVELS) << "pack " << pack;
        }
    }
    // Level 1 teaches one move and level 2 teaches two, which is why the level number doubles as
    // the expected tutorial size. Each taught move must be the slide at the same place in the
    // stored solution, or the player would be led off it.
    for (int level : {1, 2}) {
        const LevelLayout* l = LevelPack::Find(1, level, nullptr);
        ASSERT_NE(l, nullptr);
        ASSERT_EQ(int(l->tutorial.size()), level);
        for (int i = 0; i < level; ++i) {
            EXPECT_EQ(l->solution[size_t(i)].kind, LayoutMove::Kind::Slide);
            EXPECT_EQ(l->tutorial[size_t(i)].from, l->solution[size_t(i)].from);
            EXPECT_EQ(l->tutorial[size_t(i)].to, l->solution[size_t(i)].to);
        }
        // The first instruction names the tile standing on its cell.
        EXPECT_EQ(l->tiles[size_t(l->tutorial[0].tileChild)].cell, l->tutorial[0].from);
    }
    LevelPack::Clear();
}

// The game itself agrees with the rules: sampled layouts of every pack are played through pointer
// input with their stored solutions (pack 1 is played in full by the solutions test).
TEST(ShippedPacksTest, SampledLayoutsOfEveryPackPlayThroughTheRealInput) {
    puzzletest::PuzzleGame g;
    // The packs are read from the source tree, so this has to come before the first Find.
    LevelPack::SetDirectory(std::string(GT_SOURCE_DIR) + "/assets/levels");
    for (int pack = 2; pack <= LevelGenerator::PACKS; ++pack)
        for (int level : {1, 30, 60}) {
            const LevelLayout* l = LevelPack::Find(pack, level, nullptr);
            ASSERT_NE(l, nullptr) << "pack " << pack << " level " << level;
            ASSERT_TRUE(g.Open(pack, level)) << "pack " << pack << " level " << level;
            EXPECT_EQ(puzzletest::ReplaySolution(g, *l), "") << "pack " << pack << " level " << level;
        }
}

TEST(ShippedPacksTest, ABrokenPackFileNamesTheFileTheLevelAndTheField) {
    std::string good = ReadPack(4);
    struct Case {
        const char* what;
        std::string text;
        const char* expect;  // besides the file name
    };
    std::string unknownKind = good;
    // The 7 counts the quotes around the word. Only the first occurrence is replaced, and it must
    // lie in level 1 for the expected message to match. If the text were absent, find would return
    // npos and replace would throw.
    unknownKind.replace(unknownKind.find("\"curve\""), 7, "\"spiral\"");
    std::string wrongField = good;
    wrongField.replace(wrongField.find("160.0"), 5, "\"x\"");
    const Case cases[] = {
        {"truncated", good.substr(0, good.size() / 2), "not valid JSON (line "},
        {"unknown kind", unknownKind, "level 1: field 'tiles["},
        {"wrong field", wrongField, "field 'cellSize'"},
    };
    for (const Case& c : cases) {
        LevelPack::LoadText(4, c.text, "pack-04.json");
        const std::vector<std::string> faults = LevelPack::Faults(4);
        ASSERT_FALSE(faults.empty()) << c.what;
        // Only the first fault is examined, so the one naming the file and the field has to lead
        // the list.
        EXPECT_NE(faults.front().find("pack-04.json"), std::string::npos) << faults.front();
        EXPECT_NE(faults.front().find(c.expect), std::string::npos) << faults.front();
        std::string why;
        EXPECT_EQ(LevelPack::Find(4, 1, &why), nullptr) << c.what << ": the game refuses the level";
        EXPECT_FALSE(why.empty());
        LevelPack::Clear();
    }
}

}  // namespace
}  // namespace game
