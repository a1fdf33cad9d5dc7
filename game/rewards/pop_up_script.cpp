/*
 * Runs the step between a won level and the next one: CheckPopUp asks the reward-game step, then
 * the rate step, and goes on to the next level only when both decline. boolPopup is the latch of
 * that chain: it is set on entry, stays set while a step's pop-up is open, and has to be cleared
 * before CheckPopUp can do anything again. Counters and the ghost bar are kept in PrefsStore,
 * while the highest level and the coin balance come through GameManager. Opening a pop-up relies
 * on Awake having filled the templates.
 */
#include "game/rewards/pop_up_script.hpp"

#include "game/ghosts/ghost_panel_handler.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/store/prefs_store.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/game_manager.hpp"
#include "game/ghosts/confirm_ghost_caught_script.hpp"
#include "game/ghosts/ghost_catalogue.hpp"
#include "game/ghosts/ghost_missed_panel_script.hpp"
#include "game/ghosts/ghost_progress.hpp"
#include "game/ghosts/ghost_reveal_script.hpp"
#include "game/ghosts/ghost_unlock_script.hpp"
#include "game/ghosts/unlock_premium_ghost_script.hpp"
#include "game/progress/prefs_keys.hpp"
#include "game/rewards/gift_received_script.hpp"
#include "game/rewards/gift_table.hpp"
#include "game/rewards/reward_templates.hpp"
#include "game/puzzle/skip_level_script.hpp"
#include "game/services/analytics_controller.hpp"
#include "game/shell/rate_controller.hpp"
#include "game/shell/button_click_script.hpp"
#include "game/shell/pop_up_flags.hpp"
#include "game/shell/tutorial_popup.hpp"
#include "game/shell/ui_factory.hpp"

