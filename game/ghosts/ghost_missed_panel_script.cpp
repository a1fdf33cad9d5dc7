/*
 * Builds the missed-ghosts pop-up and fills it from the run's lists. The template makes the text,
 * three picture slots and the continue button, and stores references to them in the script.
 * ShowMissedGhosts must run before Start, because Start writes ghostMissedCount into the text once
 * and does not look at it again. Close destroys the whole pop-up, so a later one comes from the
 * template anew.
 */
#include "game/ghosts/ghost_missed_panel_script.hpp"

#include <algorithm>
#include <string>

#include "engine/sprite/sprite.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "game/core/game_manager.hpp"
#include "game/ghosts/ghost_attached_script.hpp"
#include "game/ghosts/ghost_catalogue.hpp"
#include "game/shell/ui_factory.hpp"

namespace game {
using namespace engine;

void GhostMissedPanelScript::Start() {
    if (TextLabel* label = ghostMissedText.Get()) {
        // The sentence agrees with the count (one ghost or several).
        std::string text = UiFactory::PluralText("GhostMissedText", ghostMissedCount);
        const std::string count = std::to_string(ghostMissedCount);
        // A translation may hold the mark several times or not at all. Each search resumes behind
        // the number just written, so inserted text is not scanned again.
        for (size_t at = text.find(COUNT_MARK); at != std::string::npos; at = text.find(COUNT_MARK, at + count.size()))
            text.replace(at, std::string(COUNT_MARK).size(), count);
        label->SetText(text);
    }
    if (Button* button = continueButton.Get()) button->onClick.Subscribe([this] { Close(); });
}

void GhostMissedPanelScript::Close() { Destroy(&gameObject()); }

void GhostMissedPanelScript::ShowMissedGhosts(GameManager& gm) {
    // The count takes three ghosts per run: one catch gives 2, three catches give 0. The cast
    // comes before the subtraction, so the arithmetic stays signed.
    ghostMissedCount = 3 - int(gm.collectedGhostList.size());
    GameObject* slots = ghostList.Get();
    if (slots)
        for (auto& child : slots->children()) child->SetActive(false);

    for (auto& caughtRef : gm.collectedGhostList) {
        GameObject* caught = caughtRef.Get();
        auto* record = caught ? caught->GetComponent<GhostAttachedScript>() : nullptr;
        if (!record) continue;
        // Each catch removes one placed ghost at most, so twins are told apart by number: with ids
        // 4, 4, 7 placed and one 4 caught, 4 and 7 remain. The loop must stop after the erase,
        // which invalidates the iterator.
        for (auto it = gm.inGameGhostList.begin(); it != gm.inGameGhostList.end(); ++it) {
            const GhostRecord* placed = GhostCatalogue::RecordOf(*it);
            if (placed && placed->ghostId == record->ghostId) {
                gm.inGameGhostList.erase(it);
                break;
            }
        }
    }
    // The list is trimmed even when there are no slots to draw in.
    if (!slots) return;
    const size_t shown = std::min(gm.inGameGhostList.size(), size_t(slots->ChildCount()));
    for (size_t k = 0; k < shown; ++k) {
        // Neighbours stand 0.3 of the list's width apart: one ghost sits at 0.5, two at 0.35 and
        // 0.65, three at 0.2, 0.5 and 0.8. With none left the loop does not run, so shown - 1
        // cannot wrap below zero.
        GameObject* slot = slots->GetChild(int(k));
        // The pictures shown stand centred as a group, however many got away.
        const float x = 0.5f + (float(k) - float(shown - 1) / 2) * 0.3f;
        RectTransform& rt = RectTransform::Of(*slot);
        rt.SetAnchors({x, 0.5f}, {x, 0.5f});
        const GhostRecord* ghost = GhostCatalogue::RecordOf(gm.inGameGhostList[k]);
        if (auto* picture = slot->GetComponent<UiImage>(); picture && ghost) picture->sprite = SpriteLibrary::Get(ghost->sprite);
        slot->SetActive(true);
    }
}

Template BuildGhostMissedPopUpTemplate() {
    return [](GameObject* parent) {
        GameObject* root = GameObject::Create("GhostMissedPopUp", parent);
        RectTransform::Of(*root).StretchToParent();
        UiFactory::Backdrop(*root);
        auto& panelScript = root->AddComponent<GhostMissedPanelScript>();
        UiImage& panel = UiFactory::Panel("Panel", *root, {880, 980});
        GameObject& p = panel.gameObject();
        UiFactory::PanelTitle(p, UiFactory::Text("GhostMissedTitle"));
        GameObject* body = UiFactory::PanelBody(p);
        TextLabel& text = UiFactory::Label("GhostMissedText", *body, UiFactory::Text("GhostMissedText"), 54);
        UiFactory::Stretch(text.gameObject(), {0, 0.70f}, {1, 1}, 30, 0, 30, 24);
        panelScript.ghostMissedText = &text;

        GameObject* list = UiFactory::Element("GhostList", *body);
        UiFactory::Stretch(*list, {0, 0.33f}, {1, 0.70f});
        // These three places equal what ShowMissedGhosts computes for three missed ghosts. With
        // fewer, it moves the slots.
        for (int i = 0; i < 3; ++i) {
            GameObject* slot = UiFactory::Element("Ghost" + std::to_string(i + 1), *list);
            UiFactory::Center(*slot, {0.2f + 0.3f * float(i), 0.5f}, {0, 0}, {210, 210});
            auto& picture = slot->AddComponent<UiImage>();
            picture.preserveAspect = true;
            picture.raycastTarget = false;
            picture.color = Color{1, 1, 1, 0.85f};  // a little faded: they got away
        }
        panelScript.ghostList = list;

        Button& button = UiFactory::PillButton("ContinueButton", *body, ButtonColor::Green, "ui/icon-next",
                                               UiFactory::Text("Continue"));
        UiFactory::Place(button.gameObject(), {0.5f, 0}, {0, 36}, {440, 154});
        panelScript.continueButton = &button;
        return root;
    };
}

}  // namespace game
