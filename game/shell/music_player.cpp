#include "game/shell/music_player.hpp"

#include "engine/audio/audio_device.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "game/core/game_manager.hpp"
#include "game/shell/sound_bank.hpp"

namespace game {

// Under the effects, which carry the play.
constexpr float MUSIC_VOLUME = 0.45f;
// Frames of the tune converted for the sound output a frame: a couple of milliseconds' work.
constexpr size_t PREPARE_FRAMES = 300000;

MusicPlayer* MusicPlayer::Ensure() {
    GameManager* gm = GameManager::instance;
    if (!gm) return nullptr;
    if (auto* player = gm->gameObject().GetComponent<MusicPlayer>()) return player;
    return &gm->gameObject().AddComponent<MusicPlayer>();
}

void MusicPlayer::Awake() {
    GameManager* gm = gameObject().GetComponent<GameManager>();
    if (!gm) return;
    if (!gm->music1) gm->music1 = SoundBank::Music();  // null until it is made
    if (!gm->audioSource) {
        engine::GameObject* child = engine::GameObject::Create(PLAYER_OBJECT, &gameObject());
        auto& source = child->AddComponent<engine::AudioSource>(gm->music1, true);
        source.SetVolume(MUSIC_VOLUME);
        gm->audioSource = &source;
    }
}

void MusicPlayer::Start() {
    Resume();
}

void MusicPlayer::OnDisable() {
    making_ = 0;  // its routines end with it
}

void MusicPlayer::Resume() {
    GameManager* gm = gameObject().GetComponent<GameManager>();
    if (!gm || !GameManager::musicEnabled || IsPlaying() || making_) return;  // a routine making it starts it
    if (gm->music1 && engine::AudioDevice::Current().IsPrepared(gm->music1->name())) {
        gm->GameMusic(1);
        return;
    }
    making_ = StartCoroutine(MakeThenPlay(), "make the music");
}

engine::Routine MusicPlayer::MakeThenPlay() {
    co_await engine::NextFrame();  // the first frame goes on screen before any of it is made
    engine::AudioClipPtr music;
    while (!(music = SoundBank::StepMusic())) co_await engine::NextFrame();
    // Converted for the sound output a slice a frame as well: a minute of it takes longer than a frame.
    engine::AudioDevice::Preparation state;
    do {
        co_await engine::NextFrame();
    } while ((state = engine::AudioDevice::Current().PrepareSome(*music, PREPARE_FRAMES)) ==
             engine::AudioDevice::Preparation::Pending);
    making_ = 0;
    if (GameManager* gm = gameObject().GetComponent<GameManager>()) gm->music1 = music;
    // When music is still on. A tune the output cannot take (the device has said why) is not tried again
    // until the next scene asks for it.
    if (state == engine::AudioDevice::Preparation::Done) Resume();
}

bool MusicPlayer::IsPlaying() const {
    const GameManager* gm = gameObject().GetComponent<GameManager>();
    const engine::AudioSource* source = gm ? gm->audioSource.Get() : nullptr;
    return source && source->isPlaying();
}

}  // namespace game
