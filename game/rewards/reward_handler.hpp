#pragma once
// RewardHandler: the reward-choice screen of the scene "RewardSystem". Its first child is the choice
// itself; the video reward, pick a card, the scratch card and the spin wheel open from it as panels of
// the screen. Maybe-later leads back to "HomeScene".
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/text_label.hpp"

namespace game {

class RewardHandler : public engine::Component {
  public:
    static inline RewardHandler* instance = nullptr;

    /// The panel the screen keeps open: 3 the video reward, 4 the spin wheel, anything else none.
    int rewardIndex = 0;
    engine::Ref<engine::GameObject> rewardedInterstitial;
    /// Seconds counted down on VideoTimer while the video-reward panel is shown.
    float adTimer = 5;
    engine::Ref<engine::GameObject> VideoTimer;
    engine::Ref<engine::GameObject> pickCard;
    engine::Ref<engine::GameObject> scratchCard;
    engine::Ref<engine::GameObject> spinWheel;

    void IntertitialRewardSystem();
    void PickACardSystem();
    void ScratchCardSystem();
    void SpinWheelSystem();
    /// Hides the screen and goes back to the home scene.
    void MayBeLater();

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace game
