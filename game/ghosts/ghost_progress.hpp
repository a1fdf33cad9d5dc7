#pragma once
// GhostProgress: the ghost rules that run on the controller's lists: kills for caught ghosts, the next
// normal ghost to unlock, the unlock bar and the unlock step. Catalogue indexes throughout.
#include <vector>

namespace game {

class GameManager;
struct GhostRecord;

class GhostProgress {
public:
    /// Credits star kills to different catches of the run, chosen at random (never more than were caught).
    static void AddCollectedGhosts(GameManager& gm, int star);
    /// Recomputes the unlock bar after a finished level and shows it on the level's reveal panel.
    static void GhostUnlockingBar(GameManager& gm);
    /// Catalogue index of the first entry with this ghostId; 0 when none matches.
    static int GetGhostId(const GameManager& gm, int ghostId);
    /// Sets unlockGhostId (and "GhostUnlockId") to the first locked normal ghost, or the catalogue size.
    static void CheckExistingID(GameManager& gm);

    /// The record of catalogue entry index; null when out of range or not a ghost template.
    static const GhostRecord* RecordAt(const GameManager& gm, int index);
    /// Unlocks catalogue entry index (stored) and appends it to unlockedGhosts; false when there is none.
    static bool UnlockGhost(GameManager& gm, int index);
    /// How many normal ghosts the catalogue holds.
    static int NormalGhostCount(const GameManager& gm);
    /// Whether some normal ghost of the catalogue is still locked.
    static bool LockedNormalRemains(const GameManager& gm);
    /// Catalogue indexes of the premium ghosts still locked, in order.
    static std::vector<int> LockedPremiumGhosts(const GameManager& gm);
};

}  // namespace game
