#pragma once
// LevelGenerator: seeded, reproducible packs. It lays a solved board (a track from start to goal,
// decoy pieces, solid blocks, uncovered cells), puts the three collectables on the track, scrambles it
// by random moves and keeps the layout only when the solver's shortest solution has a length the pack
// still needs, the board is not solved at the start and no earlier layout is the same.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/puzzle/level_layout.hpp"

namespace game {

class LevelGenerator {
public:
    static constexpr int PACKS = 21;
    static constexpr int LEVELS = 60;
    /// Seed that `levelgen all` gives pack p: DEFAULT_SEED + p.
    static constexpr uint64_t DEFAULT_SEED = 20240601;

    /// The shortest-solution lengths a pack holds, one per level in level order (rising).
    static std::vector<int> TargetLengths(int pack);
    /// Most states the solver may store for a layout of the pack (keeps every check fast).
    static size_t StateCap(int columns);
    /// The 60 layouts of a pack; progress lines go to log when given. Empty on failure (message in log).
    static std::vector<LevelLayout> GeneratePack(int pack, uint64_t seed, std::string* log);
    /// A pack file's JSON text for layouts.
    static std::string PackText(int pack, const std::vector<LevelLayout>& layouts);
};

}  // namespace game
