/*
 * Builds and runs the panel that shows how near the next ghost is. The script does not compute the
 * fill: the unlock progress code finds the image named ghostBar and sets it, and FillFollower
 * copies that value to the separate progress bar. Start only completes the level text. Both
 * buttons end in destroying the panel, but Continue also goes on to the next level.
 */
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

namespace {
// Shows on a second image the fill of the ghost's picture, which the unlock progress sets.
struct FillFollower : Component {
    // The fill is copied every frame, so the progress bar keeps step while the ghost's fill is
    // being tweened. A single copy at the start would freeze it at the old value.
    Ref<UiImage> source;
    void Update() override {
        auto* own = gameObject().GetComponent<UiImage>();
        if (own && source) own->fillAmount = source->fillAmount;
    }
};
}  // namespace

void GhostRevealScript::Start() {
    TextLabel* label = levelMoreToGoText.Get();
    const GameManager* gm = GameManager::instance;
    if (!label || !gm) return;
    // A missing pop-up script or a count of zero or less falls back to 10, which also keeps the
    // remainder below from dividing by zero.
    const int block = PopUpScript::instance && PopUpScript::instance->unlockLevelCount > 0
                          ? PopUpScript::instance->unlockLevelCount
                          : 10;
    const int maxLevel = gm->MaxLevel();
    std::string text = label->text();
    const size_t at = text.find(LEVELS_MARK);
    // With a highest level of 27 and a block of 10 the mark becomes 7. Only the first mark is
    // replaced, and a text without one is shown as it is.
    if (at != std::string::npos) text.replace(at, std::string(LEVELS_MARK).size(), std::to_string(maxLevel % block));
    label->SetText(text);
    // At 10, 20 or 30 the remainder for a block of 10 would read 0, so the label is hidden.
    if (maxLevel % 10 == 0) label->gameObject().SetActive(false);
}

void GhostRevealScript::Close() {
    if (PopUpScript::instance) PopUpScript::instance->boolPopup = false;
    Destroy(&gameObject());
}

// The next ghost is chosen before the next level begins, so that level starts with an up-to-date
// unlockGhostId. Without a controller the panel just closes.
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

        // The ghost to come, in soft shadow over a glow, its colours rising from the bottom as the bar fills.
        UiImage& halo = UiFactory::Image("Halo", *body, "ui/glow");
        UiFactory::Center(halo.gameObject(), {0.5f, 0.60f}, {0, 0}, {440, 440});
        halo.color = Color{1, 1, 1, 0.55f};
        // Two copies of one picture lie on each other: this dim one is always whole, and its child
        // shows the coloured part. The bar must stay a child of this image, because the progress
        // code reaches the back picture through the bar's parent. The sprite here is only a start
        // value, replaced when a locked normal ghost is found.
        UiImage& back = UiFactory::Image("GhostImage", *body, "ghosts/ghost-01");
        UiFactory::Center(back.gameObject(), {0.5f, 0.60f}, {0, 0}, {330, 330});
        back.color = Color::Hex(0x6d5fb8, 0.55f);
        back.raycastTarget = false;
        UiImage& bar = UiFactory::Image("ghostBar", back.gameObject(), "ghosts/ghost-01");
        bar.fillMethod = FillMethod::Vertical;
        // Starts empty, so no coloured part shows before the progress code has set the fill.
        bar.fillAmount = 0;
        bar.raycastTarget = false;

        // The progress as a bar of its own, with its label above it.
        TextLabel& more = UiFactory::Label("LevelMoreToGoText", *body, UiFactory::Text("RevealGhostLevels"), 50,
                                           UiFactory::TEXT_GOLD, true);
        UiFactory::Stretch(more.gameObject(), {0, 0.31f}, {1, 0.39f}, 40, 0, 40, 0);
        UiImage& track = UiFactory::Image("ProgressBar", *body, "ui/progress-bar-back");
        track.preserveAspect = false;
        track.SetSliced({30, 30, 30, 30}, 100);
        UiFactory::Stretch(track.gameObject(), {0.1f, 0.24f}, {0.9f, 0.3f});
        UiImage& fill = UiFactory::Image("ProgressFill", track.gameObject(), "ui/progress-bar-fill");
        fill.preserveAspect = false;
        fill.SetSliced({30, 30, 30, 30}, 100);
        // The inset of 4 on each side leaves the track visible as a rim around the fill.
        UiFactory::Stretch(fill.gameObject(), {0, 0}, {1, 1}, 4, 4, 4, 4);
        fill.fillAmount = 0;
        // Follows the ghost's bar and not the saved progress, so the two displays cannot disagree
        // for longer than a frame.
        fill.gameObject().AddComponent<FillFollower>().source = &bar;
        Button& go = UiFactory::PillButton("ContinueButton", *body, ButtonColor::Green, "ui/icon-next",
                                           UiFactory::Text("Continue"));
        UiFactory::Place(go.gameObject(), {0.5f, 0}, {0, 30}, {480, 168});
        LocalizedTextLabel::Attach(*go.gameObject().FindChild("Label")->GetComponent<TextLabel>(), "Continue");
        Button& close = UiFactory::RoundButton("CloseButton", p, "ui/icon-close");
        UiFactory::Place(close.gameObject(), {1, 1}, {20, 20}, {120, 120});

        auto& script = root->AddComponent<GhostRevealScript>();
        script.levelMoreToGoText = &more;
        script.ghostBar = &bar.gameObject();
        // The handlers hold a Ref, so a click arriving after the panel is destroyed does nothing.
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
