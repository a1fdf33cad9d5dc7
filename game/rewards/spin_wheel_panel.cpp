/*
 * Builds the prize wheel panel as a tree of UI objects and hands its parts to a SpinWheelHandler,
 * which runs it. The title, wheel and buttons are made the same way whether the panel is embedded
 * or a pop-up; the pop-up only adds a backdrop and a chain of fitting objects between root and
 * panel. WheelPieces supplies the slices, and the template calls the same builder with the
 * backdrop on.
 */
#include "engine/ui/fit_in_parent.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/safe_area_fitter.hpp"
#include "game/puzzle/board_fitting.hpp"
#include "game/rewards/gift_table.hpp"
#include "game/rewards/reward_templates.hpp"
#include "game/rewards/spin_wheel_handler.hpp"
#include "game/shell/localized_text_label.hpp"
#include "game/shell/ui_factory.hpp"

namespace game {
using namespace engine;

namespace {
constexpr Vector2 PANEL_SIZE{1000, 1580};
}  // namespace

std::vector<WheelPiece> WheelPieces() {
    // Eight slices; the small gifts come most often, 600 coins rarely.
    const struct {
        int gift;
        float chance;
    } slices[] = {{0, 20}, {1, 18}, {2, 12}, {3, 10}, {0, 14}, {4, 6}, {1, 16}, {5, 4}};
    // The chances add up to 100. Gifts 0 and 1 appear twice, 20 + 14 and 18 + 16, so each has 34
    // in total, against 4 for gift 5. A piece's index is the gift number the handler grants, not
    // its place on the wheel.
    std::vector<WheelPiece> pieces;
    for (const auto& s : slices)
        pieces.push_back({s.gift, GiftTable::Text(s.gift),
                          GiftTable::Hints(s.gift) + GiftTable::Coins(s.gift), s.chance,
                          GiftTable::Sprite(s.gift)});
    return pieces;
}

GameObject* BuildSpinWheelPanel(GameObject& parent, bool backdrop) {
    GameObject* root = GameObject::Create(backdrop ? "SpinWheelPopUp" : "SpinWheelPanel", &parent);
    RectTransform::Of(*root).StretchToParent();
    // Without a backdrop the panel hangs straight from root, with no scaling to fit.
    GameObject* holder = root;
    if (backdrop) {
        UiFactory::Backdrop(*root);
        // As a pop-up (over a level, or the reward screen) the tall panel keeps to the safe screen above
        // the banner strip, and is scaled down evenly where that room is smaller than its designed size.
        GameObject* safe = UiFactory::Element("SafeArea", *root);
        safe->AddComponent<SafeAreaFitter>();
        GameObject* room = UiFactory::Element("PanelRoom", *safe);
        UiFactory::Stretch(*room, {0, 0}, {1, 1}, 0, kBannerStripHeight, 0, 0);
        holder = UiFactory::Element("PanelFit", *room);
        UiFactory::Center(*holder, {0.5f, 0.5f}, {0, 0}, PANEL_SIZE);
        holder->AddComponent<FitInParent>().margin = 10;
    }
    UiImage& panel = UiFactory::Panel("Panel", *holder, PANEL_SIZE);
    GameObject& p = panel.gameObject();
    LocalizedTextLabel::Attach(UiFactory::PanelTitle(p, UiFactory::Text("SpinWheelTitle")), "SpinWheelTitle");
    GameObject* body = UiFactory::PanelBody(p);

    GameObject* wheelObject = UiFactory::Element("PrizeWheel", *body);
    UiFactory::Center(*wheelObject, {0.5f, 1}, {0, -375}, {710, 710});
    auto& wheel = wheelObject->AddComponent<PrizeWheel>();
    wheel.labelFontSize = 32;
    wheel.pointerSprite = SpriteLibrary::Get("ui/wheel-pointer");
    wheel.hubSprite = SpriteLibrary::Get("ui/wheel-hub");
    wheel.SetPieces(WheelPieces());

    Button& spin =
        UiFactory::PillButton("SpinButton", *body, ButtonColor::Green, "", UiFactory::Text("Spin"));
    // Measured from the body's bottom edge, the three controls meet without overlapping: this one
    // spans 235 to 395, the video button 95 to 235 and no-thanks 5 to 95.
    UiFactory::Center(spin.gameObject(), {0.5f, 0}, {0, 315}, {540, 160});
    TextLabel* spinLabel = spin.gameObject().FindChild("Label")->GetComponent<TextLabel>();
    // The handler switches between "Spin" and "Spinning" by changing the key on this component.
    LocalizedTextLabel::Attach(*spinLabel, "Spin");

    Button& video = UiFactory::PillButton("VideoButton", *body, ButtonColor::Blue, "ui/icon-video",
                                          UiFactory::Text("SpinByVideo"));
    UiFactory::Center(video.gameObject(), {0.5f, 0}, {0, 165}, {680, 140});
    LocalizedTextLabel::Attach(*video.gameObject().FindChild("Label")->GetComponent<TextLabel>(),
                               "SpinByVideo");
    // Stays hidden until the handler finds that there is no free spin.
    video.gameObject().SetActive(false);

    GameObject* noThanks = UiFactory::Element("NoThanksButton", *body);
    UiFactory::Center(*noThanks, {0.5f, 0}, {0, 50}, {520, 90});
    TextLabel& noLabel =
        UiFactory::Label("Label", *noThanks, UiFactory::Text("NoThanks"), 50, UiFactory::TEXT_MIST, true);
    UiFactory::Stretch(noLabel.gameObject(), {0, 0}, {1, 1});
    LocalizedTextLabel::Attach(noLabel, "NoThanks");
    noThanks->AddComponent<UiImage>().color = Color{1, 1, 1, 0};  // an invisible area that takes the press
    auto& noButton = noThanks->AddComponent<Button>();

    // The handler must sit on root: closing the pop-up destroys the handler's own object, and
    // backdrop and panel have to go with it.
    auto& handler = root->AddComponent<SpinWheelHandler>();
    handler.uiSpinButton = &spin;
    handler.uiSpinButtonText = spinLabel;
    handler.SpinTextChange = &video.gameObject();
    handler.prizeWheel = &wheel;
    handler.noThanksText = &noButton;
    return root;
}

Template BuildSpinWheelTemplate() {
    // The parent is dereferenced, so the template cannot be opened without one.
    return [](GameObject* parent) { return BuildSpinWheelPanel(*parent, true); };
}

}  // namespace game
