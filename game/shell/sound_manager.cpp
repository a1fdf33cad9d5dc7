#include "game/shell/sound_manager.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "game/core/game_manager.hpp"
#include "game/shell/sound_bank.hpp"

namespace game {

void SoundManager::Awake() {
    if (instance && instance != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(&gameObject());

    // Levels balanced by ear: the clicks and ticks sit under the rewards, the music under everything.
    // Each effect is synthesised at its first play, so none is made before the first frame.
    moveTileSound = AddPlayer("moveTileSound", "moveTile", 0.8f);
    star1Sound = AddPlayer("star1Sound", "star1", 0.8f);
    star2Sound = AddPlayer("star2Sound", "star2", 0.8f);
    star3Sound = AddPlayer("star3Sound", "star3", 0.8f);
    pathCompletedSound = AddPlayer("pathCompletedSound", "pathCompleted", 0.9f);
    hintSound = AddPlayer("hintSound", "hint", 0.8f);
    scoreSound = AddPlayer("scoreSound", "score", 0.9f);
    goalSound = AddPlayer("goalSound", "goal", 1.0f);
    coinSound = AddPlayer("coinSound", "coin", 0.7f);
    buttonClickSound = AddPlayer("buttonClickSound", "click", 0.6f);
    clickSound = buttonClickSound;
    // The music is made over frames by the controller's MusicPlayer; a play here before that makes the
    // rest of it at once.
    music = AddPlayer(
        MUSIC_PLAYER, [] { return SoundBank::MusicNow(); }, 0.5f, true);
}

void SoundManager::Start() {
    if (instance == this) StartCoroutine(OpenTheOutput(), "open the sound output");
}

engine::Routine SoundManager::OpenTheOutput() {
    // Not before the first frame is on screen, and not as late as the first sound, which must not wait.
    co_await engine::NextFrame();
    engine::AudioDevice::Current().EnsureOpen();
}

void SoundManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

engine::Ref<engine::AudioSource> SoundManager::AddPlayer(const char* name,
                                                         std::function<engine::AudioClipPtr()> make,
                                                         float volume, bool loop) {
    engine::GameObject* child = engine::GameObject::Create(name, &gameObject());
    auto& source = child->AddComponent<engine::AudioSource>();
    source.SetClipMaker(std::move(make));
    source.SetLoop(loop);
    source.SetVolume(volume);
    return &source;
}

engine::Ref<engine::AudioSource> SoundManager::AddPlayer(const char* name, const char* effect, float volume) {
    return AddPlayer(
        name, [field = std::string(effect)] { return SoundBank::Effect(field); }, volume);
}

void SoundManager::PlaySound(engine::AudioSource& source) {
    const bool allowed =
        source.gameObject().name() == MUSIC_PLAYER ? GameManager::musicEnabled : GameManager::soundEnabled;
    if (allowed) source.Play();
}

void SoundManager::PlaySound(const engine::Ref<engine::AudioSource>& source) {
    if (engine::AudioSource* s = source.Get()) {
        PlaySound(*s);
        return;
    }
    engine::Log::Warning("sound: PlaySound was given a player that does not exist");
}

}  // namespace game
