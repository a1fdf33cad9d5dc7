#include "game/ghosts/ghost_reveal_script.hpp"

#include <string>

#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "game/core/game_manager.hpp"
#include "game/rewards/pop_up_script.hpp"
#include "game/shell/localized_text_label.hpp"
#include "game/shell/ui_factory.hpp"

namespace game {
using namespace engine;

void GhostRevealScript::Start() {
    TextLabel* label = levelMoreToGoText.Get();
    const GameManager* gm = GameManager::instance;
    if (!label || !gm) return;
    const int block = PopUpScript::instance && PopUpScript::instance->unlockLevelCount > 0
                          ? PopUpScript::instance->unlockLevelCount
                          : 10;
    const int maxLevel = gm->MaxLevel();
    std::string text = label->text();
    const size_t at = text.find(LEVELS_MARK);
    if (at != std::string::npos) text.replace(at, std::string(LEVELS_MARK).size(), std::to_string(maxLevel % block));
    label->SetText(text);
    if (maxLevel % 10 == 0) label->gameObject().SetActive(false);
}

void GhostRevealScript::Close() {
    if (PopUpScript::instance) PopUpScript::instance->boolPopup = false;
    Destroy(&gameObject());
}

void GhostRevealScript::Continue() {
    if (GameManager* gm = GameManager::instance) {
        gm->CheckExistingID();
        gm->PlayNextLevelW();
    }
    Destroy(&gameObject());
}

Template BuildRevealGhostPanelTemplate() {
    return [](GameObject* parent) {
        GameObject* root = GameObject::Create("RevealGhostPanel", parent);
        RectTransform::Of(*root).StretchToParent();
        UiFactory::Backdrop(*root);
        UiImage& panel = UiFactory::Panel("Panel", *root, {900, 1180});
        GameObject& p = panel.gameObject();
        LocalizedTextLabel::Attach(UiFactory::PanelTitle(p, UiFactory::Text("RevealGhostTitle")), "RevealGhostTitle");
        GameObject* body = UiFactory::PanelBody(p);
        TextLabel& intro = UiFactory::Label("Text", *body, UiFactory::Text("RevealGhostText"), 48, UiFactory::TEXT_MIST);
        LocalizedTextLabel::Attach(intro, "RevealGhostText");
        UiFactory::Stretch(intro.gameObject(), {0, 0.80f}, {1, 1}, 40, 0, 40, 20);

        // The bar: the ghost's shape in shadow, filling with its colours from the bottom up.
        UiImage& back = UiFactory::Image("GhostImage", *body, "ghosts/ghost-01");
        UiFactory::Center(back.gameObject(), {0.5f, 0.58f}, {0, 0}, {360, 360});
        back.color = Color::Hex(0x0e0a2a, 0.85f);
        back.raycastTarget = false;
        UiImage& bar = UiFactory::Image("ghostBar", back.gameObject(), "ghosts/ghost-01");
        bar.fillMethod = FillMethod::Vertical;
        bar.fillAmount = 0;
        bar.raycastTarget = false;

        TextLabel& more = UiFactory::Label("LevelMoreToGoText", *body, UiFactory::Text("RevealGhostLevels"), 52,
                                           UiFactory::TEXT_GOLD, true);
        UiFactory::Stretch(more.gameObject(), {0, 0.26f}, {1, 0.37f}, 40, 0, 40, 0);
        Button& go = UiFactory::PillButton("ContinueButton", *body, ButtonColor::Green, "ui/icon-next",
                                           UiFactory::Text("Continue"));
        UiFactory::Place(go.gameObject(), {0.5f, 0}, {0, 30}, {480, 168});
        LocalizedTextLabel::Attach(*go.gameObject().FindChild("Label")->GetComponent<TextLabel>(), "Continue");
        Button& close = UiFactory::RoundButton("CloseButton", p, "ui/icon-close");
        UiFactory::Place(close.gameObject(), {1, 1}, {20, 20}, {120, 120});

        auto& script = root->AddComponent<GhostRevealScript>();
        script.levelMoreToGoText = &more;
        script.ghostBar = &bar.gameObject();
        Ref<GhostRevealScript> self(&script);
        go.onClick.Subscribe([self] {
            if (self) self->Continue();
        });
        close.onClick.Subscribe([self] {
            if (self) self->Close();
        });
        return root;
    };
}

}  // namespace game
