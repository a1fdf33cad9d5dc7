/*
 * Runs the pop-up from label prefix to payout. Created has to come before the countdown, as it
 * captures the text that SetLabel extends; VideoTimer then waits a second at a time and asks for
 * the video. The payout arrives separately, through an event subscribed to only while the
 * component is enabled.
 */
#include "game/rewards/interstitial_reward_script.hpp"

#include <cmath>
#include <cstdio>

#include "engine/core/random.hpp"
#include "engine/ui/button.hpp"
#include "game/rewards/gift_table.hpp"
#include "game/rewards/pop_up_script.hpp"
#include "game/services/ad_manager.hpp"

namespace game {
using namespace engine;

std::string InterstitialRewardScript::Number(float value) {
    char buf[32];
    // The bound keeps the cast inside the range of int; a larger whole value such as 2e9 takes the
    // other branch and reads "2e+09".
    if (std::floor(value) == value && std::fabs(value) < 1e9f) {
        std::snprintf(buf, sizeof buf, "%d", int(value));
    } else {
        std::snprintf(buf, sizeof buf, "%g", double(value));
    }
    return buf;
}

void InterstitialRewardScript::Created() {
    if (AdManager::instance) AdManager::instance->RequestRewardedInterstitial();
    // Read before SetLabel appends the number: a second call would take the "6" into the prefix
    // and show 66.
    if (TextLabel* label = videoStartText.Get()) textStr = label->text();
    timer = COUNTDOWN_SECONDS;
    SetLabel();
    if (GameObject* later = mayBeLaterButton.Get())
        if (auto* button = later->GetComponent<Button>()) {
            Ref<GameObject> self(&gameObject());
            button->onClick.Subscribe([self] {
                if (self) Destroy(self.Get());
            });
        }
}

void InterstitialRewardScript::SetLabel() {
    if (TextLabel* label = videoStartText.Get()) label->SetText(textStr + Number(timer));
}

void InterstitialRewardScript::Start() {
    StartCoroutine(VideoTimer(), "VideoTimer");
}

Routine InterstitialRewardScript::VideoTimer() {
    while (timer > 0) {
        SetLabel();
        co_await Wait(1);
        timer -= 1;
    }
    timer = 0;
    boolShowVideo = true;
    if (AdManager::instance) AdManager::instance->ShowRewardedInterstitial();
}

void InterstitialRewardScript::OnEnable() {
    subscription_ =
        AdManager::OnInterstitialRewardedFinishedEvent.Subscribe([this](bool done) { Reward(done); });
}

void InterstitialRewardScript::OnDisable() {
    // The handler holds a bare this, so it must not stay subscribed past the component's life;
    // token 0 marks no subscription.
    if (subscription_) AdManager::OnInterstitialRewardedFinishedEvent.Unsubscribe(subscription_);
    subscription_ = 0;
}

void InterstitialRewardScript::Reward(bool /*isCompleted*/) {
    const int gift = Random::Range(0, VIDEO_GIFTS);
    PopUpScript* scheduler = PopUpScript::instance;
    if (scheduler) {
        scheduler->GrantGift(gift);
        scheduler->GiftRecieved(hintSprite, GiftTable::Text(gift));
    }
    boolShowVideo = false;
}

}  // namespace game
