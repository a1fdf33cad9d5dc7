#pragma once
// Ghost999CaughtScript: the celebration of the 999th ghost. The cut-scene calls LetsCatchButton when it
// is done; a tap once `timer` has run out brings up a skip button instead. Both lead back into play.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/button.hpp"

namespace game {

class Ghost999CaughtScript : public engine::Component {
public:
    engine::Ref<engine::Button> startButton;
    bool boolSkipButtonShow = false;
    engine::Ref<engine::Button> skipButton;
    /// Seconds before a tap may bring up the skip button.
    float timer = 1.5f;

    /// Arms the start button, hides the banner and puts the scene's texts in the saved language.
    void Start() override;
    /// Counts the timer down and brings up the skip button at the first tap after it.
    void Update() override;
    /// The cut-scene is done: the start button replaces the skip button.
    void LetsCatchButton();
};

}  // namespace game
