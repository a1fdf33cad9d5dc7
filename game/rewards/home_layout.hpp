#pragma once
// HomeLayout: arranges the home menu for the screen it is on, from tablets (3:4) to tall phones (9:21),
// inside the safe area: the settings button in the top corner, the title and tagline below it, the free
// spin at the bottom, and the column of menu buttons in the band between, made smaller when the band is
// short. The drifting ghosts of the background keep to the margins beside the column, clear of the
// tagline and of every button.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace game {

class HomeLayout : public engine::Component {
  public:
    // Reference sizes in canvas units.
    static constexpr float MARGIN = 30;
    static constexpr float CORNER_BUTTON = 140;
    static constexpr float TITLE_HEIGHT = 190;
    static constexpr float TAGLINE_HEIGHT = 100;
    static constexpr float SPIN_HEIGHT = 360;
    static constexpr float PILL_WIDTH = 640;
    static constexpr float PILL_HEIGHT = 180;
    static constexpr float PILL_GAP = 24;
    static constexpr float MAX_PILL_GAP = 64;
    static constexpr float GAP = 30;
    /// How far a ghost drifts up and down, canvas units.
    static constexpr float DRIFT = 30;

    /// The safe-area element everything below lives in.
    engine::Ref<engine::GameObject> safeArea;
    engine::Ref<engine::GameObject> settingsButton;
    engine::Ref<engine::GameObject> title;
    engine::Ref<engine::GameObject> tagline;
    engine::Ref<engine::GameObject> column;
    /// The menu buttons of the column, top to bottom.
    std::vector<engine::Ref<engine::GameObject>> pills;
    engine::Ref<engine::GameObject> spinArea;
    /// Holders of the drifting ghosts (world objects); a ghost drifts about its holder.
    std::vector<engine::Ref<engine::GameObject>> ghostSpots;

    /// Scale of the button column for a band of that height (1 when the column fits).
    static float ColumnScale(float bandHeight, int pillCount);

    void Start() override { Arrange(); }
    void Update() override { Arrange(); }
    void Arrange();
};

}  // namespace game
