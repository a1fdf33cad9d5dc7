#include "engine/audio/pcm_converter.hpp"

#include <algorithm>

namespace engine {
namespace {
constexpr int MAX_FACTOR = 8;

// Rounded to the nearest step: the shifted value is positive, so truncating it rounds down.
int16_t ToSample(float v) {
    return int16_t(int(std::clamp(v, -1.f, 1.f) * 32767.f + 32768.5f) - 32768);
}

// Interpolates count frames of block (in oc channels, one frame more than count) into factor output
// frames each; fixed counts let the compiler unroll the common cases.
template <size_t OC, int FACTOR>
int16_t* Interpolate(const float* block, size_t count, int16_t* dst) {
    for (size_t i = 0; i < count; ++i) {
        const float* a = block + i * OC;
        const float* b = a + OC;
        for (int step = 0; step < FACTOR; ++step)
            for (size_t c = 0; c < OC; ++c)
                *dst++ = ToSample(a[c] + (b[c] - a[c]) * (float(step) / float(FACTOR)));
    }
    return dst;
}
}  // namespace

bool PcmConverter::Handles(int clipRate, int outputRate, int outputChannels) {
    return clipRate > 0 && outputRate >= clipRate && outputRate % clipRate == 0 &&
           outputRate / clipRate <= MAX_FACTOR && (outputChannels == 1 || outputChannels == 2);
}

size_t PcmConverter::OutputLength(const AudioClip& clip, int outputRate, int outputChannels) {
    if (clip.Empty() || !Handles(clip.sampleRate(), outputRate, outputChannels)) return 0;
    return clip.frameCount() * size_t(outputRate / clip.sampleRate()) * size_t(outputChannels);
}

bool PcmConverter::ToInt16(const AudioClip& clip, int outputRate, int outputChannels,
                           std::vector<int16_t>& out) {
    std::vector<int16_t> result(OutputLength(clip, outputRate, outputChannels));
    if (!Convert(clip, outputRate, outputChannels, result.data())) return false;
    out = std::move(result);
    return true;
}

bool PcmConverter::Convert(const AudioClip& clip, int outputRate, int outputChannels, int16_t* out,
                           size_t firstFrame, size_t frameCount) {
    if (OutputLength(clip, outputRate, outputChannels) == 0) return false;
    const size_t frames = clip.frameCount();
    const size_t from = std::min(firstFrame, frames);
    const size_t to = from + std::min(frameCount, frames - from);
    const int factor = outputRate / clip.sampleRate();
    const int inChannels = clip.channels();
    // The clip a block at a time as floats in the output's channels (the same value on each for a mono
    // clip, mixed down to one for a mono output), one frame more than the block for the interpolation.
    constexpr size_t BLOCK = 1024;
    float block[(BLOCK + 1) * 2];
    float weights[MAX_FACTOR];
    for (int step = 0; step < factor; ++step) weights[step] = float(step) / float(factor);
    const bool isFloat = clip.format() == SampleFormat::Float32;
    const float* floats = isFloat ? clip.floatSamples().data() : nullptr;
    const int16_t* ints = isFloat ? nullptr : clip.int16Samples().data();
    const auto sample = [&](size_t at) { return isFloat ? floats[at] : float(ints[at]) * (1.f / 32768.f); };
    const size_t oc = size_t(outputChannels), ic = size_t(inChannels);
    int16_t* dst = out + from * size_t(factor) * oc;
    for (size_t first = from; first < to; first += BLOCK) {
        const size_t count = std::min(BLOCK, to - first);
        const size_t read = std::min(count + 1, frames - first);  // past the last frame, the last is held
        for (size_t i = 0; i < read; ++i) {
            const size_t at = (first + i) * ic;
            if (ic == oc) {
                for (size_t c = 0; c < oc; ++c) block[i * oc + c] = sample(at + c);
            } else if (ic == 1) {
                block[i * 2] = block[i * 2 + 1] = sample(at);
            } else {
                block[i] = 0.5f * (sample(at) + sample(at + 1));
            }
        }
        if (read == count)
            for (size_t c = 0; c < oc; ++c) block[count * oc + c] = block[(count - 1) * oc + c];
        if (oc == 2 && factor == 2) {
            dst = Interpolate<2, 2>(block, count, dst);
        } else if (oc == 2 && factor == 1) {
            dst = Interpolate<2, 1>(block, count, dst);
        } else {
            for (size_t i = 0; i < count; ++i) {
                const float* a = block + i * oc;
                const float* b = a + oc;
                for (int step = 0; step < factor; ++step)
                    for (size_t c = 0; c < oc; ++c) *dst++ = ToSample(a[c] + (b[c] - a[c]) * weights[step]);
            }
        }
    }
    return true;
}

}  // namespace engine
