/*
 * Shows and hides the panels of the reward-choice screen and runs the video panel's countdown. A
 * button's method opens its panel once, while a rewardIndex of 3 or 4 makes Update show that panel
 * again every frame. Disabling the screen hides all its panels.
 */
#include "game/rewards/reward_handler.hpp"

#include <cmath>

#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "game/shell/ui_factory.hpp"

namespace game {
using namespace engine;

namespace {
// Moves a panel to the front only as it goes from hidden to shown, so the repeated calls from
// Update do not reorder the panels each frame. An unset panel is ignored.
void Show(const Ref<GameObject>& panel, bool shown) {
    if (GameObject* g = panel.Get()) {
        if (shown && !g->activeSelf()) g->SetAsLastSibling();
        g->SetActive(shown);
    }
}
}  // namespace

void RewardHandler::Awake() {
    if (!instance) instance = this;
    // The choice must be the first child, so it has to be created before the reward panels.
    if (gameObject().ChildCount() > 0) gameObject().GetChild(0)->SetActive(true);
}

void RewardHandler::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void RewardHandler::IntertitialRewardSystem() {
    Show(rewardedInterstitial, true);
}
void RewardHandler::PickACardSystem() {
    Show(pickCard, true);
}
void RewardHandler::ScratchCardSystem() {
    Show(scratchCard, true);
}
void RewardHandler::SpinWheelSystem() {
    Show(spinWheel, true);
}

void RewardHandler::MayBeLater() {
    gameObject().SetActive(false);
    SceneManager::LoadScene("HomeScene");
}

void RewardHandler::Update() {
    GameObject* video = rewardedInterstitial.Get();
    if (video && video->activeSelf()) {
        // The count stops at 0: the screen pays nothing by itself, the video reward does.
        adTimer = std::max(0.f, adTimer - Time::deltaTime());
        if (GameObject* label = VideoTimer.Get()) {
            label->SetActive(true);
            // Rounded up: 4.2 seconds left reads as 5, and 0 appears only once the time has run
            // out.
            if (auto* text = label->GetComponent<TextLabel>())
                text->SetText("Video Starting in " + std::to_string(int(std::ceil(adTimer))));
        }
    } else if (GameObject* label = VideoTimer.Get()) {
        label->SetActive(false);
    }
    if (rewardIndex == 3) Show(rewardedInterstitial, true);
    if (rewardIndex == 4) Show(spinWheel, true);
}

void RewardHandler::OnDisable() {
    for (const auto* panel : {&rewardedInterstitial, &spinWheel, &pickCard, &scratchCard})
        Show(*panel, false);
}

}  // namespace game
