#pragma once
// SaveManager: the one long-lived owner of the per-level records of the level screen (locked, ghosts
// collected, hint used) and the common way into a chosen level. The first one created is the instance;
// a later copy removes its own object.
#include "engine/core/component.hpp"

namespace game {

class SaveManager : public engine::Component {
public:
    static inline SaveManager* instance = nullptr;
    /// The free spin of the wheel has been taken in this run of the app (memory only).
    bool boolSpinCollected = false;

    void Awake() override;
    /// Opens level 1 of pack 1, whatever was stored.
    void Start() override;
    void OnDestroy() override;

    /// 1 when level num of pack is locked (also when no record exists), 0 when open.
    int GetLock(int num, int pack) const;
    void SetLock(int num, int pack, int val);
    /// Most ghosts caught in one play of the level; 0 when absent.
    int GetGhostCollected(int num, int pack) const;
    /// Keeps the best: stores count unless it is below the stored record. Note the order: level, count, pack.
    void SetGhostCollected(int levelNum, int count, int pack);
    /// Whether the hint of level number num (any pack) has been shown; 0 when absent.
    int GetHintUsed(int num) const;
    void SetHintUsed(int num, int val);
    /// Starts level `level` of `pack` (overall number index) when it is open; a locked level does nothing.
    void LoadLevel(int level, int pack, int index);
};

}  // namespace game
