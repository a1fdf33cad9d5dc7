#include "game/progress/levels_panel.hpp"

#include <cstdlib>

#include "engine/tween/tween.hpp"
#include "engine/ui/ratio_fitter.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/progress/level_button_script.hpp"
#include "game/progress/level_screen.hpp"

namespace game {
using engine::GameObject;

namespace {
// Seconds the page control's buttons take to fade, and wait before they stop taking presses.
constexpr float NAV_FADE = 0.3f;
constexpr int COLUMNS = 3;

engine::CanvasGroup* GroupOf(GameObject* g) {
    if (!g) return nullptr;
    auto* group = g->GetComponent<engine::CanvasGroup>();
    return group ? group : &g->AddComponent<engine::CanvasGroup>();
}

// Slot i of a page: three columns, rows from the top.
void PlaceInSlot(GameObject& button, int slot, int perPage) {
    const int rows = (perPage + COLUMNS - 1) / COLUMNS;
    const float cx = (float(slot % COLUMNS) + 0.5f) / COLUMNS;
    const float cy = 1 - (float(slot / COLUMNS) + 0.5f) / float(rows);
    // Square in its cell, smaller on a short screen rather than over its neighbours.
    auto* fitter = button.GetComponent<engine::RatioFitter>();
    if (!fitter) {
        fitter = &button.AddComponent<engine::RatioFitter>();
        fitter->maxSize = engine::RectTransform::Of(button).Size();
        fitter->padding = 12;
    }
    const float w = 1.f / COLUMNS, h = 1.f / float(rows);
    fitter->cellMin = {cx - w / 2, cy - h / 2};
    fitter->cellMax = {cx + w / 2, cy + h / 2};
    fitter->Fit();
}
}  // namespace

void LevelsPanel::Start() { BuildPages(); }

void LevelsPanel::BuildPages() {
    if (built_) return;
    built_ = true;
    Pages.clear();
    const int per = buttonsPerPage > 0 ? buttonsPerPage : NUMBERING_PER_PAGE;
    const int pages = (TOTAL_LEVELS + per - 1) / per;
    buttonsOnLastPage = TOTAL_LEVELS % per;
    if (GameObject* parent = container.Get()) {
        for (int i = 0; i < pages; ++i) {
            GameObject* page = engine::Instantiate(pageTemplate, parent);
            if (!page) break;
            page->SetName("Page" + std::to_string(i));
            Pages.emplace_back(page);
        }
    }
    if (engine::TextLabel* count = pageCountText.Get()) count->SetText("/" + std::to_string(pages));
    if (engine::Button* jump = jumpToButton.Get()) {
        engine::Ref<LevelsPanel> self(this);
        jump->onClick.Subscribe([self] { if (self) self->JumpTo(); });
    }
    if (engine::PageControl* pc = layout.Get()) pc->RefreshPages();
    // The screen shows the panel it uses.
    gameObject().SetActive(false);
}

void LevelsPanel::Init(bool isback) {
    if (!isback)
        if (engine::PageControl* pc = layout.Get()) pc->GoToPage(0, false);
}

void LevelsPanel::JumpTo() {
    const engine::TextInput* field = jumpToVal.Get();
    if (!field || field->text().empty()) return;
    const std::string& text = field->text();
    if (text.find_first_not_of("0123456789") != std::string::npos || text.size() > 6) return;
    const int a = std::atoi(text.c_str());
    if (a <= 0 || a - 1 >= PageCount()) return;
    engine::PageControl* pc = layout.Get();
    if (!pc) return;
    pc->GoToPage(a - 1);
    // The first and last pages are reached through the settle report alone.
    if (a == 1 || a == PageCount()) return;
    if (LevelScreen::Instance) LevelScreen::Instance->OnJump(a - 1);
}

void LevelsPanel::JumpToPage(int index) {
    if (engine::PageControl* pc = layout.Get()) pc->GoToPage(index);
    if (LevelScreen::Instance) LevelScreen::Instance->OnJump(index);
}

GameObject* LevelsPanel::NavObject(NavButtons nav) const {
    const engine::PageControl* pc = layout.Get();
    if (!pc) return nullptr;
    engine::Button* b = nav == NavButtons::NEXT ? pc->nextButton.Get() : pc->previousButton.Get();
    return b ? &b->gameObject() : nullptr;
}

void LevelsPanel::FadeNav(NavButtons nav, float to) {
    GameObject* g = NavObject(nav);
    engine::CanvasGroup* group = GroupOf(g);
    if (!group) return;
    engine::Ref<GameObject> ref(g);
    const float from = group->alpha;
    // A newer fade of the same button replaces the one still running.
    engine::TweenId& running = navFade_[nav == NavButtons::NEXT ? 0 : 1];
    if (running) engine::TweenManager::Instance().Kill(running);
    running = engine::TweenFloat(*g, 0, 1, NAV_FADE, [ref, from, to](float t) {
                  if (!ref) return;
                  if (auto* grp = ref->GetComponent<engine::CanvasGroup>()) grp->alpha = from + (to - from) * t;
              }).id();
}

void LevelsPanel::FollowPage(int pageIndex) {
    // Pending switches belong to a page no longer shown.
    CancelInvoke();
    const int last = PageCount() - 1;
    for (NavButtons nav : {NavButtons::PREV, NavButtons::NEXT}) {
        engine::CanvasGroup* group = GroupOf(NavObject(nav));
        if (!group) continue;
        const bool live = nav == NavButtons::PREV ? pageIndex > 0 : pageIndex < last;
        const float alpha = live ? 1.f : 0.f;
        if (group->alpha != alpha) FadeNav(nav, alpha);
        activeButton(nav, live);
    }
}

void LevelsPanel::activeButton(NavButtons nav, bool state) {
    auto apply = [this, nav, state] {
        if (engine::CanvasGroup* group = GroupOf(NavObject(nav))) group->interactable = state;
    };
    if (state) {
        apply();
    } else {
        Invoke(NAV_FADE, apply);
    }
}

void LevelsPanel::addButtonsToPage(int pageIndex, const std::vector<engine::Ref<LevelButtonScript>>& buttons) {
    // A set meant for a page beyond either end stays where it is.
    if (pageIndex < 0 || pageIndex >= PageCount()) return;
    // The arrows follow the page the screen settles on (FollowPage), not the pages filled around it.
    const int last = PageCount() - 1;
    int first = NUMBERING_PER_PAGE * pageIndex + 1;
    GameObject* page = Pages[size_t(pageIndex)].Get();
    const bool partial = pageIndex == last && buttonsOnLastPage > 0;
    const int per = buttonsPerPage > 0 ? buttonsPerPage : NUMBERING_PER_PAGE;
    int placed = 0;
    for (const auto& ref : buttons) {
        LevelButtonScript* b = ref.Get();
        if (!b) continue;
        GameObject& g = b->gameObject();
        if (partial && placed >= buttonsOnLastPage) {
            if (g.activeSelf()) g.SetActive(false);
            // Parked, rather than left hidden on the page it was on before.
            if (LevelScreen::Instance && LevelScreen::Instance->Container)
                g.SetParent(LevelScreen::Instance->Container.Get(), false);
            continue;
        }
        if (!g.activeSelf()) g.SetActive(true);
        if (page) {
            g.SetParent(page, false);
            g.SetAsLastSibling();  // the page's children in slot order
        }
        PlaceInSlot(g, placed, per);
        g.SetName(std::to_string(first - 1));
        b->SetLevelNumber(first);
        b->SetUp();
        ++first;
        ++placed;
    }
}

}  // namespace game
