#include "game/puzzle/level_interface.hpp"

#include <string>

#include "engine/store/prefs_store.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/safe_area_fitter.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/level_loader.hpp"
#include "game/progress/prefs_keys.hpp"
#include "game/puzzle/catch_feedback.hpp"
#include "game/puzzle/level_completed_dialog.hpp"
#include "game/rewards/pop_up_script.hpp"
#include "game/shell/coin_counter.hpp"
#include "game/shell/ui_factory.hpp"

namespace game {
using namespace engine;

namespace {
int InterfaceStoredInt(const char* key) { return PrefsStore::Exists() ? PrefsStore::Instance().GetInt(key, 0) : 0; }

// Edge margins in canvas units: the top clears a phone's status bar. The board is fitted into the lower
// part of the screen (its top edge sits at about 36% of the height on a 9:16 screen and lower on taller
// ones), so every control lives in the band above it.
constexpr float TOP_MARGIN = 70;
constexpr float SIDE_MARGIN = 50;
constexpr float ACTION_ROW = TOP_MARGIN + 330;  // top edge of the hint and skip row
// The top bar reaches below the action row (180 high) by its gold rim and shadow.
constexpr float TOP_BAR_HEIGHT = ACTION_ROW + 180 + 40;
// The caught-ghost tally at the right of the caption row; the caption keeps clear of it.
constexpr Vector2 TALLY_SIZE{220, 92};
constexpr float CAPTION_INSET = SIDE_MARGIN + TALLY_SIZE.x + 20;
constexpr const char* TALLY_GHOST = "ghosts/ghost-01";
// Above the safe area the bar goes on in its top colour up to the screen's edge (under a notch or the
// status bar); taller than any inset, the rest lies off the screen.
constexpr float TOP_BAR_CAP = 600;
constexpr Color TOP_BAR_CAP_COLOR = Color::Hex(0x0b0820, 0.97f);
}  // namespace

void BuildLevelInterface(GameObject& canvas) {
    GameObject* ui = UiFactory::Element("LevelInterface", canvas);
    // Every control keeps clear of a phone's notch and status bar; the board is fitted below them.
    ui->AddComponent<SafeAreaFitter>();

    // The bar behind the controls: drawn over the world, so tiles flying off at the goal pass under it
    // and never over a control. The board is fitted below its lower edge.
    UiImage& bar = UiFactory::Image("TopBar", *ui, "board/top-bar");
    bar.preserveAspect = false;
    bar.raycastTarget = false;
    RectTransform& barRect = RectTransform::Of(bar.gameObject());
    barRect.anchorMin = {0, 1};
    barRect.anchorMax = {1, 1};
    barRect.pivot = {0.5f, 1};
    barRect.anchoredPosition = {0, 0};
    barRect.sizeDelta = {0, TOP_BAR_HEIGHT};
    GameObject* cap = UiFactory::Element("TopBarCap", bar.gameObject());
    UiFactory::Stretch(*cap, {0, 1}, {1, 1}, 0, 0, 0, -TOP_BAR_CAP);
    UiImage& capImage = cap->AddComponent<UiImage>();
    capImage.color = TOP_BAR_CAP_COLOR;
    capImage.raycastTarget = false;

    Button& home = UiFactory::RoundButton("Home-Button", *ui, "ui/icon-home");
    UiFactory::Place(home.gameObject(), {0, 1}, {SIDE_MARGIN, -TOP_MARGIN}, {150, 150});
    home.onClick.Subscribe([] {
        if (GameManager::instance) GameManager::instance->LoadHomeScene();
    });

    Button& restart = UiFactory::RoundButton("Restart-Button", *ui, "ui/icon-restart");
    UiFactory::Place(restart.gameObject(), {1, 1}, {-SIDE_MARGIN, -TOP_MARGIN}, {150, 150});
    restart.onClick.Subscribe([] {
        if (GameManager::instance) GameManager::instance->RestartLevelW();
    });

    // The coins: a gold-rimmed capsule with the coin and the balance.
    UiImage& capsule = UiFactory::Image("CoinCounter", *ui, "ui/progress-bar-back");
    capsule.preserveAspect = false;
    capsule.SetSliced({30, 30, 30, 30}, 100);  // round ends at any size
    UiFactory::Place(capsule.gameObject(), {0.5f, 1}, {0, -TOP_MARGIN - 27}, {380, 96});
    UiImage& coin = UiFactory::Image("CoinIcon", capsule.gameObject(), "ui/icon-coin");
    UiFactory::Place(coin.gameObject(), {0, 0.5f}, {-18, 0}, {120, 120});
    TextLabel& coins = UiFactory::Label("CoinText", capsule.gameObject(), std::to_string(InterfaceStoredInt(PrefsKeys::PLAYER_COINS)),
                                        60, UiFactory::TEXT_GOLD, true);
    UiFactory::Stretch(coins.gameObject(), {0, 0}, {1, 1}, 100, 6, 24, 6);
    coins.gameObject().AddComponent<CoinCounter>();

    TextLabel& caption = UiFactory::Label(
        "LevelCaption", *ui, LevelCompletedDialog::CaptionFor(GameManager::currentLevel, GameManager::currentPack), 72,
        UiFactory::TEXT_LIGHT, true);
    // Across the row, as far in from both sides as the tally is from the right, so it stays centred.
    RectTransform& captionRect = RectTransform::Of(caption.gameObject());
    captionRect.anchorMin = {0, 1};
    captionRect.anchorMax = {1, 1};
    captionRect.pivot = {0.5f, 1};
    captionRect.anchoredPosition = {0, -TOP_MARGIN - 175};
    captionRect.sizeDelta = {-2 * CAPTION_INSET, 100};

    // The caught ghosts: a capsule at the right of the caption that the caught ghosts fly into.
    UiImage& tally = UiFactory::Image("GhostTally", *ui, "ui/progress-bar-back");
    tally.preserveAspect = false;
    UiFactory::Place(tally.gameObject(), {1, 1}, {-SIDE_MARGIN, -TOP_MARGIN - 180}, {TALLY_SIZE.x, TALLY_SIZE.y});
    UiImage& ghostIcon = UiFactory::Image("GhostTallyIcon", tally.gameObject(), TALLY_GHOST);
    UiFactory::Center(ghostIcon.gameObject(), {0, 0.5f}, {40, 4}, {104, 104});
    TextLabel& caught = UiFactory::Label("GhostTallyText", tally.gameObject(), "0/0", 52, UiFactory::TEXT_LIGHT, true);
    UiFactory::Stretch(caught.gameObject(), {0, 0}, {1, 1}, 92, 6, 18, 6);
    auto& feedback = tally.gameObject().AddComponent<CatchFeedback>();
    feedback.icon = &ghostIcon.gameObject();
    feedback.label = &caught;

    Button& hint = UiFactory::RoundButton("Hint-Button", *ui, "ui/icon-hint");
    UiFactory::Place(hint.gameObject(), {0, 1}, {SIDE_MARGIN + 20, -ACTION_ROW}, {180, 180});
    UiImage& badge = UiFactory::Image("HintBadge", hint.gameObject(), "ui/button-red");
    badge.preserveAspect = false;
    badge.SetSliced({70, 70, 70, 70}, 100);  // a capsule at this size, not a squashed pill
    UiFactory::Place(badge.gameObject(), {1, 1}, {24, 20}, {110, 78});
    TextLabel& hints = UiFactory::Label("HintText", badge.gameObject(), std::to_string(InterfaceStoredInt(PrefsKeys::HINTS)), 48,
                                        UiFactory::PILL_TEXT, true);
    UiFactory::Stretch(hints.gameObject(), {0.1f, 0.14f}, {0.9f, 0.95f});

    Button& skip = UiFactory::PillButton("Skip-Button", *ui, ButtonColor::Yellow, "ui/icon-video", UiFactory::Text("Skip"));
    UiFactory::Place(skip.gameObject(), {1, 1}, {-SIDE_MARGIN, -ACTION_ROW - 20}, {400, 140});
    skip.onClick.Subscribe([] {
        if (PopUpScript::instance) PopUpScript::instance->SkipLevelPopUp();
    });

    // The theme button, between the hint and the skip buttons.
    Button& theme = UiFactory::RoundButton("Theme-Button", *ui, "themes/icon-theme");
    UiFactory::Place(theme.gameObject(), {0, 1}, {SIDE_MARGIN + 250, -ACTION_ROW - 15}, {150, 150});
    theme.onClick.Subscribe([] {
        if (GameObject* g = GameObject::Find("LevelLoader"))
            if (auto* loader = g->GetComponent<LevelLoader>()) loader->OpenThemePanel();
    });
}

}  // namespace game
