#pragma once
// LevelLoader: the level scene's link to the long-lived controller, which cannot itself see a new level
// scene start. It asks for the level to be built on its first run and forwards every frame.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace game {

class LevelLoader : public engine::Component {
public:
    engine::Color cameraColor{};           // carried by the level scene, not consulted
    engine::Ref<engine::GameObject> bg;    // carried by the level scene, not consulted
    engine::Template themePanelTemplate;   // the theme panel

    /// Builds the level and asks for the banner.
    void Start() override;
    /// The slide input of the level in play.
    void Update() override;
    /// Hides the board and its picture and opens the theme panel over the level.
    void OpenThemePanel();

    /// Whether this driver has built its level (once).
    bool built() const { return built_; }

private:
    bool built_ = false;
    engine::Ref<engine::GameObject> themePanel_;  // made on the first opening, shown again after
};

}  // namespace game
