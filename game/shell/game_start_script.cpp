/*
 * Runs the story intro on one stored flag, START_STORY_KEY, and a countdown. Awake reads the flag
 * to choose between the story and HomeScene, Update reveals the skip button, and the intro ends
 * through SkipButtonForStartScene or PauseTimeLine. Both start the game audio and lead to
 * GameManager's DirectToGamePlay, the second one only when the start button is pressed.
 */
#include "game/shell/game_start_script.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/store/prefs_store.hpp"
#include "game/core/game_manager.hpp"

namespace game {

void GameStartScript::Awake() {
    auto& store = engine::PrefsStore::Instance();
    // A missing key means a first launch. Storing 1 keeps the story playing on later launches
    // until a 0 is written.
    if (!store.HasKey(START_STORY_KEY)) {
        store.SetInt(START_STORY_KEY, 1);
        engine::Log::Info("story intro: first launch, the story plays");
    } else if (store.GetInt(START_STORY_KEY, 1) == 0) {
        engine::SceneManager::LoadScene("HomeScene");
    }
}

void GameStartScript::Start() {
    // The story's captions follow the language the player chose.
    if (GameManager::instance) GameManager::instance->ApplySavedLanguage();
    time = SKIP_DELAY;
    if (skipSceneStoryButton) skipSceneStoryButton->gameObject().SetActive(false);
}

void GameStartScript::Update() {
    time -= engine::Time::deltaTime();
    // Only a press made after the countdown has run out counts, so a tap at 2 seconds does nothing
    // and isn't remembered. isPlaying keeps the button from coming back once PauseTimeLine has
    // hidden it.
    if (engine::Input::GetPointerDown() && time <= 0 && isPlaying && skipSceneStoryButton)
        skipSceneStoryButton->gameObject().SetActive(true);
}

void GameStartScript::StartGameAudio() {
    if (GameManager::instance && GameManager::instance->audioSource)
        GameManager::instance->audioSource->Play();
}

void GameStartScript::SkipButtonForStartScene() {
    StartGameAudio();
    if (GameManager::instance) GameManager::instance->DirectToGamePlay();
    engine::PrefsStore::Instance().SetInt(START_STORY_KEY, 0);
}

void GameStartScript::PauseTimeLine() {
    isPlaying = false;
    if (skipSceneStoryButton) skipSceneStoryButton->gameObject().SetActive(false);
    if (infoPanel) infoPanel->SetActive(true);
    if (startButton) {
        // The holder is switched on as well, so that an inactive parent can't keep the button
        // hidden.
        if (engine::GameObject* holder = startButton->gameObject().parent()) holder->SetActive(true);
        startButton->gameObject().SetActive(true);
        // The action captures nothing, so it doesn't depend on this component still being there
        // when the button is pressed.
        startButton->onClick.Subscribe([] {
            StartGameAudio();
            if (GameManager::instance) GameManager::instance->DirectToGamePlay();
        });
    }
    if (showMoreButton) showMoreButton->gameObject().SetActive(false);
    StartGameAudio();
}

void GameStartScript::FirstLevel() {
    engine::SceneManager::LoadScene("LP1_level-1");
}

}  // namespace game
