#pragma once
// UnlockPremiumGhostScript: the offer, after a level, of one locked premium ghost for coins.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_image.hpp"

namespace game {

class UnlockPremiumGhostScript : public engine::Component {
public:
    /// What accepting costs, in coins.
    static constexpr int OFFER_PRICE = 3000;
    /// The placeholder of coinText that becomes the player's coins.
    static constexpr const char* COINS_MARK = "{COINS}";

    engine::Ref<engine::UiImage> GhostImage;
    engine::Ref<engine::TextLabel> coinText;
    /// Id of the offered ghost, set by whoever opens the offer.
    int ghostId = 0;
    engine::Ref<engine::Button> backButton;

    /// Shows the picture and the player's coins; the back button declines.
    void Start() override;
    /// Accepts: closes the offer, unlocks the ghost on a ghost-unlocked panel and takes the price.
    void UnlockGhost();

private:
    void FindOfferedGhost();
};

/// The offer, for PopUpScript::BuyPremiumGhostPanel.
engine::Template BuildPremiumOfferTemplate();

}  // namespace game
