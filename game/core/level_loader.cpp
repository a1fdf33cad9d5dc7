/*
 * Connects a level scene to the controller that outlives it. Start has the controller build the
 * level, and from then on Update passes it each frame. OpenThemePanel works apart from that cycle
 * and covers the level with a panel.
 */
#include "game/core/level_loader.hpp"

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "game/core/game_manager.hpp"
#include "game/services/ad_manager.hpp"

namespace game {

void LevelLoader::Start() {
    GameManager* gm = GameManager::instance;
    if (!gm) {
        engine::Log::Error("level " + engine::SceneManager::GetActiveScene().name() + " has no game controller to build it");
        return;
    }
    gm->LoadLevel();
    // Set only after LoadLevel returns, so Update never runs slide input on a level that was not
    // built.
    built_ = true;
    if (AdManager::instance) AdManager::instance->ShowBanner();
}

void LevelLoader::Update() {
    if (!built_) return;
    if (GameManager* gm = GameManager::instance) gm->UpdateLevel();
}

void LevelLoader::OpenThemePanel() {
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    // The board and its picture are separate objects, so each is hidden by itself.
    if (engine::GameObject* b = gm->board.Get()) b->SetActive(false);
    if (engine::GameObject* img = gm->boardImage.Get()) img->SetActive(false);
    // Closing the panel only hides it: the same copy is shown again rather than a new one made each time.
    if (engine::GameObject* panel = themePanel_.Get()) {
        panel->SetActive(true);
        return;
    }
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    if (!themePanelTemplate || !canvas) return;
    if (engine::GameObject* panel = engine::Instantiate(themePanelTemplate, canvas)) {
        panel->SetActive(true);
        themePanel_ = panel;
    }
}

}  // namespace game
