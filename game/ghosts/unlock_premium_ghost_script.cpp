/*
 * Offers one premium ghost for coins and carries out the sale. The template wires the buy button
 * to UnlockGhost, while Start settles which ghost is on offer, fills in the coins and wires the
 * close button. Accepting hands the ghost to a GhostUnlockScript panel, which does the unlocking,
 * and lowers the player's coins here. The opener has to set the picture or ghostId before Start
 * runs, because the offered ghost is looked up only there.
 */
#include "game/ghosts/unlock_premium_ghost_script.hpp"

#include <string>

#include "engine/sprite/sprite.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/game_manager.hpp"
#include "game/ghosts/ghost_catalogue.hpp"
#include "game/ghosts/ghost_progress.hpp"
#include "game/ghosts/ghost_unlock_script.hpp"
#include "game/rewards/pop_up_script.hpp"
#include "game/shell/localized_text_label.hpp"
#include "game/shell/ui_factory.hpp"

namespace game {
using namespace engine;

void UnlockPremiumGhostScript::Start() {
    FindOfferedGhost();
    if (GhostImage) GhostImage->gameObject().SetActive(true);
    if (TextLabel* label = coinText.Get(); label && GameManager::instance) {
        std::string text = label->text();
        const size_t at = text.find(COINS_MARK);
        // Only the first mark is replaced, and a text without one is shown unchanged. With 4500
        // coins, "{COINS}" becomes "4500".
        if (at != std::string::npos)
            text.replace(at, std::string(COINS_MARK).size(), std::to_string(GameManager::instance->PlayerCoins()));
        label->SetText(text);
    }
    if (backButton) {
        Ref<GameObject> self(&gameObject());
        backButton->onClick.Subscribe([self] {
            if (self) Destroy(self.Get());
        });
    }
}

// An opener that only gives the picture leaves ghostId unset: the offered ghost is then the locked
// premium ghost that the picture shows.
void UnlockPremiumGhostScript::FindOfferedGhost() {
    const GameManager* gm = GameManager::instance;
    if (!gm || !GhostImage) return;
    // An id that belongs to a catalogue record was chosen by the opener and wins over the picture.
    // The default 0 goes on to the search below unless some record has that id.
    for (const Template& t : gm->totalGhostList)
        if (const GhostRecord* r = GhostCatalogue::RecordOf(t); r && r->ghostId == ghostId) return;
    for (int index : GhostProgress::LockedPremiumGhosts(*gm)) {
        const GhostRecord* r = GhostProgress::RecordAt(*gm, index);
        // Compares the loaded sprites, not their names, so the opener's picture must come from
        // SpriteLibrary too. The first match wins; with no match ghostId keeps its value.
        if (r && SpriteLibrary::Get(r->sprite) == GhostImage->sprite) {
            ghostId = r->ghostId;
            return;
        }
    }
}

void UnlockPremiumGhostScript::UnlockGhost() {
    GameManager* gm = GameManager::instance;
    Destroy(&gameObject());
    if (!gm) return;
    // ghostId is the id from the ghost's record, but CallContinueButtonEvent takes a catalogue
    // index, so it is converted first.
    const int index = gm->GetGhostId(ghostId);
    // An empty template makes Open fall back to the game's own panel when there is no PopUpScript.
    const Template none;
    if (GhostUnlockScript* panel = GhostUnlockScript::Open(PopUpScript::instance ? PopUpScript::instance->unlockGhostPanel : none))
        panel->CallContinueButtonEvent(index);
    // The offer is made only from 4500 coins, so the price is not checked again.
    gm->SetPlayerCoins(gm->PlayerCoins() - OFFER_PRICE);
    // Has to follow SetPlayerCoins, so that it works from the lowered balance: 4500 coins less
    // 3000 leaves 1500.
    gm->UpdateLevelCompleteCoins();
}

Template BuildPremiumOfferTemplate() {
    return [](GameObject* parent) {
        GameObject* root = GameObject::Create("BuyPremiumGhostPanel", parent);
        RectTransform::Of(*root).StretchToParent();
        UiFactory::Backdrop(*root);
        UiImage& panel = UiFactory::Panel("Panel", *root, {900, 1240});
        GameObject& p = panel.gameObject();
        LocalizedTextLabel::Attach(UiFactory::PanelTitle(p, UiFactory::Text("PremiumGhostTitle")), "PremiumGhostTitle");
        GameObject* body = UiFactory::PanelBody(p);
        UiImage& glow = UiFactory::Image("Glow", *body, "ui/icon-star");
        UiFactory::Center(glow.gameObject(), {0.5f, 0.70f}, {0, 0}, {470, 470});
        glow.color = Color{1, 0.85f, 0.4f, 0.35f};
        glow.raycastTarget = false;
        // Stands until the opener sets another picture; FindOfferedGhost compares whatever is here
        // when Start runs.
        UiImage& ghost = UiFactory::Image("GhostImage", *body, "ghosts/ghost-25");
        UiFactory::Center(ghost.gameObject(), {0.5f, 0.70f}, {0, 0}, {360, 360});
        ghost.raycastTarget = false;
        TextLabel& offer = UiFactory::Label("Text", *body, UiFactory::Text("PremiumGhostText"), 48, UiFactory::TEXT_MIST);
        LocalizedTextLabel::Attach(offer, "PremiumGhostText");
        UiFactory::Stretch(offer.gameObject(), {0, 0.36f}, {1, 0.50f}, 40, 0, 40, 0);
        // Unlike the title and the offer text, this label gets no LocalizedTextLabel: its text is
        // fetched once with the mark still in it, and Start writes the number in.
        TextLabel& coins = UiFactory::Label("CoinText", *body, UiFactory::Text("PremiumGhostCoins"), 50,
                                            UiFactory::TEXT_GOLD, true);
        UiFactory::Stretch(coins.gameObject(), {0, 0.25f}, {1, 0.36f}, 40, 0, 40, 0);
        // The price on the button comes from the same constant that UnlockGhost subtracts, so the
        // two cannot drift apart.
        Button& buy = UiFactory::PillButton("BuyButton", *body, ButtonColor::Yellow, "ui/icon-coin",
                                            std::to_string(UnlockPremiumGhostScript::OFFER_PRICE));
        UiFactory::Place(buy.gameObject(), {0.5f, 0}, {0, 40}, {500, 175});
        Button& close = UiFactory::RoundButton("CloseButton", p, "ui/icon-close");
        UiFactory::Place(close.gameObject(), {1, 1}, {20, 20}, {120, 120});

        auto& script = root->AddComponent<UnlockPremiumGhostScript>();
        script.GhostImage = &ghost;
        script.coinText = &coins;
        script.backButton = &close;
        // The button's action holds a Ref, so a click after the script is gone does nothing.
        Ref<UnlockPremiumGhostScript> self(&script);
        buy.onClick.Subscribe([self] {
            if (self) self->UnlockGhost();
        });
        return root;
    };
}

}  // namespace game
