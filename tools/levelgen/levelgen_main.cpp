// levelgen: generates the level packs, and checks pack files with the shared rules and the solver.
//   levelgen generate --pack N [--seed S] --out FILE
//   levelgen all --out-dir DIR
//   levelgen check FILE...
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/puzzle/level_pack.hpp"
#include "game/puzzle/puzzle_rules.hpp"
#include "tools/levelgen/level_generator.hpp"
#include "tools/levelgen/pack_validator.hpp"

namespace {
using namespace game;

// Prints to stderr, so stdout carries nothing but the check report. The result 2 is handed
// straight back by main as the exit code, which keeps a wrong command line apart from the 1 that
// failed work gives.
int Usage() {
    std::fprintf(stderr,
                 "usage: levelgen generate --pack N [--seed S] --out FILE\n"
                 "       levelgen all [--seed S] --out-dir DIR\n"
                 "       levelgen check FILE...\n");
    return 2;
}

// Generates first and opens the file last. The generator's log goes to stderr even when it
// produced no layouts, so the reason for a failure can still be read.
bool WritePack(int pack, uint64_t seed, const std::string& path) {
    std::string log;
    const std::vector<LevelLayout> layouts = LevelGenerator::GeneratePack(pack, seed, &log);
    std::fputs(log.c_str(), stderr);
    // Leaving before the stream is opened matters: trunc would otherwise empty an existing pack
    // file at this path.
    if (layouts.empty()) return false;
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f << LevelGenerator::PackText(pack, layouts);
    // A stream that failed to open stays in its failed state through the write, so this one test
    // covers opening too.
    if (!f) {
        std::fprintf(stderr, "levelgen: cannot write %s\n", path.c_str());
        return false;
    }
    std::fprintf(stderr, "levelgen: wrote %s\n", path.c_str());
    return true;
}

// The pack number in a file's "pack" field (the validator then checks it against the file).
int PackOf(const std::string& text) {
    // A plain text search, not a JSON parse: the first "pack" key wins and atoi skips the blanks
    // after the colon, so "pack": 3 gives 3. A missing key, a missing colon or a value that is no
    // number gives 0.
    const size_t at = text.find("\"pack\"");
    if (at == std::string::npos) return 0;
    const size_t colon = text.find(':', at);
    return colon == std::string::npos ? 0 : std::atoi(text.c_str() + colon + 1);
}

// Takes a copy because it sorts, which leaves the caller's list in order. An even count averages
// the middle two: 3, 5, 8, 10 gives 6.5. An empty list gives 0.
double Median(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    if (v.empty()) return 0;
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2.0;
}

// Prints one table row per readable file, with that file's faults above it, and totals the faults
// of all files for the exit code.
int Check(const std::vector<std::string>& files) {
    int faults = 0;
    // Lives outside the file loop, so a layout repeated in a different pack file is caught as
    // well.
    std::set<std::string> seen;
    std::printf("%-5s %-16s %4s %6s %4s %5s %5s %9s\n", "pack", "boards", "min", "median", "max", "turn", "solid",
                "maxStates");
    for (const std::string& path : files) {
        std::ifstream f(path, std::ios::binary);
        if (!f) {
            std::printf("%s: cannot be read\n", path.c_str());
            // An unreadable file counts as one fault and the remaining files are still checked.
            ++faults;
            continue;
        }
        std::stringstream text;
        text << f.rdbuf();
        const int pack = PackOf(text.str());
        std::vector<LevelLayout> layouts;
        std::vector<LayoutFacts> facts;
        const std::vector<std::string> why = PackValidator::CheckPackText(pack, text.str(), path, &layouts, &facts);
        for (const std::string& w : why) std::printf("%s\n", w.c_str());
        faults += int(why.size());
        std::map<std::string, int> sizes;
        std::vector<int> lengths;
        int turning = 0, solid = 0;
        size_t maxStates = 0;
        // layouts and facts are filled in pairs by CheckPackText, so one index serves both.
        for (size_t i = 0; i < layouts.size(); ++i) {
            const LevelLayout& l = layouts[i];
            ++sizes[std::to_string(l.columns) + "x" + std::to_string(l.rows)];
            lengths.push_back(l.solutionLength);
            // Adds a bool, so this counts layouts that have at least one rotatable tile, not the
            // tiles themselves.
            turning += facts[i].rotatable;
            solid += facts[i].solid;
            maxStates = std::max(maxStates, facts[i].states);
            const PuzzleState s = PuzzleRules::FromLayout(l);
            // Two layouts are the same when their starting boards match cell for cell; level
            // number, solution and hint play no part.
            std::string key(s.cells.begin(), s.cells.begin() + s.columns * s.rows);
            // The width is part of the key because the cells alone don't fix the shape: a 4x6 and
            // a 6x4 board both have 24.
            key.push_back(char(s.columns));
            if (!seen.insert(key).second) {
                std::printf("%s, level %d: field 'tiles': the same layout as an earlier level\n", path.c_str(), l.level);
                ++faults;
            }
        }
        std::string boards;
        for (const auto& [name, n] : sizes) boards += (boards.empty() ? "" : " ") + name + ":" + std::to_string(n);
        // With no layouts read, min_element and max_element return the end iterator, which must
        // not be dereferenced, hence the tests for empty.
        std::printf("%-5d %-16s %4d %6.1f %4d %5d %5d %9zu\n", pack, boards.c_str(),
                    lengths.empty() ? 0 : *std::min_element(lengths.begin(), lengths.end()), Median(lengths),
                    lengths.empty() ? 0 : *std::max_element(lengths.begin(), lengths.end()), turning, solid, maxStates);
        // The layouts were copied into the local vector, so the shared LevelPack store can be
        // emptied before the next file is loaded.
        LevelPack::Clear();
    }
    std::printf("%s: %d fault(s)\n", faults ? "FAILED" : "ok", faults);
    return faults ? 1 : 0;
}

// The value after flag, or empty.
std::string Flag(const std::vector<std::string>& args, const std::string& flag) {
    // Stops one short of the end so that args[i + 1] exists; a flag in last place therefore yields
    // empty. Writing i + 1 < size() also avoids the wrap-around of size() - 1 on an empty list.
    // The first occurrence wins.
    for (size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == flag) return args[i + 1];
    return {};
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    const std::vector<std::string> args(argv + 2, argv + argc);
    const std::string seedText = Flag(args, "--seed");
    const uint64_t base = seedText.empty() ? LevelGenerator::DEFAULT_SEED : std::strtoull(seedText.c_str(), nullptr, 10);
    if (command == "generate") {
        const int pack = std::atoi(Flag(args, "--pack").c_str());
        const std::string out = Flag(args, "--out");
        // A missing or non-numeric --pack has become 0 through atoi, so the range test rejects it
        // too.
        if (pack < 1 || pack > LevelGenerator::PACKS || out.empty()) return Usage();
        // Without --seed a pack gets the seed `all` gives it, so both write the same file.
        return WritePack(pack, seedText.empty() ? base + uint64_t(pack) : base, out) ? 0 : 1;
    }
    if (command == "all") {
        const std::string dir = Flag(args, "--out-dir");
        if (dir.empty()) return Usage();
        // Each pack's seed is the base plus its number. With --seed 100, pack 3 is generated from
        // 103, and generate takes an explicit seed unchanged, so --pack 3 --seed 103 reproduces
        // that file.
        for (int pack = 1; pack <= LevelGenerator::PACKS; ++pack) {
            char name[32];
            // Pack 7 becomes /pack-07.json. The directory must already exist, because opening a
            // file does not create it.
            std::snprintf(name, sizeof name, "/pack-%02d.json", pack);
            // The first failure ends the run; packs written before it stay on disk.
            if (!WritePack(pack, base + uint64_t(pack), dir + name)) return 1;
        }
        return 0;
    }
    if (command == "check") {
        if (args.empty()) return Usage();
        return Check(args);
    }
    return Usage();
}
