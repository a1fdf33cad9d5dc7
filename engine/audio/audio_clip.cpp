/*
 * Builds sound clips from float or 16-bit samples and reads both back as floats from -1 to 1. Each
 * clip fills just one of its two sample vectors, and the format field tells the readers which.
 * Input with a bad shape is logged and gives a clip that has only its name.
 */
#include "engine/audio/audio_clip.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"

namespace engine {
namespace {
// The channel count is tested first, which also keeps the remainder below from dividing by zero.
bool CheckShape(const std::string& name, int sampleRate, int channels, size_t samples) {
    std::string why;
    if (channels != 1 && channels != 2)
        why = "it has " + std::to_string(channels) + " channels (1 or 2 expected)";
    else if (sampleRate <= 0)
        why = "its sample rate " + std::to_string(sampleRate) + " is not positive";
    else if (samples % size_t(channels) != 0)
        why = "its " + std::to_string(samples) + " samples do not fill whole stereo frames";
    if (why.empty()) return true;
    Log::Error("audio clip '" + name + "' is empty because " + why);
    return false;
}
}  // namespace

AudioClip AudioClip::FromFloat(std::string name, int sampleRate, int channels, std::vector<float> samples) {
    AudioClip clip;
    clip.name_ = std::move(name);
    if (!CheckShape(clip.name_, sampleRate, channels, samples.size())) return clip;
    // NaN has to be caught separately because clamp would let it through; infinities become
    // silence as well.
    for (float& s : samples) s = std::isfinite(s) ? std::clamp(s, -1.f, 1.f) : 0.f;
    clip.sampleRate_ = sampleRate;
    clip.channels_ = channels;
    clip.format_ = SampleFormat::Float32;
    clip.floats_ = std::move(samples);
    return clip;
}

AudioClip AudioClip::FromInt16(std::string name, int sampleRate, int channels, std::vector<int16_t> samples) {
    AudioClip clip;
    clip.name_ = std::move(name);
    if (!CheckShape(clip.name_, sampleRate, channels, samples.size())) return clip;
    clip.sampleRate_ = sampleRate;
    clip.channels_ = channels;
    clip.format_ = SampleFormat::Int16;
    clip.ints_ = std::move(samples);
    return clip;
}

size_t AudioClip::frameCount() const {
    // Protects the division below when a clip has no channels.
    if (channels_ <= 0) return 0;
    const size_t n = format_ == SampleFormat::Float32 ? floats_.size() : ints_.size();
    return n / size_t(channels_);
}

double AudioClip::length() const {
    return sampleRate_ > 0 ? double(frameCount()) / sampleRate_ : 0.0;
}

float AudioClip::Sample(size_t frame, int channel) const {
    // Samples are interleaved: in stereo, frame 3 of channel 1 is at index 7. The index is not
    // checked, so frame must be below frameCount() and channel below the channel count.
    const size_t i = frame * size_t(channels_) + size_t(channel);
    if (format_ == SampleFormat::Float32) return floats_[i];
    // -32768 / 32767 falls just below -1, hence the floor.
    return std::max(-1.f, float(ints_[i]) / 32767.f);
}

float AudioClip::Peak() const {
    float peak = 0;
    if (format_ == SampleFormat::Float32) {
        for (float s : floats_) peak = std::max(peak, std::fabs(s));
    } else {
        for (int16_t s : ints_) peak = std::max(peak, std::min(1.f, std::fabs(float(s)) / 32767.f));
    }
    return peak;
}

}  // namespace engine
