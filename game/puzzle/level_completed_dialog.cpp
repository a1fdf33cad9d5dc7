/*
 * Runs the win dialog and builds its object tree. The builder creates the parts, hands them to the
 * component as references and leaves the buttons hidden. When the level is won,
 * ShowGhostCaughtEffect stores the run's count and schedules the cage fills, and
 * ShowCoinScoreEffect pays the coins and starts the count-up; Start picks the buttons and fills
 * the texts from that same count. countUp_ links the coin methods: while its tween runs, Start
 * leaves the coin label alone, and UpdateCoins ends it.
 */
#include "game/puzzle/level_completed_dialog.hpp"

#include <algorithm>

#include "engine/store/prefs_store.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/game_manager.hpp"
#include "game/ghosts/ghost_attached_script.hpp"
#include "game/progress/prefs_keys.hpp"
#include "game/progress/save_manager.hpp"
#include "game/rewards/pop_up_script.hpp"
#include "game/shell/ui_factory.hpp"

namespace game {
using namespace engine;

namespace {
int StoredInt(const char* key) { return PrefsStore::Exists() ? PrefsStore::Instance().GetInt(key, 0) : 0; }

void ShowButton(const Ref<Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}
}  // namespace

// Packs count from 1 and hold 60 numbers each: level 3 of pack 1 gives 3 + 60 - 60 = 3, level 1 of
// pack 2 gives 61.
std::string LevelCompletedDialog::CaptionFor(int level, int pack) {
    return UiFactory::Format(UiFactory::Text("LevelCaption"), {std::to_string(level + pack * 60 - 60)});
}

int LevelCompletedDialog::CaughtCount() const {
    // -1 means the dialog was not told yet; 0 is a real count, hence >= and not >.
    if (caught_ >= 0) return caught_;
    return GameManager::instance ? GameManager::instance->stars : 0;
}

bool LevelCompletedDialog::IsCountingUp() const {
    return countUp_ && TweenManager::Instance().IsRunning(countUp_);
}

void LevelCompletedDialog::Awake() {
    for (auto* b : {&retrySmallButton, &retryLargeButton, &playSmallButton, &playLargeButton}) ShowButton(*b, false);
}

void LevelCompletedDialog::Start() {
    // With the level 1 pop-up flagged, nothing below runs: the buttons stay hidden and the level
    // caption keeps what the builder gave it.
    if (PopUpScript::instance && PopUpScript::instance->boolLevel1) return;
    const int caught = CaughtCount();
    // Three caught: small retry and large next. Fewer, say 2: small next and large retry. Exactly
    // one button of each size shows.
    const bool all = caught >= 3;
    ShowButton(retrySmallButton, all);
    ShowButton(playLargeButton, all);
    ShowButton(playSmallButton, !all);
    ShowButton(retryLargeButton, !all);

    const int level = GameManager::currentLevel, pack = GameManager::currentPack;
    if (levelText) levelText->SetText(CaptionFor(level, pack));
    // The count-up, when one runs, ends on the stored value itself.
    if (!IsCountingUp()) ShowCoins(StoredInt(PrefsKeys::PLAYER_COINS));
    if (SaveManager::instance) SaveManager::instance->SetGhostCollected(level, caught, pack);

    const int kills = StoredInt(PrefsKeys::TOTAL_KILLS);
    // The first goal stays on screen only until it is reached, whichever level reaches it.
    if (kills >= 999) totalGhostToCatch = std::max(totalGhostToCatch, LATER_GHOST_GOAL);
    // With 1200 kills the goal has become 3600, so the text reads "1200 / 3600" and the bar is a
    // third full. Kills past the goal clamp to 1, and a goal of 0 fills the bar instead of
    // dividing by it.
    if (ghostCapturedText) ghostCapturedText->SetText(std::to_string(kills) + " / " + std::to_string(totalGhostToCatch));
    if (ghostTotalBar)
        ghostTotalBar->fillAmount = totalGhostToCatch > 0 ? std::clamp(float(kills) / float(totalGhostToCatch), 0.f, 1.f) : 1.f;
    if (ghostCaughtCount)
        ghostCaughtCount->SetText(UiFactory::Format(UiFactory::Text("CaughtOfThree"), {std::to_string(caught)}));
}

void LevelCompletedDialog::ShowCoins(int coins) {
    if (coinsText) coinsText->SetText(std::to_string(coins));
}

void LevelCompletedDialog::UpdateCoins() {
    // The tween must go before the label is written, or its next step would overwrite the stored
    // value.
    if (countUp_) TweenManager::Instance().Kill(countUp_);
    countUp_ = 0;
    ShowCoins(StoredInt(PrefsKeys::PLAYER_COINS));
}

void LevelCompletedDialog::ShowGhostCaughtEffect(int n) {
    // Kept for Start, which reads it through CaughtCount to choose the buttons. A negative n
    // becomes 0, so it can't pass for "not told".
    caught_ = std::max(0, n);
    GameManager* gm = GameManager::instance;
    // The pictures are taken now: the caught ghosts' objects may be gone by the time a cage fills.
    for (int k = 0; k < n && k < int(cages.size()); ++k) {
        // Stays empty when the list has no live entry or no record for this ghost; the cage is
        // still filled on time.
        SpriteRef ghost;
        if (gm && k < int(gm->collectedGhostList.size()))
            if (GameObject* caughtGhost = gm->collectedGhostList[size_t(k)].Get())
                if (auto* record = caughtGhost->GetComponent<GhostAttachedScript>()) ghost = record->ghostSprite;
        // k and the sprite are copied into the callback because the loop is over when it runs.
        // With timeStep 0.5 the cages fill at 0.3, 0.8 and 1.3 seconds.
        Invoke(FIRST_CAGE_DELAY + timeStep * float(k), [this, k, ghost] { FillCage(k, ghost); });
    }
}

void LevelCompletedDialog::FillCage(int index, SpriteRef ghost) {
    // The two lists are checked apart, so a missing frame doesn't stop the picture from showing,
    // nor a missing picture the cage from shutting.
    if (index < int(cageFrames.size()))
        if (UiImage* frame = cageFrames[size_t(index)].Get()) frame->sprite = SpriteLibrary::Get("ui/cage");
    UiImage* picture = index < int(cages.size()) ? cages[size_t(index)].Get() : nullptr;
    if (!picture) return;
    picture->sprite = std::move(ghost);
    picture->gameObject().SetActive(true);
    // Scales the parent so that bars and ghost pop as one; without a parent the picture scales
    // alone.
    GameObject& cage = picture->gameObject().parent() ? *picture->gameObject().parent() : picture->gameObject();
    cage.SetLocalScale({0.7f, 0.7f, 1});
    TweenScale(cage, {1, 1, 1}, 0.35f).SetEase(Ease::OutBack);
}

void LevelCompletedDialog::ShowCoinScoreEffect(int n) {
    if (n > 0) CoinsAddingEffect(n);
}

void LevelCompletedDialog::CoinsAddingEffect(int n) {
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    const int start = gm->PlayerCoins();
    // The record before this win, which the win itself has already raised.
    const int previous = gm->ghostsCollectedBeforeWin ? *gm->ghostsCollectedBeforeWin
                         : SaveManager::instance
                             ? SaveManager::instance->GetGhostCollected(GameManager::currentLevel, GameManager::currentPack)
                             : 0;
    // Used up here, so the same earlier record can't pay a second time.
    gm->ghostsCollectedBeforeWin.reset();
    // Only ghosts beyond the earlier record pay: previous 1, n 3 and 500 coins give 500 + 150 * 2
    // = 800. An equal or lower count leaves end at start.
    const int end = previous < n ? start + COINS_PER_GHOST * (n - previous) : start;
    // Stored before the count-up begins, so the reward doesn't depend on the animation reaching
    // its end; the label then starts from the old total.
    gm->SetPlayerCoins(end);
    ShowCoins(start);
    Ref<TextLabel> label = coinsText;
    countUp_ = TweenInt(gameObject(), start, end, COUNT_UP_SECONDS, [label](int value) {
                   if (label) label->SetText(std::to_string(value));
               })
                   .SetEase(Ease::OutCubic)
                   .id();
}

void LevelCompletedDialog::Next() {
    if (GameManager::instance) GameManager::instance->PlayNextLevelW();
}

// The look: a dimmed level behind a panel with the caption on a ribbon, three cages, the ghosts of the
// run, the coins, the ghost hunt's total on a bar, and a small and a large button.
Template BuildLevelCompletedDialogTemplate() {
    return [](GameObject* parent) {
        GameObject* root = GameObject::Create("LevelCompletedDialog", parent);
        RectTransform::Of(*root).StretchToParent();
        UiFactory::Backdrop(*root);
        auto& dialog = root->AddComponent<LevelCompletedDialog>();

        UiImage& panel = UiFactory::Panel("Panel", *root, {900, 1240});
        UiFactory::Place(panel.gameObject(), {0.5f, 0.5f}, {0, -30}, {900, 1240});
        GameObject& p = panel.gameObject();
        UiImage& ribbon = UiFactory::Image("Ribbon", p, "ui/ribbon");
        ribbon.preserveAspect = false;
        // 184 tall and starting 70 above the panel's top, it ends at 70 - 184 = -114, the edge the
        // title is fitted under.
        UiFactory::Place(ribbon.gameObject(), {0.5f, 1}, {0, 70}, {820, 184});
        TextLabel& caption = UiFactory::Label("LevelText", ribbon.gameObject(), "Level 1", 76, UiFactory::TEXT_LIGHT, true);
        UiFactory::Stretch(caption.gameObject(), {0.14f, 0.2f}, {0.86f, 0.86f});
        dialog.levelText = &caption;
        TextLabel& title = UiFactory::Label("Title", p, UiFactory::Text("LevelComplete"), 56, UiFactory::TEXT_GOLD, true);
        // In the header band, between the ribbon's lower edge (114 under the panel's top) and the band's
        // gold line (200 under it): the band keeps its size whatever the panel's height.
        UiFactory::Stretch(title.gameObject(), {0, 1}, {1, 1}, 90, -194, 90, 118);

        GameObject* body = UiFactory::PanelBody(p);
        // Takes fractions from the top of the body, while anchors count from the bottom: 0.02 to
        // 0.30 becomes anchors 0.70 to 0.98.
        auto row = [&](const char* name, float topFraction, float bottomFraction) {
            GameObject* g = UiFactory::Element(name, *body);
            UiFactory::Stretch(*g, {0, 1 - bottomFraction}, {1, 1 - topFraction});
            return g;
        };

        GameObject* cagesRow = row("Cages", 0.02f, 0.30f);
        for (int i = 0; i < 3; ++i) {
            GameObject* cage = UiFactory::Element("Cage" + std::to_string(i + 1), *cagesRow);
            UiFactory::Center(*cage, {0.2f + 0.3f * float(i), 0.5f}, {0, 0}, {230, 230});
            // The caught ghost sits in front of the bars, so that it reads at a glance.
            UiImage& frame = UiFactory::Image("Frame", *cage, "ui/cage-open");
            UiImage& ghost = UiFactory::Image("Ghost", *cage, "ghosts/ghost-01");
            UiFactory::Stretch(ghost.gameObject(), {0.16f, 0.12f}, {0.84f, 0.8f});
            ghost.gameObject().SetActive(false);
            // Picture and frame go in together, so one index finds both halves of a cage in
            // FillCage.
            dialog.cages.emplace_back(&ghost);
            dialog.cageFrames.emplace_back(&frame);
        }
        TextLabel& caught = UiFactory::Label("GhostCaughtCount", *row("Caught", 0.31f, 0.39f), "0 of 3", 54,
                                             UiFactory::TEXT_LIGHT, true);
        dialog.ghostCaughtCount = &caught;

        GameObject* coins = row("Coins", 0.42f, 0.54f);
        UiImage& coin = UiFactory::Image("CoinIcon", *coins, "ui/icon-coin");
        UiFactory::Place(coin.gameObject(), {0.5f, 0.5f}, {-150, 0}, {100, 100});
        TextLabel& coinLabel = UiFactory::Label("CoinsText", *coins, "0", 80, UiFactory::TEXT_GOLD, true);
        coinLabel.SetAlignment(TextAlign::Left);
        UiFactory::Place(coinLabel.gameObject(), {0.5f, 0.5f}, {90, 0}, {360, 110});
        dialog.coinsText = &coinLabel;

        TextLabel& hunt = UiFactory::Label("GhostHuntCaption", *row("HuntCaption", 0.56f, 0.62f),
                                           UiFactory::Text("GhostHunt"), 42, UiFactory::TEXT_MIST);
        (void)hunt;
        GameObject* bar = row("GhostTotal", 0.63f, 0.71f);
        UiImage& trough = UiFactory::Image("BarBack", *bar, "ui/progress-bar-back");
        trough.preserveAspect = false;
        trough.SetSliced({30, 30, 30, 30}, 100);  // round ends; the fill keeps its own as it grows
        UiFactory::Place(trough.gameObject(), {0.5f, 0.5f}, {0, 0}, {640, 64});
        UiImage& fill = UiFactory::Image("BarFill", trough.gameObject(), "ui/progress-bar-fill");
        fill.preserveAspect = false;
        fill.SetSliced({30, 30, 30, 30}, 100);
        fill.fillAmount = 0;
        dialog.ghostTotalBar = &fill;
        TextLabel& total = UiFactory::Label("GhostCapturedText", trough.gameObject(), "0 / 999", 40,
                                            UiFactory::TEXT_LIGHT, true);
        UiFactory::Stretch(total.gameObject(), {0.05f, 0.08f}, {0.95f, 0.92f});
        dialog.ghostCapturedText = &total;

        GameObject* buttons = row("Buttons", 0.78f, 1.0f);
        // The next handler keeps a Ref, not a pointer, so a click after the dialog is gone does
        // nothing.
        Ref<LevelCompletedDialog> self(&dialog);
        auto retry = [] {
            if (GameManager::instance) GameManager::instance->RestartLevelW();
        };
        auto next = [self] {
            if (self) self->Next();
        };
        // Both small buttons share one spot and both large ones another, so showing two of the
        // same size would stack them; Start never does.
        Button& retrySmall = UiFactory::RoundButton("RetrySmallButton", *buttons, "ui/icon-restart");
        UiFactory::Center(retrySmall.gameObject(), {0.17f, 0.5f}, {0, 0}, {150, 150});
        retrySmall.onClick.Subscribe(retry);
        Button& playSmall = UiFactory::RoundButton("PlaySmallButton", *buttons, "ui/icon-next");
        UiFactory::Center(playSmall.gameObject(), {0.17f, 0.5f}, {0, 0}, {150, 150});
        playSmall.onClick.Subscribe(next);
        Button& retryLarge = UiFactory::PillButton("RetryLargeButton", *buttons, ButtonColor::Yellow,
                                                   "ui/icon-restart", UiFactory::Text("Retry"));
        UiFactory::Center(retryLarge.gameObject(), {0.63f, 0.5f}, {0, 0}, {460, 161});
        retryLarge.onClick.Subscribe(retry);
        Button& playLarge = UiFactory::PillButton("PlayLargeButton", *buttons, ButtonColor::Green, "ui/icon-next",
                                                  UiFactory::Text("Next"));
        UiFactory::Center(playLarge.gameObject(), {0.63f, 0.5f}, {0, 0}, {460, 161});
        playLarge.onClick.Subscribe(next);
        dialog.retrySmallButton = &retrySmall;
        dialog.playSmallButton = &playSmall;
        dialog.retryLargeButton = &retryLarge;
        dialog.playLargeButton = &playLarge;
        // Hidden here as well, since Awake can only hide buttons whose references are already set.
        for (Button* b : {&retrySmall, &playSmall, &retryLarge, &playLarge}) b->gameObject().SetActive(false);
        return root;
    };
}

}  // namespace game
