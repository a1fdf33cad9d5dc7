/*
 * Runs the paged level screen by moving a small pool of buttons between pages. Start builds the
 * pages and the three button sets and shows the first panel; after that each settled page arrives
 * in OnPageSlide, which either moves one set or hands over to OnJump to refill all three. The
 * order of levelButtons and currentPageIndex describe the same position, so they have to change
 * together. A click leads to SaveManager, which loads the level.
 */
#include "game/progress/level_screen.hpp"

#include <algorithm>
#include <cstdlib>

#include "engine/store/prefs_store.hpp"
#include "engine/ui/button.hpp"
#include "game/core/game_manager.hpp"
#include "game/progress/level_button_script.hpp"
#include "game/progress/levels_panel.hpp"
#include "game/progress/save_manager.hpp"
#include "game/services/ad_manager.hpp"
#include "game/services/analytics_controller.hpp"

namespace game {
using engine::GameObject;

// Seconds the opening jump waits, so that the first run has placed the buttons.
constexpr float OPENING_JUMP_DELAY = 0.01f;

void LevelScreen::Awake() {
    Screen::Awake();
    if (!Instance) Instance = this;
}

void LevelScreen::OnDestroy() {
    // A second screen never took Instance, so its end must not clear the first one's.
    if (Instance == this) Instance = nullptr;
}

void LevelScreen::OnScreenShowing(const std::string& from, const std::string& to, bool back, bool) {
    // True only for a step back from the game to this screen; Start then leaves out the return to
    // page 0 and the first filling.
    isBack = from == "game" && back && to == screenId;
}

int LevelScreen::OpeningPage() const {
    const int snap = engine::PrefsStore::Instance().GetInt("LevelSnap");
    if (ButtonsCount == 0) return 0;
    // Whole division turns the stored value into a page: 30 with 12 buttons gives page 2. The
    // clamp below catches values outside the pages.
    const int page = snap / ButtonsCount;
    const LevelsPanel* panel = selectedPanel.Get();
    // No panel is chosen until Start has run, so the first OnEnable works the count out from the
    // totals, rounded up: 1260 levels at twelve a page give 105.
    const int pages = panel && panel->PageCount() > 0
                          ? panel->PageCount()
                          : (LevelsPanel::TOTAL_LEVELS + LevelsPanel::NUMBERING_PER_PAGE - 1) /
                                LevelsPanel::NUMBERING_PER_PAGE;
    return std::clamp(page, 0, pages - 1);
}

void LevelScreen::OnEnable() {
    engine::PrefsStore& s = engine::PrefsStore::Instance();
    s.SetInt("PlayButtonClicked", s.GetInt("PlayButtonClicked") + 1);
    if (AnalyticsController::instance) AnalyticsController::instance->PlayButtonClicked();
    const int page = OpeningPage();
    if (page != currentPageIndex) {
        // The weak handle lets the delayed call do nothing if the screen is gone by then.
        engine::Ref<LevelScreen> self(this);
        Invoke(OPENING_JUMP_DELAY, [self, page] {
            if (self && self->selectedPanel) self->selectedPanel->JumpToPage(page);
        });
    }
}

void LevelScreen::Start() {
    // The pages come first, whichever first run the engine took first.
    for (auto& mate : mates)
        if (LevelsPanel* p = mate.Get()) p->BuildPages();
    GameObject* holder = Container.Get();
    for (auto& set : levelButtons) {
        set.clear();
        for (int i = 0; i < ButtonsCount; ++i) {
            GameObject* g = engine::Instantiate(btnTemplate, holder);
            if (!g) break;
            auto* script = g->GetComponent<LevelButtonScript>();
            if (auto* button = g->GetComponent<engine::Button>()) {
                engine::Ref<LevelScreen> self(this);
                engine::Ref<GameObject> ref(g);
                // The handler keeps the button object and not a level number, because the same
                // button is renumbered whenever it moves to another page.
                button->onClick.Subscribe([self, ref] {
                    if (self && ref) self->OnButtonClickAction(*ref);
                });
            }
            set.emplace_back(script);
        }
    }
    OnShowing();
    // BuildPages ends by hiding its panel, so the choice has to come after the building.
    selectedPanel = showSelectedMate(0);
    LevelsPanel* panel = selectedPanel.Get();
    if (panel) panel->Init(isBack);
    if (!isBack && panel) {
        currentPageIndex = 0;
        // Page 0 has no page before it, so set 0 stays in the container.
        panel->addButtonsToPage(0, levelButtons[1]);
        panel->addButtonsToPage(1, levelButtons[2]);
        panel->FollowPage(0);
    }
    if (AdManager::instance) AdManager::instance->HideBanner();
    if (GameManager::instance) GameManager::instance->ApplySavedLanguage();
    started_ = true;
}

// Panels that no longer exist are skipped, and an index out of range leaves every panel hidden.
LevelsPanel* LevelScreen::showSelectedMate(int index) {
    LevelsPanel* chosen = nullptr;
    for (int i = 0; i < int(mates.size()); ++i) {
        LevelsPanel* p = mates[size_t(i)].Get();
        if (!p) continue;
        p->gameObject().SetActive(i == index);
        if (i == index) chosen = p;
    }
    return chosen;
}

void LevelScreen::ToContainer(const ButtonSet& set) {
    GameObject* holder = Container.Get();
    for (const auto& b : set)
        if (b && holder) b->gameObject().SetParent(holder, false);
}

void LevelScreen::resetAllButtons() {
    for (const auto& set : levelButtons) ToContainer(set);
}

void LevelScreen::RotateBack() {
    // Sets 0, 1, 2 become 2, 0, 1: the last set moves to the front.
    std::rotate(levelButtons.rbegin(), levelButtons.rbegin() + 1, levelButtons.rend());
}

// Sets 0, 1, 2 become 1, 2, 0: the first set moves to the end.
void LevelScreen::RotateForward() { std::rotate(levelButtons.begin(), levelButtons.begin() + 1, levelButtons.end()); }

void LevelScreen::OnPageSlide(int index) {
    LevelsPanel* panel = selectedPanel.Get();
    if (!panel) return;
    const int cur = currentPageIndex;
    const int last = panel->PageCount() - 1;
    // Set 1 is always on the page shown, set 0 on the one before and set 2 on the one after (when
    // those pages exist). A move of one page between two inner pages moves the set that fell behind
    // to the new neighbour; anything else (the ends, several pages in one snap, a jump) refills the
    // three pages, so that a settled page always shows its own buttons.
    if (index == cur + 1 && index + 1 <= last) {
        currentPageIndex = index;
        // From page 5 to 6 the sets lie on pages 4, 5 and 6. Set 0 goes to page 7, and the
        // rotation then orders them 5, 6, 7. Rotating first would move the wrong set.
        panel->addButtonsToPage(index + 1, levelButtons[0]);
        RotateForward();
    } else if (index == cur - 1 && index >= 1) {
        currentPageIndex = index;
        // The mirror case: from page 5 to 4, set 2 goes from page 6 to page 3, and the rotation
        // orders the sets 3, 4, 5.
        panel->addButtonsToPage(index - 1, levelButtons[2]);
        RotateBack();
    } else if (index != cur) {
        OnJump(index);
    }
    // Runs for an unchanged index too, as when OnJump has already set the page, so the arrows
    // still match the page shown.
    panel->FollowPage(index);
}

void LevelScreen::OnJump(int index) {
    LevelsPanel* panel = selectedPanel.Get();
    if (!panel) return;
    currentPageIndex = index;
    // For page 0 the call below gets index -1 and does nothing, so this parking is what takes set
    // 0 off its old page.
    ToContainer(levelButtons[0]);
    // A neighbour beyond either end takes no buttons: its set waits in the container.
    if (index + 1 >= panel->PageCount()) ToContainer(levelButtons[2]);
    panel->addButtonsToPage(index - 1, levelButtons[0]);
    panel->addButtonsToPage(index, levelButtons[1]);
    panel->addButtonsToPage(index + 1, levelButtons[2]);
    panel->FollowPage(index);
}

void LevelScreen::OnButtonClickAction(const GameObject& button) {
    // addButtonsToPage names each button with its overall number less one: "74" gives 75, which
    // loads as level 15 of pack 2.
    const int n = std::atoi(button.name().c_str()) + 1;
    if (n >= 1 && SaveManager::instance)
        SaveManager::instance->LoadLevel(LevelButtonScript::LevelOf(n), LevelButtonScript::PackOf(n), n);
    if (AdManager::instance) AdManager::instance->ShowBanner();
}

}  // namespace game
