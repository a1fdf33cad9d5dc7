/*
 * Assembles the reward-choice screen: services and language, the sky, a canvas, the choice with
 * its buttons, and the reward panels hidden beside it. A choice button calls a RewardHandler
 * method, which shows the matching panel. The screen object stays inactive while it is put
 * together and is switched on as the last step. The video and pick-a-card panels come from the
 * PopUpScript instance's templates when there is an instance, and from the built-in builders
 * otherwise.
 */
#include "game/rewards/reward_system_scene.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/game_bootstrap.hpp"
#include "game/core/game_manager.hpp"
#include "game/rewards/pop_up_script.hpp"
#include "game/rewards/random_selectionof_items.hpp"
#include "game/rewards/reward_handler.hpp"
#include "game/rewards/reward_templates.hpp"
#include "game/shell/canvas_scale_setter.hpp"
#include "game/shell/localized_text_label.hpp"
#include "game/shell/music_player.hpp"
#include "game/shell/scene_camera.hpp"
#include "game/shell/ui_factory.hpp"

namespace game {
using namespace engine;

namespace {

Button& ChoiceButton(GameObject& parent, const std::string& name, ButtonColor color, const std::string& icon,
                     const std::string& key, float y) {
    Button& b = UiFactory::PillButton(name, parent, color, icon, UiFactory::Text(key));
    UiFactory::Center(b.gameObject(), {0.5f, 1}, {0, y}, {720, 170});
    // The key is attached as well as the finished text, so the label knows which entry it shows. A
    // button without a child named Label is left as it is.
    if (GameObject* label = b.gameObject().FindChild("Label"))
        LocalizedTextLabel::Attach(*label->GetComponent<TextLabel>(), key);
    return b;
}

// The sky behind the screen, with a prize drawn at random floating in it.
void BuildBackground() {
    GameObject* sky = GameObject::Create("Sky");
    sky->SetLocalPosition({0, 0, 5});
    auto& r = sky->AddComponent<SpriteRenderer>();
    r.sprite = SpriteLibrary::Get("backgrounds/level-background");
    r.size = {10.8f, 30.f};
    // Far below the floating prize's order of 2, so the sky is drawn behind it.
    r.sortingOrder = -100;
    GameObject* item = GameObject::Create("RandomItem");
    // Kept inactive while it is built, because RandomSelectionofItems draws when it is enabled; on
    // an active object it would meet an empty list and pick nothing. Switching the object on after
    // the list is filled makes the draw happen.
    item->SetActive(false);
    item->SetLocalPosition({-2.7f, 8.55f, 0});
    item->SetLocalScale({0.5f, 0.5f, 1});
    item->AddComponent<SpriteRenderer>().sortingOrder = 2;
    auto& random = item->AddComponent<RandomSelectionofItems>();
    for (const char* sprite : {"ui/gift-box", "ui/gift-coin-chest", "ui/gift-keys"})
        random.totalRewardableItems.push_back(SpriteLibrary::Get(sprite));
    item->SetActive(true);
}

}  // namespace

void BuildRewardSystemScene(Scene&) {
    // Comes first because GameManager::instance is read right after it and PopUpScript::instance
    // further down.
    EnsureGameServices();
    // The language first: the pop-ups built below take their texts as they are made.
    if (GameManager::instance) GameManager::instance->ApplySavedLanguage();
    MusicPlayer::Ensure();
    SceneCamera::Create();
    BuildBackground();

    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>().matchWidthOrHeight = 0.5f;
    canvas->AddComponent<CanvasScaleSetter>();

    // The handler's object wakes last, once its panels are in place; its first child is the choice.
    GameObject* screen = GameObject::Create("RewardSystem", canvas);
    RectTransform::Of(*screen).StretchToParent();
    screen->SetActive(false);
    GameObject* choice = UiFactory::Element("ChoicePanel", *screen);
    // Starts hidden and is the first object made under the screen, since RewardHandler::Awake
    // switches on child 0.
    choice->SetActive(false);
    UiImage& panel = UiFactory::Panel("Panel", *choice, {960, 1440});
    UiFactory::Center(panel.gameObject(), {0.5f, 0.5f}, {0, -70}, {960, 1440});
    GameObject& p = panel.gameObject();
    LocalizedTextLabel::Attach(UiFactory::PanelTitle(p, UiFactory::Text("RewardsTitle")), "RewardsTitle");
    GameObject* body = UiFactory::PanelBody(p);
    TextLabel& text =
        UiFactory::Label("Text", *body, UiFactory::Text("RewardsText"), 52, UiFactory::TEXT_MIST);
    LocalizedTextLabel::Attach(text, "RewardsText");
    UiFactory::Stretch(text.gameObject(), {0, 0.86f}, {1, 1}, 30, 0, 30, 0);

    auto& handler = screen->AddComponent<RewardHandler>();
    // The button actions hold this Ref instead of the reference, so a press after the handler is
    // gone does nothing.
    Ref<RewardHandler> self(&handler);
    // Turns a member function of RewardHandler into a button action, so the buttons below differ
    // only in the method they name.
    auto call = [self](void (RewardHandler::*op)()) {
        return [self, op] {
            if (self) ((*self).*op)();
        };
    };
    // The four choices are 170 high and their y values fall by 190 each time, from -245 to -815,
    // which leaves gaps of 20 between them.
    ChoiceButton(*body, "VideoRewardButton", ButtonColor::Blue, "ui/icon-video", "ChoiceVideo", -245)
        .onClick.Subscribe(call(&RewardHandler::IntertitialRewardSystem));
    ChoiceButton(*body, "PickACardButton", ButtonColor::Yellow, "", "ChoicePickCard", -435)
        .onClick.Subscribe(call(&RewardHandler::PickACardSystem));
    ChoiceButton(*body, "ScratchCardButton", ButtonColor::Green, "", "ChoiceScratch", -625)
        .onClick.Subscribe(call(&RewardHandler::ScratchCardSystem));
    ChoiceButton(*body, "SpinWheelButton", ButtonColor::Red, "", "ChoiceSpin", -815)
        .onClick.Subscribe(call(&RewardHandler::SpinWheelSystem));
    GameObject* later = UiFactory::Element("MayBeLaterButton", *body);
    UiFactory::Center(*later, {0.5f, 0}, {0, 70}, {560, 110});
    TextLabel& laterLabel =
        UiFactory::Label("Label", *later, UiFactory::Text("MaybeLater"), 52, UiFactory::TEXT_MIST, true);
    UiFactory::Stretch(laterLabel.gameObject(), {0, 0}, {1, 1});
    LocalizedTextLabel::Attach(laterLabel, "MaybeLater");
    later->AddComponent<UiImage>().color = Color{1, 1, 1, 0};  // an invisible area that takes the press
    later->AddComponent<Button>().onClick.Subscribe(call(&RewardHandler::MayBeLater));

    // The reward panels, hidden until chosen; each is a pop-up of its own that closes itself.
    PopUpScript* scheduler = PopUpScript::instance;
    // Passes null through, so a template that yields nothing leaves its panel reference empty,
    // which the handler's Show ignores.
    auto hidden = [](GameObject* g) {
        if (g) g->SetActive(false);
        return g;
    };
    // The scheduler's template is preferred, so a replacement set there appears on this screen
    // too. The panel is made under the inactive screen, not opened on the canvas.
    GameObject* video = hidden(scheduler ? Instantiate(scheduler->interstitialRewardAdPanel, screen)
                                         : Instantiate(BuildInterstitialRewardTemplate(), screen));
    GameObject* cards = hidden(scheduler ? Instantiate(scheduler->pickACard, screen)
                                         : Instantiate(BuildPickACardTemplate(), screen));
    // These two are built directly, so a spinWheel template replaced in the scheduler has no
    // effect here. The scratch card already comes back inactive.
    GameObject* scratch = hidden(BuildScratchCardPanel(*screen));
    GameObject* wheel = hidden(BuildSpinWheelPanel(*screen, true));
    // The video pop-up counts its own six seconds down; a second, five-second count above it would only
    // disagree with it, so this screen leaves VideoTimer unset (the handler's count still runs).

    handler.rewardedInterstitial = video;
    handler.pickCard = cards;
    handler.scratchCard = scratch;
    handler.spinWheel = wheel;
    // Done after the four panel references are set, because the handler's Update works through
    // them from its first frame. Awake then shows the choice.
    screen->SetActive(true);
}

}  // namespace game
