/*
 * Makes sound from tones in steps that callers chain: Render turns a Tone into a buffer, Mix and
 * AppendSilence assemble buffers, and ToClip scales the result and wraps it as a mono clip. Within
 * Render each sample goes from oscillator to low-pass filter to volume and envelope. The noise
 * state is the one thing that changes between calls, so the order in which noise tones are
 * rendered affects their samples.
 */
#include "engine/audio/synth.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"

namespace engine {

Tone MakeTone(Waveform wave, float hz, float seconds, Envelope envelope, float volume) {
    Tone t;
    t.wave = wave;
    t.startHz = hz;
    t.seconds = seconds;
    t.envelope = envelope;
    t.volume = volume;
    return t;
}
namespace {
constexpr double TWO_PI = 6.283185307179586;
}

// A seed of 0 is replaced because xorshift never leaves 0, which would make the noise a constant.
Synth::Synth(int sampleRate, uint32_t noiseSeed)
    : sampleRate_(sampleRate > 0 ? sampleRate : SAMPLE_RATE), noise_(noiseSeed ? noiseSeed : 1) {}

float Synth::NextNoise() {
    // xorshift32: its own stream, so making sounds never moves the game's random source.
    noise_ ^= noise_ << 13;
    noise_ ^= noise_ >> 17;
    noise_ ^= noise_ << 5;
    // The state runs from 1 to 4294967295, which this maps onto -1 to 1.
    return float(double(noise_) / 2147483647.5 - 1.0);
}

float Synth::Oscillate(Waveform wave, double phase, float duty) {
    // Subtracting the floor also wraps negative phases: -0.25 becomes 0.75.
    const double p = phase - std::floor(phase);
    switch (wave) {
        case Waveform::Sine:
            return float(std::sin(TWO_PI * p));
        case Waveform::Triangle:
            // Starts at 0 like the sine, peaks at 1 a quarter through, passes 0 at the half and
            // reaches -1 at three quarters.
            return float(p < 0.25 ? 4 * p : p < 0.75 ? 2 - 4 * p : 4 * p - 4);
        case Waveform::Square:
            // The limits keep both a high and a low stretch in the cycle; at a duty of 0 or 1 the
            // wave would be a constant.
            return p < std::clamp(double(duty), 0.01, 0.99) ? 1.f : -1.f;
        case Waveform::Saw:
            return float(2 * p - 1);
        case Waveform::Noise:
            return NextNoise();
    }
    return 0;
}

std::vector<float> Synth::Render(const Tone& tone) {
    const float length = Length(tone);
    const size_t frames = size_t(std::ceil(double(length) * sampleRate_));
    std::vector<float> out(frames);
    const double startHz = std::max(0.f, tone.startHz);
    const double endHz = tone.endHz > 0 ? double(tone.endHz) : startHz;
    const bool exponential = tone.exponentialSweep && startHz > 0 && endHz > 0;
    const float volume = std::clamp(tone.volume, 0.f, 1.f);
    // Divides both the sweep position and the sweep step, so it must stay above 0 even for a tone
    // with no held time.
    const double held = std::max(tone.seconds, 1e-6f);
    // The share of the gap to the raw sample that the filter closes each frame. 1000 Hz at a rate
    // of 44100 gives about 0.13; 1.0 passes the sample through unchanged.
    const double lowPass =
        tone.lowPassHz > 0 ? 1.0 - std::exp(-TWO_PI * double(tone.lowPassHz) / sampleRate_) : 1.0;

    // An exponential sweep grows by the same factor every sample: one pow per tone instead of one per
    // sample (synthesis runs at start-up, and pow dominated it).
    const double sweepStep = exponential ? std::pow(endHz / startHz, 1.0 / (held * sampleRate_)) : 1.0;
    double sweptHz = startHz;
    double phase = 0, filtered = 0;
    float noiseHeld = 0;
    for (size_t i = 0; i < frames; ++i) {
        const double t = double(i) / sampleRate_;
        const double u = std::min(1.0, t / held);  // the sweep ends at note-off; the release keeps endHz
        double hz;
        if (exponential) {
            // sweptHz goes on growing during the release and gathers rounding error, so the exact
            // end pitch takes over at note-off.
            hz = u >= 1.0 ? endHz : sweptHz;
            sweptHz *= sweepStep;
        } else {
            hz = startHz + (endHz - startHz) * u;
        }
        float raw;
        // Noise at 441 Hz and a rate of 44100 moves the phase by 0.01 a frame, so each value holds
        // for about 100 frames. Noise at 0 Hz takes the other branch and draws a value every
        // frame.
        if (tone.wave == Waveform::Noise && hz > 0) {
            // Sample and hold: a new value each time the phase passes a whole cycle.
            const double next = phase + hz / sampleRate_;
            if (i == 0 || std::floor(next) != std::floor(phase)) noiseHeld = NextNoise();
            raw = noiseHeld;
            phase = next;
        } else {
            raw = Oscillate(tone.wave, phase, tone.duty);
            phase += hz / sampleRate_;
        }
        filtered += lowPass * (raw - filtered);
        out[i] = float(filtered) * volume * tone.envelope.LevelAt(float(t), tone.seconds);
    }
    return out;
}

void Synth::Mix(std::vector<float>& dst, const std::vector<float>& src, float offsetSeconds,
                float gain) const {
    // An offset before the start counts as 0. Half a second at 44100 is frame 22050.
    const size_t offset = size_t(std::llround(std::max(0.0, double(offsetSeconds) * sampleRate_)));
    if (dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.f);
    for (size_t i = 0; i < src.size(); ++i) dst[offset + i] += src[i] * gain;
}

void Synth::AppendSilence(std::vector<float>& dst, float seconds) const {
    dst.resize(dst.size() + size_t(std::llround(std::max(0.0, double(seconds) * sampleRate_))), 0.f);
}

void Synth::Normalise(std::vector<float>& samples, float peak) {
    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::fabs(s));
    // Silence would mean dividing by zero, and an infinite peak would scale the finite samples to
    // 0, so both are left as they are.
    if (loudest <= 0 || !std::isfinite(loudest)) return;
    const float scale = std::clamp(peak, 0.f, 1.f) / loudest;
    for (float& s : samples) s *= scale;
}

AudioClip Synth::ToClip(std::string name, std::vector<float> samples, float level) const {
    // A level of 0.5 puts the loudest sample at 0.445, however loud the mix was.
    Normalise(samples, DEFAULT_PEAK * std::clamp(level, 0.f, 1.f));
    return AudioClip::FromFloat(std::move(name), sampleRate_, 1, std::move(samples));
}

// Twelve notes up doubles the pitch; note 60 comes to about 261.63 Hz.
float Synth::NoteHz(int midiNote) {
    return float(440.0 * std::pow(2.0, (midiNote - 69) / 12.0));
}

}  // namespace engine
