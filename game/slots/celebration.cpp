/*
 * Replays the whole show each time the object is enabled: Play puts the title, rays and coins back
 * to their start poses, starts their tweens and books the hiding that ends it. The children are
 * looked up by name on every run, so nothing is kept between showings.
 */
#include "game/slots/celebration.hpp"

#include <cmath>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"

namespace game {
using namespace engine;

void Celebration::OnEnable() { Play(); }

void Celebration::Play() {
    GameObject& root = gameObject();
    if (GameObject* title = root.FindChild("Title")) {
        title->SetLocalScale({0.2f, 0.2f, 1});
        TweenScale(*title, {1, 1, 1}, 0.45f).SetEase(Ease::OutBack);
    }
    if (GameObject* rays = root.FindChild("Rays")) {
        rays->SetLocalEulerAngles({0, 0, 0});
        TweenRotate(*rays, -120, seconds).SetEase(Ease::Linear);
    }
    int coin = 0;
    for (int i = 0; i < root.ChildCount(); ++i) {
        GameObject* child = root.GetChild(i);
        if (child->name() != "Coin") continue;
        RectTransform& rt = RectTransform::Of(*child);
        const float angle = float(coin) * 2.39996f;  // the golden angle spreads them evenly
        // The distance cycles through 330, 390, 450 and 510, so the coins do not land on one ring.
        const float reach = 330 + 60 * float(coin % 4);
        const Vector2 end{reach * std::cos(angle), reach * std::sin(angle) + 80};
        rt.anchoredPosition = {0, 0};
        Ref<GameObject> ref = child;
        // At t = 1 the arc terms add -260 + 200, so a coin comes to rest 60 units below end.
        TweenFloat(*child, 0, 1, 0.9f, [ref, end](float t) {
            if (!ref) return;
            // Out along a little arc: up first, then falling back under gravity.
            RectTransform::Of(*ref).anchoredPosition = {end.x * t, end.y * t - 260 * t * t + 200 * t};
        }).SetEase(Ease::OutQuad).SetDelay(0.05f * float(coin % 6));
        ++coin;
    }
    Ref<GameObject> self = &root;
    Invoke(seconds, [self] {
        if (self) self->SetActive(false);
    });
}

}  // namespace game
