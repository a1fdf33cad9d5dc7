#pragma once
// GhostPanelHandler: the ghost collection screen: a normal tab and a premium tab, each a grid of the
// catalogue's ghosts of that kind. It is built once per screen object, on its first showing.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/sprite/sprite.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"

namespace game {

class GhostGridHandler;

class GhostPanelHandler : public engine::Component {
public:
    engine::Ref<engine::GameObject> premiumButton, normalButton;
    engine::SpriteRef notClickedImage, clickedImage;
    engine::Ref<engine::GameObject> normalGhostPanel, premiumGhostPanel;
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::GameObject> mainPanel;
    engine::Ref<engine::CanvasGroup> normalPageGroup, premiumPageGroup;
    engine::Ref<GhostGridHandler> normalGridHandler, premiumGridHandler;

    /// The normal tab: its page opaque and live, the premium page transparent and out of the way.
    void NormalGhostButton();
    /// The premium tab: shows its page, the mirror of NormalGhostButton, and refreshes its kill counts.
    void PremiumGhostButton();
    /// What the back button does: reload the home scene there, go home from the ghosts scene, else
    /// remove this screen's copy.
    void Back();

    /// Each showing: the normal tab in front, the premium page hidden, a smaller frame over a level.
    void OnEnable() override;
    /// The first showing fills both grids.
    void Start() override;

private:
    void Build();
};

/// The collection screen as a child of parent (stretched over it), shown at once; the home scene's
/// ghost panel and the ghosts scene use it. The returned object may be kept (the scene owns it).
engine::GameObject* BuildGhostPanel(engine::GameObject& parent);
/// The same screen as a template, for PopUpScript::totalGhostPanel.
engine::Template BuildGhostPanelTemplate();

}  // namespace game
