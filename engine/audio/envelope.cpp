#include "engine/audio/envelope.hpp"

#include <algorithm>

namespace engine {
namespace {
float HeldLevel(const Envelope& e, float t) {
    const float attack = std::max(e.attack, Envelope::MIN_RAMP);
    const float sustain = std::clamp(e.sustain, 0.f, 1.f);
    if (t < attack) return t / attack;
    const float decay = std::max(e.decay, 0.f);
    if (t < attack + decay) return 1.f - (1.f - sustain) * (t - attack) / decay;
    return sustain;
}
}  // namespace

float Envelope::LevelAt(float t, float gate) const {
    gate = std::max(gate, 0.f);
    if (t <= 0 || t >= Length(gate)) return 0;
    if (t < gate) return HeldLevel(*this, t);
    // Released: fall from wherever the note had got to, even if it was cut off mid-attack.
    const float rel = std::max(release, MIN_RAMP);
    const float from = HeldLevel(*this, gate);
    const float u = (t - gate) / rel;
    return u >= 1 ? 0.f : from * (1.f - u);
}

float Envelope::Length(float gate) const {
    return std::max(gate, 0.f) + std::max(release, MIN_RAMP);
}

}  // namespace engine
