/*
 * Builds the pop-up shown after the first level and handles its one button. The template creates a
 * full-screen root with a backdrop, a praise line, three picture tips and the play-on button,
 * whose click reaches PlayOn through a Ref.
 */
#include "game/shell/tutorial_popup.hpp"

#include "engine/ui/text_size_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/game_manager.hpp"
#include "game/shell/ui_factory.hpp"

namespace game {
using namespace engine;

// Without a GameManager the pop-up still goes away, but no level is loaded.
void TutorialPopup::PlayOn() {
    Destroy(&gameObject());
    if (GameManager::instance) GameManager::instance->PlayNextLevel();
}

Template BuildLevel1PopUpTemplate() {
    return [](GameObject* parent) {
        GameObject* root = GameObject::Create("Level1popUp", parent);
        RectTransform::Of(*root).StretchToParent();
        UiFactory::Backdrop(*root);
        auto& popUp = root->AddComponent<TutorialPopup>();
        UiImage& panel = UiFactory::Panel("Panel", *root, {900, 1180});
        GameObject& p = panel.gameObject();
        UiFactory::PanelTitle(p, UiFactory::Text("TutorialDoneTitle"));
        GameObject* body = UiFactory::PanelBody(p);

        TextLabel& well = UiFactory::Label("WellDone", *body, UiFactory::Text("TutorialDoneText"), 58,
                                           UiFactory::TEXT_GOLD, true);
        UiFactory::Stretch(well.gameObject(), {0, 0.86f}, {1, 1}, 30, 0, 30, 16);
        // Three short lines, each with its picture: slide, turn, catch.
        const struct {
            const char* name;
            const char* sprite;
            const char* key;
        } tips[] = {{"TipSlide", "tiles/track-straight", "TutorialTipSlide"},
                    {"TipTurn", "tiles/rotatable-curve", "TutorialTipTurn"},
                    {"TipCatch", "ghosts/ghost-01", "TutorialTipCatch"}};
        auto& tipSizes = body->AddComponent<TextSizeGroup>();  // the three lines read as one set
        for (int i = 0; i < 3; ++i) {
            GameObject* tip = UiFactory::Element(tips[i].name, *body);
            // The rows start at 0.84, 0.64 and 0.44 of the body's height. Each is 0.18 tall, which
            // leaves a gap of 0.02, and the last ends at 0.26, above the button.
            const float top = 0.84f - 0.2f * float(i);
            UiFactory::Stretch(*tip, {0, top - 0.18f}, {1, top});
            UiImage& picture = UiFactory::Image("Picture", *tip, tips[i].sprite);
            UiFactory::Place(picture.gameObject(), {0, 0.5f}, {30, 0}, {130, 130});
            TextLabel& line = UiFactory::Label("Text", *tip, UiFactory::Text(tips[i].key), 46);
            line.SetAlignment(TextAlign::Left);
            // The left margin of 190 keeps the words clear of the picture, which starts at 30 and
            // is 130 wide.
            UiFactory::Stretch(line.gameObject(), {0, 0}, {1, 1}, 190, 6, 24, 6);
            tipSizes.Add(line);
        }
        Button& button = UiFactory::PillButton("PlayOnButton", *body, ButtonColor::Green, "ui/icon-next",
                                               UiFactory::Text("TutorialPlayOn"));
        UiFactory::Place(button.gameObject(), {0.5f, 0}, {0, 36}, {520, 182});
        Ref<TutorialPopup> self(&popUp);
        button.onClick.Subscribe([self] {
            if (self) self->PlayOn();
        });
        return root;
    };
}

}  // namespace game
