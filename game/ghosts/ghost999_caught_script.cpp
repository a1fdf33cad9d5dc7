/*
 * Runs the celebration scene's two ways back into play: Start arms the start button, Update waits
 * for a tap to reveal and arm the skip button, and both buttons end in ToGamePlay.
 */
#include "game/ghosts/ghost999_caught_script.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "game/core/game_manager.hpp"
#include "game/services/ad_manager.hpp"

namespace game {
using namespace engine;

namespace {
void ToGamePlay() {
    if (GameManager::instance) GameManager::instance->DirectToGamePlay();
}
}  // namespace

void Ghost999CaughtScript::Start() {
    if (startButton) startButton->onClick.Subscribe(ToGamePlay);
    if (AdManager::instance) AdManager::instance->HideBanner();
    if (GameManager::instance) GameManager::instance->ApplySavedLanguage();
}

void Ghost999CaughtScript::Update() {
    timer -= Time::deltaTime();
    // A tap too early is dropped, not remembered: with timer at 1.5, a tap after 1 second finds
    // 0.5 left and does nothing.
    if (boolSkipButtonShow || !Input::GetPointerDown() || timer > 0) return;
    // Set before the button is looked up, so ToGamePlay is subscribed to it at most once.
    boolSkipButtonShow = true;
    if (Button* skip = skipButton.Get()) {
        skip->onClick.Subscribe(ToGamePlay);
        skip->gameObject().SetActive(true);
    }
}

void Ghost999CaughtScript::LetsCatchButton() {
    if (startButton) startButton->gameObject().SetActive(true);
    if (skipButton) skipButton->gameObject().SetActive(false);
}

}  // namespace game
