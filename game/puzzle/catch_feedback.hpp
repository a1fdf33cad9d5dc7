#pragma once
// CatchFeedback: what the player sees when the ball catches a ghost. The ghost bursts in a puff on its
// tile and flies up to the caught-ghost tally of the level's top bar; when it lands the tally counts it
// and gives a little pop. The component lives on the tally, which shows "caught/on the board".
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/sprite/sprite.hpp"
#include "engine/ui/text_label.hpp"

namespace game {

class CatchFeedback : public engine::Component {
  public:
    /// Seconds of the puff on the tile and of the flight to the tally.
    static constexpr float POOF_TIME = 0.4f;
    static constexpr float FLIGHT_TIME = 0.7f;
    /// Seconds of the tally's pop when a ghost lands.
    static constexpr float POP_TIME = 0.25f;

    /// The picture a ghost flies to, and the count beside it.
    engine::Ref<engine::GameObject> icon;
    engine::Ref<engine::TextLabel> label;

    /// The tally of the level in play, or null.
    static CatchFeedback* Find();

    /// Starts the feedback for the ghost object `ghost` (still in place on its tile): a puff where it
    /// stands and a copy of its picture flying to the tally. The ghost itself may be hidden at once.
    void Catch(const engine::GameObject& ghost);
    /// Ghosts that have landed on the tally, and ghosts the level started with.
    int landed() const { return landed_; }
    int total() const { return total_; }
    /// Flights still in the air.
    int flying() const { return int(flights_.size()); }

    void Start() override;
    void Update() override;

  private:
    struct Flight {
        engine::Ref<engine::GameObject> object;
        engine::Vector2 from, to;  // canvas units
        engine::Vector2 fromSize;  // canvas units
        float elapsed = 0;
    };
    struct Poof {
        engine::Ref<engine::GameObject> object;
        float size = 1;  // world units at full spread
        float elapsed = 0;
    };
    void Refresh();
    void StepFlights(float dt);
    void StepPoofs(float dt);

    std::vector<Flight> flights_;
    std::vector<Poof> poofs_;
    int landed_ = 0;
    int total_ = 0;
    float pop_ = POP_TIME;  // seconds into the pop; POP_TIME when still
};

}  // namespace game
