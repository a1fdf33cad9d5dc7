/*
 * Reads a level from JSON into a LevelLayout, checks it and writes it back out. FromJson takes the
 * fields one by one through small typed readers, which throw a FieldError naming the exact field,
 * and then calls Check for the rules that span several fields. Both kinds of fault end up as one
 * message of the form "level 7: field 'grid': reason". ToJson writes the same keys that FromJson
 * reads and leaves out values the reader fills in itself, so a change to one needs the same change
 * in the other.
 */
#include "game/puzzle/level_layout.hpp"

#include <cstdlib>
#include <limits>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "game/puzzle/puzzle_rules.hpp"

namespace game {
namespace {
using nlohmann::json;

// A fault in the file: which field, and why.
struct FieldError : std::runtime_error {
    // Full path of the bad field, such as tiles[3].angle; what() carries only the reason, and
    // FromJson joins the two.
    std::string field;
    FieldError(std::string f, const std::string& why) : std::runtime_error(why), field(std::move(f)) {}
};

// Here and in Bool, path is a prefix that already ends in a dot, or is empty at the top level, so
// "tiles[2]." and "cell" give tiles[2].cell. The other readers take the complete path.
const json& Need(const json& obj, const std::string& key, const std::string& path) {
    auto it = obj.find(key);
    if (it == obj.end()) throw FieldError(path + key, "missing");
    return *it;
}

// A number written with a decimal point, even 3.0, is not an integer to the JSON library and is
// refused.
int Int(const json& v, const std::string& path) {
    if (!v.is_number_integer()) throw FieldError(path, "must be a whole number");
    // Read wide and checked: a narrowing read would wrap 4294967297 round to 1.
    const bool fits = v.is_number_unsigned() ? v.get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max())
                                             : v.get<int64_t>() >= std::numeric_limits<int>::min() &&
                                                   v.get<int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) throw FieldError(path, "is out of range");
    // Unsigned values were held to the int maximum above, so reading them as signed 64-bit loses
    // nothing.
    return int(v.get<int64_t>());
}

// A missing key gives absent, but a key that is present with another type, null included, is an
// error rather than a fallback.
bool Bool(const json& obj, const std::string& key, const std::string& path, bool absent) {
    auto it = obj.find(key);
    if (it == obj.end()) return absent;
    if (!it->is_boolean()) throw FieldError(path + key, "must be true or false");
    return it->get<bool>();
}

// The length must match exactly, so callers can index the result without checking it again.
std::vector<int> Ints(const json& v, size_t count, const std::string& path) {
    if (!v.is_array() || v.size() != count)
        throw FieldError(path, "must be a list of " + std::to_string(count) + " whole numbers");
    std::vector<int> out;
    for (size_t i = 0; i < count; ++i) out.push_back(Int(v[i], path + "[" + std::to_string(i) + "]"));
    return out;
}

Cell ReadCell(const json& v, const std::string& path) {
    const auto xy = Ints(v, 2, path);
    return {xy[0], xy[1]};
}

std::vector<Cell> ReadCells(const json& v, const std::string& path) {
    if (!v.is_array()) throw FieldError(path, "must be a list of cells");
    std::vector<Cell> out;
    for (size_t i = 0; i < v.size(); ++i) out.push_back(ReadCell(v[i], path + "[" + std::to_string(i) + "]"));
    return out;
}

// Compares against KindName, so reading and writing share one spelling. A new kind must be added
// to this loop and to the message below as well as to KindName.
TrackKind ReadKind(const json& v, const std::string& path) {
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        for (TrackKind k : {TrackKind::Straight, TrackKind::Curve, TrackKind::Start, TrackKind::Goal, TrackKind::Solid})
            if (s == LevelLayout::KindName(k)) return k;
    }
    throw FieldError(path, "must be one of straight, curve, start, goal, solid");
}

json CellJson(Cell c) { return json::array({c.col, c.row}); }

std::string CellText(Cell c) { return "[" + std::to_string(c.col) + ", " + std::to_string(c.row) + "]"; }

// True when the cells share an edge: the column and row distances add up to 1. A diagonal gives 2
// and the same cell gives 0, so both fail.
bool Neighbours(Cell a, Cell b) { return std::abs(a.col - b.col) + std::abs(a.row - b.row) == 1; }
}  // namespace

