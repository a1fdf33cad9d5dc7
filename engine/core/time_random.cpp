/*
 * Keeps the game's clock and its random generator, each in a function-local static shared by all
 * callers. Advance must run once per frame, since the time getters just return what it last
 * stored.
 */
#include <algorithm>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"

namespace engine {
namespace {
struct Clock {
    float delta = 0, unscaledDelta = 0, scale = 1;
    double scaled = 0, unscaled = 0;
    uint64_t frames = 0;
};
Clock& C() {
    static Clock c;
    return c;
}
}  // namespace

float Time::deltaTime() { return C().delta; }
float Time::unscaledDeltaTime() { return C().unscaledDelta; }
double Time::time() { return C().scaled; }
double Time::unscaledTime() { return C().unscaled; }
uint64_t Time::frameCount() { return C().frames; }
float Time::timeScale() { return C().scale; }
void Time::SetTimeScale(float scale) { C().scale = std::max(0.f, scale); }

void Time::Advance(double realSeconds) {
    Clock& c = C();
    // With scale 0.5, a stall of 1 second counts as 0.25 unscaled and 0.125 scaled; a negative
    // duration counts as 0.
    const float step = float(std::clamp(realSeconds, 0.0, double(maxDeltaTime)));
    c.unscaledDelta = step;
    c.delta = step * c.scale;
    c.unscaled += step;
    c.scaled += c.delta;
    ++c.frames;
}

void Time::Reset() { C() = Clock{}; }

std::mt19937_64& Random::Engine() {
    // The fixed seed makes each run draw the same sequence until Seed is called.
    static std::mt19937_64 gen(20261229);
    return gen;
}
void Random::Seed(uint64_t seed) { Engine().seed(seed); }
int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the minus one: Range(0, 3) yields 0, 1 or 2.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Engine());
}
float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(Engine());
}
float Random::Value() { return Range(0.f, 1.f); }

}  // namespace engine
