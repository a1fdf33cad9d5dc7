#pragma once
// MusicPlayer: gives the game controller its own audio player with the calm looping tune (music1 of the
// sound bank) and keeps it to the music setting: it plays while GameManager::musicEnabled holds and is
// silent otherwise. It lives on the controller's object, so the tune runs on across scene loads.
#include "engine/core/component.hpp"

namespace game {

class GameManager;

class MusicPlayer : public engine::Component {
public:
    /// Name of the child object that holds the controller's audio player.
    static constexpr const char* PLAYER_OBJECT = "GameMusic";

    /// The controller's music player, added to it when missing; null without a controller. Owned by the
    /// controller's object: keep a Ref, not the pointer, across frames.
    static MusicPlayer* Ensure();
    /// Starts the tune when music is on and it is not already playing.
    void Resume();
    /// Whether the tune is sounding.
    bool IsPlaying() const;

    void Awake() override;
    void Start() override;
};

}  // namespace game
