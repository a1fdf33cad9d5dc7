#pragma once
// SoundManager: the single sound player. One audio player per sound effect and one for the music, each
// an AudioSource on a child object named after its field. PlaySound honours the player's settings: the
// player named "music" needs GameManager::musicEnabled, every other one GameManager::soundEnabled. The
// first SoundManager created becomes `instance` and survives scene loads; a later copy removes its object.
#include <functional>

#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/routine/routine.hpp"

namespace game {

class SoundManager : public engine::Component {
  public:
    /// Name of the music player's object; PlaySound checks the music flag for it.
    static constexpr const char* MUSIC_PLAYER = "music";

    /// The live sound player, or null (not owned).
    static inline SoundManager* instance = nullptr;

    engine::Ref<engine::AudioSource> moveTileSound;  // a tile slide or turn ends
    engine::Ref<engine::AudioSource> star1Sound;     // the stars of the completed dialog
    engine::Ref<engine::AudioSource> star2Sound;
    engine::Ref<engine::AudioSource> star3Sound;
    engine::Ref<engine::AudioSource> pathCompletedSound;  // the track joins start to goal
    engine::Ref<engine::AudioSource> hintSound;           // a hint is shown
    engine::Ref<engine::AudioSource> scoreSound;          // the ball catches a ghost
    engine::Ref<engine::AudioSource> goalSound;           // the ball reaches the goal
    engine::Ref<engine::AudioSource> coinSound;           // coins are counted up
    engine::Ref<engine::AudioSource> buttonClickSound;    // any button click
    engine::Ref<engine::AudioSource> clickSound;          // the same player as buttonClickSound
    engine::Ref<engine::AudioSource> music;               // loops music1; object named "music"

    /// Plays source when its setting is on (see above); otherwise does nothing.
    void PlaySound(engine::AudioSource& source);
    /// The same for a player held by reference; a player that is gone is logged and skipped.
    void PlaySound(const engine::Ref<engine::AudioSource>& source);

    void Awake() override;
    /// Opens the sound output in the frame after the first (see DeferredAudioDevice).
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Routine OpenTheOutput();
    /// A player of the clip make returns, made at its first play.
    engine::Ref<engine::AudioSource> AddPlayer(const char* name, std::function<engine::AudioClipPtr()> make,
                                               float volume, bool loop = false);
    /// A player of the effect of that field of the sound bank, made at its first play.
    engine::Ref<engine::AudioSource> AddPlayer(const char* name, const char* effect, float volume);
};

}  // namespace game