const char* LevelLayout::KindName(TrackKind kind) {
    switch (kind) {
        case TrackKind::Straight: return "straight";
        case TrackKind::Curve: return "curve";
        case TrackKind::Start: return "start";
        case TrackKind::Goal: return "goal";
        case TrackKind::Solid: return "solid";
    }
    return "?";
}

// FromJson fills in this name when a tile has no sprite, and ToJson drops a sprite equal to it.
// Changing a name here therefore also changes the picture of every stored tile that relies on the
// default.
std::string LevelLayout::DefaultSprite(TrackKind kind, bool rotatable) {
    switch (kind) {
        case TrackKind::Straight: return rotatable ? "tiles/rotatable-straight" : "tiles/track-straight";
        case TrackKind::Curve: return rotatable ? "tiles/rotatable-curve" : "tiles/track-curve";
        case TrackKind::Start: return "tiles/start";
        case TrackKind::Goal: return "tiles/goal";
        case TrackKind::Solid: return "tiles/solid";
    }
    return {};
}

// Offsets for the unturned tile, one unit long: each end's side is stepped across from cell (0,
// 0), so the cell reached is itself the offset.
std::vector<engine::Vector2> LevelLayout::EndOffsets(TrackKind kind) {
    std::vector<engine::Vector2> out;
    for (Side s : PuzzleRules::Ends(kind, 0)) {
        const Cell c = PuzzleRules::Across({0, 0}, s);
        out.push_back({float(c.col), float(-c.row)});  // rows count downward, world y upward
    }
    return out;
}

std::vector<Side> LevelLayout::TrackEnds(TrackKind kind, int angle) { return PuzzleRules::Ends(kind, angle); }

// Returns the first match in list order, or null for an empty cell. The pointer goes into tiles,
// so it is good only until that list changes.
const TileDef* LevelLayout::TileAt(Cell c) const {
    for (const TileDef& t : tiles)
        if (t.cell == c) return &t;
    return nullptr;
}

