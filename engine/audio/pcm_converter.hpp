#pragma once
// PcmConverter: turns a clip into 16-bit interleaved samples for an output whose rate is a whole
// multiple of the clip's (the game's clips are made at 22050 or 44100 frames a second, the output runs
// at 44100). Frames in between are interpolated linearly, a mono clip sounds on every output channel and
// a stereo one is mixed down for a mono output. It is the fast road: a minute of music converts in a few
// milliseconds, where a general resampler takes the better part of a hundred.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace engine {

class PcmConverter {
  public:
    /// Whether ToInt16 takes a clip at clipRate for an output at outputRate with outputChannels.
    static bool Handles(int clipRate, int outputRate, int outputChannels);
    /// Samples (frames times channels) the clip converts to; 0 when Handles says no or the clip is empty.
    static size_t OutputLength(const AudioClip& clip, int outputRate, int outputChannels);
    /// Writes the clip's samples at outputRate over outputChannels, interleaved, into out, which holds
    /// OutputLength of them: those made from the clip's frames firstFrame to firstFrame + frameCount
    /// (cut at the clip's end), at their place in out, so that a long clip can be converted in slices.
    /// False (nothing written) when OutputLength is 0.
    static bool Convert(const AudioClip& clip, int outputRate, int outputChannels, int16_t* out,
                        size_t firstFrame = 0, size_t frameCount = SIZE_MAX);
    /// The same into a vector (out untouched on false).
    static bool ToInt16(const AudioClip& clip, int outputRate, int outputChannels, std::vector<int16_t>& out);
};

}  // namespace engine
