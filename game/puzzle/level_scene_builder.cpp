#include "game/puzzle/level_scene_builder.hpp"

#include <cstdlib>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/sprite/sprite.hpp"
#include "engine/ui/canvas.hpp"
#include "game/core/game_bootstrap.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/level_loader.hpp"
#include "game/puzzle/board.hpp"
#include "game/puzzle/connection_point.hpp"
#include "game/puzzle/hint.hpp"
#include "game/puzzle/level_interface.hpp"
#include "game/shell/how_to_play_script.hpp"
#include "game/shell/theme_change.hpp"
#include "game/puzzle/level_pack.hpp"
#include "game/puzzle/tile.hpp"
#include "game/shell/scene_camera.hpp"

namespace game {
using namespace engine;

namespace {
constexpr const char* PREFIX = "LP";
constexpr const char* LEVEL_PART = "_level-";

// The board picture: 671 px with a 15 px frame around the grid.
constexpr float PICTURE_PX = 671;
constexpr float PICTURE_INNER_PX = 641;
// Where the fitting puts boards of five columns, and the picture's scale there.
constexpr Vector3 FIVE_BOARD_AT{0, -1.5f, 0};
constexpr float FIVE_PICTURE_SCALE = 1.3f;
// Picture centre minus board position after the fitting of four-column boards.
constexpr Vector3 FOUR_GRID_ANCHOR{-0.05f - 0.3f, -1.15f + 1.6f, 0};

// Radii in world units: track ends meet exactly at edge midpoints, so they can be small; the ball
// and a collectable meet only when the ball runs over the collectable's tile.
constexpr float END_RADIUS = 0.05f;
constexpr float SPOT_RADIUS = 0.3f;
// Ghost pictures are 256 px; the ghost placed on a collectable is its child, so the collectable's
// scale sizes it to three quarters of a cell. Its own picture and area are drawn back at full size.
constexpr float GHOST_PX = 256;
constexpr float GHOST_OF_CELL = 0.75f;
constexpr float SPOT_PX = 64;
// A tile of mass 1 turns at 360 degrees a second from its fly-off kick of 360.
constexpr float TILE_INERTIA = 360.f / (2 * Mathf::PI);

// Drawing order within the world.
constexpr int ORDER_PICTURE = -10;
constexpr int ORDER_TILE = 0;
constexpr int ORDER_SPOT = 1;
// Hint markers ring the cells of the path over the tiles and under the ghosts and the ball.
constexpr int ORDER_MARKER = 2;
constexpr float MARKER_OF_CELL = 0.94f;

GameObject* AddSprite(const std::string& name, GameObject* parent, const std::string& sprite, int order) {
    GameObject* g = GameObject::Create(name, parent);
    auto& r = g->AddComponent<SpriteRenderer>(SpriteLibrary::Get(sprite));
    r.sortingOrder = order;
    return g;
}

void BuildTile(const LevelLayout& layout, const TileDef& def, int index, GameObject& grid) {
    const float w = layout.CellWorld();
    GameObject* g = GameObject::Create("tile_" + std::to_string(index), &grid);
    g->SetActive(false);  // the parts first: the tile finds them when it wakes
    g->SetTag("Tile");
    g->SetLocalPosition({w * 0.5f + w * float(def.cell.col), -w * 0.5f - w * float(def.cell.row), 0});
    g->SetLocalEulerAngles({0, 0, float(def.angle)});
    auto& r = g->AddComponent<SpriteRenderer>(SpriteLibrary::Get(def.sprite));
    r.size = {w, w};
    r.sortingOrder = ORDER_TILE;
    g->AddComponent<BoxCollider2D>(Vector2{w, w});
    auto& body = g->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
    body.inertia = TILE_INERTIA;

    const std::vector<Vector2> ends = LevelLayout::EndOffsets(def.kind);
    for (size_t e = 0; e < ends.size(); ++e) {
        GameObject* cp = GameObject::Create(e == 0 ? ConnectionPoint::END_1 : ConnectionPoint::END_2, g);
        cp->SetTag(ConnectionPoint::TAG);
        cp->SetLocalPosition({ends[e].x * w * 0.5f, ends[e].y * w * 0.5f, 0});
        cp->AddComponent<CircleCollider2D>(END_RADIUS).isTrigger = true;
        cp->AddComponent<ConnectionPoint>();
    }
    for (const Cell& c : layout.collectables) {
        if (!(c == def.cell)) continue;
        GameObject* spot = AddSprite("star-collectable", g, "tiles/star-collectable", ORDER_SPOT);
        spot->SetTag("star-collectable");
        spot->SetLocalPosition({0, 0, -0.01f});
        const float scale = GHOST_OF_CELL * w / (GHOST_PX / 100);
        spot->SetLocalScale({scale, scale, 1});
        spot->GetComponent<SpriteRenderer>()->size = Vector2{SPOT_PX, SPOT_PX} / 100 / scale;
        spot->AddComponent<CircleCollider2D>(SPOT_RADIUS / scale).isTrigger = true;
    }
    auto& tile = g->AddComponent<Tile>();
    tile.isStartTile = def.kind == TrackKind::Start;
    tile.isGoalTile = def.kind == TrackKind::Goal;
    tile.isSolid = def.solid;
    tile.isRotatable = def.rotatable;
    g->SetActive(true);
}

void BuildCamera() {
    SceneCamera::Create();
}

void BuildCanvas() {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>().matchWidthOrHeight = 0.5f;
    BuildLevelInterface(*canvas);
}
}  // namespace

bool ParseLevelSceneName(const std::string& name, int& pack, int& level) {
    const std::string prefix = PREFIX;
    const size_t mid = name.find(LEVEL_PART);
    if (name.rfind(prefix, 0) != 0 || mid == std::string::npos) return false;
    auto number = [](const std::string& s, int& out) {
        if (s.empty() || s.size() > 6) return false;
        for (char ch : s)
            if (ch < '0' || ch > '9') return false;
        out = std::atoi(s.c_str());
        return out > 0;
    };
    return number(name.substr(prefix.size(), mid - prefix.size()), pack) &&
           number(name.substr(mid + std::string(LEVEL_PART).size()), level);
}

void BuildLevelObjects(const LevelLayout& layout) {
    const float w = layout.CellWorld();
    const bool five = layout.columns == 5;
    const Vector3 boardAt = FIVE_BOARD_AT;
    // The grid centred on the board object; the fitting moves the board and, on four columns, sets
    // this again from the picture's frame.
    const Vector3 gridLocal{-w * float(layout.columns) * 0.5f, w * float(layout.rows) * 0.5f, 0};

    GameObject* picture = AddSprite("board-image", nullptr, five ? "board/board-image-5" : "board/board-image",
                                    ORDER_PICTURE);
    picture->SetLocalPosition({boardAt.x, boardAt.y, 0.5f});
    if (five) {
        // Drawn so that, at the fitting's scale, the picture's inner field holds the grid exactly; the
        // starting scale is the final one, so the camera is fitted to what will be drawn.
        const float inner = w * float(layout.columns) / FIVE_PICTURE_SCALE;
        const float side = inner * PICTURE_PX / PICTURE_INNER_PX;
        picture->GetComponent<SpriteRenderer>()->size = {side, side};
        picture->SetLocalScale({FIVE_PICTURE_SCALE, FIVE_PICTURE_SCALE, 0});
    }

    GameObject* board = GameObject::Create("Board");
    board->SetTag("Board");
    board->SetLocalPosition(boardAt);
    // The fitting puts a four-column board at (0.3, -1.6) and its picture at (-0.05, -1.15): an anchor
    // between the two keeps the grid centred on the picture, and so on the screen.
    GameObject* anchor = GameObject::Create("Grid-Anchor", board);
    if (!five) anchor->SetLocalPosition(FOUR_GRID_ANCHOR);
    GameObject* grid = GameObject::Create("Tiles", anchor);
    grid->SetLocalPosition(gridLocal);
    auto& desc = grid->AddComponent<Board>();
    desc.mapSize = {float(layout.columns), float(layout.rows)};
    desc.tileSize = {layout.cellSizePx, layout.cellSizePx};
    desc.pixelsToUnits = 100;
    desc.gridSize = {w * float(layout.columns), w * float(layout.rows)};

    // The start tile is "tile_0", the ball's first waypoint; the others follow in layout order, which
    // is the child order the tutorial's tile indexes count in.
    int index = 0;
    for (const TileDef& t : layout.tiles)
        if (t.kind == TrackKind::Start) BuildTile(layout, t, index++, *grid);
    for (const TileDef& t : layout.tiles)
        if (t.kind != TrackKind::Start) BuildTile(layout, t, index++, *grid);

    GameObject* hint = GameObject::Create("Hint");
    hint->SetLocalPosition(boardAt + gridLocal);
    auto& h = hint->AddComponent<Hint>();
    h.cells = layout.hintPath;
    for (size_t i = 0; i < layout.hintPath.size(); ++i) {
        const Cell c = layout.hintPath[i];
        GameObject* marker = AddSprite("hint-" + std::to_string(i), hint, "tiles/hint-marker", ORDER_MARKER);
        marker->SetLocalPosition({w * 0.5f + w * float(c.col), -w * 0.5f - w * float(c.row), -0.5f});
        auto* r = marker->GetComponent<SpriteRenderer>();
        r->size = {w * MARKER_OF_CELL, w * MARKER_OF_CELL};
        r->color = {1, 1, 1, 0};
    }
}

void BuildLevelScene(Scene& scene) {
    EnsureGameServices();
    BuildCamera();
    int pack = 0, level = 0;
    std::string error;
    const LevelLayout* layout = nullptr;
    if (!ParseLevelSceneName(scene.name(), pack, level)) error = "'" + scene.name() + "' names no level";
    else layout = LevelPack::Find(pack, level, &error);
    if (!layout) {
        // The interface still lets the player leave; without a loader nothing is built or played.
        Log::Error("level scene " + scene.name() + " is not built: " + error);
        BuildCanvas();
        return;
    }
    GameManager::currentPack = pack;
    GameManager::currentLevel = level;
    BuildLevelObjects(*layout);
    BuildHowToPlay(*layout);
    BuildCanvas();
    GameObject::Create("LevelLoader")->AddComponent<LevelLoader>().themePanelTemplate = BuildThemePanelTemplate();
}

void RegisterLevelScenes() { SceneManager::RegisterScenePrefix(PREFIX, BuildLevelScene); }

}  // namespace game
