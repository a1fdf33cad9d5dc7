/*
 * Opens puzzle levels from a small fixture pack and checks the scenes that result: how scene names
 * are parsed, which objects exist and where they stand, how the board is fitted to the screen, and
 * what remains when a level can't be built. The scene tests create a PuzzleGame, install the pack
 * text and then open or load a level, in that order, because the level is read from the installed
 * pack. After that they inspect the live scene by object name and tag, so those strings are part
 * of what is being tested.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/level_loader.hpp"
#include "game/puzzle/board.hpp"
#include "game/puzzle/connection_point.hpp"
#include "game/puzzle/level_scene_builder.hpp"
#include "game/puzzle/tile.hpp"
#include "tests/game/puzzle/fixtures.hpp"
#include "tests/game/puzzle/puzzle_game.hpp"

namespace puzzletest {
namespace {
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Compares the full 3D distance with a strict bound, so a difference in z fails just as one in x
// or y does. Callers must bring both points into the same plane first.
bool Near(Vector3 a, Vector3 b, float eps = 1e-3f) { return Vector3::Distance(a, b) < eps; }

TEST(LevelSceneTest, SceneNamesGiveThePackAndTheLevel) {
    struct Case {
        const char* name;
        bool ok;
        int pack, level;
    };
    // The rejected names each break one part of the form: no pack number, no level number, a
    // letter before the level digit, another name altogether, pack 0, and a hyphen where the
    // underscore belongs. The pair 21 and 45 shows that numbers of more than one digit are read
    // whole.
    const Case cases[] = {{"LP1_level-1", true, 1, 1},  {"LP21_level-45", true, 21, 45}, {"LP_level-3", false, 0, 0},
                          {"LP3_level-", false, 0, 0},  {"LP3_level-x2", false, 0, 0},   {"LEVEL_SCENE", false, 0, 0},
                          {"LP0_level-2", false, 0, 0}, {"LP2-level-2", false, 0, 0}};
    for (const Case& c : cases) {
        int pack = 0, level = 0;
        EXPECT_EQ(game::ParseLevelSceneName(c.name, pack, level), c.ok) << c.name;
        // The numbers are compared just for names that should parse, so the test sets no rule for
        // what pack and level hold after a rejection.
        if (c.ok) {
            EXPECT_EQ(std::make_pair(pack, level), std::make_pair(c.pack, c.level)) << c.name;
        }
    }
}

TEST(LevelSceneTest, ALevelSceneHoldsTheObjectsThePuzzleLooksFor) {
    PuzzleGame g;
    PuzzleGame::UseFixturePack(FIXTURE_LEVELS);
    ASSERT_TRUE(g.Open(FIXTURE_PACK, 2));
    GameObject* board = GameObject::Find("Board");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->tag(), "Board");
    GameObject* grid = board->FindChild("Tiles");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->parent(), board->GetChild(0)) << "the grid (in its anchor) comes first; the tutorial "
                                                    "counts cells from board child 1";
    // One anchor plus the sixteen cells of the 4x4 board. The anchor is child 0, which leaves the
    // cells at indices 1 to 16, the range the loop over the tiles relies on below.
    EXPECT_EQ(board->ChildCount(), 1 + 16);
    ASSERT_NE(grid->GetComponent<game::Board>(), nullptr);
    EXPECT_EQ(GameObject::Find("tile_0")->GetComponent<game::Tile>()->isStartTile, true);
    EXPECT_NE(GameObject::Find("Main Camera")->GetComponent<engine::Camera>(), nullptr);
    EXPECT_NE(GameObject::Find("board-image"), nullptr);
    EXPECT_NE(GameObject::Find("Hint-Button"), nullptr);
    EXPECT_NE(GameObject::Find("LevelLoader")->GetComponent<game::LevelLoader>(), nullptr);
    EXPECT_EQ(GameObject::Find("Hint")->ChildCount(), 5);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("star-collectable").size(), 3u);

    const auto tiles = GameObject::FindGameObjectsWithTag("Tile");
    ASSERT_EQ(tiles.size(), 6u);
    for (GameObject* t : tiles) {
        game::Tile* tile = t->GetComponent<game::Tile>();
        ASSERT_NE(tile, nullptr);
        auto* box = t->GetComponent<engine::BoxCollider2D>();
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->isTrigger);
        EXPECT_EQ(t->GetComponent<engine::Rigidbody2D>()->bodyType, engine::RigidbodyType2D::Kinematic);
        EXPECT_EQ(t->GetLocalScale().x, 1.f) << "grown in";
        // A solid piece has no open end, a start or goal has one and any other piece two. For a
        // start tile ends is 1, so connectionPoint1 must be set and connectionPoint2 must be
        // empty.
        const int ends = tile->isSolid ? 0 : (tile->isStartTile || tile->isGoalTile) ? 1 : 2;
        EXPECT_EQ(bool(tile->connectionPoint1), ends >= 1) << t->name();
        EXPECT_EQ(bool(tile->connectionPoint2), ends == 2) << t->name();
        // Every tile stands on a board cell centre.
        bool onCell = false;
        // Cells lie one unit further along z than the tiles, and Near measures z too, so the tile
        // is shifted by 1 before the comparison. One matching cell is enough to set the flag.
        for (int i = 1; i < board->ChildCount(); ++i) onCell |= Near(board->GetChild(i)->GetPosition(), t->GetPosition() + Vector3{0, 0, 1});
        EXPECT_TRUE(onCell) << t->name();
    }
    // The curve at (2,0) reaches left and down: its ends sit at those edge midpoints.
    GameObject* curve = g.TileAt({2, 0});
    const Vector3 c = curve->GetPosition();
    // Half a tile is the distance from its centre to an edge midpoint. World y points up, so the
    // lower end of the curve is at -h.
    const float h = game::GameManager::tileSize.x / 2;
    EXPECT_TRUE(Near(curve->FindChild("connection_point_1")->GetPosition(), c + Vector3{-h, 0, 0}));
    EXPECT_TRUE(Near(curve->FindChild("connection_point_2")->GetPosition(), c + Vector3{0, -h, 0}));
    EXPECT_EQ(curve->FindChild("connection_point_1")->tag(), "connection_point");
}

TEST(LevelSceneTest, TheBoardIsFittedForFourAndFiveColumns) {
    struct Case {
        int level;
        float pictureScale;
        Vector3 board, hint;
    };
    // Level 2 has four columns and level 1 has five, each with its own picture scale and its own
    // places for the board and the hint.
    const Case cases[] = {{2, 1.05f, {0.3f, -1.6f, 0}, {-1.9f, -1.5f, 0}}, {1, 1.3f, {0, -1.5f, 0}, {0, -1.5f, 0}}};
    for (const Case& c : cases) {
        // A new game for each case, destroyed at the end of the pass, so the second level is
        // fitted without anything left from the first.
        PuzzleGame g;
        PuzzleGame::UseFixturePack(FIXTURE_LEVELS);
        ASSERT_TRUE(g.Open(FIXTURE_PACK, c.level));
        GameObject* picture = GameObject::Find("board-image");
        EXPECT_FLOAT_EQ(picture->GetLocalScale().x, c.pictureScale) << c.level;
        EXPECT_TRUE(Near(GameObject::Find("Board")->GetPosition(), c.board)) << c.level;
        EXPECT_TRUE(Near(GameObject::Find("Hint")->GetPosition(), c.hint)) << c.level;
        // The grid sits centred inside the picture's frame (on five columns it fills the inner field,
        // the 15 px frame aside), and the whole picture is on the screen for both board sizes.
        auto* sprite = picture->GetComponent<engine::SpriteRenderer>();
        const engine::Rect bounds = sprite->Bounds();
        const game::Board* desc = GameObject::Find("Tiles")->GetComponent<game::Board>();
        // Column count times the cell width held by the board, divided by 100 to compare it with
        // the sprite's bounds in world units.
        const float grid = desc->mapSize.x * desc->tileSize.x / 100;
        if (c.level == 1) {
            // Of the picture's 671 px, 15 on either side are frame: 671 - 2 * 15 = 641. Scaling
            // the width by 641 / 671 therefore leaves the inner field, which five columns must
            // fill exactly.
            EXPECT_NEAR(bounds.width * 641 / 671, grid, 1e-3f);
        }
        EXPECT_LT(grid, bounds.width) << c.level;
        // The position of Tiles is the grid's left edge, so half the grid's width is added to
        // reach its centre.
        EXPECT_NEAR(GameObject::Find("Tiles")->GetPosition().x + grid / 2, bounds.Center().x, 1e-3f) << c.level;
        const engine::Camera* cam = engine::Camera::main();
        // World y grows upwards and screen y downwards, so the top-left screen corner comes from
        // bounds.y + bounds.height and the bottom-right one from bounds.y.
        const engine::Vector2 topLeft = cam->WorldToScreenPoint({bounds.x, bounds.y + bounds.height, 0});
        const engine::Vector2 bottomRight = cam->WorldToScreenPoint({bounds.x + bounds.width, bounds.y, 0});
        const engine::Vector2 screen = cam->ScreenSize();
        EXPECT_GE(topLeft.x, 0) << c.level;
        EXPECT_GE(topLeft.y, 0) << c.level;
        EXPECT_LE(bottomRight.x, screen.x) << c.level;
        EXPECT_LE(bottomRight.y, screen.y) << c.level;
    }
}

TEST(LevelSceneTest, ABrokenLevelIsLoggedAndNotBuilt) {
    PuzzleGame g;
    // The level has no collectables field, which is the fault the log has to name. The pack also
    // has no level 7, which the second load asks for.
    PuzzleGame::UseFixturePack(R"([{"level": 1, "grid": [4, 4], "cellSize": 160, "tiles": []}])");
    std::vector<std::string> errors;
    // The listener writes into a local vector by reference, so it has to be removed before the
    // test returns. Each line is copied into a string because a string_view doesn't own its text.
    engine::Log::SetListener([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    g.h().LoadScene("LP90_level-1");
    g.h().RunSeconds(1);
    g.h().LoadScene("LP90_level-7");
    g.h().RunSeconds(0.2);
    engine::Log::SetListener({});
    EXPECT_EQ(GameObject::Find("LevelLoader"), nullptr);
    EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Tile").empty());
    EXPECT_NE(GameObject::Find("Canvas"), nullptr) << "the player can still leave";
    // The flags gather over every logged error, so other errors and their order don't matter. Each
    // flag needs all its fragments in the same line: file, level and field for the broken level,
    // scene name and reason for the absent one.
    bool named = false, missing = false;
    for (const std::string& e : errors) {
        named |= e.find("fixture-90.json") != std::string::npos && e.find("level 1") != std::string::npos &&
                 e.find("field 'collectables'") != std::string::npos;
        missing |= e.find("LP90_level-7") != std::string::npos && e.find("no such level") != std::string::npos;
    }
    EXPECT_TRUE(named);
    EXPECT_TRUE(missing);
}

}  // namespace
}  // namespace puzzletest