namespace game {
using namespace engine;

namespace {

// Gives null both when no child has that name and when the child carries no Button, so a caller
// needs only one test.
Button* ButtonNamed(GameObject& root, const char* name) {
    GameObject* g = root.FindChild(name);
    return g ? g->GetComponent<Button>() : nullptr;
}

// The skip-level offer; SkipLevelScript wires its two buttons.
GameObject* BuildSkipLevelPanel(GameObject* parent) {
    GameObject* root = GameObject::Create("SkipLevelPanel", parent);
    RectTransform::Of(*root).StretchToParent();
    UiFactory::Backdrop(*root);
    UiImage& panel = UiFactory::Panel("Panel", *root, {880, 980});
    GameObject& p = panel.gameObject();
    UiFactory::PanelTitle(p, UiFactory::Text("SkipTitle"));
    GameObject* body = UiFactory::PanelBody(p);
    UiImage& video = UiFactory::Image("VideoIcon", *body, "ui/icon-video");
    UiFactory::Place(video.gameObject(), {0.5f, 1}, {0, -20}, {170, 170});
    TextLabel& text = UiFactory::Label("Text", *body, UiFactory::Text("SkipText"), 50);
    UiFactory::Stretch(text.gameObject(), {0, 0.36f}, {1, 0.70f}, 30, 0, 30, 0);
    Button& yes = UiFactory::PillButton("YesButton", *body, ButtonColor::Green, "ui/icon-video", UiFactory::Text("SkipYes"));
    UiFactory::Place(yes.gameObject(), {0.5f, 0}, {0, 40}, {500, 175});
    Button& back = UiFactory::RoundButton("BackButton", p, "ui/icon-close");
    UiFactory::Place(back.gameObject(), {1, 1}, {20, 20}, {120, 120});
    auto& script = root->AddComponent<SkipLevelScript>();
    script.yesButton = &yes;
    script.backButton = &back;
    return root;
}

}  // namespace

void PopUpScript::Awake() {
    // A second copy leaves here, before Attach, so the shared flags go on pointing at the first
    // one's members.
    if (instance && instance != this) {
        Destroy(&gameObject());
        return;
    }
    instance = this;
    PopUpFlags::Attach(&boolRateUs, &boolLevel1);
    // The topmost ancestor is handed to DontDestroyOnLoad, not this object, so the whole hierarchy
    // the scheduler sits in is kept.
    GameObject* root = &gameObject();
    while (root->parent()) root = root->parent();
    DontDestroyOnLoad(root);
    FillMissingTemplates();
}

void PopUpScript::OnDestroy() {
    // The removed second copy comes through here too; without this test it would clear the live
    // instance and detach its flags. The live one must detach them, because PopUpFlags holds the
    // addresses of two of its members.
    if (instance != this) return;
    instance = nullptr;
    PopUpFlags::Attach(nullptr, nullptr);
}

// Fills only the empty templates, so one that was assigned before the scheduler woke is kept.
void PopUpScript::FillMissingTemplates() {
    if (!Level1popUp) Level1popUp = BuildLevel1PopUpTemplate();
    if (!ghostMissedPopUp) ghostMissedPopUp = BuildGhostMissedPopUpTemplate();
    // Assigned without a call because BuildSkipLevelPanel is itself the template, taking a parent
    // and returning the panel; the other builders here are called and return one.
    if (!skipLevelPanel) skipLevelPanel = BuildSkipLevelPanel;
    if (!revealGhostPanelTemplate) revealGhostPanelTemplate = BuildRevealGhostPanelTemplate();
    if (!ghostConfirmationCaughtPanel) ghostConfirmationCaughtPanel = BuildGhostConfirmPanelTemplate();
    if (!unlockGhostPanel) unlockGhostPanel = BuildGhostUnlockPanelTemplate();
    if (!BuyPremiumGhostPanel) BuyPremiumGhostPanel = BuildPremiumOfferTemplate();
    if (!totalGhostPanel) totalGhostPanel = BuildGhostPanelTemplate();
    if (!giftReceivedPanel) giftReceivedPanel = BuildGiftReceivedTemplate();
    if (!pickACard) pickACard = BuildPickACardTemplate();
    if (!spinWheel) spinWheel = BuildSpinWheelTemplate();
    if (!interstitialRewardAdPanel) interstitialRewardAdPanel = BuildInterstitialRewardTemplate();
    if (!rateUsPanel) rateUsPanel = BuildRatePanelTemplate();
}

GameObject* PopUpScript::OpenPopUp(const Template& tmpl) { return UiFactory::OpenOnCanvas(tmpl); }

void PopUpScript::CheckPopUp() {
    // A call while a step is deciding or its pop-up is open does nothing, so a double press can
    // neither stack two pop-ups nor skip a level.
    if (boolPopup) return;
    boolPopup = true;
    // The reward games and the rate prompt: each step decides for itself and keeps boolPopup set when
    // it opens its pop-up; the player comes back to the completed dialog afterwards.
    if (rewardGameStep ? rewardGameStep(*this) : RewardGameStep()) return;
    // Reached only when the reward game declined, so one call opens at most one of the two. A
    // rateUsStep that has been set replaces RateUsStep completely, including its level and session
    // tests.
    if (rateUsStep ? rateUsStep(*this) : RateUsStep()) return;

    boolPopup = false;
    // Starting from 3, three passes bring the count to 0 and the rate step may prompt from the
    // fourth call on. A further pass without a prompt takes it to -1, where it stays.
    if (rateSessionCount >= 0 && !boolRateUs) --rateSessionCount;
    if (PrefsStore::Exists()) {
        PrefsStore& store = PrefsStore::Instance();
        // Counts real moves to the next level; a call that ended in a pop-up has already returned.
        store.SetInt("NextLevelClicked", store.GetInt("NextLevelClicked", 0) + 1);
    }
    if (AnalyticsController::instance) AnalyticsController::instance->NextLevelClicked();
    if (GameManager::instance) GameManager::instance->PlayNextLevel();
}

bool PopUpScript::RewardGameStep() {
    GameManager* gm = GameManager::instance;
    if (!gm || !PrefsStore::Exists()) return false;
    PrefsStore& store = PrefsStore::Instance();
    const int maxLevel = gm->MaxLevel();
    // REWARD_RECEIVED holds the level at which the next reward game is due. With 30 stored and a
    // highest level of 30 the game opens and 45 is stored, so a second call at level 30 declines.
    if (maxLevel % 15 != 0 || store.GetInt(PrefsKeys::REWARD_RECEIVED, 0) != maxLevel) return false;
    // Moved on before the pop-up opens, so the same level gives no second game even if the player
    // leaves this one unfinished.
    store.SetInt(PrefsKeys::REWARD_RECEIVED, maxLevel + 15);
    // The upper bound is not drawn, so the result is 0 for pick a card or 1 for the wheel.
    if (Random::Range(0, 2) == 0) {
        Log::Info("reward game at level " + std::to_string(maxLevel) + ": pick a card");
        PickACardPopUp();
    } else {
        Log::Info("reward game at level " + std::to_string(maxLevel) + ": spin wheel");
        // Stored before the wheel opens, so the free spin is already there when the panel is
        // built.
        store.SetInt("SpinAvailable", 1);
        SpinWheelPopUp();
    }
    return true;
}

bool PopUpScript::RateUsStep() {
    GameManager* gm = GameManager::instance;
    if (!gm || !PrefsStore::Exists() || !rateUsPanel) return false;
    // At level 20 with rateSessionCount at 1 the step declines, CheckPopUp lowers the count to 0,
    // and the next call may prompt.
    if (gm->MaxLevel() < 15 || rateSessionCount > 0 || PrefsStore::Instance().GetInt("RateUs", 0) != 0 || boolRateUs)
        return false;
    // Set whether or not the player goes on to rate, which limits the prompt to one in a run.
    boolRateUs = true;
    OpenPopUp(rateUsPanel);
    return true;
}

GameObject* PopUpScript::SkipLevelPopUp() { return OpenPopUp(skipLevelPanel); }
GameObject* PopUpScript::PickACardPopUp() { return OpenPopUp(pickACard); }
GameObject* PopUpScript::SpinWheelPopUp() { return OpenPopUp(spinWheel); }
GameObject* PopUpScript::InterstitialRewardPopUp() { return OpenPopUp(interstitialRewardAdPanel); }

GameObject* PopUpScript::LoadGhostPanel() {
    if (PrefsStore::Exists()) {
        PrefsStore& store = PrefsStore::Instance();
        store.SetInt("GhostPanelClicked", store.GetInt("GhostPanelClicked", 0) + 1);
    }
    if (AnalyticsController::instance) AnalyticsController::instance->GhostPanelClicked();
    return OpenPopUp(totalGhostPanel);
}

void PopUpScript::GrantGift(int index) {
    if (!PrefsStore::Exists()) return;
    PrefsStore& store = PrefsStore::Instance();
    // Checked before any lookup, so the table is never asked about a number outside 0 to SIZE - 1.
    if (index < 0 || index >= GiftTable::SIZE) {
        Log::Info("gift " + std::to_string(index) + " is not in the gift table; nothing granted");
        return;
    }
    if (const int hints = GiftTable::Hints(index); hints > 0)
        store.SetInt(PrefsKeys::HINTS, store.GetInt(PrefsKeys::HINTS, 0) + hints);
    // Hints and coins are tested separately, so a gift may carry either or both. Coins go through
    // GameManager when there is one, and straight to the store only in its absence; 100 coins plus
    // a gift of 50 make 150 either way.
    if (const int coins = GiftTable::Coins(index); coins > 0) {
        if (GameManager* gm = GameManager::instance) {
            gm->SetPlayerCoins(gm->PlayerCoins() + coins);
        } else {
            store.SetInt(PrefsKeys::PLAYER_COINS, store.GetInt(PrefsKeys::PLAYER_COINS, 0) + coins);
        }
    }
    Log::Info("gift " + std::to_string(index) + " granted");
}

GameObject* PopUpScript::GiftRecieved(const SpriteRef& sprite, const std::string& giftText) {
    GameObject* panel = OpenPopUp(giftReceivedPanel);
    if (!panel) return nullptr;
    // A replacement template without a GiftReceivedScript still opens, but shows only what it was
    // built with.
    if (auto* gift = panel->GetComponent<GiftReceivedScript>()) gift->SetGift(sprite, giftText);
    return panel;
}

void PopUpScript::UnlockedGhost(GameObject* /*unlockPanel*/) { UnlockNextGhost(); }

void PopUpScript::UnlockGhostPanel(GameObject* revealPanel) {
    // A true result also proves that GameManager and the store exist, which is why both are used
    // below without another test.
    if (!UnlockNextGhost() || !revealPanel) return;
    // The reveal panel now shows the ghost that comes next.
    GameManager* gm = GameManager::instance;
    // The id is read again after the unlock, not carried over from before it. With no record left,
    // the bar keeps its picture.
    const GhostRecord* next = GhostProgress::RecordAt(*gm, PrefsStore::Instance().GetInt(PrefsKeys::GHOST_UNLOCK_ID, 0));
    GameObject* bar = revealPanel->FindChild("ghostBar");
    if (!next || !bar) return;
    const SpriteRef sprite = SpriteLibrary::Get(next->sprite);
    if (auto* image = bar->GetComponent<UiImage>()) image->sprite = sprite;
    if (GameObject* holder = bar->parent())
        if (auto* image = holder->GetComponent<UiImage>()) image->sprite = sprite;
}

bool PopUpScript::UnlockNextGhost() {
    GameManager* gm = GameManager::instance;
    if (!gm || !PrefsStore::Exists()) return false;
    PrefsStore& store = PrefsStore::Instance();
    const int index = store.GetInt(PrefsKeys::GHOST_UNLOCK_ID, 0);
    const GhostRecord* record = GhostProgress::RecordAt(*gm, index);
    if (!record) return false;  // no locked normal ghost left to show

    // The unlock further down does not depend on this panel: without a canvas the ghost is still
    // unlocked, only not shown. The picture is taken from the record before the unlock changes any
    // progress.
    if (GameObject* panel = OpenPopUp(unlockGhostPanel)) {
        if (GameObject* image = panel->FindChild("Panel/Body/GhostImage"))
            if (auto* picture = image->GetComponent<UiImage>()) picture->sprite = SpriteLibrary::Get(record->sprite);
        if (Button* go = ButtonNamed(*panel, "ContinueButton")) {
            // Clear drops every subscriber, including the one ButtonClickScript had, so that
            // script is attached again before the new action is added.
            go->onClick.Clear();
            if (auto* click = go->gameObject().GetComponent<ButtonClickScript>()) click->Attach();
            go->onClick.Subscribe([self = Ref<GameObject>(panel)] {
                // Has to come before CheckPopUp, which returns at once while the flag is set. The
                // instance is looked up again at each use, and the panel is held by a Ref, because
                // either may be gone by the time of the press.
                if (PopUpScript* scheduler = PopUpScript::instance) scheduler->boolPopup = false;
                if (self) Destroy(self.Get());
                if (PopUpScript* scheduler = PopUpScript::instance) scheduler->CheckPopUp();
            });
        }
    }
    GhostProgress::UnlockGhost(*gm, index);
    GhostProgress::CheckExistingID(*gm);
    // The running value and the stored one are reset together, so the next ghost's bar starts
    // empty now and after a restart.
    gm->unlockBar = 0;
    store.SetFloat(PrefsKeys::GHOST_UNLOCK_BAR, 0.0f);
    return true;
}

}  // namespace game
