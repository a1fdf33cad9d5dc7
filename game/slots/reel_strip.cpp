/*
 * Scrolls a looping strip of pictures whose position is one number, offset, counted in cells. The
 * animator's state changes call Roll and Stop, Update moves offset and speed_ accordingly, and
 * Draw turns them into picture places and blur. A stop is planned once, from the speed at that
 * moment, and Update then follows the plan until onRest.
 */
#include "game/slots/reel_strip.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/animator.hpp"

namespace game {
using namespace engine;

void ReelStrip::Start() {
    if (auto* animator = gameObject().GetComponent<Animator>()) {
        // The handler already set is kept and called first, so listening here does not cut off
        // another listener.
        auto chained = animator->onStateEntered;
        animator->onStateEntered = [this, chained](const std::string& state) {
            if (chained) chained(state);
            if (state == ROLLING_STATE) Roll();
            if (state == STILL_STATE) Stop();
        };
    }
}

void ReelStrip::Roll() {
    rolling_ = true;
    stopping_ = false;
}

void ReelStrip::Stop() {
    // Entering the still state without a roll before it must not move the strip.
    if (!rolling_) return;
    rolling_ = false;
    stopping_ = true;
    stopDuration_ = stopSeconds + stagger * float(reelIndex);
    stopTime_ = 0;
    // With offset 10.3, speed 20 and 0.5 seconds this is 10.3 + 5 = 15.3, rounded up to 16. The
    // minimum speed of 1 makes even a stop right after the start move forward.
    stopFrom_ = offset;
    // An ease-out that starts at the current speed covers speed * duration / 2 cells; land on a whole cell.
    stopTo_ = std::ceil(offset + std::max(speed_, 1.f) * stopDuration_ * 0.5f);
}

void ReelStrip::Update() {
    const float dt = Time::deltaTime();
    if (rolling_) {
        // Full speed is reached after a quarter of a second, from whatever speed the strip still
        // has.
        speed_ = std::min(fullSpeed, speed_ + fullSpeed * dt / 0.25f);
        offset += speed_ * dt;
    } else if (stopping_) {
        stopTime_ += dt;
        const float t = std::clamp(stopTime_ / stopDuration_, 0.f, 1.f);
        const float eased = 1 - (1 - t) * (1 - t);
        const float before = offset;
        offset = stopFrom_ + (stopTo_ - stopFrom_) * eased;
        // Measured from the real movement, as Draw takes the smear from it; a frame of zero length
        // would divide by zero.
        speed_ = dt > 0 ? (offset - before) / dt : 0;
        if (t >= 1) {
            stopping_ = false;
            speed_ = 0;
            // Called after the stop state is cleared, so a handler may call Roll at once.
            if (onRest) onRest();
        }
    }
    // At least 1, since an empty strip would otherwise divide by zero. Wrapping by whole loops
    // keeps the picture: with 6 items, 385.5 becomes 1.5.
    const float loop = float(std::max<size_t>(items.size(), 1));
    if (offset > loop * 64) offset = std::fmod(offset, loop);  // keep the float precise on long sessions
}

void ReelStrip::Draw(Renderer& renderer, const UiDrawContext& context) {
    const Color tint = MultiplyColors(color, context.tint);
    if (tint.a <= 0.01f || items.empty() || rows <= 0) return;
    const Rect rect = context.rect;
    const float cell = rect.height / float(rows);
    // Clip to the reel's window: the strip's screen rectangle.
    const Transform2D toScreen = context.canvasToScreen * context.localToCanvas;
    const Vector2 a = toScreen.Apply({rect.x, rect.y});
    const Vector2 b = toScreen.Apply({rect.x + rect.width, rect.y + rect.height});
    // The transform may flip an axis, so the corners are sorted before they make a rectangle.
    const Rect clip{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    renderer.SetClip(&clip);

    const float whole = std::floor(offset);
    const float frac = offset - whole;
    const int n = int(items.size());
    const Vector2 px = ScreenSizeOf(context, {0, 0, cell * 0.86f, cell * 0.86f});
    // Textures are requested at the size in pixels they are drawn at, never below 1.
    const int side = std::max(1, int(std::lround(std::max(px.x, px.y))));
    // The faster the strip, the longer the smear of each picture along the run.
    const float smear = std::clamp(std::fabs(speed_) / fullSpeed, 0.f, 1.f);
    // One row more at either end covers cells that are partly inside the window; the clip cuts off
    // the rest.
    for (int i = -1; i <= rows; ++i) {
        // Row i from the top; the loop runs downwards, so a larger offset brings earlier pictures in.
        const int index = ((int(whole) - i) % n + n) % n;
        const SpriteRef& sprite = items[size_t(index)];
        if (!sprite) continue;
        const TextureId texture = SpriteTextures::Get(renderer, *sprite, side, side);
        if (!texture) continue;
        const float centreY = rect.y + rect.height - (float(i) + 0.5f - frac) * cell;
        const float size = cell * 0.86f;
        const Rect local{rect.x + (rect.width - size) / 2, centreY - size / 2, size, size};
        if (smear > 0.05f) {
            for (int k = 1; k <= 3; ++k) {
                Rect trail = local;
                trail.y += cell * 0.16f * float(k) * smear;
                Color faint = tint;
                faint.a *= 0.28f * smear;
                DrawLocalRect(renderer, context, trail, texture, nullptr, faint);
            }
        }
        Color main = tint;
        // At full speed the picture keeps 55% of its opacity, with three copies at 28% each.
        main.a *= 1 - 0.45f * smear;
        DrawLocalRect(renderer, context, local, texture, nullptr, main);
    }
    // The clip belongs to the renderer, so it must be lifted before anything else is drawn.
    renderer.SetClip(nullptr);
}

}  // namespace game
