#include "game/shell/ui_manager.hpp"

namespace game {

void UIManager::Awake() {
    if (instance && instance != this) {
        engine::Destroy(&gameObject());  // a later scene's copy: the first one stays
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(&gameObject());
}

void UIManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

}  // namespace game
