#pragma once
// LevelCompletion: the records of a won or skipped level (best stars, pack total, ghost total, the next
// level or pack opened) and the completed dialog's appearance. Best records only grow.
namespace game {

class GameManager;

class LevelCompletion {
public:
    /// At the goal: interstitial, best records, the next level (or pack) opened, the unlock bar.
    static void FinishLevel(GameManager& gm);
    /// Shows the completed dialog once (or, on the very first level, the tutorial pop-up instead).
    static void ShowLevelCompletedDialog(GameManager& gm, int starCount);
    /// Refreshes the dialog's coin label.
    static void UpdateLevelCompleteCoins(GameManager& gm);
    /// What the completed dialog would store for the run, for a level left before its dialog shows
    /// (the 999-ghosts celebration): the coins for ghosts beyond the level's best and its ghost record.
    /// Paying twice is harmless: the second call finds the record raised and pays nothing.
    static void StoreRunRewards(GameManager& gm);
    /// The records of a skipped level: 3 stars, the pack total and the ghost total raised.
    static void LevelSkipped(GameManager& gm);
};

}  // namespace game
