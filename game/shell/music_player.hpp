#pragma once
// MusicPlayer: gives the game controller its own audio player with the calm looping tune (music1 of the
// sound bank) and keeps it to the music setting: it plays while GameManager::musicEnabled holds and is
// silent otherwise. It lives on the controller's object, so the tune runs on across scene loads.
// The tune is made after the first frame is on screen, a slice a frame (SoundBank::StepMusic), and
// starts as soon as it is whole: at once when it is kept in the cache folder, within about a second of
// frames when it has to be synthesised. A tune asked for while music is off is not made.
#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/routine/routine.hpp"

namespace game {

class GameManager;

class MusicPlayer : public engine::Component {
  public:
    /// Name of the child object that holds the controller's audio player.
    static constexpr const char* PLAYER_OBJECT = "GameMusic";

    /// The controller's music player, added to it when missing; null without a controller. Owned by the
    /// controller's object: keep a Ref, not the pointer, across frames.
    static MusicPlayer* Ensure();
    /// Starts the tune when music is on and it is not already playing; a tune not made yet is made over
    /// the next frames and started when whole (if music is still on then).
    void Resume();
    /// Whether the tune is sounding.
    bool IsPlaying() const;
    /// Whether the tune is being made, to start when whole.
    bool IsMaking() const { return making_ != 0; }

    void Awake() override;
    void Start() override;
    void OnDisable() override;

  private:
    engine::Routine MakeThenPlay();
    uint64_t making_ = 0;
};

}  // namespace game
