/*
 * Opens real levels, switches their tiles to a theme and reads the outcome back as
 * "folder/picture" strings, so a check can compare folders without knowing each tile. A theme is
 * applied through a theme button or by calling LoadTheme on the panel's component, and a frame is
 * run before the tiles are read again. The panel's loadSet is a replaceable function: one test
 * wraps it to record the sets asked for, another to withhold a picture. The level has to be open
 * before the panel is.
 */
#include "game/shell/theme_change.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/sprite/sprite.hpp"
#include "game/core/game_manager.hpp"
#include "game/puzzle/level_pack.hpp"
#include "tests/game/puzzle/puzzle_game.hpp"

using namespace engine;

namespace {

// The pictures of the tiles of the level in play, by file name with their folder ("city/track-curve");
// "-" for a tile without a sprite.
std::vector<std::string> TilePictures() {
    std::vector<std::string> out;
    for (GameObject* tile : GameObject::FindGameObjectsWithTag("Tile")) {
        const auto* r = tile->GetComponent<SpriteRenderer>();
        if (!r->sprite) {
            out.push_back("-");
            continue;
        }
        // For "themes/city/track-curve" the last slash is at 11 and the one before it at 6, so
        // "city/track-curve" is kept. A name with a single folder finds no earlier slash: npos + 1
        // wraps to 0 and the whole name is kept.
        const std::string& n = r->sprite->name();
        const size_t last = n.find_last_of('/');
        const size_t folder = n.find_last_of('/', last - 1);
        out.push_back(n.substr(folder + 1));
    }
    return out;
}

// The slash is part of the prefix, so a set whose name merely begins with the same letters does
// not match; case counts too. An empty list gives false, so a level without tiles cannot pass.
bool AllFrom(const std::vector<std::string>& pictures, const std::string& set) {
    for (const std::string& p : pictures)
        if (p.rfind(set + "/", 0) != 0) return false;
    return !pictures.empty();
}

// Goes through the level's own button, as a player would. Null means that the button, the panel or
// its component was not found. The pointer belongs to the panel's object.
game::ThemeChange* OpenPanel(testsupport::GameHarness& h) {
    if (!h.Click("Theme-Button")) return nullptr;
    h.RunFrames(1);
    GameObject* panel = h.Find("ThemePanel");
    return panel ? panel->GetComponent<game::ThemeChange>() : nullptr;
}

// Copies of the theme panel under the level's canvas, shown or hidden.
int PanelCopies() {
    // Counts the children directly, because Find returns one object at most and so could not
    // reveal a duplicate.
    int n = 0;
    if (GameObject* canvas = GameObject::Find("Canvas"))
        for (const auto& child : canvas->children()) n += child->name() == "ThemePanel";
    return n;
}

}  // namespace

TEST(ThemeChangeTest, ThemeButtonsSwapEveryTilePictureAndCloseThePanel) {
    puzzletest::PuzzleGame g;
    auto& h = g.h();
    ASSERT_TRUE(g.Open(1, 5));
    // Kept to show later that the swap changes pictures without adding or losing tiles.
    const size_t tileCount = TilePictures().size();
    ASSERT_TRUE(AllFrom(TilePictures(), "tiles"));

    game::ThemeChange* panel = OpenPanel(h);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(h.gm().board->activeSelf()) << "the board is hidden under the panel";
    std::vector<std::string> loaded;
    // The real loader is copied before it is replaced; the wrapper calls this copy, as calling
    // panel->loadSet would lead back into itself.
    auto load = panel->loadSet;
    panel->loadSet = [&](const std::string& set) {
        loaded.push_back(set);
        return load(set);
    };
    ASSERT_TRUE(h.Click("Theme-footpath"));
    h.RunFrames(1);
    // Comparing the whole list also proves that one click loads one set. The set's name is spelt
    // with a capital, unlike the button's.
    EXPECT_EQ(loaded, std::vector<std::string>{"Footpath"});
    EXPECT_TRUE(AllFrom(TilePictures(), "Footpath"));
    EXPECT_EQ(TilePictures().size(), tileCount);
    EXPECT_TRUE(h.gm().board->activeSelf());
    EXPECT_EQ(h.Find("ThemePanel"), nullptr) << "closed";

    // Water, then city, in the same level.
    ASSERT_NE(OpenPanel(h), nullptr);
    ASSERT_TRUE(h.Click("Theme-water"));
    h.RunFrames(1);
    EXPECT_TRUE(AllFrom(TilePictures(), "water"));
    ASSERT_NE(OpenPanel(h), nullptr);
    ASSERT_TRUE(h.Click("Theme-city"));
    h.RunFrames(1);
    EXPECT_TRUE(AllFrom(TilePictures(), "city"));
    EXPECT_EQ(h.String("theme"), "city");
    EXPECT_EQ(PanelCopies(), 1) << "opened three times, the one panel is shown again, not copied";

    // A new level brings back the layout's own pictures.
    ASSERT_TRUE(g.Open(1, 6));
    EXPECT_TRUE(AllFrom(TilePictures(), "tiles"));
}