// On failure out is not restored: it has been reset and may hold the fields read before the fault,
// so use it only when this returns true. error may be null and is left untouched on success.
bool LevelLayout::FromJson(const json& j, LevelLayout& out, std::string* error) {
    out = LevelLayout{};
    // Stands in until the number has been read, so a fault in the level field itself still gets a
    // prefix.
    std::string levelText = "level ?";
    try {
        if (!j.is_object()) throw FieldError("", "a level must be an object");
        out.level = Int(Need(j, "level", ""), "level");
        levelText = "level " + std::to_string(out.level);
        const auto grid = Ints(Need(j, "grid", ""), 2, "grid");
        out.columns = grid[0];
        out.rows = grid[1];
        const json& cell = Need(j, "cellSize", "");
        if (!cell.is_number() || cell.get<double>() <= 0) throw FieldError("cellSize", "must be a positive number of pixels");
        out.cellSizePx = cell.get<float>();

        const json& tiles = Need(j, "tiles", "");
        if (!tiles.is_array()) throw FieldError("tiles", "must be a list");
        for (size_t i = 0; i < tiles.size(); ++i) {
            const std::string path = "tiles[" + std::to_string(i) + "].";
            const json& t = tiles[i];
            if (!t.is_object()) throw FieldError("tiles[" + std::to_string(i) + "]", "must be an object");
            TileDef def;
            def.cell = ReadCell(Need(t, "cell", path), path + "cell");
            def.kind = ReadKind(Need(t, "kind", path), path + "kind");
            if (auto a = t.find("angle"); a != t.end()) {
                def.angle = Int(*a, path + "angle");
                if (def.angle % 90 != 0) throw FieldError(path + "angle", "must be a multiple of 90");
                // Brings the angle into 0 to 270. The remainder keeps the sign in C++, so -90
                // stays -90, becomes 270 after adding 360, and the last remainder turns 360 back
                // into 0.
                def.angle = ((def.angle % 360) + 360) % 360;
            }
            def.rotatable = Bool(t, "rotatable", path, false);
            // The default follows the kind, so leaving solid out is always consistent; the test
            // below can fail only when the file spells it out.
            def.solid = Bool(t, "solid", path, def.kind == TrackKind::Solid);
            if (def.solid != (def.kind == TrackKind::Solid))
                throw FieldError(path + "solid", "is true exactly for the solid kind");
            if (def.rotatable && (def.kind == TrackKind::Start || def.kind == TrackKind::Goal || def.solid))
                throw FieldError(path + "rotatable", "only track tiles turn");
            if (auto s = t.find("sprite"); s != t.end()) {
                if (!s->is_string() || s->get<std::string>().empty()) throw FieldError(path + "sprite", "must be a sprite name");
                def.sprite = s->get<std::string>();
            } else {
                // Needs kind and rotatable to be settled already, since both choose the name.
                def.sprite = DefaultSprite(def.kind, def.rotatable);
            }
            out.tiles.push_back(def);
        }
        out.collectables = ReadCells(Need(j, "collectables", ""), "collectables");
        out.hintPath = ReadCells(Need(j, "hint", ""), "hint");
        // The tutorial is the only top-level field that may be absent; an empty solution list must
        // still be written out.
        if (auto tut = j.find("tutorial"); tut != j.end()) {
            if (!tut->is_array()) throw FieldError("tutorial", "must be a list");
            for (size_t i = 0; i < tut->size(); ++i) {
                const std::string path = "tutorial[" + std::to_string(i) + "].";
                const json& s = (*tut)[i];
                if (!s.is_object()) throw FieldError("tutorial[" + std::to_string(i) + "]", "must be an object");
                TutorialStep step;
                step.tileChild = Int(Need(s, "tile", path), path + "tile");
                step.from = ReadCell(Need(s, "from", path), path + "from");
                step.to = ReadCell(Need(s, "to", path), path + "to");
                out.tutorial.push_back(step);
            }
        }
        const json& sol = Need(j, "solution", "");
        if (!sol.is_array()) throw FieldError("solution", "must be a list of moves");
        for (size_t i = 0; i < sol.size(); ++i) {
            const std::string path = "solution[" + std::to_string(i) + "]";
            const json& m = sol[i];
            LayoutMove move;
            // Exactly one key is allowed, so a move cannot be both a slide and a turn. The
            // contains test must also come before m["slide"], because indexing a const object
            // needs the key to exist.
            if (m.is_object() && m.size() == 1 && m.contains("slide")) {
                const auto v = Ints(m["slide"], 4, path + ".slide");
                move.kind = LayoutMove::Kind::Slide;
                move.from = {v[0], v[1]};
                move.to = {v[2], v[3]};
            } else if (m.is_object() && m.size() == 1 && m.contains("turn")) {
                move.kind = LayoutMove::Kind::Turn;
                // A turn stays in place, so both ends get the same cell and the grid test in Check
                // works for either kind of move.
                move.from = move.to = ReadCell(m["turn"], path + ".turn");
            } else {
                throw FieldError(path, "must be {\"slide\": [c, r, c, r]} or {\"turn\": [c, r]}");
            }
            out.solution.push_back(move);
        }
        out.solutionLength = Int(Need(j, "solutionLength", ""), "solutionLength");
        // Runs last because it compares fields with one another, such as solutionLength with the
        // list of moves.
        if (const std::string fault = out.Check(); !fault.empty()) {
            if (error) *error = levelText + ": " + fault;
            return false;
        }
    } catch (const FieldError& e) {
        if (error) *error = levelText + ": field '" + e.field + "': " + e.what();
        return false;
    } catch (const json::exception& e) {
        if (error) *error = levelText + ": " + e.what();
        return false;
    }
    return true;
}

