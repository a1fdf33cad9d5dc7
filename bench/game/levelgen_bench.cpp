// The level tools' costs: solver states per second and the time to solve the hardest shipped layout,
// and generating one pack.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "game/puzzle/level_pack.hpp"
#include "tools/levelgen/level_generator.hpp"
#include "tools/levelgen/level_solver.hpp"

namespace {
using namespace game;

// The shipped layout whose proof stores the most states.
const LevelLayout& Hardest() {
    // A static local, so the costly search through every pack runs once, on the first call, and
    // later calls return the stored layout.
    static LevelLayout hardest = [] {
        LevelPack::SetDirectory(std::string(GT_ASSET_DIR) + "/levels");
        LevelLayout best;
        size_t most = 0;
        for (int pack = 1; pack <= LevelGenerator::PACKS; ++pack)
            for (const LevelLayout& l : LevelPack::Layouts(pack)) {
                const size_t states = LevelSolver::Solve(l).states;
                // Strictly greater, so of two layouts with equal counts the earlier one is kept.
                if (states > most) {
                    most = states;
                    best = l;
                }
            }
        // best is a copy, not a reference into the pack, so it outlives the clearing.
        LevelPack::Clear();
        return best;
    }();
    return hardest;
}

void BM_SolveHardestShippedLayout(benchmark::State& state) {
    // Fetched before the loop, which keeps the search out of the timing.
    const LevelLayout& l = Hardest();
    size_t states = 0;
    for (auto _ : state) {
        const SolveResult r = LevelSolver::Solve(l);
        states += r.states;
        benchmark::DoNotOptimize(r.best.data());
    }
    // The states of all iterations are added up and kIsRate divides them by the measured time: 10
    // solves of 50000 states in 2 seconds give 250000 a second.
    state.counters["states_per_second"] = benchmark::Counter(double(states), benchmark::Counter::kIsRate);
    state.SetLabel("pack " + std::to_string(l.pack) + " level " + std::to_string(l.level) + ", " +
                   std::to_string(l.solutionLength) + " moves");
}
BENCHMARK(BM_SolveHardestShippedLayout)->Unit(benchmark::kMillisecond);

void BM_GenerateOnePack(benchmark::State& state) {
    const int pack = int(state.range(0));
    for (auto _ : state) {
        // Each pack has a fixed seed of its own, the default plus its number, so repeated runs
        // generate from the same seed and their times can be compared.
        const auto layouts = LevelGenerator::GeneratePack(pack, LevelGenerator::DEFAULT_SEED + uint64_t(pack), nullptr);
        benchmark::DoNotOptimize(layouts.data());
    }
}
// The arguments are pack numbers: pack 1 and pack 10 are timed separately, once each.
BENCHMARK(BM_GenerateOnePack)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
