/*
 * Fills the level list with a button for each level of each pack and loads the level that is
 * clicked. Start runs FillGrid pack by pack, passing on the running number, then lays out the grid
 * once all cells exist. FillGrid also creates missing level and star records, and only open levels
 * get stars, the unlocked look and a click handler.
 */
#include "game/progress/select_level.hpp"

#include <string>

#include "engine/core/scene.hpp"
#include "engine/store/prefs_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_image.hpp"
#include "game/core/game_manager.hpp"
#include "game/progress/level_button_script.hpp"
#include "game/progress/prefs_keys.hpp"
#include "game/progress/scroll_grid.hpp"

namespace game {
using engine::GameObject;

// The pack is ignored: each has the same number of levels.
int SelectLevel::LevelCount(int) { return GameManager::StandartMode_maxLevels; }

void SelectLevel::Awake() {
    if (GameManager* gm = GameManager::instance)
        if (engine::TextLabel* coins = CoinText.Get()) coins->SetText(std::to_string(gm->PlayerCoins()));
}

void SelectLevel::Start() {
    // The hint count is the controller's, read once it has run (when the app opens right here too).
    if (engine::TextLabel* keys = KeyCountText.Get()) keys->SetText(std::to_string(GameManager::hintCount));
    // The returned number feeds the next pack: with 60 levels a pack, one starting at 1 hands on
    // 61.
    for (int pack = 1; pack <= GameManager::StandartMode_maxPacks; ++pack) levelNumber = FillGrid(pack, levelNumber);
    GameObject* panel = GameObject::Find("Buttons-Panel");
    if (auto* grid = panel && panel->parent() ? panel->parent()->GetComponent<ScrollGrid>() : nullptr) grid->Layout();
}

int SelectLevel::FillGrid(int pack, int levelNum) {
    GameObject* panel = GameObject::Find("Buttons-Panel");
    // Without a panel no numbers are used up, unlike a failed instantiation below, which still
    // skips the whole pack's range.
    if (!panel) return levelNum;
    engine::PrefsStore& s = engine::PrefsStore::Instance();
    const std::string& mode = GameManager::levelMode;
    const int count = LevelCount(pack);
    int running = levelNum;
    for (int t = 1; t <= count; ++t, ++running) {
        GameObject* b = engine::Instantiate(buttonTemplate, panel);
        if (!b) return levelNum + count;
        if (GameObject* glow = b->FindChild("LevelUnlocked")) glow->SetActive(false);
        auto* script = b->GetComponent<LevelButtonScript>();
        if (script) script->SetLevelNumber(running);
        b->SetName("Level" + std::to_string(running));

        // Records are keyed by the level's place in its pack, not by the running number on the
        // button: with 60 a pack, button 63 is level 3 of pack 2.
        const std::string openKey = PrefsKeys::Level(mode, pack, t);
        const std::string starsKey = PrefsKeys::LevelStars(mode, pack, t);
        // The list only fills in records that are missing; what play stored is never written over.
        if (!s.HasKey(openKey)) s.SetInt(openKey, pack == 1 && t == 1 ? 1 : 0);
        if (!s.HasKey(starsKey)) s.SetInt(starsKey, 0);
        // Here 1 means open, the opposite of SaveManager's lock record, which is a separate key
        // where 0 means open.
        const bool open = s.GetInt(openKey) == 1;
        if (!open) continue;  // a closed level keeps the template's look, lock and all, and ignores clicks
        if (script) script->SetStars(s.GetInt(starsKey));
        if (GameObject* lock = b->FindChild("LockImage")) lock->SetActive(false);
        if (auto* image = b->GetComponent<engine::UiImage>(); image && script) image->sprite = script->levelUnlocked;
        if (GameObject* glow = b->FindChild("LevelUnlocked")) glow->SetActive(true);
        // Each open level overwrites the last, so after the loops LEVEL_NUM holds the final open
        // level in list order: with 1 to 5 open it ends at 5.
        s.SetInt(PrefsKeys::LEVEL_NUM, running);
        if (GameManager* gm = GameManager::instance) gm->levelNum = running;
        if (auto* button = b->GetComponent<engine::Button>()) {
            engine::Ref<SelectLevel> self(this);
            // Level and pack are captured by value, so each button keeps its own pair after the
            // loop moves on.
            button->onClick.Subscribe([self, t, pack] { if (self) self->LoadLevel(t, pack); });
        }
    }
    return levelNum + count;
}

// Makes no lock check, as FillGrid subscribes it for open levels only. Unlike
// SaveManager::LoadLevel it leaves LEVEL_SNAP and MAX_LEVEL untouched.
void SelectLevel::LoadLevel(int level, int pack) {
    GameManager::currentLevel = level;
    GameManager::currentPack = pack;
    engine::SceneManager::LoadScene(PrefsKeys::Level(GameManager::levelMode, pack, level));
}

}  // namespace game
