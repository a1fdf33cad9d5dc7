#pragma once
// Synth: the toolkit the game's sounds are made with at start-up. A Tone is one oscillator with an
// envelope and an optional pitch sweep; buffers of mono float samples are mixed, then turned into clips
// normalised to a safe peak, so nothing ever clips.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/envelope.hpp"

namespace engine {

enum class Waveform { Sine, Triangle, Square, Saw, Noise };

struct Tone {
    Waveform wave = Waveform::Sine;
    float startHz = 440;           // pitch at note-on
    float endHz = 0;               // pitch reached at note-off; 0 keeps startHz (no sweep)
    bool exponentialSweep = true;  // even steps in pitch rather than in Hz
    float seconds = 0.2f;          // held time; the sound lasts seconds + envelope.release
    float volume = 1;              // peak level before any normalising, 0..1
    float duty = 0.5f;             // Square: fraction of the cycle spent high
    float lowPassHz = 0;           // softens bright waves (Square, Saw, Noise); 0 leaves the sound as it is
    Envelope envelope;
    // Noise: white when startHz is 0, otherwise a new random value startHz times a second.
};

/// A tone of one waveform at a steady pitch, held for seconds and shaped by envelope.
Tone MakeTone(Waveform wave, float hz, float seconds, Envelope envelope, float volume = 1);

class Synth {
  public:
    static constexpr int SAMPLE_RATE = 44100;
    /// Changes whenever the samples this code makes from the same tones change (kept clips are then
    /// made again): raise it with any change to oscillators, envelopes, filters, mixing or normalising.
    static constexpr int CODE_VERSION = 1;
    /// Loudest sample of a finished clip: a little headroom below full scale.
    static constexpr float DEFAULT_PEAK = 0.89f;

    /// A synthesiser at sampleRate frames a second; noiseSeed makes Noise repeatable.
    explicit Synth(int sampleRate = SAMPLE_RATE, uint32_t noiseSeed = 1);
    int sampleRate() const { return sampleRate_; }

    /// One sample of a waveform at phase (in cycles, any value; only the fraction counts). Noise draws
    /// the next random value and ignores phase.
    float Oscillate(Waveform wave, double phase, float duty = 0.5f);
    /// The tone as mono samples, Length(tone) seconds long, within [-volume, volume].
    std::vector<float> Render(const Tone& tone);
    /// Seconds the tone sounds: held time plus release.
    static float Length(const Tone& tone) { return tone.envelope.Length(tone.seconds); }

    /// Adds src into dst from offsetSeconds on, times gain, growing dst as needed.
    void Mix(std::vector<float>& dst, const std::vector<float>& src, float offsetSeconds,
             float gain = 1) const;
    /// Appends silence of the given length (a gap between parts of a sound).
    void AppendSilence(std::vector<float>& dst, float seconds) const;
    /// Scales samples so the loudest one is exactly peak; silence stays silent.
    static void Normalise(std::vector<float>& samples, float peak = DEFAULT_PEAK);
    /// A mono clip of samples normalised to level * DEFAULT_PEAK (level clamped to 0..1).
    AudioClip ToClip(std::string name, std::vector<float> samples, float level = 1) const;

    /// Pitch in Hz of a MIDI note number (69 is A4 at 440 Hz).
    static float NoteHz(int midiNote);

  private:
    float NextNoise();

    int sampleRate_;
    uint32_t noise_;
};

}  // namespace engine
