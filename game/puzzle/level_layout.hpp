#pragma once
// LevelLayout: one level of a pack file, as data. It knows nothing of scenes; the level scene builder
// turns it into objects. Hand-made and generated layouts use the same format (docs/levels.md).
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/math.hpp"

namespace game {

/// A grid position: column from the left, row from the top, both from 0.
struct Cell {
    int col = 0;
    int row = 0;
    bool operator==(const Cell&) const = default;
};

/// The track piece a tile carries.
enum class TrackKind { Straight, Curve, Start, Goal, Solid };

/// A side of a tile in world directions (y up).
enum class Side { Right, Up, Left, Down };

struct TileDef {
    Cell cell;
    TrackKind kind = TrackKind::Straight;
    int angle = 0;  // degrees counter-clockwise, 0, 90, 180 or 270
    bool rotatable = false;
    bool solid = false;
    std::string sprite;  // below assets/sprites, e.g. "tiles/track-curve"
};

struct LayoutMove {
    enum class Kind { Slide, Turn };
    Kind kind = Kind::Slide;
    Cell from;  // the tile moved or turned
    Cell to;    // slides only: the uncovered neighbour it goes to
};

/// One instructed move of the tutorial: the tile (its child index under "Tiles") and its two cells.
struct TutorialStep {
    int tileChild = 0;
    Cell from;
    Cell to;
};

struct LevelLayout {
    int pack = 0;
    int level = 0;
    int columns = 4;
    int rows = 4;
    float cellSizePx = 160;
    std::vector<TileDef> tiles;
    std::vector<Cell> collectables;
    std::vector<Cell> hintPath;
    std::vector<TutorialStep> tutorial;
    std::vector<LayoutMove> solution;
    int solutionLength = 0;

    /// Reads one level object; on a fault returns false with "level N: field 'X': reason" in error.
    static bool FromJson(const nlohmann::json& j, LevelLayout& out, std::string* error);
    /// The level as a JSON object in the pack format (what a generator writes).
    nlohmann::json ToJson() const;
    /// Checks what the format alone cannot: cells on the grid, one start and one goal, a free cell,
    /// collectables on track tiles, a hint path of neighbouring cells, moves that name tiles. Returns
    /// the first fault as "field 'X': reason", or empty when the layout is sound.
    std::string Check() const;

    /// The tile at cell, or null.
    const TileDef* TileAt(Cell c) const;
    /// Child index of a cell on the board object: "Tiles" is child 0 and the cells follow it, column
    /// by column, each column top to bottom.
    int BoardChildIndex(Cell c) const { return 1 + c.col * rows + c.row; }
    /// Cell size in world units (100 px per unit).
    float CellWorld() const { return cellSizePx / 100.f; }

    /// The sprite a tile shows when its layout names none.
    static std::string DefaultSprite(TrackKind kind, bool rotatable);
    /// The sides the track of a piece reaches at the given angle; end 1 first. Solid: none.
    static std::vector<Side> TrackEnds(TrackKind kind, int angle);
    /// The track ends of a piece at angle 0 as unit offsets from the tile centre (end 1 first).
    static std::vector<engine::Vector2> EndOffsets(TrackKind kind);
    static const char* KindName(TrackKind kind);
};

}  // namespace game
