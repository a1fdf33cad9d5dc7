/*
 * Polls the stored coin balance every frame and rewrites the label only when the number differs
 * from the last one shown.
 */
#include "game/shell/coin_counter.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/store/prefs_store.hpp"
#include "game/progress/prefs_keys.hpp"

namespace game {

void CoinCounter::Start() {
    if (!label) label = gameObject().GetComponent<engine::TextLabel>();
    Refresh();
}

void CoinCounter::Update() { Refresh(); }

void CoinCounter::Refresh() {
    if (!engine::PrefsStore::Exists() || !label) return;
    const int coins = engine::PrefsStore::Instance().GetInt(PrefsKeys::PLAYER_COINS, 0);
    // shown_ starts at -1, so a balance of 0 still gets written the first time.
    if (coins == shown_) return;
    shown_ = coins;
    label->SetText(std::to_string(coins));
}

}  // namespace game
