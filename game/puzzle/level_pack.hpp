#pragma once
// LevelPack: the level packs, read from assets/levels/pack-NN.json on first use and kept. A file that
// cannot be read, or a level in it that is broken, is reported once in the log with the file, the
// level and the field; the broken level is simply not found.
#include <map>
#include <string>
#include <vector>

#include "game/puzzle/level_layout.hpp"

namespace game {

class LevelPack {
public:
    /// The layout of level `level` of pack `pack`, or null with the reason in error. The pointer stays
    /// valid until Clear().
    static const LevelLayout* Find(int pack, int level, std::string* error);
    /// Every sound layout of a pack in file order (empty when the file is missing or unreadable).
    static const std::vector<LevelLayout>& Layouts(int pack);
    /// Faults found in a pack file: the whole file, or one line per broken level.
    static std::vector<std::string> Faults(int pack);
    /// "DIR/pack-07.json" for pack 7.
    static std::string PathOf(int pack);

    /// The folder of the pack files; by default ASSETS/levels of the running app.
    static void SetDirectory(std::string dir);
    /// Parses a pack file's text (tests and tools); fileName names it in messages.
    static void LoadText(int pack, const std::string& text, const std::string& fileName);
    /// Forgets every pack read (and any directory set).
    static void Clear();

private:
    struct Entry {
        std::vector<LevelLayout> layouts;
        std::string fileError;                  // the file as a whole
        std::map<int, std::string> brokenLevels;  // level -> message
        std::vector<std::string> faults;
    };
    static Entry& Load(int pack);
    static Entry Parse(int pack, const std::string& text, const std::string& fileName);
    static inline std::map<int, Entry> cache_;
    static inline std::string directory_;
};

}  // namespace game
