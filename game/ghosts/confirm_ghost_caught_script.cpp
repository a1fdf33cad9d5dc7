/*
 * Builds the replay question as a template and handles its three buttons. The template creates the
 * objects, puts the script on the root and subscribes the clicks. ConfirmCaught writes the number
 * of missing ghosts into the question, and the two answers are handed on to GameManager or
 * PopUpScript. The check box keeps no copy of its state in the script: Start and CheckBox both
 * read it from the store.
 */
#include "game/ghosts/confirm_ghost_caught_script.hpp"

#include <string>

#include "engine/store/prefs_store.hpp"
#include "engine/ui/text_size_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "game/core/game_manager.hpp"
#include "game/rewards/pop_up_script.hpp"
#include "game/shell/localized_text_label.hpp"
#include "game/shell/ui_factory.hpp"

namespace game {
using namespace engine;

namespace {
// Gives 1 (not ticked) both when there is no store and when the key was never written.
int Stored() { return PrefsStore::Exists() ? PrefsStore::Instance().GetInt(ConfirmGhostCaughtScript::CHECK_KEY, 1) : 1; }
}  // namespace

void ConfirmGhostCaughtScript::Start() { ShowTick(Stored() == 0); }

// Takes the state to show rather than flipping the current one. A missing box, or one without
// children, is passed over.
void ConfirmGhostCaughtScript::ShowTick(bool on) {
    Button* box = checkBoxButton.Get();
    if (box && box->gameObject().ChildCount() > 0) box->gameObject().GetChild(0)->SetActive(on);
}

void ConfirmGhostCaughtScript::ConfirmCaught(int count) {
    // With 1 ghost caught this gives 2, and that number both picks the plural form and fills its
    // placeholder. A count above 3 would make it negative.
    ghostNotCaught = 3 - count;
    if (popUpText) popUpText->SetText(UiFactory::Format(UiFactory::PluralText("GhostConfirmQuestion", ghostNotCaught), {std::to_string(ghostNotCaught)}));
}

void ConfirmGhostCaughtScript::RestartLevel() {
    if (GameManager::instance) GameManager::instance->RestartLevelW();
}

void ConfirmGhostCaughtScript::NextLevel() {
    if (PopUpScript::instance) PopUpScript::instance->CheckPopUp();
}

void ConfirmGhostCaughtScript::CheckBox() {
    if (!PrefsStore::Exists()) return;
    // Read once before writing, so the tick shown and the value stored come from the same answer.
    // From a fresh store: 1 is read, the tick appears and 0 is stored; the next press reads 0,
    // hides it and stores 1.
    const bool tick = Stored() == 1;
    ShowTick(tick);
    PrefsStore::Instance().SetInt(CHECK_KEY, tick ? 0 : 1);
}

Template BuildGhostConfirmPanelTemplate() {
    return [](GameObject* parent) {
        GameObject* root = GameObject::Create("GhostConfirmPanel", parent);
        RectTransform::Of(*root).StretchToParent();
        UiFactory::Backdrop(*root);
        UiImage& panel = UiFactory::Panel("Panel", *root, {900, 1000});
        GameObject& p = panel.gameObject();
        LocalizedTextLabel::Attach(UiFactory::PanelTitle(p, UiFactory::Text("GhostConfirmTitle")), "GhostConfirmTitle");
        GameObject* body = UiFactory::PanelBody(p);
        // This label gets no LocalizedTextLabel, unlike the others here: ConfirmCaught replaces
        // its text with one that holds a number.
        TextLabel& question = UiFactory::Label("PopUpText", *body, UiFactory::Text("GhostConfirmText"), 52);
        UiFactory::Stretch(question.gameObject(), {0, 0.55f}, {1, 1}, 40, 0, 40, 30);

        // The check box: a round button whose first child is the tick, and its caption.
        Button& box = UiFactory::RoundButton("CheckBoxButton", *body, "ui/icon-star");
        UiFactory::Center(box.gameObject(), {0.16f, 0.42f}, {0, 0}, {110, 110});
        // Hidden until Start applies the stored state.
        box.gameObject().GetChild(0)->SetActive(false);
        TextLabel& caption = UiFactory::Label("CheckBoxText", *body, UiFactory::Text("GhostConfirmDontAsk"), 44,
                                              UiFactory::TEXT_MIST);
        LocalizedTextLabel::Attach(caption, "GhostConfirmDontAsk");
        UiFactory::Stretch(caption.gameObject(), {0.26f, 0.35f}, {0.96f, 0.49f});

        Button& retry = UiFactory::PillButton("RestartButton", *body, ButtonColor::Yellow, "ui/icon-restart",
                                              UiFactory::Text("GhostConfirmRetry"));
        // Side by side with a gap between them: 0.25 and 0.75 of the body, each a little under half wide.
        UiFactory::Center(retry.gameObject(), {0.25f, 0}, {0, 115}, {350, 150});
        // The lookup is used without a null check, so the pill button must have a child named
        // Label that carries a TextLabel.
        LocalizedTextLabel::Attach(*retry.gameObject().FindChild("Label")->GetComponent<TextLabel>(), "GhostConfirmRetry");
        Button& next = UiFactory::PillButton("NextButton", *body, ButtonColor::Green, "ui/icon-next",
                                             UiFactory::Text("GhostConfirmNext"));
        UiFactory::Center(next.gameObject(), {0.75f, 0}, {0, 115}, {350, 150});
        auto& rowSizes = body->AddComponent<TextSizeGroup>();  // the two answers at one size
        for (Button* b : {&retry, &next}) rowSizes.Add(*b->gameObject().FindChild("Label")->GetComponent<TextLabel>());
        LocalizedTextLabel::Attach(*next.gameObject().FindChild("Label")->GetComponent<TextLabel>(), "GhostConfirmNext");

        auto& script = root->AddComponent<ConfirmGhostCaughtScript>();
        script.popUpText = &question;
        script.checkBoxButton = &box;
        Ref<ConfirmGhostCaughtScript> self(&script);
        // Turns a method into a click handler. The handler holds a Ref instead of the bare script
        // pointer, so a click that comes after the script is gone does nothing.
        auto call = [self](void (ConfirmGhostCaughtScript::*op)()) {
            return [self, op] {
                if (self) ((*self).*op)();
            };
        };
        retry.onClick.Subscribe(call(&ConfirmGhostCaughtScript::RestartLevel));
        next.onClick.Subscribe(call(&ConfirmGhostCaughtScript::NextLevel));
        box.onClick.Subscribe(call(&ConfirmGhostCaughtScript::CheckBox));
        return root;
    };
}

}  // namespace game