// Returns the first fault found, or an empty string. The order matters: later tests rely on the
// grid size and the tile cells having passed.
std::string LevelLayout::Check() const {
    auto onGrid = [&](Cell c) { return c.col >= 0 && c.row >= 0 && c.col < columns && c.row < rows; };
    auto field = [](const std::string& f, const std::string& why) { return "field '" + f + "': " + why; };
    if (columns < 2 || rows < 2 || columns > 8 || rows > 8) return field("grid", "sides from 2 to 8 cells");
    std::set<std::pair<int, int>> used;
    int starts = 0, goals = 0;
    for (size_t i = 0; i < tiles.size(); ++i) {
        const std::string path = "tiles[" + std::to_string(i) + "].cell";
        const Cell c = tiles[i].cell;
        if (!onGrid(c)) return field(path, CellText(c) + " is off the grid");
        // insert reports false when the cell is already in the set, which is how a second tile on
        // it is noticed.
        if (!used.insert({c.col, c.row}).second) return field(path, CellText(c) + " holds two tiles");
        starts += tiles[i].kind == TrackKind::Start;
        goals += tiles[i].kind == TrackKind::Goal;
    }
    if (starts != 1) return field("tiles", "needs exactly one start tile");
    if (goals != 1) return field("tiles", "needs exactly one goal tile");
    // No two tiles share a cell by now, so the tile count is the number of covered cells: a 4 by 4
    // grid takes at most 15.
    if (int(tiles.size()) >= columns * rows) return field("tiles", "leaves no cell uncovered");
    if (collectables.size() != 3) return field("collectables", "needs three cells");
    for (size_t i = 0; i < collectables.size(); ++i) {
        // No grid test is needed here: every tile is known to be on the grid, so a cell off it
        // finds no tile.
        const TileDef* t = TileAt(collectables[i]);
        const std::string path = "collectables[" + std::to_string(i) + "]";
        if (!t) return field(path, CellText(collectables[i]) + " has no tile");
        if (t->kind != TrackKind::Straight && t->kind != TrackKind::Curve)
            return field(path, CellText(collectables[i]) + " is not a track tile");
        for (size_t k = 0; k < i; ++k)
            if (collectables[k] == collectables[i]) return field(path, "the same tile twice");
    }
    if (hintPath.size() < 2) return field("hint", "needs at least two cells");
    for (size_t i = 0; i < hintPath.size(); ++i) {
        const std::string path = "hint[" + std::to_string(i) + "]";
        if (!onGrid(hintPath[i])) return field(path, CellText(hintPath[i]) + " is off the grid");
        // The first cell has none before it. Repeating a cell straight away fails too, but the
        // path may come back to it later.
        if (i > 0 && !Neighbours(hintPath[i - 1], hintPath[i])) return field(path, "does not touch the cell before it");
    }
    for (size_t i = 0; i < tutorial.size(); ++i) {
        const std::string path = "tutorial[" + std::to_string(i) + "]";
        // tileChild is an index into tiles, so reordering that list changes which tile a step
        // means.
        if (tutorial[i].tileChild < 0 || tutorial[i].tileChild >= int(tiles.size()))
            return field(path + ".tile", "names no tile");
        if (!onGrid(tutorial[i].from) || !onGrid(tutorial[i].to)) return field(path, "a cell is off the grid");
    }
    // Moves are checked one at a time for their shape; they are not played out against the tiles.
    for (size_t i = 0; i < solution.size(); ++i) {
        const std::string path = "solution[" + std::to_string(i) + "]";
        const LayoutMove& m = solution[i];
        if (!onGrid(m.from) || !onGrid(m.to)) return field(path, "a cell is off the grid");
        if (m.kind == LayoutMove::Kind::Slide && !Neighbours(m.from, m.to))
            return field(path, "a slide goes to a neighbouring cell");
    }
    if (solutionLength != int(solution.size())) return field("solutionLength", "differs from the number of moves");
    return {};
}

json LevelLayout::ToJson() const {
    // The library's default object keeps its keys sorted, so the order of the assignments below
    // does not set the order in the output.
    json j;
    j["level"] = level;
    j["grid"] = json::array({columns, rows});
    j["cellSize"] = cellSizePx;
    json ts = json::array();
    for (const TileDef& t : tiles) {
        json o{{"cell", CellJson(t.cell)}, {"kind", KindName(t.kind)}};
        // Zero is left out, so reading it back relies on TileDef starting with angle 0. solid is
        // not written at all, since the reader derives it from the kind.
        if (t.angle) o["angle"] = t.angle;
        if (t.rotatable) o["rotatable"] = true;
        if (t.sprite != DefaultSprite(t.kind, t.rotatable)) o["sprite"] = t.sprite;
        ts.push_back(o);
    }
    j["tiles"] = ts;
    json cs = json::array();
    for (Cell c : collectables) cs.push_back(CellJson(c));
    j["collectables"] = cs;
    json hs = json::array();
    for (Cell c : hintPath) hs.push_back(CellJson(c));
    j["hint"] = hs;
    if (!tutorial.empty()) {
        json tu = json::array();
        for (const TutorialStep& s : tutorial)
            tu.push_back({{"tile", s.tileChild}, {"from", CellJson(s.from)}, {"to", CellJson(s.to)}});
        j["tutorial"] = tu;
    }
    json sol = json::array();
    for (const LayoutMove& m : solution) {
        if (m.kind == LayoutMove::Kind::Slide)
            sol.push_back({{"slide", json::array({m.from.col, m.from.row, m.to.col, m.to.row})}});
        else
            sol.push_back({{"turn", CellJson(m.from)}});
    }
    j["solution"] = sol;
    j["solutionLength"] = solutionLength;
    return j;
}

}  // namespace game
