#pragma once
// AudioClip: a named buffer of PCM samples made by code (the game ships no sound files). Samples are
// interleaved, one or two channels, either 32-bit float or 16-bit integer.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class SampleFormat { Float32, Int16 };

class AudioClip {
  public:
    /// An empty clip: plays nothing and cannot be prepared on a device.
    AudioClip() = default;
    /// A clip of float samples; values are clamped to [-1, 1] and non-finite ones become 0. Bad
    /// arguments (channels not 1 or 2, rate not positive, a partial frame) log an error and give an
    /// empty clip.
    static AudioClip FromFloat(std::string name, int sampleRate, int channels, std::vector<float> samples);
    /// A clip of 16-bit samples; same rules for bad arguments as FromFloat.
    static AudioClip FromInt16(std::string name, int sampleRate, int channels, std::vector<int16_t> samples);

    /// The name devices know the clip by ("Move", "Tune").
    const std::string& name() const { return name_; }
    /// Frames per second.
    int sampleRate() const { return sampleRate_; }
    /// 1 (mono) or 2 (stereo); 0 for an empty clip.
    int channels() const { return channels_; }
    SampleFormat format() const { return format_; }
    /// Frames (one sample per channel each).
    size_t frameCount() const;
    /// Seconds of sound.
    double length() const;
    bool Empty() const { return frameCount() == 0; }
    /// The float samples, interleaved; empty for an Int16 clip.
    const std::vector<float>& floatSamples() const { return floats_; }
    /// The 16-bit samples, interleaved; empty for a Float32 clip.
    const std::vector<int16_t>& int16Samples() const { return ints_; }
    /// One sample as a float in [-1, 1] (no bounds check).
    float Sample(size_t frame, int channel) const;
    /// Largest absolute sample value, in [0, 1].
    float Peak() const;

  private:
    std::string name_;
    int sampleRate_ = 0;
    int channels_ = 0;
    SampleFormat format_ = SampleFormat::Float32;
    std::vector<float> floats_;
    std::vector<int16_t> ints_;
};

/// Clips are shared between the sources that play them; a device keeps its own converted copy.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
