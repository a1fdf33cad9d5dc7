/*
 * Writes the player's coins and the stored number of hints into a top bar's labels; each counter
 * is filled independently, and one whose label is missing is passed over.
 */
#include "game/shell/top_panel_script.hpp"

#include <string>

#include "engine/store/prefs_store.hpp"
#include "game/core/game_manager.hpp"
#include "game/progress/prefs_keys.hpp"

namespace game {

void TopPanelScript::Start() {
    if (engine::GameObject* coins = CoinSystem.Get())
        if (auto* label = coins->GetComponentInChildren<engine::TextLabel>(true); label && GameManager::instance)
            label->SetText(std::to_string(GameManager::instance->PlayerCoins()));
    if (engine::TextLabel* label = hintText.Get())
        label->SetText(std::to_string(engine::PrefsStore::Instance().GetInt(PrefsKeys::HINTS)));
}

}  // namespace game
