/*
 * Plays the ending as a set of overlapping tweens and timers, all started from Start. Their
 * delays, not their order in the code, decide what is seen when. The home button and the closing
 * timer both end in GoHome, where leaving_ lets only the first of them through. The positions,
 * colours and references must be in place before Start, which takes them as the end or starting
 * values of the motions.
 */
#include "game/progress/ending_celebration.hpp"

#include <cmath>

#include "engine/core/math.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/game_manager.hpp"
#include "game/services/ad_manager.hpp"

namespace game {
using namespace engine;

// Hides the label at once, so that it is not seen during the delay. The authored alpha is read
// first and scales the fade: with base.a at 0.5, the halfway point gives 0.25.
void EndingCelebration::FadeIn(TextLabel* label, float delay) {
    if (!label) return;
    Ref<TextLabel> ref = label;
    const Color base = label->color;
    label->color = Color{base.r, base.g, base.b, 0};
    TweenFloat(label->gameObject(), 0, 1, 0.8f, [ref, base](float a) {
        if (ref) ref->color = Color{base.r, base.g, base.b, base.a * a};
    }).SetDelay(delay);
}

void EndingCelebration::Start() {
    if (AdManager::instance) AdManager::instance->HideBanner();
    if (GameManager::instance) GameManager::instance->ApplySavedLanguage();
    // The ghosts rise from below the screen into an arc under the title.
    for (size_t i = 0; i < ghosts.size(); ++i) {
        GameObject* g = ghosts[i].Get();
        if (!g) continue;
        RectTransform& rt = RectTransform::Of(*g);
        const Vector2 end = rt.anchoredPosition;
        // Moved down right away, or the ghost would stand in its final place until its delay is
        // over. The last of seven starts at 0.25 + 0.12 * 6 = 0.97 s and lands at about 2.07 s.
        rt.anchoredPosition = {end.x, end.y - 1400};
        Ref<GameObject> ref = g;
        TweenFloat(*g, 0, 1, 1.1f,
                   [ref, end](float t) {
                       if (ref) RectTransform::Of(*ref).anchoredPosition = {end.x, end.y - 1400 * (1 - t)};
                   })
            .SetEase(Ease::OutBack)
            .SetDelay(0.25f + 0.12f * float(i));
    }
    // The stars drift down and pulse, each on its own beat.
    for (size_t i = 0; i < stars.size(); ++i) {
        GameObject* s = stars[i].Get();
        if (!s) continue;
        const Vector2 at = RectTransform::Of(*s).anchoredPosition;
        Ref<GameObject> ref = s;
        const float phase = float(i) * 0.7f;
        TweenFloat(*s, 0, 1, seconds, [ref, at, phase](float t) {
            if (!ref) return;
            // phase shifts the sway even at t = 0: star 1 has phase 0.7 and starts about 19 units
            // right of its place. The scale below swings between 0.55 and 1.05.
            RectTransform::Of(*ref).anchoredPosition = {at.x + 30 * std::sin(phase + t * 9), at.y - 260 * t};
            const float k = 0.8f + 0.25f * std::sin(phase + t * 14);
            ref->SetLocalScale({k, k, 1});
        });
    }
    if (GameObject* c = centerpiece.Get()) {
        Ref<GameObject> ref = c;
        c->SetLocalScale({0, 0, 1});
        // The growth is a twelfth of the tween, so it follows seconds: 0.5 s at the default 6, but
        // 1 s if seconds were 12.
        TweenFloat(*c, 0, 1, seconds, [ref](float t) {
            if (!ref) return;
            // Grows in over the first half second (with a little overshoot), then beats.
            const float s =
                t * 12 < 1 ? 1.15f * std::sin(t * 12 * 1.57f) : 1 + 0.05f * std::sin((t * 12 - 1) * 4.f);
            ref->SetLocalScale({s, s, 1});
        }).SetDelay(0.5f);
    }
    FadeIn(title.Get(), 0.9f);
    FadeIn(subtitle.Get(), 1.5f);
    if (Button* b = homeButton.Get()) {
        b->gameObject().SetActive(false);
        Ref<EndingCelebration> self = this;
        b->onClick.Subscribe([self] {
            if (self) self->GoHome();
        });
        Ref<Button> button = b;
        Invoke(buttonDelay, [button] {
            if (!button) return;
            button->gameObject().SetActive(true);
            button->gameObject().SetLocalScale({0.6f, 0.6f, 1});
            TweenScale(button->gameObject(), {1, 1, 1}, 0.4f).SetEase(Ease::OutBack);
        });
    }
    // Set whether or not there is a home button, so the scene ends without a click too.
    Invoke(seconds, [this] { GoHome(); });
}

void EndingCelebration::GoHome() {
    if (leaving_) return;
    leaving_ = true;
    if (GameManager* gm = GameManager::instance) gm->LoadHomeScene();
}

}  // namespace game
