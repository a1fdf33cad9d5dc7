#pragma once
// EndingCelebration: the timeline of the game's ending. The stars fall and twinkle, the ghosts rise
// one after the other, the texts fade in; `homeButton` shows once the title is in, and after
// `seconds` the scene goes home by itself. Either way the home scene is loaded once.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text_label.hpp"

namespace game {

class EndingCelebration : public engine::Component {
  public:
    engine::Ref<engine::Button> homeButton;
    engine::Ref<engine::TextLabel> title;
    engine::Ref<engine::TextLabel> subtitle;
    std::vector<engine::Ref<engine::GameObject>> ghosts;
    std::vector<engine::Ref<engine::GameObject>> stars;
    /// The big star in the middle: it grows in, then beats gently.
    engine::Ref<engine::GameObject> centerpiece;
    /// Seconds before the scene goes home by itself.
    float seconds = 6.f;
    /// Seconds before the home button shows.
    float buttonDelay = 2.f;

    void Start() override;
    /// Leaves for the home scene (only the first call does anything).
    void GoHome();
    /// Whether the scene has asked for the home scene.
    bool Leaving() const { return leaving_; }

  private:
    void FadeIn(engine::TextLabel* label, float delay);
    bool leaving_ = false;
};

}  // namespace game