TEST(ThemeChangeTest, ASetLackingAPictureLeavesThoseTilesWithoutASprite) {
    puzzletest::PuzzleGame g;
    auto& h = g.h();
    ASSERT_TRUE(g.Open(1, 5));
    // Counted before the theme changes, since these are the tiles that must end up blank. With no
    // curve in the level the test would prove nothing, hence the assertion.
    int curves = 0;
    for (const std::string& p : TilePictures()) curves += p == "tiles/track-curve";
    ASSERT_GT(curves, 0);
    game::ThemeChange* panel = OpenPanel(h);
    ASSERT_NE(panel, nullptr);
    panel->loadSet = [](const std::string& set) {
        std::vector<SpriteRef> out;
        for (const SpriteRef& s : SpriteLibrary::LoadSet("themes/" + set))
            if (game::ThemeChange::PictureName(*s) != "track-curve") out.push_back(s);
        return out;
    };
    panel->LoadTheme("jungle");
    h.RunFrames(1);
    int blank = 0, jungle = 0;
    for (const std::string& p : TilePictures()) {
        blank += p == "-";
        jungle += p.rfind("jungle/", 0) == 0;
    }
    EXPECT_EQ(blank, curves);
    // Together the two counts must cover every tile, so none may keep its old picture from
    // "tiles".
    EXPECT_EQ(jungle + blank, int(TilePictures().size()));

    // A name that is no theme keeps the set already loaded.
    panel->LoadTheme("moon");
    EXPECT_EQ(h.String("theme"), "moon");
    // Six is the seven pictures listed in the next test less the withheld track-curve; the unknown
    // name is stored, yet the dictionary is untouched.
    EXPECT_EQ(panel->themeSpriteDict.size(), 6u);
}

TEST(ThemeChangeTest, EveryThemeSetHoldsEveryTilePictureAndLevelsStillComplete) {
    // SetOf turns a theme's name into its folder name, as the two can differ.
    for (const std::string& theme : game::ThemeNames()) {
        const std::vector<SpriteRef> set =
            SpriteLibrary::LoadSet("themes/" + game::ThemeChange::SetOf(theme));
        std::vector<std::string> names;
        for (const SpriteRef& s : set) names.push_back(game::ThemeChange::PictureName(*s));
        for (const char* picture : {"goal", "rotatable-curve", "rotatable-straight", "solid", "start",
                                    "track-curve", "track-straight"})
            EXPECT_NE(std::find(names.begin(), names.end(), picture), names.end())
                << theme << " lacks " << picture;
    }
    // A 4x4 and a 5x5 level, each played to the goal through its stored solution under a theme.
    const struct {
        int level;
        const char* theme;
    } cases[] = {{5, "mountain"}, {57, "water"}, {9, "greenCity"}};
    for (auto c : cases) {
        // A fresh game for each case, so no theme or progress passes from one level to the next.
        puzzletest::PuzzleGame g;
        ASSERT_TRUE(g.Open(1, c.level));
        game::ThemeChange* panel = OpenPanel(g.h());
        ASSERT_NE(panel, nullptr);
        panel->LoadTheme(c.theme);
        g.h().RunFrames(1);
        const game::LevelLayout* layout = game::LevelPack::Find(1, c.level, nullptr);
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(puzzletest::ReplaySolution(g, *layout), "") << c.theme << " on level " << c.level;
    }
}
