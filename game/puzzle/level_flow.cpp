#include "game/puzzle/level_flow.hpp"
#include "game/ghosts/unlock_premium_ghost_script.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/platform/device.hpp"
#include "engine/store/prefs_store.hpp"
#include "engine/ui/ui_image.hpp"
#include "game/core/game_manager.hpp"
#include "game/ghosts/ghost_catalogue.hpp"
#include "game/ghosts/ghost_progress.hpp"
#include "game/progress/ending_scene.hpp"
#include "game/progress/level_select_scenes.hpp"
#include "game/progress/prefs_keys.hpp"
#include "game/progress/save_manager.hpp"
#include "game/rewards/pop_up_script.hpp"
#include "game/services/ad_manager.hpp"
#include "game/services/analytics_controller.hpp"
#include "game/services/game_settings.hpp"
#include "game/shell/generic_dialog.hpp"

namespace game {
namespace {
engine::PrefsStore& FlowStore() { return engine::PrefsStore::Instance(); }

constexpr int PREMIUM_OFFER_COINS = 4500;

// Step 3 of the chain: let the scheduler choose a reward game, the rate prompt or the next level.
void LetSchedulerDecide(GameManager& gm) {
    if (PopUpScript* pop = PopUpScript::instance) {
        pop->boolPopup = false;
        pop->CheckPopUp();
    } else {
        gm.PlayNextLevel();  // no scheduler: nothing can come between the levels
    }
}
}  // namespace

int LevelFlow::PackSize(int) { return GameManager::StandartMode_maxLevels; }

int LevelFlow::TotalLevels() { return GameManager::StandartMode_maxLevels * GameManager::StandartMode_maxPacks; }

bool LevelFlow::IsLastLevel(int level, int pack) {
    return level >= GameManager::StandartMode_maxLevels && pack >= GameManager::StandartMode_maxPacks;
}

bool LevelFlow::AllLevelsDone() {
    return FlowStore().GetInt(PrefsKeys::PackCompleted("LP", GameManager::StandartMode_maxPacks)) == 1;
}

int LevelFlow::GetCurrentLevelNumber() {
    return GameManager::currentLevel + PackSize(GameManager::currentPack) * (GameManager::currentPack - 1);
}

void LevelFlow::DirectToGamePlay(GameManager& gm) {
    // Once the last level is won there is nothing further to continue at: the player picks a level.
    if (AllLevelsDone() && gm.MaxLevel() >= TotalLevels()) {
        engine::SceneManager::LoadScene(PACK_LIST_SCENE);
        return;
    }
    const int a = PackSize(GameManager::currentPack);
    // A store without MaxLevel (0) would compute level 0: continue at the first level instead; a
    // number past the last level continues at the last one.
    const int furthest = std::clamp(gm.MaxLevel(), 1, TotalLevels());
    const int level = (furthest - 1) % a + 1;
    const int pack = (furthest - 1) / a + 1;
    if (SaveManager* save = SaveManager::instance) save->LoadLevel(level, pack, furthest);
    else engine::Log::Error("cannot continue play: no SaveManager");
}

void LevelFlow::PlayNextLevelW(GameManager& gm) {
    PopUpScript* pop = PopUpScript::instance;
    const int c = gm.MaxLevel();
    const int n = pop ? pop->showRevealGhostPanelCount : 0;
    const int current = GetCurrentLevelNumber();
    // 1: the ghost reveal panel.
    if (pop && n > 0 && c % n == 0 && c != 1 && FlowStore().GetInt(PrefsKeys::GHOST_REVEAL_SHOWN) == c && current == c &&
        gm.revealGhostPanel) {
        pop->boolPopup = true;
        FlowStore().SetInt(PrefsKeys::GHOST_REVEAL_SHOWN, c + n);
        gm.revealGhostPanel->SetActive(true);
        return;
    }
    // 2: a full bar unlocks the next normal ghost.
    if (pop && FlowStore().GetFloat(PrefsKeys::GHOST_UNLOCK_BAR) >= 1.f &&
        gm.maxNormalGhostCount >= FlowStore().GetInt(PrefsKeys::GHOST_UNLOCK_ID) - 8 && current == c &&
        GhostProgress::LockedNormalRemains(gm)) {
        pop->UnlockedGhost(nullptr);
        return;
    }
    // 3: the scheduler decides. The premium offer also needs a locked premium ghost to offer; without
    // one it would pick from an empty list, so the chain goes on here instead.
    const std::vector<int> premium = GhostProgress::LockedPremiumGhosts(gm);
    if (gm.PlayerCoins() < PREMIUM_OFFER_COINS || gm.boolbuyPremiumGhost || premium.empty() || !pop) {
        LetSchedulerDecide(gm);
        return;
    }
    // 4: the premium offer, once a run.
    gm.boolbuyPremiumGhost = true;
    const int index = premium[size_t(engine::Random::Range(0, int(premium.size())))];
    engine::GameObject* panel = pop->OpenPopUp(pop->BuyPremiumGhostPanel);
    const GhostRecord* r = GhostProgress::RecordAt(gm, index);
    if (panel && r) {
        if (engine::GameObject* image = panel->FindChild("GhostImage"))
            if (auto* img = image->GetComponent<engine::UiImage>()) img->sprite = engine::SpriteLibrary::Get(r->sprite);
        if (auto* offer = panel->GetComponentInChildren<UnlockPremiumGhostScript>(true)) offer->ghostId = r->ghostId;
        engine::Log::Info("premium ghost offered: " + r->ghostName);
    }
}

void LevelFlow::PlayNextLevel(GameManager& gm) {
    // After the very last level there is no next one: the game's ending plays, then the home scene.
    if (IsLastLevel(GameManager::currentLevel, GameManager::currentPack)) {
        engine::SceneManager::LoadScene(ENDING_SCENE);
        return;
    }
    if (GetCurrentLevelNumber() == gm.MaxLevel()) gm.SetMaxLevel(gm.MaxLevel() + 1);
    gm.SetLevelSnap(gm.LevelSnap() + 1);
    if (GameManager::currentLevel + 1 > GameManager::currentMode_maxLevels) {
        GameManager::currentPack += 1;
        GameManager::currentLevel = 1;
    } else {
        GameManager::currentLevel += 1;
    }
    engine::SceneManager::LoadScene(
        PrefsKeys::Level(GameManager::levelMode, GameManager::currentPack, GameManager::currentLevel));
    if (AnalyticsController::instance) AnalyticsController::instance->AnalyticsLevelStarted(GameManager::currentLevel);
}

void LevelFlow::RestartLevel(GameManager&) {
    const std::string k = PrefsKeys::RestartCount(GameManager::currentLevel);
    FlowStore().SetInt(k, FlowStore().GetInt(k) + 1);
    FlowStore().SetInt(PrefsKeys::RESTART_LEVEL, FlowStore().GetInt(PrefsKeys::RESTART_LEVEL) + 1);
    if (AnalyticsController::instance)
        AnalyticsController::instance->RestartLevel(GameManager::currentLevel, FlowStore().GetInt(k));
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name());
}

void LevelFlow::ShowDialog(GameManager& gm, const std::string& page, const std::string& text) {
    GenericDialog* d = gm.genericDialog.Get();
    if (!d) return;
    d->SetActiveDialog(page, text);
    d->gameObject().SetActive(true);
}

void LevelFlow::PlayRewardedVideo(GameManager& gm) {
    if (!engine::Device::IsNetworkReachable()) {
        ShowDialog(gm, "InternetErrorDialog", GenericDialog::DEFAULT_TEXT);
        return;
    }
    if (GenericDialog* d = gm.genericDialog.Get()) d->Hide();
    if (AdManager::instance) AdManager::instance->ShowRewarded();
}

void LevelFlow::ShareLink() {
    const GameSettings& s = GameSettings::Current();
    engine::Log::Info("share: New Android Game");
    engine::Device::ShareText("I play this new cool puzzle game - " + s.storePageAddress + s.appIdentifier);
}

void LevelFlow::RateUs() {
    const GameSettings& s = GameSettings::Current();
    engine::Device::OpenUrl(s.storePageAddress + s.appIdentifier);
}

void LevelFlow::ShowPrivacyPolicy() { engine::Device::OpenUrl(GameSettings::Current().privacyPolicyAddress); }

}  // namespace game
