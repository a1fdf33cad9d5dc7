/*
 * Checks the puzzle rules on small hand-built boards, then the solver, the level generator and the
 * validator that rest on the same board model. Board turns a list of pieces into a PuzzleState,
 * which the rules move and trace and the solver searches. The generator tests work on whole
 * layouts made from a fixed seed, so a failure can be repeated. The validator test spoils one
 * sound generated layout in several ways and looks for the field each fault names.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/puzzle/level_layout.hpp"
#include "game/puzzle/puzzle_rules.hpp"
#include "tools/levelgen/level_generator.hpp"
#include "tools/levelgen/level_solver.hpp"
#include "tools/levelgen/pack_validator.hpp"

namespace game {
namespace {

// The defaults let a plain fixed piece be listed as just a cell and a kind.
struct Piece {
    Cell cell;
    TrackKind kind;
    int angle = 0;
    bool rotatable = false;
    bool ghost = false;
};

// Cells not listed keep the value a new PuzzleState gives them and count as uncovered. Two pieces
// on one cell would not be noticed: the later one overwrites the earlier.
PuzzleState Board(int columns, int rows, const std::vector<Piece>& pieces) {
    PuzzleState s;
    s.columns = columns;
    s.rows = rows;
    for (const Piece& p : pieces) s.cells[size_t(s.IndexOf(p.cell))] = PuzzleRules::Encode(p.kind, p.angle, p.rotatable, p.ghost);
    return s;
}

// Start (0,0) facing right, two ghost straights, a gap at (3,0), the goal at (4,0). A plain straight
// below the gap closes it in one move; the third ghost is one further down and needs three.
PuzzleState GapBoard() {
    // The three-move way takes (3,1) aside to (2,1) or (4,1), then the ghost from (3,2) to (3,1)
    // and on to (3,0).
    return Board(5, 3, {{{0, 0}, TrackKind::Start},
                        {{1, 0}, TrackKind::Straight, 0, false, true},
                        {{2, 0}, TrackKind::Straight, 180, false, true},
                        {{4, 0}, TrackKind::Goal},
                        {{3, 1}, TrackKind::Straight},
                        {{3, 2}, TrackKind::Straight, 0, false, true},
                        {{0, 1}, TrackKind::Solid},
                        {{2, 2}, TrackKind::Curve, 90, true}});
}

TEST(PuzzleRulesTest, EndsTurnWithTheTileAndATapTurnsClockwise) {
    // The encoded piece and the list of ends must agree for each kind at six angles, among them
    // -90 and 360, which lie outside 0..359. The mask has one bit per side, so this part does not
    // depend on the order of the ends.
    for (TrackKind kind : {TrackKind::Straight, TrackKind::Curve, TrackKind::Start, TrackKind::Goal, TrackKind::Solid})
        for (int angle = -90; angle <= 360; angle += 90) {
            unsigned mask = 0;
            for (Side s : PuzzleRules::Ends(kind, angle)) mask |= 1u << int(s);
            EXPECT_EQ(PuzzleRules::EndMask(PuzzleRules::Encode(kind, angle, false, false)), mask)
                << LevelLayout::KindName(kind) << " " << angle;
            EXPECT_EQ(LevelLayout::TrackEnds(kind, angle), PuzzleRules::Ends(kind, angle));
        }
    // A curve reaching left and bottom, tapped, reaches left and top: its angle drops by 90.
    PuzzleState s = Board(2, 2, {{{0, 0}, TrackKind::Curve, 0, true}});
    PuzzleRules::Apply(s, {0, 0});
    EXPECT_EQ(PuzzleRules::EndMask(s.cells[0]), (1u << int(Side::Left)) | (1u << int(Side::Up)));
    // The drop from 0 is stored as 270 and not as -90.
    EXPECT_EQ(PuzzleRules::AngleOf(s.cells[0]), 270);
    EXPECT_TRUE(PuzzleRules::Rotatable(s.cells[0]));
    // A straight half turned is the same piece, so the two boards are one state.
    EXPECT_EQ(PuzzleRules::Encode(TrackKind::Straight, 180, false, true), PuzzleRules::Encode(TrackKind::Straight, 0, false, true));
}

TEST(PuzzleRulesTest, OnlyMovesThePlayerCanMakeAreLegal) {
    const PuzzleState board = GapBoard();
    struct Case {
        const char* what;
        LayoutMove move;
        bool legal;
    };
    using K = LayoutMove::Kind;
    // The kinds of refusal are kept apart: a fixed piece, a covered target, a diagonal, a distance
    // of two and an empty source. A turn gives its cell as both from and to, which the comparison
    // with the listed moves relies on.
    const Case cases[] = {
        {"a straight up into the gap", {K::Slide, {3, 1}, {3, 0}}, true},
        {"a solid block slides too", {K::Slide, {0, 1}, {0, 2}}, true},
        {"the goal never slides", {K::Slide, {4, 0}, {3, 0}}, false},
        {"the start never slides", {K::Slide, {0, 0}, {1, 1}}, false},
        {"not onto a covered cell", {K::Slide, {3, 1}, {3, 2}}, false},
        {"not diagonally", {K::Slide, {2, 0}, {3, 1}}, false},
        {"not two cells", {K::Slide, {3, 2}, {3, 0}}, false},
        {"not from an uncovered cell", {K::Slide, {3, 0}, {4, 1}}, false},
        {"a rotatable tile turns", {K::Turn, {2, 2}, {2, 2}}, true},
        {"a fixed tile does not", {K::Turn, {3, 1}, {3, 1}}, false},
    };
    PackedMove packed[PuzzleRules::MAX_MOVES];
    // The moves are listed once, from the untouched board; each case below works on a copy, so the
    // list stays valid throughout.
    const int n = PuzzleRules::Moves(board, packed);
    for (const Case& c : cases) {
        PuzzleState s = board;
        EXPECT_EQ(PuzzleRules::ApplyChecked(s, c.move), c.legal) << c.what;
        if (!c.legal) {
            EXPECT_EQ(s, board) << c.what << ": a refused move changes nothing";
        }
        // ApplyChecked and Moves have to agree: a legal move must be in the list and a refused one
        // must not, or the solver and the player would be playing by different rules.
        bool listed = false;
        for (int i = 0; i < n; ++i) {
            const LayoutMove m = PuzzleRules::ToLayoutMove(board, packed[i]);
            listed |= m.kind == c.move.kind && m.from == c.move.from && m.to == c.move.to;
        }
        EXPECT_EQ(listed, c.legal) << c.what;
    }
}

TEST(PuzzleRulesTest, TheTraceFollowsJoinedEndsToTheGoal) {
    struct Case {
        const char* what;
        PuzzleState board;
        bool complete;
        int ghosts;
        std::vector<Cell> path;
    };
    // The start is in the path even when it leads nowhere. A later piece is added only if the path
    // also gets on from it, or if it is the goal: with the gap at (3,0) the straight at (2,0) is
    // left out and the path ends at (1,0). Ghosts count only on a complete path, so that board
    // gives 0 although (1,0) holds one.
    const Case cases[] = {
        {"the gap breaks it", GapBoard(), false, 0, {{0, 0}, {1, 0}}},
        {"goal next to the start", Board(2, 2, {{{0, 1}, TrackKind::Start}, {{1, 1}, TrackKind::Goal}}), true, 0,
         {{0, 1}, {1, 1}}},
        {"through a curve, ghosts counted",
         Board(3, 3, {{{0, 0}, TrackKind::Start}, {{1, 0}, TrackKind::Curve, 0, false, true},
                      {{1, 1}, TrackKind::Straight, 90, false, true}, {{1, 2}, TrackKind::Goal, 270}}),
         true, 2, {{0, 0}, {1, 0}, {1, 1}, {1, 2}}},
        {"a curve facing away", Board(3, 3, {{{0, 0}, TrackKind::Start}, {{1, 0}, TrackKind::Curve, 180}, {{1, 1}, TrackKind::Goal}}),
         false, 0, {{0, 0}}},
        {"the start facing off the grid", Board(2, 2, {{{1, 0}, TrackKind::Start}, {{0, 0}, TrackKind::Goal}}), false, 0, {{1, 0}}},
        {"the goal must face back", Board(2, 2, {{{0, 0}, TrackKind::Start}, {{1, 0}, TrackKind::Goal, 90}}), false, 0, {{0, 0}}},
        {"a piece with one end loose stops it",
         Board(4, 2, {{{0, 0}, TrackKind::Start}, {{1, 0}, TrackKind::Curve, 90}, {{2, 0}, TrackKind::Goal}}), false, 0, {{0, 0}}},
    };
    for (const Case& c : cases) {
        const TraceResult r = PuzzleRules::Trace(c.board);
        EXPECT_EQ(r.complete, c.complete) << c.what;
        EXPECT_EQ(r.ghosts, c.ghosts) << c.what;
        EXPECT_EQ(r.path, c.path) << c.what;
        // TraceGhosts returns -1 for a broken path, which keeps it apart from a complete path with
        // 0 ghosts, such as the goal next to the start.
        EXPECT_EQ(PuzzleRules::TraceGhosts(c.board, PuzzleRules::StartIndex(c.board)), c.complete ? c.ghosts : -1) << c.what;
    }
}

TEST(LevelSolverTest, FindsTheShortestFullCatchAndTheShorterPartialOne) {
    const SolveResult r = LevelSolver::Solve(GapBoard());
    ASSERT_TRUE(r.found);
    // Move the plain straight aside, bring the ghost up twice: three moves, all three ghosts.
    ASSERT_EQ(r.best.size(), 3u);
    // The answer is replayed on a fresh board through the checked rules, so every step must be
    // legal and the end must really catch three. The exact moves are left open because the first
    // piece can step aside either way.
    PuzzleState s = GapBoard();
    for (const LayoutMove& m : r.best) ASSERT_TRUE(PuzzleRules::ApplyChecked(s, m));
    EXPECT_EQ(PuzzleRules::Trace(s).ghosts, 3);
    // Closing the gap with the plain straight catches two in one move.
    EXPECT_TRUE(r.fewerIsShorter);
    ASSERT_EQ(r.fewer.size(), 1u);
    EXPECT_EQ(r.fewerGhosts, 2);

    // A path already complete is reported, and a board with no way to three ghosts finds nothing.
    PuzzleState done = GapBoard();
    ASSERT_TRUE(PuzzleRules::ApplyChecked(done, {LayoutMove::Kind::Slide, {3, 1}, {3, 0}}));
    // One slide has joined the track with two ghosts on it, so a complete path counts as solved at
    // the start even without the third.
    EXPECT_TRUE(LevelSolver::Solve(done).solvedAtStart);
    // The only piece that can move goes between columns 1 and 2, which leaves a gap either way,
    // and there is just one ghost. The search must run out of states by itself, so capped has to
    // stay false.
    const PuzzleState stuck = Board(4, 1, {{{0, 0}, TrackKind::Start}, {{1, 0}, TrackKind::Straight, 0, false, true}, {{3, 0}, TrackKind::Goal}});
    const SolveResult none = LevelSolver::Solve(stuck);
    EXPECT_FALSE(none.found);
    EXPECT_FALSE(none.capped);
}

TEST(LevelGeneratorTest, TheSameSeedGivesTheSameSoundPack) {
    const std::vector<LevelLayout> a = LevelGenerator::GeneratePack(2, 7, nullptr);
    ASSERT_EQ(a.size(), size_t(LevelGenerator::LEVELS));
    // The packs are compared as text, which covers everything that is written to a file. Seed 7
    // must repeat itself and seed 8 must differ.
    EXPECT_EQ(LevelGenerator::PackText(2, a), LevelGenerator::PackText(2, LevelGenerator::GeneratePack(2, 7, nullptr)));
    EXPECT_NE(LevelGenerator::PackText(2, a), LevelGenerator::PackText(2, LevelGenerator::GeneratePack(2, 8, nullptr)));
    const std::vector<int> lengths = LevelGenerator::TargetLengths(2);
    for (size_t i = 0; i < a.size(); ++i) {
        // The target lengths are matched to the levels by position, so the list needs at least one
        // entry per level.
        EXPECT_EQ(a[i].solutionLength, lengths[i]) << "level " << a[i].level;
        EXPECT_TRUE(PackValidator::CheckLayout(a[i]).empty()) << "level " << a[i].level << ": " << PackValidator::CheckLayout(a[i]).front();
    }
}

TEST(PackValidatorTest, EachKindOfBrokenLayoutIsNamed) {
    const std::vector<LevelLayout> pack = LevelGenerator::GeneratePack(3, 11, nullptr);
    ASSERT_FALSE(pack.empty());
    // This refers into pack, which has to outlive it; the check above makes back() valid.
    const LevelLayout& sound = pack.back();
    ASSERT_TRUE(PackValidator::CheckLayout(sound).empty());
    struct Case {
        const char* what;
        void (*spoil)(LevelLayout&);
        const char* field;
    };
    const Case cases[] = {
        {"hint off the path", [](LevelLayout& l) { l.hintPath.pop_back(); }, "field 'hint'"},
        {"a move left out",
         [](LevelLayout& l) {
             l.solution.pop_back();
             // The length is lowered with the list, so the two still agree and the fault lies in
             // the solution no longer solving the level.
             --l.solutionLength;
         },
         "field 'solution'"},
        {"a ghost off the path",
         [](LevelLayout& l) {
             for (const TileDef& t : l.tiles) {
                 bool onPath = false;
                 // Cells touched by a move are ruled out along with the hint path, so the tile
                 // picked is one that neither the solution nor the path comes near.
                 for (const LayoutMove& m : l.solution) onPath |= m.from == t.cell || m.to == t.cell;
                 for (Cell c : l.hintPath) onPath |= c == t.cell;
                 if (!onPath && (t.kind == TrackKind::Straight || t.kind == TrackKind::Curve)) {
                     // If no tile qualifies, the layout stays sound and the case fails at the
                     // check for faults, so the generated level must have such a tile.
                     l.collectables[0] = t.cell;
                     return;
                 }
             }
         },
         "field 'collectables'"},
        {"a longer solution than needed",
         [](LevelLayout& l) {
             // Turn a rotatable tile four times, or slide a tile there and back, before the rest.
             LayoutMove there;
             for (const TileDef& t : l.tiles) {
                 if (t.kind == TrackKind::Start || t.kind == TrackKind::Goal) continue;
                 for (int s = 0; s < 4; ++s) {
                     // The four side values are tried in turn; the bounds are tested before
                     // TileAt, so it is asked only about cells on the grid.
                     const Cell to = PuzzleRules::Across(t.cell, Side(s));
                     if (to.col >= 0 && to.row >= 0 && to.col < l.columns && to.row < l.rows && !l.TileAt(to)) {
                         there = {LayoutMove::Kind::Slide, t.cell, to};
                         // Both slides go in front in this order, out and back, so the board is as
                         // before when the old solution begins. The moves stay legal and the level
                         // is still won, and only the length, now two more than needed, is wrong.
                         l.solution.insert(l.solution.begin(), {there, {LayoutMove::Kind::Slide, to, t.cell}});
                         l.solutionLength += 2;
                         return;
                     }
                 }
             }
         },
         "field 'solutionLength'"},
    };
    for (const Case& c : cases) {
        // Each case spoils its own copy, so the faults do not add up from one case to the next.
        LevelLayout l = sound;
        c.spoil(l);
        const std::vector<std::string> faults = PackValidator::CheckLayout(l);
        ASSERT_FALSE(faults.empty()) << c.what;
        bool named = false;
        // One edit may cause several faults, so it is enough that one of them names the expected
        // field.
        for (const std::string& f : faults) named |= f.find(c.field) != std::string::npos;
        EXPECT_TRUE(named) << c.what << ": " << faults.front();
    }
}

}  // namespace
}  // namespace game
