#pragma once
// LevelFlow: how play moves between levels and screens: level numbering, continuing at the furthest
// level, the next-level chain, restarting, the message dialogs, sharing, rating and the privacy page.
#include <string>

namespace game {

class GameManager;

class LevelFlow {
public:
    /// Levels in a pack: every pack holds 60, for overall numbers, continuing, skipping and the lists.
    static int PackSize(int pack);
    /// Levels over all packs (1260).
    static int TotalLevels();
    /// Whether level of pack is the game's very last level.
    static bool IsLastLevel(int level, int pack);
    /// Whether the last pack has been completed (its last level won or skipped).
    static bool AllLevelsDone();
    /// Overall number of the level in play, by pack sizes.
    static int GetCurrentLevelNumber();
    /// Continues at the furthest level reached (MaxLevel); once every level is done, opens the pack list.
    static void DirectToGamePlay(GameManager& gm);
    /// The completed dialog's next button: a ghost reveal, a ghost unlock or the premium offer may come
    /// first; otherwise the pop-up scheduler decides.
    static void PlayNextLevelW(GameManager& gm);
    /// Advances to the next level and loads it; after the last level, loads the ending.
    static void PlayNextLevel(GameManager& gm);
    /// Counts the restart and reloads the level.
    static void RestartLevel(GameManager& gm);
    /// Shows a page of the message dialog (nothing while there is none).
    static void ShowDialog(GameManager& gm, const std::string& page, const std::string& text);
    /// The rewarded video, or the internet error page without a network.
    static void PlayRewardedVideo(GameManager& gm);
    static void ShareLink();
    static void RateUs();
    static void ShowPrivacyPolicy();
};

}  // namespace game
