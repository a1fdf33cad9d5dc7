/*
 * Assembles the ghost collection screen and switches between its two pages. BuildGhostPanel makes
 * the tree inactive, hands the handler its references and then activates it. OnEnable puts the
 * normal tab in front, and Start sorts the catalogue into the two grids and has them create their
 * cells. After that the tab buttons only change button pictures and canvas groups, so no cell is
 * rebuilt when the player switches.
 */
#include "game/ghosts/ghost_panel_handler.hpp"

#include "engine/core/scene.hpp"
#include "engine/ui/text_size_group.hpp"
#include "engine/ui/fit_in_parent.hpp"
#include "engine/ui/safe_area_fitter.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "game/core/game_manager.hpp"
#include "game/ghosts/ghost_catalogue.hpp"
#include "game/ghosts/ghost_cell_info.hpp"
#include "game/ghosts/ghost_grid_handler.hpp"
#include "game/services/ad_manager.hpp"
#include "game/shell/button_click_script.hpp"
#include "game/shell/localized_text_label.hpp"
#include "game/shell/ui_factory.hpp"

namespace game {
using namespace engine;

namespace {
// Both pages cover the same area, so transparency alone is not enough: a hidden page that still
// blocked raycasts could take the taps meant for the other one.
void SetGroup(CanvasGroup* group, bool on) {
    if (!group) return;
    group->alpha = on ? 1.f : 0.f;
    group->interactable = on;
    group->blocksRaycasts = on;
}

void SetTabImage(GameObject* tab, const SpriteRef& sprite) {
    if (auto* image = tab ? tab->GetComponent<UiImage>() : nullptr) image->sprite = sprite;
}
}  // namespace

void GhostPanelHandler::OnEnable() {
    if (backButton) {
        // OnEnable can run many times on one screen, and without clearing, each showing would add
        // another Back call to a single tap. Clearing drops all subscribers, so the click script
        // is attached again before Back is subscribed.
        backButton->onClick.Clear();
        if (auto* click = backButton->gameObject().GetComponent<ButtonClickScript>()) click->Attach();
        Ref<GhostPanelHandler> self(this);
        backButton->onClick.Subscribe([self] {
            if (self) self->Back();
        });
    }
    NormalGhostButton();
    // The premium page stays inactive until its tab is first pressed. Going back to the normal tab
    // hides it through its canvas group only; the object is switched off again at the next
    // OnEnable.
    if (premiumGhostPanel) premiumGhostPanel->SetActive(false);
    if (SceneManager::GetActiveScene().name() != "HomeScene" && mainPanel) mainPanel->SetLocalScale({0.9f, 0.9f, 1});
}

void GhostPanelHandler::Start() { Build(); }

// Appends to both grids without emptying them first, so a second run would double the entries;
// calling it from Start alone keeps it to one. If the controller or either grid is absent, it
// returns before touching the lists, so neither is left half filled.
void GhostPanelHandler::Build() {
    GameManager* gm = GameManager::instance;
    GhostGridHandler* normal = normalGridHandler.Get();
    GhostGridHandler* premium = premiumGridHandler.Get();
    if (!gm || !normal || !premium) return;
    for (const Template& ghost : gm->totalGhostList) {
        const GhostRecord* r = GhostCatalogue::RecordOf(ghost);
        if (!r) continue;
        // Every kind other than Premium lands in the normal grid. Entries without a record are
        // left out of both, so positions in a grid can differ from catalogue indexes.
        if (r->enemyType == EnemyType::Premium) {
            premium->gridElementList.push_back(ghost);
        } else {
            normal->gridElementList.push_back(ghost);
        }
    }
    // The cells are made from gridElementList, so both lists must be complete by now.
    normal->GhostTabChange(0);
    premium->GhostTabChange(1);
    // Asks for a rewarded video early, to give it time to load before the player presses a cell's
    // video button.
    if (AdManager* ads = AdManager::instance; ads && !ads->isRewardedAvailable()) ads->RequestRewarded();
}

void GhostPanelHandler::NormalGhostButton() {
    SetTabImage(premiumButton.Get(), notClickedImage);
    SetTabImage(normalButton.Get(), clickedImage);
    SetGroup(normalPageGroup.Get(), true);
    SetGroup(premiumPageGroup.Get(), false);
}

void GhostPanelHandler::PremiumGhostButton() {
    if (premiumGhostPanel) premiumGhostPanel->SetActive(true);
    SetTabImage(premiumButton.Get(), clickedImage);
    SetTabImage(normalButton.Get(), notClickedImage);
    SetGroup(normalPageGroup.Get(), false);
    SetGroup(premiumPageGroup.Get(), true);
    GhostGridHandler* grid = premiumGridHandler.Get();
    if (!grid) return;
    // The same k must address both the grid's ghost and its cell, which CellAt guarantees for the
    // list Build filled. Locked ghosts are passed over, and so are positions that have no cell.
    for (int k = 0; k < int(grid->gridElementList.size()); ++k) {
        const GhostRecord* r = GhostCatalogue::RecordOf(grid->gridElementList[size_t(k)]);
        GhostCellInfo* cell = grid->CellAt(k);
        if (r && cell && !r->IsGhostLocked()) grid->TextUpdate(cell->gameObject(), *cell);
    }
}

void GhostPanelHandler::Back() {
    const std::string& scene = SceneManager::GetActiveScene().name();
    if (scene == "HomeScene" || scene == "GhostsScene") {
        // The ghosts scene has nothing below the screen: back leads home.
        SceneManager::LoadScene("HomeScene");
        // The scene change takes this screen with it, so the Destroy below is kept for screens
        // laid over another scene.
        return;
    }
    Destroy(&gameObject());
}

namespace {
// Makes one page with its grid and returns the grid; the page object and its canvas group go out
// through the two reference parameters. The 160 inset leaves room for the tabs above the cells.
GhostGridHandler& Page(GameObject& parent, const char* name, int columns, Vector2 cell, Ref<GameObject>& page,
                       Ref<CanvasGroup>& group) {
    GameObject* g = UiFactory::Element(name, parent);
    UiFactory::Stretch(*g, {0, 0}, {1, 1}, 0, 0, 0, 160);
    group = &g->AddComponent<CanvasGroup>();
    page = g;
    GameObject* gridObject = UiFactory::Element("Grid", *g);
    UiFactory::Stretch(*gridObject, {0, 0}, {1, 1}, 0, 0, 0, 6);
    auto& grid = gridObject->AddComponent<GhostGridHandler>();
    grid.columns = columns;
    grid.cellSize = cell;
    // The cell template is built for the same size as the grid's cellSize. Changing one without
    // the other would make cells overlap or leave gaps.
    grid.ghostCellTemplate = BuildGhostCellTemplate(cell);
    return grid;
}

Button& Tab(GameObject& parent, const char* name, const char* key, float x) {
    Button& tab = UiFactory::PillButton(name, parent, ButtonColor::Blue, "", UiFactory::Text(key));
    // The centre lies 72 below the body's top edge and half the height is 68, so a tab reaches 140
    // down, within the 160 that Page keeps free.
    UiFactory::Center(tab.gameObject(), {x, 1}, {0, -72}, {420, 136});
    LocalizedTextLabel::Attach(*tab.gameObject().FindChild("Label")->GetComponent<TextLabel>(), key);
    return tab;
}
}  // namespace

GameObject* BuildGhostPanel(GameObject& parent) {
    // Built asleep, so that the script wakes with everything in place.
    GameObject* root = GameObject::Create("GhostPanel", &parent);
    root->SetActive(false);
    RectTransform::Of(*root).StretchToParent();
    UiFactory::Backdrop(*root);
    // The panel keeps its designed size and is scaled down evenly where the safe screen is smaller.
    GameObject* safe = UiFactory::Element("SafeArea", *root);
    safe->AddComponent<SafeAreaFitter>();
    GameObject* fit = UiFactory::Element("PanelFit", *safe);
    // This size must match the frame's below, since the fitter scales this object and the frame
    // inside follows.
    UiFactory::Center(*fit, {0.5f, 0.5f}, {0, 0}, {1060, 1900});
    auto& fitter = fit->AddComponent<FitInParent>();
    fitter.margin = 10;
    fitter.outsetTop = 20;
    fitter.outsetRight = 20;
    UiImage& frame = UiFactory::Panel("MainPanel", *fit, {1060, 1900});
    GameObject& main = frame.gameObject();
    LocalizedTextLabel::Attach(UiFactory::PanelTitle(main, UiFactory::Text("GhostCollectionTitle")), "GhostCollectionTitle");
    GameObject* body = UiFactory::PanelBody(main);
    Button& back = UiFactory::RoundButton("BackButton", main, "ui/icon-close");
    UiFactory::Place(back.gameObject(), {1, 1}, {10, 10}, {130, 130});

    auto& handler = root->AddComponent<GhostPanelHandler>();
    handler.mainPanel = &main;
    handler.backButton = &back;
    handler.clickedImage = SpriteLibrary::Get("ui/button-yellow");
    handler.notClickedImage = SpriteLibrary::Get("ui/button-blue");
    Button& normalTab = Tab(*body, "NormalTab", "GhostTabNormal", 0.27f);
    Button& premiumTab = Tab(*body, "PremiumTab", "GhostTabPremium", 0.73f);
    auto& tabSizes = body->AddComponent<TextSizeGroup>();  // the two tabs at one size
    for (Button* tab : {&normalTab, &premiumTab})
        if (GameObject* label = tab->gameObject().FindChild("Label")) tabSizes.Add(*label->GetComponent<TextLabel>());
    handler.normalButton = &normalTab.gameObject();
    handler.premiumButton = &premiumTab.gameObject();
    // The tab handlers are subscribed once here, while the back button is armed anew at each
    // OnEnable. The Ref lets a late click find the handler gone instead of using a dead pointer.
    Ref<GhostPanelHandler> self(&handler);
    normalTab.onClick.Subscribe([self] {
        if (self) self->NormalGhostButton();
    });
    premiumTab.onClick.Subscribe([self] {
        if (self) self->PremiumGhostButton();
    });
    handler.normalGridHandler =
        &Page(*body, "NormalGhostPanel", 4, {222, 200}, handler.normalGhostPanel, handler.normalPageGroup);
    handler.premiumGridHandler =
        &Page(*body, "PremiumGhostPanel", 2, {430, 290}, handler.premiumGhostPanel, handler.premiumPageGroup);
    // Spacing can still change here because cells are not created before Start. The rows come to 2
    // * 430 + 24 = 884 and 4 * 222 + 3 * 8 = 912 units, both narrower than the 1060 panel.
    handler.premiumGridHandler->spacing = {24, 16};
    handler.normalGridHandler->spacing = {8, 4};
    // From here OnEnable can run, and it uses the back button, tab pictures and page groups, so
    // assignments to the handler belong above this line.
    root->SetActive(true);
    return root;
}

Template BuildGhostPanelTemplate() {
    return [](GameObject* parent) { return parent ? BuildGhostPanel(*parent) : nullptr; };
}

}  // namespace game
