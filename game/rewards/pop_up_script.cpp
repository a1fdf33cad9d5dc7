#include "game/rewards/pop_up_script.hpp"

#include "engine/store/prefs_store.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/game_manager.hpp"
#include "game/ghosts/ghost_catalogue.hpp"
#include "game/ghosts/ghost_missed_panel_script.hpp"
#include "game/ghosts/ghost_progress.hpp"
#include "game/progress/prefs_keys.hpp"
#include "game/puzzle/skip_level_script.hpp"
#include "game/services/analytics_controller.hpp"
#include "game/shell/button_click_script.hpp"
#include "game/shell/tutorial_popup.hpp"
#include "game/shell/ui_factory.hpp"

namespace game {
using namespace engine;

namespace {

// A titled panel with a ghost picture ("GhostImage"), a line of text and a continue and a close button
// ("ContinueButton", "CloseButton"): the stand-in for the ghost screens until they have their own look.
GameObject* BuildGhostPanel(GameObject* parent, const char* name, const char* titleKey, const char* textKey,
                            const char* continueKey) {
    GameObject* root = GameObject::Create(name, parent);
    RectTransform::Of(*root).StretchToParent();
    UiFactory::Backdrop(*root);
    UiImage& panel = UiFactory::Panel("Panel", *root, {880, 1080});
    GameObject& p = panel.gameObject();
    UiFactory::PanelTitle(p, UiFactory::Text(titleKey));
    GameObject* body = UiFactory::PanelBody(p);
    UiImage& ghost = UiFactory::Image("GhostImage", *body, "ghosts/ghost-01");
    UiFactory::Place(ghost.gameObject(), {0.5f, 1}, {0, -30}, {330, 330});
    TextLabel& text = UiFactory::Label("Text", *body, UiFactory::Text(textKey), 50);
    UiFactory::Stretch(text.gameObject(), {0, 0.3f}, {1, 0.58f}, 30, 0, 30, 0);
    Button& go = UiFactory::PillButton("ContinueButton", *body, ButtonColor::Green, "ui/icon-next",
                                       UiFactory::Text(continueKey));
    UiFactory::Place(go.gameObject(), {0.5f, 0}, {0, 40}, {460, 161});
    Button& close = UiFactory::RoundButton("CloseButton", p, "ui/icon-close");
    UiFactory::Place(close.gameObject(), {1, 1}, {20, 20}, {120, 120});
    return root;
}

Button* ButtonNamed(GameObject& root, const char* name) {
    GameObject* g = root.FindChild(name);
    return g ? g->GetComponent<Button>() : nullptr;
}

void OnClick(GameObject& root, const char* name, std::function<void()> action) {
    if (Button* b = ButtonNamed(root, name)) b->onClick.Subscribe(std::move(action));
}

std::function<void()> DestroyAction(GameObject& root) {
    return [self = Ref<GameObject>(&root)] {
        if (self) Destroy(self.Get());
    };
}

// The reveal panel is made hidden with the level and shown by the next-level chain: continue goes on
// with the chain, close leaves the player on the completed dialog. Its ghost picture doubles as the
// unlock bar ("ghostBar" fills over a faint copy of the picture).
GameObject* BuildRevealGhostPanel(GameObject* parent) {
    GameObject* root = BuildGhostPanel(parent, "RevealGhostPanel", "RevealGhostTitle", "RevealGhostText", "Continue");
    if (GameObject* ghost = root->FindChild("Panel/Body/GhostImage")) {
        ghost->GetComponent<UiImage>()->color = Color{1, 1, 1, 0.25f};
        UiImage& bar = UiFactory::Image("ghostBar", *ghost, "ghosts/ghost-01");
        bar.fillMethod = FillMethod::Vertical;
        bar.fillAmount = 0;
    }
    Ref<GameObject> self(root);
    OnClick(*root, "ContinueButton", [self] {
        if (self) self->SetActive(false);
        if (GameManager::instance) GameManager::instance->PlayNextLevelW();
    });
    OnClick(*root, "CloseButton", [self] {
        if (PopUpScript::instance) PopUpScript::instance->boolPopup = false;
        if (self) self->SetActive(false);
    });
    return root;
}

// The question whether to replay the level for the ghosts that got away.
GameObject* BuildGhostConfirmPanel(GameObject* parent) {
    GameObject* root =
        BuildGhostPanel(parent, "GhostConfirmPanel", "GhostConfirmTitle", "GhostConfirmText", "GhostConfirmRetry");
    OnClick(*root, "ContinueButton", [] {
        if (GameManager::instance) GameManager::instance->RestartLevelW();
    });
    Ref<GameObject> self(root);
    OnClick(*root, "CloseButton", [self] {
        if (self) self->SetActive(false);
        if (PopUpScript::instance) PopUpScript::instance->CheckPopUp();
    });
    return root;
}

GameObject* BuildUnlockGhostPanel(GameObject* parent) {
    GameObject* root = BuildGhostPanel(parent, "UnlockGhostPanel", "GhostUnlockedTitle", "GhostUnlockedText", "Continue");
    OnClick(*root, "ContinueButton", DestroyAction(*root));
    OnClick(*root, "CloseButton", DestroyAction(*root));
    return root;
}

// The offer of a premium ghost for coins; buying belongs to the ghost screens, so here it only closes.
GameObject* BuildPremiumOfferPanel(GameObject* parent) {
    GameObject* root = BuildGhostPanel(parent, "BuyPremiumGhostPanel", "PremiumGhostTitle", "PremiumGhostText", "Continue");
    OnClick(*root, "ContinueButton", DestroyAction(*root));
    OnClick(*root, "CloseButton", DestroyAction(*root));
    return root;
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
    if (instance && instance != this) {
        Destroy(&gameObject());
        return;
    }
    instance = this;
    GameObject* root = &gameObject();
    while (root->parent()) root = root->parent();
    DontDestroyOnLoad(root);
    FillMissingTemplates();
}

void PopUpScript::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void PopUpScript::FillMissingTemplates() {
    if (!Level1popUp) Level1popUp = BuildLevel1PopUpTemplate();
    if (!ghostMissedPopUp) ghostMissedPopUp = BuildGhostMissedPopUpTemplate();
    if (!skipLevelPanel) skipLevelPanel = BuildSkipLevelPanel;
    if (!revealGhostPanelTemplate) revealGhostPanelTemplate = BuildRevealGhostPanel;
    if (!ghostConfirmationCaughtPanel) ghostConfirmationCaughtPanel = BuildGhostConfirmPanel;
    if (!unlockGhostPanel) unlockGhostPanel = BuildUnlockGhostPanel;
    if (!BuyPremiumGhostPanel) BuyPremiumGhostPanel = BuildPremiumOfferPanel;
}

GameObject* PopUpScript::OpenPopUp(const Template& tmpl) { return UiFactory::OpenOnCanvas(tmpl); }

void PopUpScript::CheckPopUp() {
    if (boolPopup) return;
    boolPopup = true;
    // The reward games and the rate prompt: each step decides for itself and keeps boolPopup set when
    // it opens its pop-up; the player comes back to the completed dialog afterwards.
    if (rewardGameStep && rewardGameStep(*this)) return;
    if (rateUsStep && rateUsStep(*this)) return;

    boolPopup = false;
    if (rateSessionCount >= 0 && !boolRateUs) --rateSessionCount;
    if (PrefsStore::Exists()) {
        PrefsStore& store = PrefsStore::Instance();
        store.SetInt("NextLevelClicked", store.GetInt("NextLevelClicked", 0) + 1);
    }
    if (AnalyticsController::instance) AnalyticsController::instance->NextLevelClicked();
    if (GameManager::instance) GameManager::instance->PlayNextLevel();
}

GameObject* PopUpScript::SkipLevelPopUp() { return OpenPopUp(skipLevelPanel); }

void PopUpScript::UnlockedGhost(GameObject* /*unlockPanel*/) {
    GameManager* gm = GameManager::instance;
    if (!gm || !PrefsStore::Exists()) return;
    PrefsStore& store = PrefsStore::Instance();
    const int index = store.GetInt(PrefsKeys::GHOST_UNLOCK_ID, 0);
    const GhostRecord* record = GhostProgress::RecordAt(*gm, index);
    if (!record) return;  // no locked normal ghost left to show

    if (GameObject* panel = OpenPopUp(unlockGhostPanel)) {
        if (GameObject* image = panel->FindChild("Panel/Body/GhostImage"))
            if (auto* picture = image->GetComponent<UiImage>()) picture->sprite = SpriteLibrary::Get(record->sprite);
        if (Button* go = ButtonNamed(*panel, "ContinueButton")) {
            go->onClick.Clear();
            if (auto* click = go->gameObject().GetComponent<ButtonClickScript>()) click->Attach();
            go->onClick.Subscribe([self = Ref<GameObject>(panel)] {
                if (PopUpScript* scheduler = PopUpScript::instance) scheduler->boolPopup = false;
                if (self) Destroy(self.Get());
                if (PopUpScript* scheduler = PopUpScript::instance) scheduler->CheckPopUp();
            });
        }
    }
    GhostProgress::UnlockGhost(*gm, index);
    GhostProgress::CheckExistingID(*gm);
    gm->unlockBar = 0;
    store.SetFloat(PrefsKeys::GHOST_UNLOCK_BAR, 0.0f);
}

}  // namespace game
