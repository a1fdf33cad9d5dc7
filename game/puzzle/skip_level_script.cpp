/*
 * Runs the offer to skip a level in return for a rewarded video. Enabling it subscribes to
 * AdManager's finished event, pressing yes shows the video, and the event leads to SkipLevel,
 * which records the progress and starts the next level. Back destroys the offer instead.
 * PopUpScript's boolSkipAdClicked marks a pending request between Yes and SkipLevel, while
 * subscribed_ and token_ track the one live subscription.
 */
#include "game/puzzle/skip_level_script.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/store/prefs_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "game/core/game_manager.hpp"
#include "game/ghosts/ghost_catalogue.hpp"
#include "game/progress/prefs_keys.hpp"
#include "game/progress/save_manager.hpp"
#include "game/puzzle/level_flow.hpp"
#include "game/rewards/pop_up_script.hpp"
#include "game/services/ad_manager.hpp"
#include "game/services/analytics_controller.hpp"

namespace game {
namespace {
// The skip offer draws over the level's interface while shown.
constexpr int SKIP_CANVAS_ORDER = 60;

void SetCanvasOrder(int order) {
    if (engine::GameObject* canvas = engine::GameObject::Find("Canvas"))
        if (auto* c = canvas->GetComponent<engine::Canvas>()) c->sortingOrder = order;
}
}  // namespace

void SkipLevelScript::Awake() {
    if (AdManager* ads = AdManager::instance; ads && !ads->isRewardedAvailable()) ads->RequestRewarded();
}

// token_ has room for one subscription, so a second enable must not add another. The lambda tests
// self because the event can fire after this component is gone.
void SkipLevelScript::OnEnable() {
    if (subscribed_) return;
    engine::Ref<SkipLevelScript> self(this);
    token_ = AdManager::onRewardedFinished.Subscribe([self](bool completed) {
        if (self) self->SkipLevel(completed);
    });
    subscribed_ = true;
}

// May run twice: SkipLevel calls it directly, and the later disable then finds subscribed_ false
// and returns.
void SkipLevelScript::OnDisable() {
    if (!subscribed_) return;
    AdManager::onRewardedFinished.Unsubscribe(token_);
    subscribed_ = false;
}

void SkipLevelScript::Start() {
    SetCanvasOrder(SKIP_CANVAS_ORDER);
    engine::Ref<SkipLevelScript> self(this);
    if (engine::Button* b = backButton.Get()) b->onClick.Subscribe([self] {
        if (self) self->Back();
    });
    if (engine::Button* b = yesButton.Get()) b->onClick.Subscribe([self] {
        if (self) self->Yes();
    });
}

void SkipLevelScript::Back() {
    SetCanvasOrder(0);
    engine::Destroy(&gameObject());
}

void SkipLevelScript::Yes() {
    PopUpScript* pop = PopUpScript::instance;
    // The flag stays set until SkipLevel clears it, so repeated presses ask for one video.
    if (pop && pop->boolSkipAdClicked) return;
    if (pop) pop->boolSkipAdClicked = true;
    if (AdManager* ads = AdManager::instance) ads->ShowRewarded();
}

void SkipLevelScript::SkipLevel(bool) {
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    engine::PrefsStore& store = engine::PrefsStore::Instance();
    if (PopUpScript* pop = PopUpScript::instance) pop->boolSkipAdClicked = false;
    store.SetInt(PrefsKeys::SKIP_LEVEL_CLICKED, store.GetInt(PrefsKeys::SKIP_LEVEL_CLICKED) + 1);
    gm->LevelSkipped();
    if (AnalyticsController::instance) AnalyticsController::instance->SkipLevelClicked();
    const int level = GameManager::currentLevel, pack = GameManager::currentPack;
    SaveManager* save = SaveManager::instance;
    if (save) save->SetGhostCollected(level, 3, pack);
    for (const engine::Template& ghost : gm->inGameGhostList)
        if (const GhostRecord* r = GhostCatalogue::RecordOf(ghost)) r->SetGhostKillCount(r->GhostKillCount() + 1);
    // Lock value 0 opens a level. In a pack of 30, skipping level 29 opens level 30 of the same
    // pack, and skipping level 30 opens level 1 of the next pack.
    const int size = LevelFlow::PackSize(pack);
    if (save) {
        // The last level of the last pack has no next level to open.
        if (level >= size) {
            if (pack < GameManager::StandartMode_maxPacks) save->SetLock(1, pack + 1, 0);
        }
        else save->SetLock(level + 1, pack, 0);
    }
    // Stop listening before the level goes: a second event must not skip the next level too.
    OnDisable();
    gm->PlayNextLevel();
}

}  // namespace game
