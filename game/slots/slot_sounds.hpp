#pragma once
// SlotSounds: the slot machine's own sounds (a reel coming to rest, a win, the big win), synthesised on
// first use, not at start-up, since few players open this screen. Each plays through its own
// AudioSource child and honours the sound setting through SoundManager.
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

class SlotSounds : public engine::Component {
  public:
    void PlayReelStop();
    void PlayWin();
    void PlayBigWin();

    void Awake() override;

  private:
    void Play(engine::Ref<engine::AudioSource>& source);
    engine::Ref<engine::AudioSource> reelStop_, win_, bigWin_;
};

}  // namespace game
