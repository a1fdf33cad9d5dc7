/*
 * Checks level layouts, singly or as a pack, and returns each problem as a line of text that names
 * the field. The pack check loads the text into the shared LevelPack store, takes over the faults
 * found there, and then runs the layout check on every layout read. A layout passes through its
 * own contract check, a move-by-move replay of the stored solution under PuzzleRules, and a
 * separate search by LevelSolver. The order counts, since the replay and the search build on a
 * layout that has met its contract.
 */
#include "tools/levelgen/pack_validator.hpp"

#include <map>

#include "game/puzzle/level_pack.hpp"
#include "game/puzzle/puzzle_rules.hpp"
#include "tools/levelgen/level_generator.hpp"
#include "tools/levelgen/level_solver.hpp"

namespace game {
namespace {
// Far above any shipped layout's search, so a runaway layout fails instead of hanging the check.
constexpr size_t SOLVER_LIMIT = 3000000;

std::string Text(Cell c) { return "[" + std::to_string(c.col) + ", " + std::to_string(c.row) + "]"; }
}  // namespace

// Collects faults rather than stopping at the first, with two exceptions: a broken contract and an
// illegal move both return at once. In those cases the solver never runs, so facts keeps the
// states and shortest values it came with.
std::vector<std::string> PackValidator::CheckLayout(const LevelLayout& l, LayoutFacts* facts) {
    std::vector<std::string> faults;
    if (const std::string f = l.Check(); !f.empty()) return {f};
    for (const TileDef& t : l.tiles) {
        // The flags are only ever switched on, so the caller must pass a fresh LayoutFacts for
        // each layout.
        if (facts) facts->rotatable |= t.rotatable;
        if (facts) facts->solid |= t.solid;
    }
    if (l.tiles.front().kind != TrackKind::Start) faults.push_back("field 'tiles[0]': the start tile comes first");
    PuzzleState s = PuzzleRules::FromLayout(l);
    // Must come before the replay, which changes s.
    if (PuzzleRules::Trace(s).complete) faults.push_back("field 'tiles': the path is complete before the first move");

    // Replay the stored solution, tracking which tile (by file order) stands where for the tutorial.
    std::map<std::pair<int, int>, int> child;
    for (size_t i = 0; i < l.tiles.size(); ++i) child[{l.tiles[i].cell.col, l.tiles[i].cell.row}] = int(i);
    // Levels 1 and 2 of pack 1 need a tutorial step for every move. Elsewhere the tutorial may be
    // shorter or absent, but the steps it has are still compared below.
    if (l.pack == 1 && l.level <= 2 && int(l.tutorial.size()) != l.solutionLength)
        faults.push_back("field 'tutorial': one instruction per move of the solution");
    for (size_t i = 0; i < l.solution.size(); ++i) {
        const LayoutMove& m = l.solution[i];
        const std::string field = "field 'solution[" + std::to_string(i) + "]': ";
        if (i < l.tutorial.size()) {
            const TutorialStep& step = l.tutorial[i];
            // Compared before the move is applied, while child still has the tile at its old cell.
            // A tutorial step can only describe a slide, so any other kind of move is a mismatch.
            if (m.kind != LayoutMove::Kind::Slide || !(step.from == m.from) || !(step.to == m.to) ||
                child[{m.from.col, m.from.row}] != step.tileChild)
                faults.push_back("field 'tutorial[" + std::to_string(i) + "]': differs from the solution's move");
        }
        if (!PuzzleRules::ApplyChecked(s, m)) {
            faults.push_back(field + "not a legal move from " + Text(m.from));
            // Later moves assume this one took place, so replaying further would only report
            // follow-on faults.
            return faults;
        }
        if (m.kind == LayoutMove::Kind::Slide) {
            // Tile 4 sliding from [1, 2] to [1, 3] leaves child with 4 at [1, 3] and no entry for
            // [1, 2].
            child[{m.to.col, m.to.row}] = child[{m.from.col, m.from.row}];
            child.erase({m.from.col, m.from.row});
        }
        // The last move is left out because the path has to be complete after it.
        if (i + 1 < l.solution.size() && PuzzleRules::Trace(s).complete)
            faults.push_back(field + "the path is complete before the last move");
    }
    const TraceResult end = PuzzleRules::Trace(s);
    if (!end.complete) faults.push_back("field 'solution': does not complete the path");
    else if (end.ghosts != 3) faults.push_back("field 'collectables': the solution's path catches " + std::to_string(end.ghosts));
    if (end.complete && end.path != l.hintPath) faults.push_back("field 'hint': differs from the solution's path");

    // Searches from the layout's starting position, not from the replayed s, so the result does
    // not depend on the stored solution.
    const SolveResult r = LevelSolver::Solve(l, SOLVER_LIMIT);
    if (facts) facts->states = r.states;
    if (r.found) {
        if (facts) facts->shortest = int(r.best.size());
        // Tests for any difference: a stored length of 9 is a fault whether the solver needs 7
        // moves or 10.
        if (int(r.best.size()) != l.solutionLength)
            faults.push_back("field 'solutionLength': " + std::to_string(l.solutionLength) + " moves, the shortest takes " +
                             std::to_string(r.best.size()));
    } else if (!r.solvedAtStart) {
        faults.push_back("field 'solution': the solver finds no solution");
    }
    return faults;
}

// Each layout and its facts are appended together, which keeps the two output lists aligned when
// both are passed empty. Neither list is cleared first.
std::vector<std::string> PackValidator::CheckPackText(int pack, const std::string& text, const std::string& fileName,
                                                      std::vector<LevelLayout>* layouts, std::vector<LayoutFacts>* facts) {
    LevelPack::LoadText(pack, text, fileName);
    std::vector<std::string> faults = LevelPack::Faults(pack);
    const std::vector<LevelLayout>& read = LevelPack::Layouts(pack);
    for (int level = 1; level <= LevelGenerator::LEVELS; ++level) {
        int found = 0;
        // Counts instead of stopping at the first match, so a level passes only with exactly one
        // layout, not with none or two.
        for (const LevelLayout& l : read) found += l.level == level;
        if (found != 1) faults.push_back(fileName + ", level " + std::to_string(level) + ": field 'level': missing");
    }
    for (const LevelLayout& l : read) {
        // Declared inside the loop so that one layout's flags can't carry over to the next.
        LayoutFacts f;
        for (const std::string& why : CheckLayout(l, &f))
            faults.push_back(fileName + ", level " + std::to_string(l.level) + ": " + why);
        if (layouts) layouts->push_back(l);
        if (facts) facts->push_back(f);
    }
    return faults;
}

}  // namespace game
