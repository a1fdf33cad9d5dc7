/*
 * Handles the two purchase buttons of a ghost cell and builds the cell they sit in. Buy takes the
 * price from the button's label, checks it against the player's coins, unlocks the ghost and
 * presents it in an unlock panel. WatchAd only marks the cell in its grid and asks for a video;
 * the unlocking then happens in the grid. The template leaves the cell in its locked look, and the
 * grid fills in picture, name and price for each ghost.
 */
#include "game/ghosts/ghost_cell_info.hpp"

#include <cstdlib>

#include "engine/core/log.hpp"
#include "game/core/game_manager.hpp"
#include "game/ghosts/ghost_catalogue.hpp"
#include "game/ghosts/ghost_grid_handler.hpp"
#include "game/ghosts/ghost_progress.hpp"
#include "game/ghosts/ghost_unlock_script.hpp"
#include "game/rewards/pop_up_script.hpp"
#include "game/services/ad_manager.hpp"
#include "game/shell/localized_text_label.hpp"
#include "game/shell/ui_factory.hpp"

namespace game {
using namespace engine;

// The label is the one place the cell keeps its price, so changing that text changes what Buy
// charges. "250" gives 250, while a missing label or a text that does not start with a number
// gives 0.
int GhostCellInfo::Price() const {
    GameObject* buy = btn.Get();
    GameObject* label = buy ? buy->FindChild("Label") : nullptr;
    auto* text = label ? label->GetComponent<TextLabel>() : nullptr;
    return text ? std::atoi(text->text().c_str()) : 0;
}

void GhostCellInfo::Buy() {
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    const int price = Price();
    // Having exactly the price is enough: 250 coins buy a ghost for 250 and leave 0.
    if (gm->PlayerCoins() < price) {
        Log::Info("not enough coins for the ghost: " + std::to_string(price));
        return;
    }
    gm->SetPlayerCoins(gm->PlayerCoins() - price);
    // ghostID is the catalogue id; the index found here is the position in totalGhostList, which
    // RecordAt, ShowGhost and the list access below work with.
    const int index = gm->GetGhostId(ghostID);
    const GhostRecord* r = GhostProgress::RecordAt(*gm, index);
    if (!r) return;
    r->SetGhostLocked(false);
    // The controller's own panel when the scene gave it one, else the scheduler's.
    Template tmpl = gm->ghostUnlockPanel;
    if (!tmpl && PopUpScript::instance) tmpl = PopUpScript::instance->unlockGhostPanel;
    GhostUnlockScript* panel = GhostUnlockScript::Open(tmpl);
    if (panel) panel->ShowGhost(index);
    gm->unlockedGhosts.push_back(gm->totalGhostList[size_t(index)]);
    // Shown last, once ShowGhost has filled it and the ghost is in unlockedGhosts.
    if (panel) panel->gameObject().SetActive(true);
}

void GhostCellInfo::WatchAd() {
    // Set before the video is asked for, because the grid's reward handler looks here to learn
    // which cell to unlock.
    if (GhostGridHandler* owner = grid.Get()) owner->ghostUnlockByAd = &gameObject();
    if (AdManager::instance) AdManager::instance->ShowRewarded();
}

Template BuildGhostCellTemplate(Vector2 size) {
    // size is captured by value, since the template is called long after this function has
    // returned.
    return [size](GameObject* parent) {
        GameObject* root = UiFactory::Element("GhostCell", *parent);
        UiFactory::Place(*root, {0.5f, 1}, {0, 0}, size);
        auto& card = root->AddComponent<UiImage>();
        card.color = Color::Hex(0x2e2570, 0.92f);
        card.raycastTarget = false;
        // A cell of 400 by 300 is wide (400 is more than 390), one of 300 by 300 is not.
        const bool wide = size.x > size.y * 1.3f;  // the premium cells have room for a bigger price

        // The picture stands in the upper part; locked ghosts show as dark shapes.
        UiImage& picture = UiFactory::Image("GhostImage", *root, "ghosts/ghost-01");
        UiFactory::Stretch(picture.gameObject(), {0, 0.42f}, {1, 1}, 10, 0, 10, 8);
        // The dark tint makes the locked look; ShowUnlockedLook sets it to plain white.
        picture.color = Color::Hex(0x0e0a2a, 0.9f);
        picture.raycastTarget = false;
        UiImage& lock = UiFactory::Image("LockedImage", *root, "ui/icon-lock");
        UiFactory::Center(lock.gameObject(), {0.5f, 0.70f}, {0, 0}, {size.y * 0.30f, size.y * 0.30f});
        lock.raycastTarget = false;

        TextLabel& name = UiFactory::Label("GhostName", *root, "", wide ? 46 : 36, UiFactory::TEXT_LIGHT, true);
        UiFactory::Stretch(name.gameObject(), {0, 0.25f}, {1, 0.43f}, 6, 0, 6, 0);

        // The bottom line: kills for an unlocked ghost, otherwise the way to unlock it.
        TextLabel& kills = UiFactory::Label("GhostCount", *root, UiFactory::Text("GhostKills"), wide ? 42 : 32,
                                            UiFactory::TEXT_GOLD, true);
        UiFactory::Stretch(kills.gameObject(), {0, 0.02f}, {1, 0.25f}, 6, 0, 6, 0);
        // Kill count, buy panel and video button share the same bottom strip, so one of them is
        // meant to be active at a time. The cell starts with the buy panel.
        kills.gameObject().SetActive(false);

        GameObject* buyPanel = UiFactory::Element("BuyPanel", *root);
        UiFactory::Stretch(*buyPanel, {0, 0.01f}, {1, 0.26f}, 8, 0, 8, 0);
        Button& buy = UiFactory::PillButton("BuyButton", *buyPanel, ButtonColor::Yellow, "ui/icon-coin", "0");
        UiFactory::Stretch(buy.gameObject(), {0.08f, 0}, {0.92f, 1});

        Button& video = UiFactory::PillButton("AdButton", *root, ButtonColor::Green, "ui/icon-video",
                                              UiFactory::Text("GhostWatch"));
        UiFactory::Stretch(video.gameObject(), {0.04f, 0.01f}, {0.96f, 0.26f});
        LocalizedTextLabel::Attach(*video.gameObject().FindChild("Label")->GetComponent<TextLabel>(), "GhostWatch");
        video.gameObject().SetActive(false);

        auto& info = root->AddComponent<GhostCellInfo>();
        info.ghostCount = &kills;
        info.ghostImage = &picture;
        info.lockedImage = &lock;
        info.BuyPanel = buyPanel;
        info.adButton = &video.gameObject();
        info.btn = &buy.gameObject();
        info.nameLabel = &name;
        // The click handlers test this Ref, so a press after the cell is gone has no effect.
        Ref<GhostCellInfo> self(&info);
        buy.onClick.Subscribe([self] {
            if (self) self->Buy();
        });
        video.onClick.Subscribe([self] {
            if (self) self->WatchAd();
        });
        return root;
    };
}

}  // namespace game
