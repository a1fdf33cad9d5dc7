#pragma once
// GhostCellInfo: one cell of a ghost grid: the ghost's picture and name, and either its kill count or
// the lock with its way out (a video for a normal ghost, coins for a premium one).
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_image.hpp"

namespace game {

class GhostGridHandler;

class GhostCellInfo : public engine::Component {
public:
    /// The placeholder of ghostCount that becomes the kill count.
    static constexpr const char* KILLS_MARK = "{GHOSTS}";

    engine::Ref<engine::TextLabel> ghostCount;
    int ghostID = 0;
    engine::Ref<engine::UiImage> ghostImage;
    engine::Ref<engine::UiImage> lockedImage;
    engine::Ref<engine::GameObject> BuyPanel;
    engine::Ref<engine::GameObject> adButton;
    /// The buy button; its first child holds the price label.
    engine::Ref<engine::GameObject> btn;
    engine::Ref<engine::TextLabel> nameLabel;
    /// The grid that made the cell (told when the video button is pressed).
    engine::Ref<GhostGridHandler> grid;

    /// Buys the ghost for the price on the buy button when the player has the coins; else nothing.
    void Buy();
    /// Becomes its grid's video cell and asks for a rewarded video.
    void WatchAd();
    /// The price shown on the buy button; 0 when it shows no number.
    int Price() const;
};

/// The cell every ghost grid copies: locked look as authored (dark picture, lock, buy area shown, video
/// button and kill count hidden). size is the cell's size in canvas units.
engine::Template BuildGhostCellTemplate(engine::Vector2 size);

}  // namespace game
