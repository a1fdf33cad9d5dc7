/*
 * Keeps per-level records in the preference store and starts levels that are open. Awake settles
 * which component is the instance, and Start then opens the first level through the same SetLock
 * others use. LoadLevel checks the lock, records the choice in the store and in GameManager, and
 * loads the scene last.
 */
#include "game/progress/save_manager.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/store/prefs_store.hpp"
#include "game/core/game_manager.hpp"
#include "game/progress/prefs_keys.hpp"

namespace game {
namespace {
engine::PrefsStore& SaveStore() { return engine::PrefsStore::Instance(); }
}  // namespace

void SaveManager::Awake() {
    if (instance && instance != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(&gameObject());
}

void SaveManager::Start() {
    // A duplicate that returned early from Awake must not write records.
    if (instance != this) return;
    SetLock(1, 1, 0);
}

void SaveManager::OnDestroy() {
    // A duplicate being destroyed must leave the pointer to the surviving instance alone.
    if (instance == this) instance = nullptr;
}

int SaveManager::GetLock(int num, int pack) const { return SaveStore().GetInt(PrefsKeys::Lock(num, pack), 1); }
void SaveManager::SetLock(int num, int pack, int val) { SaveStore().SetInt(PrefsKeys::Lock(num, pack), val); }

int SaveManager::GetGhostCollected(int num, int pack) const {
    return SaveStore().GetInt(PrefsKeys::GhostCollected(num, pack), 0);
}

void SaveManager::SetGhostCollected(int levelNum, int count, int pack) {
    const std::string key = PrefsKeys::GhostCollected(levelNum, pack);
    // With 3 stored, a count of 2 is dropped, while 3 or 4 is written.
    if (count < SaveStore().GetInt(key, 0)) return;
    SaveStore().SetInt(key, count);
}

int SaveManager::GetHintUsed(int num) const { return SaveStore().GetInt(PrefsKeys::HintUsed(num), 0); }
void SaveManager::SetHintUsed(int num, int val) { SaveStore().SetInt(PrefsKeys::HintUsed(num), val); }

void SaveManager::LoadLevel(int level, int pack, int index) {
    if (GetLock(level, pack) != 0) return;
    SaveStore().SetInt(PrefsKeys::LEVEL_SNAP, index);
    GameManager::currentLevel = level;
    GameManager::currentPack = pack;
    // MAX_LEVEL only rises: with 14 stored, starting index 9 leaves it at 14, though LEVEL_SNAP
    // becomes 9.
    if (index >= SaveStore().GetInt(PrefsKeys::MAX_LEVEL, 0)) SaveStore().SetInt(PrefsKeys::MAX_LEVEL, index);
    const std::string scene = PrefsKeys::Level(GameManager::levelMode, pack, level);
    engine::Log::Info("loading level " + scene);
    engine::SceneManager::LoadScene(scene);
}

}  // namespace game
