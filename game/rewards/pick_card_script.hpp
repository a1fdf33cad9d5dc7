#pragma once
// PickCardScript: the pick-a-card pop-up. Face-down cards wait for a tap; the tapped card turns over
// (a flip about its vertical axis), its face shows a random gift from the gift table, the gift is paid
// at the tap, and when the turn ends the gift pop-up opens and the cards go away. One card per pop-up.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/sprite/sprite.hpp"
#include "engine/ui/button.hpp"

namespace game {

/// A gift as a card shows it.
struct CardInfo {
    engine::SpriteRef cardSprite;  // on the card's face and in the gift pop-up
    std::string cardLabel;         // in the gift pop-up
};

class PickCardScript : public engine::Component {
  public:
    /// Seconds a card takes to turn over, and when in the turn its face shows.
    static constexpr float FLIP_SECONDS = 0.3f;
    static constexpr float FACE_SHOWS_AT = 0.2f;

    bool touchActive = true;
    int totalCardsToFlip = 1;
    bool flipped = false;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::GameObject> cardPanel;
    /// The picture of a turned card's front, behind its gift (null: the back stays).
    engine::SpriteRef cardFrontSprite;
    /// The gifts in gift-table order: an entry's position is its gift number.
    std::vector<CardInfo> cardItemList;

    /// Turns the tapped card (its own object) over and pays its gift; refused once the pop-up's flip is used.
    void FlipCard(engine::GameObject* buttonTrans);
    /// Wires the continue button (its builder calls it once the fields are set).
    void Created();
    void Update() override;
};

}  // namespace game
