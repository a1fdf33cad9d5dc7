#pragma once
// PrefsKeys: the names of every stored value the controller, the records and the ghost progress use.
// Composed keys join fixed words and decimal numbers with nothing between them.
#include <string>

namespace game {

struct PrefsKeys {
    static constexpr const char* GAME_OPENED = "GameOpened";
    static constexpr const char* PLAYER_COINS = "PlayerCoins";
    static constexpr const char* HINTS = "Hints";
    static constexpr const char* MAX_LEVEL = "MaxLevel";
    static constexpr const char* LEVEL_SNAP = "LevelSnap";
    static constexpr const char* LEVEL_NUM = "levelNum";
    static constexpr const char* TOTAL_KILLS = "TotalKills";
    static constexpr const char* GHOST_UNLOCK_BAR = "GhostUnlockBar";
    static constexpr const char* GHOST_UNLOCK_ID = "GhostUnlockId";
    static constexpr const char* GHOST_REVEAL_SHOWN = "ghostRevealShown";
    static constexpr const char* REWARD_RECEIVED = "RewardReceived";
    static constexpr const char* LESS_GHOST_CAUGHT_POPUP = "LessGhostCaughtPopUp";
    static constexpr const char* GAME_HELPER = "GameHelper";
    static constexpr const char* SPIN_HOUR = "SpinHour";
    static constexpr const char* SPIN_MIN = "SpinMin";
    static constexpr const char* SPIN_SEC = "SpinSec";
    static constexpr const char* LAST_OPENED_HOUR = "LastOpenedTime_Hour";
    static constexpr const char* LAST_OPENED_MIN = "LastOpenedTime_Min";
    static constexpr const char* LAST_OPENED_SEC = "LastOpenedTime_Sec";
    static constexpr const char* FIRST_SPIN = "FirstSpin";
    static constexpr const char* LANGUAGE_SAVED = "LanguageSaved";
    static constexpr const char* SOUND_SETTINGS = "SoundSettings";
    static constexpr const char* MUSIC_SETTINGS = "MusicSettings";
    static constexpr const char* VERSION = "Version";
    static constexpr const char* GAME_CLOSED = "GameClosed";
    static constexpr const char* RESTART_LEVEL = "RestartLevel";
    static constexpr const char* SKIP_LEVEL_CLICKED = "SkipLevelClicked";

    /// "LP3_level-12": the level's list record, and its scene name.
    static std::string Level(const std::string& mode, int pack, int level);
    /// "LP3_level-12stars": the level's best stars.
    static std::string LevelStars(const std::string& mode, int pack, int level);
    /// "LP_level_pack_3": the pack is open.
    static std::string Pack(const std::string& mode, int pack);
    /// "LP_level_pack_3stars": the pack's star total.
    static std::string PackStars(const std::string& mode, int pack);
    /// "LP_level_pack_3completed": the pack's last level has been finished.
    static std::string PackCompleted(const std::string& mode, int pack);
    /// "LevelNum_12_Pack_3_Locked_".
    static std::string Lock(int level, int pack);
    /// "LevelNum_12_Pack_3_GhostCollected".
    static std::string GhostCollected(int level, int pack);
    /// "LevelNum_12_HintUsed_" (no pack: shared by level 12 of every pack).
    static std::string HintUsed(int level);
    /// "Level_4_Restart_Count_" (no pack).
    static std::string RestartCount(int level);
    /// "Boo12Locked".
    static std::string GhostLocked(const std::string& ghostName, int ghostId);
    /// "Boo12Kill_Count".
    static std::string GhostKillCount(const std::string& ghostName, int ghostId);
};

}  // namespace game
