#pragma once
// Envelope: the attack, decay, sustain and release shape of a note's loudness.
namespace engine {

struct Envelope {
    /// Ramps shorter than this are lengthened to it, so that no note starts or stops with a click.
    static constexpr float MIN_RAMP = 0.001f;

    float attack = 0.005f;  // seconds from silence to full level
    float decay = 0.05f;    // seconds from full level down to the sustain level
    float sustain = 0.8f;   // level held while the note is held, 0..1
    float release = 0.08f;  // seconds from the level at note-off down to silence

    /// Level in [0, 1] at t seconds after note-on for a note held gate seconds: 0 at t = 0 and from
    /// Length(gate) on.
    float LevelAt(float t, float gate) const;
    /// Seconds until the note is silent again: the held time plus the release.
    float Length(float gate) const;
};

}  // namespace engine
