/*
 * Brings a ghost into the collection and shows it on a panel. The template builds the pictures,
 * text and button, hands the ghost image and the button to the script and calls Created, which
 * unlocks the authored ghost. A caller of Open can then pass its own ghost to
 * CallContinueButtonEvent, which swaps the picture and replaces the button's action. The methods
 * work with catalogue indexes, while id starts out as a ghost id.
 */
#include "game/ghosts/ghost_unlock_script.hpp"

#include "engine/core/scene.hpp"
#include "engine/sprite/sprite.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/game_manager.hpp"
#include "game/ghosts/ghost_catalogue.hpp"
#include "game/ghosts/ghost_progress.hpp"
#include "game/services/analytics_controller.hpp"
#include "game/shell/button_click_script.hpp"
#include "game/shell/localized_text_label.hpp"
#include "game/shell/ui_factory.hpp"

namespace game {
using namespace engine;

// Must run once, after ghostImage and ContinueButton are set. It overwrites id with the index from
// GetGhostId, so a second call would look that index up as if it were a ghost id.
void GhostUnlockScript::Created() {
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    id = gm->GetGhostId(id);
    ShowGhost(id);
    CallContinueButtonEvent(id);
}

void GhostUnlockScript::ShowGhost(int index) {
    const GameManager* gm = GameManager::instance;
    const GhostRecord* r = gm ? GhostProgress::RecordAt(*gm, index) : nullptr;
    // With no record or no image the picture stays as it was, at first the template's ghost-01.
    if (r && ghostImage) ghostImage->sprite = SpriteLibrary::Get(r->sprite);
}

void GhostUnlockScript::CallContinueButtonEvent(int index) {
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    if (AnalyticsController::instance) AnalyticsController::instance->BuyGhost(index);
    ShowGhost(index);
    GhostProgress::UnlockGhost(*gm, index);
    Ref<GameObject> self(&gameObject());
    // The scene name is read at the click, not when the action is set. Holding a Ref instead of a
    // pointer lets the action do nothing once the panel is gone.
    SetContinueAction([self] {
        if (SceneManager::GetActiveScene().name() == "HomeScene") {
            SceneManager::LoadScene("HomeScene");
        } else if (self) {
            Destroy(self.Get());
        }
    });
    // Comes after UnlockGhost, so that the next ghost is chosen with this one already in the
    // collection.
    GhostProgress::CheckExistingID(*gm);
}

void GhostUnlockScript::SetContinueAction(std::function<void()> action) {
    Button* button = ContinueButton.Get();
    if (!button) return;
    // Clear drops the click sound along with the old actions, so Attach has to put it back before
    // the new action is added.
    button->onClick.Clear();
    if (auto* click = button->gameObject().GetComponent<ButtonClickScript>()) click->Attach();
    button->onClick.Subscribe(std::move(action));
}

GhostUnlockScript* GhostUnlockScript::Open(const Template& tmpl) {
    GameObject* panel = UiFactory::OpenOnCanvas(tmpl ? tmpl : BuildGhostUnlockPanelTemplate());
    // A panel without this script at its root gives null, just as a missing panel does, so callers
    // must check the result.
    return panel ? panel->GetComponent<GhostUnlockScript>() : nullptr;
}

Template BuildGhostUnlockPanelTemplate() {
    return [](GameObject* parent) {
        GameObject* root = GameObject::Create("UnlockGhostPanel", parent);
        RectTransform::Of(*root).StretchToParent();
        UiFactory::Backdrop(*root);
        UiImage& panel = UiFactory::Panel("Panel", *root, {900, 1120});
        GameObject& p = panel.gameObject();
        LocalizedTextLabel::Attach(UiFactory::PanelTitle(p, UiFactory::Text("GhostUnlockedTitle")), "GhostUnlockedTitle");
        GameObject* body = UiFactory::PanelBody(p);
        // A soft glow behind the newcomer.
        UiImage& glow = UiFactory::Image("Glow", *body, "ui/icon-star");
        // Shares its centre with the ghost but measures 460 against 340, which leaves a rim of up
        // to 60 units around it.
        UiFactory::Center(glow.gameObject(), {0.5f, 0.70f}, {0, 0}, {460, 460});
        glow.color = Color{1, 0.85f, 0.4f, 0.35f};
        glow.raycastTarget = false;
        UiImage& ghost = UiFactory::Image("GhostImage", *body, "ghosts/ghost-01");
        UiFactory::Center(ghost.gameObject(), {0.5f, 0.70f}, {0, 0}, {340, 340});
        TextLabel& text = UiFactory::Label("Text", *body, UiFactory::Text("GhostUnlockedText"), 52, UiFactory::TEXT_MIST);
        LocalizedTextLabel::Attach(text, "GhostUnlockedText");
        UiFactory::Stretch(text.gameObject(), {0, 0.28f}, {1, 0.47f}, 40, 0, 40, 0);
        Button& go = UiFactory::PillButton("ContinueButton", *body, ButtonColor::Green, "ui/icon-next",
                                           UiFactory::Text("Continue"));
        UiFactory::Place(go.gameObject(), {0.5f, 0}, {0, 40}, {480, 168});
        // Needs PillButton to make a child named "Label" that carries a TextLabel, since both
        // results are used at once.
        LocalizedTextLabel::Attach(*go.gameObject().FindChild("Label")->GetComponent<TextLabel>(), "Continue");

        auto& script = root->AddComponent<GhostUnlockScript>();
        script.ghostImage = &ghost;
        script.ContinueButton = &go;
        script.Created();
        return root;
    };
}

}  // namespace game
