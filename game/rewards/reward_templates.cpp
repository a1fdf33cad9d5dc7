/*
 * Builds the gift, pick-a-card, video-reward and scratch-card panels as trees of UI objects. Three
 * of the builders return a Template, a function that makes a fresh panel under whatever parent it
 * is given, while BuildScratchCardPanel makes its panel at once. The widgets are handed to the
 * panel's script as fields, and where Created is called it comes after those fields are set.
 * Sibling order matters throughout, since later siblings lie over earlier ones.
 */
#include "game/rewards/reward_templates.hpp"

#include "engine/ui/rect_transform.hpp"
#include "game/rewards/gift_received_script.hpp"
#include "game/rewards/gift_table.hpp"
#include "game/rewards/interstitial_reward_script.hpp"
#include "game/rewards/pick_card_script.hpp"
#include "game/rewards/scratch.hpp"
#include "game/rewards/scratch_card_script.hpp"
#include "game/shell/destroy_objects.hpp"
#include "game/shell/localized_text_label.hpp"
#include "game/shell/ui_factory.hpp"

namespace game {
using namespace engine;

namespace {

TextLabel& Localized(const std::string& name, GameObject& parent, const std::string& key, int size,
                     Color color, bool bold = false) {
    TextLabel& label = UiFactory::Label(name, parent, UiFactory::Text(key), size, color, bold);
    LocalizedTextLabel::Attach(label, key);
    return label;
}

Button& Pill(const std::string& name, GameObject& parent, ButtonColor color, const std::string& icon,
             const std::string& key) {
    Button& b = UiFactory::PillButton(name, parent, color, icon, UiFactory::Text(key));
    // PillButton has already written the text; this ties the label to its key as well, and is
    // passed over when the button has no child named Label.
    if (GameObject* label = b.gameObject().FindChild("Label"))
        LocalizedTextLabel::Attach(*label->GetComponent<TextLabel>(), key);
    return b;
}

// A warm glow behind a prize.
void Glow(GameObject& parent, Vector2 anchor, float size) {
    UiImage& glow = UiFactory::Image("Glow", parent, "ui/prize-glow");
    UiFactory::Center(glow.gameObject(), anchor, {0, 0}, {size, size});
    // The glow is decoration and must not catch presses meant for what lies under it.
    glow.raycastTarget = false;
}

GameObject* Root(const char* name, GameObject* parent, bool backdrop) {
    GameObject* root = GameObject::Create(name, parent);
    // The root fills its parent, so the backdrop covers the whole area and the panel's place is
    // reckoned from the full screen.
    RectTransform::Of(*root).StretchToParent();
    if (backdrop) UiFactory::Backdrop(*root);
    return root;
}

}  // namespace

Template BuildGiftReceivedTemplate() {
    // Captures nothing and creates everything inside, so two pop-ups made from the same template
    // share no widget or script.
    return [](GameObject* parent) {
        GameObject* root = Root("GiftReceivedPanel", parent, true);
        UiImage& panel = UiFactory::Panel("Panel", *root, {880, 1040});
        GameObject& p = panel.gameObject();
        LocalizedTextLabel::Attach(UiFactory::PanelTitle(p, UiFactory::Text("GiftTitle")), "GiftTitle");
        GameObject* body = UiFactory::PanelBody(p);
        // Made before the gift picture at the same anchor, which is what puts the glow behind it;
        // at 440 it stands out 80 on each side of the 280 picture.
        Glow(*body, {0.5f, 0.68f}, 440);
        UiImage& gift = UiFactory::Image("GiftImage", *body, "ui/gift-box");
        UiFactory::Center(gift.gameObject(), {0.5f, 0.68f}, {0, 0}, {280, 280});
        gift.raycastTarget = false;
        // Starts empty, as the gift is not known while the panel is built;
        // PopUpScript::GiftRecieved passes the sprite and the text to the script through SetGift
        // once the panel is open.
        TextLabel& text = UiFactory::Label("GiftText", *body, "", 76, UiFactory::TEXT_GOLD, true);
        UiFactory::Stretch(text.gameObject(), {0, 0.28f}, {1, 0.42f}, 30, 0, 30, 0);
        Button& go = Pill("ContinueButton", *body, ButtonColor::Green, "ui/icon-next", "Continue");
        UiFactory::Place(go.gameObject(), {0.5f, 0}, {0, 40}, {520, 170});
        auto& script = root->AddComponent<GiftReceivedScript>();
        script.giftImage = &gift;
        script.giftRecievedText = &text;
        script.continueButton = &go;
        script.Created();
        return root;
    };
}

Template BuildPickACardTemplate() {
    return [](GameObject* parent) {
        GameObject* root = Root("PickACardPanel", parent, true);
        UiImage& panel = UiFactory::Panel("Panel", *root, {1000, 1180});
        GameObject& p = panel.gameObject();
        LocalizedTextLabel::Attach(UiFactory::PanelTitle(p, UiFactory::Text("PickCardTitle")),
                                   "PickCardTitle");
        GameObject* body = UiFactory::PanelBody(p);
        TextLabel& hint = Localized("Text", *body, "PickCardText", 52, UiFactory::TEXT_MIST);
        UiFactory::Stretch(hint.gameObject(), {0, 0.84f}, {1, 1}, 30, 0, 30, 0);

        // Added before the cards, unlike the scripts of the other panels, because each card's
        // action needs a Ref to it.
        auto& script = root->AddComponent<PickCardScript>();
        GameObject* cards = UiFactory::Element("CardPanel", *body);
        UiFactory::Stretch(*cards, {0, 0.24f}, {1, 0.84f});
        // The Ref lets a card's action notice that the panel is gone; the card is held the same
        // way, so a late tap does nothing.
        Ref<PickCardScript> self(&script);
        for (int i = 0; i < 3; ++i) {
            // The loop that follows ends only because DestroyImmediate lowers the child count at
            // once; a removal put off to the end of the frame would leave it running.
            Button& card = UiFactory::RoundButton("Card" + std::to_string(i), *cards, "ui/card-back");
            // RoundButton brings an icon; a card is only its back and, once turned, its face.
            while (card.gameObject().ChildCount() > 0) DestroyImmediate(card.gameObject().GetChild(0));
            if (auto* back = card.gameObject().GetComponent<UiImage>()) {
                back->sprite = SpriteLibrary::Get("ui/card-back");
                // Lets the back fill the card's full 250 by 360 instead of keeping the sprite's
                // own proportions.
                back->preserveAspect = false;
            }
            // The anchors come out at 0.18, 0.50 and 0.82 of the width, so the three cards lie
            // evenly about the middle.
            UiFactory::Center(card.gameObject(), {0.18f + 0.32f * float(i), 0.5f}, {0, 0}, {250, 360});
            UiImage& face = UiFactory::Image("Face", card.gameObject(), "ui/gift-box");
            // On a card of 250 by 360 this leaves the face 190 wide and 216 high, with the card
            // visible as a border around it.
            UiFactory::Stretch(face.gameObject(), {0.12f, 0.2f}, {0.88f, 0.8f});
            // A tap on the face has to reach the card's button beneath it.
            face.raycastTarget = false;
            // Hidden while the card lies face down; the box sprite it was made with gives nothing
            // away about the gift.
            face.gameObject().SetActive(false);
            GameObject* cardObject = &card.gameObject();
            Ref<GameObject> cardRef(cardObject);
            card.onClick.Subscribe([self, cardRef] {
                if (self && cardRef) self->FlipCard(cardRef.Get());
            });
        }
        Button& go = Pill("ContinueButton", *body, ButtonColor::Green, "ui/icon-next", "Continue");
        UiFactory::Place(go.gameObject(), {0.5f, 0}, {0, 30}, {520, 170});

        script.cardPanel = cards;
        script.continueButton = &go;
        script.cardFrontSprite = SpriteLibrary::Get("ui/card-front");
        // Filled from 0 upwards without gaps, because the position in the list is the gift number;
        // leaving one out would shift the number of every gift after it.
        for (int gift = 0; gift < GiftTable::SIZE; ++gift)
            script.cardItemList.push_back({GiftTable::Sprite(gift), GiftTable::Text(gift)});
        script.Created();
        return root;
    };
}

Template BuildInterstitialRewardTemplate() {
    return [](GameObject* parent) {
        GameObject* root = Root("InterstitialRewardPanel", parent, true);
        UiImage& panel = UiFactory::Panel("Panel", *root, {900, 1100});
        GameObject& p = panel.gameObject();
        LocalizedTextLabel::Attach(UiFactory::PanelTitle(p, UiFactory::Text("VideoRewardTitle")),
                                   "VideoRewardTitle");
        GameObject* body = UiFactory::PanelBody(p);
        Glow(*body, {0.5f, 0.74f}, 440);
        UiImage& video = UiFactory::Image("VideoIcon", *body, "ui/icon-video");
        UiFactory::Center(video.gameObject(), {0.5f, 0.74f}, {0, 0}, {220, 220});
        TextLabel& text = Localized("Text", *body, "VideoRewardText", 52, UiFactory::TEXT_MIST);
        // The body is shared out by height: this text takes 43% to 58% and the countdown 28% to
        // 42%, so the two do not overlap, and the button sits below them.
        UiFactory::Stretch(text.gameObject(), {0, 0.43f}, {1, 0.58f}, 30, 0, 30, 0);
        // The countdown label: its own text is the prefix the countdown writes the seconds after.
        TextLabel& count = UiFactory::Label("VideoStartText", *body, UiFactory::Text("VideoStartsIn"), 60,
                                            UiFactory::TEXT_GOLD, true);
        UiFactory::Stretch(count.gameObject(), {0, 0.28f}, {1, 0.42f}, 30, 0, 30, 0);
        Button& later = Pill("MayBeLaterButton", *body, ButtonColor::Blue, "", "MaybeLater");
        UiFactory::Place(later.gameObject(), {0.5f, 0}, {0, 40}, {520, 170});
        auto& script = root->AddComponent<InterstitialRewardScript>();
        // This field takes the button's object, while videoStartText takes the label component
        // itself.
        script.mayBeLaterButton = &later.gameObject();
        script.videoStartText = &count;
        script.hintSprite = SpriteLibrary::Get("ui/gift-key");
        script.Created();
        return root;
    };
}

// Returns the panel still inactive, so the caller decides when the card wakes by activating it.
GameObject* BuildScratchCardPanel(GameObject& parent) {
    GameObject* root = Root("ScratchCardPanel", &parent, true);
    root->SetActive(false);  // the card wakes when it is shown, and its five seconds start then
    UiImage& panel = UiFactory::Panel("Panel", *root, {960, 1100});
    GameObject& p = panel.gameObject();
    LocalizedTextLabel::Attach(UiFactory::PanelTitle(p, UiFactory::Text("ScratchTitle")), "ScratchTitle");
    GameObject* body = UiFactory::PanelBody(p);

    // The card: what is under the cover (0), the hint that the clean-up clears (1), the cover (2).
    GameObject* card = UiFactory::Element("ScratchCard", *body);
    UiFactory::Center(*card, {0.5f, 0.6f}, {0, 0}, {700, 440});
    UiImage& front = UiFactory::Image("Prize", *card, "ui/scratch-card");
    UiFactory::Stretch(front.gameObject(), {0, 0}, {1, 1});
    front.preserveAspect = false;
    front.raycastTarget = false;
    UiImage& prize = UiFactory::Image("PrizeImage", front.gameObject(), "ui/gift-box");
    // The picture is centred at 0.3 of 700, which is 210, and reaches from 90 to 330; the text
    // starts at 350, so the two stay 20 apart.
    UiFactory::Center(prize.gameObject(), {0.3f, 0.5f}, {0, 0}, {240, 240});
    prize.raycastTarget = false;
    TextLabel& prizeText =
        UiFactory::Label("PrizeText", front.gameObject(), "", 64, UiFactory::TEXT_DARK, true);
    UiFactory::Stretch(prizeText.gameObject(), {0.5f, 0.25f}, {0.97f, 0.75f});

    GameObject* area = UiFactory::Element("ScratchArea", *card);
    area->SetTag("Scratch");
    // The negative anchors put the hint under the card: with a height of 440 it runs from 22 to
    // about 185 below the lower edge, clear of the cover.
    UiFactory::Stretch(*area, {0, -0.42f}, {1, -0.05f});
    TextLabel& hint = Localized("Hint", *area, "ScratchHint", 52, UiFactory::TEXT_MIST);
    UiFactory::Stretch(hint.gameObject(), {0, 0}, {1, 1}, 20, 0, 20, 0);
    hint.raycastTarget = false;

    GameObject* cover = UiFactory::Element("Cover", *card);
    // The same size and centre as the card, and the last of its children, so no edge of the prize
    // shows before scratching.
    UiFactory::Center(*cover, {0.5f, 0.5f}, {0, 0}, {700, 440});
    auto& surface = cover->AddComponent<ScratchCardScript>();
    // Radius, colour and foil are set ahead of Created, so that it starts from these values and
    // not from the defaults.
    surface.scratchRadius = 42;
    surface.coverColor = Color::Hex(0xa9a6c4);
    surface.foil = true;
    surface.Created();

    // Sits on the card and links the cover to the prize picture and text under it, so it can be
    // added only when all three exist.
    auto& scratch = card->AddComponent<Scratch>();
    scratch.card = &surface;
    scratch.prizeImage = &prize;
    scratch.prizeText = &prizeText;
    auto& cleanUp = area->AddComponent<DestroyObjects>();
    // Wrapped as a Ref to the base type Component, so the clean-up holds the script without
    // depending on its concrete type.
    cleanUp.scratch = Ref<Component>(&scratch);
    return root;
}

}  // namespace game
