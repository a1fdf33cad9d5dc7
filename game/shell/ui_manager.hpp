#pragma once
// UIManager: the single persistent holder of the main panels (top bar, settings, ghosts, spin wheel and
// the ghost-unlocked panel), set by the scene that shows them.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace game {

class UIManager : public engine::Component {
public:
    static inline UIManager* instance = nullptr;

    engine::Ref<engine::GameObject> topPanel;
    engine::Ref<engine::GameObject> settingPanel;
    engine::Ref<engine::GameObject> ghostPanel;
    engine::Ref<engine::GameObject> spinWheel;
    engine::Ref<engine::GameObject> ghostUnlockPanel;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
