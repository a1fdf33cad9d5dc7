#pragma once
// InterstitialRewardScript: the video-reward pop-up. It counts six seconds down on its label, then plays
// a rewarded interstitial; each reward the network reports while the pop-up is shown pays one of the
// first four gifts (one hint, 200 coins, two hints, 400 coins) and opens the gift pop-up. Its may-be-later
// button closes it at any time; closed before the countdown ends, no video is asked for.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/event/event.hpp"
#include "engine/routine/routine.hpp"
#include "engine/sprite/sprite.hpp"
#include "engine/ui/text_label.hpp"

namespace game {

class InterstitialRewardScript : public engine::Component {
  public:
    /// Seconds counted down before the video.
    static constexpr float COUNTDOWN_SECONDS = 6;
    /// Gifts the video pays: gift numbers 0 up to this, excluded.
    static constexpr int VIDEO_GIFTS = 4;

    engine::Ref<engine::GameObject> mayBeLaterButton;
    engine::Ref<engine::TextLabel> videoStartText;
    engine::SpriteRef hintSprite;
    bool boolShowVideo = false;
    float timer = COUNTDOWN_SECONDS;
    std::string textStr;

    /// The handler of the rewarded-interstitial event (the flag is not used).
    void Reward(bool isCompleted);
    /// The countdown: the label reads the prefix with 6, 5, ... 1, then the video is asked for.
    engine::Routine VideoTimer();
    /// Asks for a video to load, takes the label's text as the prefix and wires may-be-later (its builder
    /// calls it once the fields are set).
    void Created();
    /// A countdown value as the label writes it: the shortest decimal form ("6", "2.5").
    static std::string Number(float value);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void SetLabel();
    engine::EventToken subscription_ = 0;
};

}  // namespace game
