/*
 * Writes what a won or skipped level earns and brings up the win dialog. FinishLevel compares the
 * run with the stored stars, adds only the gain to the totals and unlocks what comes next; it also
 * leaves the earlier ghost record in gm.ghostsCollectedBeforeWin. Either the dialog or
 * StoreRunRewards then pays coins against that value and clears it, so FinishLevel has to run
 * before them.
 */
#include "game/puzzle/level_completion.hpp"

#include "engine/core/scene.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/store/prefs_store.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/game_manager.hpp"
#include "game/progress/prefs_keys.hpp"
#include "game/progress/save_manager.hpp"
#include "game/puzzle/level_completed_dialog.hpp"
#include "game/rewards/pop_up_script.hpp"
#include "game/services/ad_manager.hpp"
#include "game/services/analytics_controller.hpp"

namespace game {
namespace {
engine::PrefsStore& CompletionStore() { return engine::PrefsStore::Instance(); }

constexpr int KILL_MILESTONE = 999;
// Canvases draw in sortingOrder; pop-ups over a level go above every other canvas.
constexpr int POPUP_CANVAS_ORDER = 100;

void RaiseGhostGoalAtMilestone(GameManager& gm) {
    // Reaches only a dialog that exists now; LevelCompletedDialog::Start makes the same check for
    // itself.
    if (CompletionStore().GetInt(PrefsKeys::TOTAL_KILLS) < KILL_MILESTONE) return;
    if (LevelCompletedDialog* d = gm.levelCompletedDialog.Get()) d->totalGhostToCatch = LevelCompletedDialog::LATER_GHOST_GOAL;
}

// 0 opens the level. With a SaveManager the write goes through it; without one, straight to the
// store.
void SetLock(int level, int pack) {
    if (SaveManager* save = SaveManager::instance) save->SetLock(level, pack, 0);
    else CompletionStore().SetInt(PrefsKeys::Lock(level, pack), 0);
}
}  // namespace

void LevelCompletion::FinishLevel(GameManager& gm) {
    const std::string& m = GameManager::levelMode;
    const int p = GameManager::currentPack, l = GameManager::currentLevel;
    if (AdManager::instance) AdManager::instance->ShowInterstitial();
    const std::string starsKey = PrefsKeys::LevelStars(m, p, l);
    // Read before the new stars are written, since the gains below are measured against it.
    const int old = CompletionStore().GetInt(starsKey);
    // Every record of the win is written in this frame, so the frame's one commit holds them all.
    if (SaveManager* save = SaveManager::instance) {
        // Must come before SetGhostCollected: afterwards the record holds this run, and the gain
        // in coins would come out as 0.
        gm.ghostsCollectedBeforeWin = save->GetGhostCollected(l, p);
        save->SetGhostCollected(l, gm.stars, p);
    }
    if (old < gm.stars) {
        CompletionStore().SetInt(starsKey, gm.stars);
        const std::string packStars = PrefsKeys::PackStars(m, p);
        // Totals grow by the improvement alone: old 1 and stars 3 add 2 here, to the kills and to
        // the collected ghosts. A replay that is no better skips the block.
        CompletionStore().SetInt(packStars, CompletionStore().GetInt(packStars) + gm.stars - old);
        GameManager::totalKills = CompletionStore().GetInt(PrefsKeys::TOTAL_KILLS) + gm.stars - old;
        CompletionStore().SetInt(PrefsKeys::TOTAL_KILLS, GameManager::totalKills);
        gm.AddCollectedGhosts(gm.stars - old);
        RaiseGhostGoalAtMilestone(gm);
    }
    // On the pack's last level, such as 60 of 60, the pack is marked complete and level 1 of the
    // next one opens; after the last pack there is nothing further to open.
    if (l + 1 > GameManager::currentMode_maxLevels) {
        CompletionStore().SetInt(PrefsKeys::PackCompleted(m, p), 1);
        if (p + 1 <= GameManager::currentMode_maxPacks) {
            CompletionStore().SetInt(PrefsKeys::Pack(m, p + 1), 1);
            CompletionStore().SetInt(PrefsKeys::Level(m, p + 1, 1), 1);
            SetLock(1, p + 1);
        }
    } else {
        CompletionStore().SetInt(PrefsKeys::Level(m, p, l + 1), 1);
        SetLock(l + 1, p);
    }
    gm.GhostUnlockingBar();
}

void LevelCompletion::ShowLevelCompletedDialog(GameManager& gm, int starCount) {
    PopUpScript* pop = PopUpScript::instance;
    AnalyticsController* analytics = AnalyticsController::instance;
    // Once the player has moved on (the next level or a retry is loading), the level being left shows
    // nothing more: by then the flow has already counted on to the next level, and a dialog shown now
    // would pay that level's coins in advance.
    if (!engine::SceneManager::PendingScene().empty()) return;
    LevelCompletedDialog* dialog = gm.levelCompletedDialog.Get();
    // An already active dialog is left alone, so a repeated call can't restart the effects or pay
    // again.
    if (dialog && !dialog->gameObject().activeSelf() && gm.LevelSnap() != 1) {
        if (analytics) analytics->AnalyticsLevelUp(GameManager::currentLevel);
        if (engine::GameObject* b = gm.board.Get()) b->SetActive(false);
        if (engine::GameObject* img = engine::GameObject::Find("board-image")) img->SetActive(false);
        if (engine::GameObject* ball = gm.ball.Get()) ball->SetActive(false);
        engine::RectTransform::Of(dialog->gameObject()).StretchToParent();
        dialog->gameObject().SetActive(true);
        dialog->ShowGhostCaughtEffect(starCount);
        dialog->ShowCoinScoreEffect(starCount);
        if (pop) pop->boolPopup = false;
    }
    // Tested apart from the dialog above, so both can happen in one call; boolLevel1 lets it
    // through only while unset and, once set, makes the dialog's Start return early.
    if (GameManager::currentLevel == 1 && GameManager::currentPack == 1 && pop && !pop->boolLevel1) {
        if (analytics) analytics->AnalyticsLevelUp(GameManager::currentLevel);
        pop->boolLevel1 = true;
        if (engine::GameObject* canvas = engine::GameObject::Find("Canvas")) {
            if (auto* c = canvas->GetComponent<engine::Canvas>()) c->sortingOrder = POPUP_CANVAS_ORDER;
            if (pop->Level1popUp)
                if (engine::GameObject* popup = engine::Instantiate(pop->Level1popUp, canvas)) popup->SetAsLastSibling();
        }
        // The first level's record is stored as 3, whatever starCount says.
        if (SaveManager* save = SaveManager::instance) save->SetGhostCollected(1, 3, 1);
    }
}

// Pays a run without the dialog's animation, by the same rule as CoinsAddingEffect.
void LevelCompletion::StoreRunRewards(GameManager& gm) {
    const int p = GameManager::currentPack, l = GameManager::currentLevel;
    SaveManager* save = SaveManager::instance;
    // The win has already raised the record: pay against the one from before it, as the dialog does.
    const int previous = gm.ghostsCollectedBeforeWin ? *gm.ghostsCollectedBeforeWin
                         : save                      ? save->GetGhostCollected(l, p)
                                                     : 0;
    gm.ghostsCollectedBeforeWin.reset();
    // previous 0 and stars 2 pay 300; a run that doesn't beat the record pays nothing.
    if (previous < gm.stars) gm.SetPlayerCoins(gm.PlayerCoins() + LevelCompletedDialog::COINS_PER_GHOST * (gm.stars - previous));
    if (save) save->SetGhostCollected(l, gm.stars, p);
}

void LevelCompletion::UpdateLevelCompleteCoins(GameManager& gm) {
    if (LevelCompletedDialog* d = gm.levelCompletedDialog.Get()) d->UpdateCoins();
}

void LevelCompletion::LevelSkipped(GameManager& gm) {
    const std::string& m = GameManager::levelMode;
    const int p = GameManager::currentPack, l = GameManager::currentLevel;
    const std::string starsKey = PrefsKeys::LevelStars(m, p, l);
    const int old = CompletionStore().GetInt(starsKey);
    CompletionStore().SetInt(starsKey, 3);
    const std::string packStars = PrefsKeys::PackStars(m, p);
    // The pack gets what the level still lacked: with old at 1, 3 - 1 = 2 more.
    CompletionStore().SetInt(packStars, CompletionStore().GetInt(packStars) + 3 - old);
    GameManager::totalKills = CompletionStore().GetInt(PrefsKeys::TOTAL_KILLS) + 3;
    CompletionStore().SetInt(PrefsKeys::TOTAL_KILLS, GameManager::totalKills);
    RaiseGhostGoalAtMilestone(gm);
}

}  // namespace game
