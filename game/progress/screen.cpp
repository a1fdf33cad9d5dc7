/*
 * Shows and hides an interface screen by moving its rectangle sideways, fading its CanvasGroup, or
 * both. Initialize provides the group and the slide distance, so it has to run before show or
 * hide. An animated hide leaves the screen off to one side and show brings it back to x 0 from
 * there. OnShowing and OnHiding are called as an animated transition starts, not when it ends.
 */
#include "game/progress/screen.hpp"

#include "engine/core/game_object.hpp"
#include "engine/render/screen.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"

namespace game {

void Screen::Awake() { Initialize(); }

void Screen::Initialize() {
    if (!gameObject().GetComponent<engine::CanvasGroup>()) gameObject().AddComponent<engine::CanvasGroup>();
    engine::RectTransform::Of(gameObject());
    // The slide distance is fixed here: a width of 1080 gives 2170, and hide uses it as the x
    // offset, negative when going back.
    screenSize = {float(engine::Screen::width()) * 2 + 10, float(engine::Screen::height())};
}

engine::CanvasGroup* Screen::group() const { return gameObject().GetComponent<engine::CanvasGroup>(); }

float Screen::X() const { return engine::RectTransform::Of(gameObject()).anchoredPosition.x; }

void Screen::SetX(float x) {
    engine::RectTransform& rt = engine::RectTransform::Of(gameObject());
    rt.anchoredPosition = {x, rt.anchoredPosition.y};
}

void Screen::setActive(bool state) {
    engine::CanvasGroup* g = group();
    if (!g) return;
    g->alpha = state ? 1.f : 0.f;
    g->interactable = state;
    g->blocksRaycasts = state;
}

void Screen::show(bool immediate) {
    // The group turns opaque as the transition starts, so an animated show slides an opaque screen in
    // and a fade shows it at once: there is no alpha to ease.
    if (animType == AnimType::slide) {
        if (immediate) {
            SetX(0);
        } else {
            engine::Ref<Screen> self(this);
            // The start is wherever the screen now stands: from 2170, t = 0.5 puts it at 1085 and
            // t = 1 at 0. A screen already at 0 does not move.
            const float from = X();
            engine::TweenFloat(gameObject(), 0, 1, animationInSec, [self, from](float t) {
                if (self) self->SetX(from * (1 - t));
            }).SetEase(animationInEase);
        }
    } else if (animType != AnimType::fade) {
        return;
    }
    setActive(true);
    OnShowing();
}

void Screen::hide(bool back, bool immediate) {
    engine::Ref<Screen> self(this);
    const float off = back ? -screenSize.x : screenSize.x;
    // Fading starts from the current alpha, so a half-faded screen at 0.5 goes on down from there
    // without a jump.
    const float alphaFrom = group() ? group()->alpha : 1;
    // Hands back the tween so that the fade branch can attach its own completion; the slide branch
    // ignores the result.
    const auto fadeOut = [self, alphaFrom](float seconds, engine::Ease ease) {
        return &engine::TweenFloat(self->gameObject(), 0, 1, seconds, [self, alphaFrom](float t) {
                    if (self && self->group()) self->group()->alpha = alphaFrom * (1 - t);
                }).SetEase(ease);
    };
    if (animType == AnimType::slide) {
        if (immediate) {
            setActive(false);
            SetX(off);
        } else {
            const float from = X();
            engine::TweenFloat(gameObject(), 0, 1, animationOutSec, [self, from, off](float t) {
                if (self) self->SetX(from + (off - from) * t);
            }).SetEase(animationOutEase).OnComplete([self] {
                // Until this point the group still takes input, since the tweens change only
                // position and alpha.
                if (self) self->setActive(false);
            });
            // Runs beside the slide for the same time and needs no completion, because the slide's
            // own switches the group off.
            fadeOut(animationOutSec, animationOutEase);
        }
    } else if (animType == AnimType::fade) {
        if (immediate) {
            setActive(false);
        } else {
            fadeOut(animationOutSec, animationOutEase)->OnComplete([self] {
                if (self) self->setActive(false);
            });
        }
    } else {
        // An unknown animation type changes nothing and skips OnHiding.
        return;
    }
    OnHiding();
}

}  // namespace game
