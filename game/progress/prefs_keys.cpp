/*
 * Builds the composed preference keys by joining their parts, keeping no state, so the same
 * arguments give the same key on reading and on writing. LevelStars extends Level, and PackStars
 * and PackCompleted extend Pack, so changing a base format also moves the records built on it.
 * Level doubles as a scene name, so its format must match the scenes too.
 */
#include "game/progress/prefs_keys.hpp"

namespace game {

std::string PrefsKeys::Level(const std::string& mode, int pack, int level) {
    return mode + std::to_string(pack) + "_level-" + std::to_string(level);
}
std::string PrefsKeys::LevelStars(const std::string& mode, int pack, int level) {
    return Level(mode, pack, level) + "stars";
}
std::string PrefsKeys::Pack(const std::string& mode, int pack) { return mode + "_level_pack_" + std::to_string(pack); }
std::string PrefsKeys::PackStars(const std::string& mode, int pack) { return Pack(mode, pack) + "stars"; }
std::string PrefsKeys::PackCompleted(const std::string& mode, int pack) { return Pack(mode, pack) + "completed"; }
// Takes level before pack, the reverse of Level and LevelStars. Both are ints, so swapped
// arguments still compile and address another record.
std::string PrefsKeys::Lock(int level, int pack) {
    return "LevelNum_" + std::to_string(level) + "_Pack_" + std::to_string(pack) + "_Locked_";
}
std::string PrefsKeys::GhostCollected(int level, int pack) {
    return "LevelNum_" + std::to_string(level) + "_Pack_" + std::to_string(pack) + "_GhostCollected";
}
std::string PrefsKeys::HintUsed(int level) { return "LevelNum_" + std::to_string(level) + "_HintUsed_"; }
std::string PrefsKeys::RestartCount(int level) { return "Level_" + std::to_string(level) + "_Restart_Count_"; }
std::string PrefsKeys::GhostLocked(const std::string& ghostName, int ghostId) {
    return ghostName + std::to_string(ghostId) + "Locked";
}
std::string PrefsKeys::GhostKillCount(const std::string& ghostName, int ghostId) {
    return ghostName + std::to_string(ghostId) + "Kill_Count";
}

}  // namespace game
