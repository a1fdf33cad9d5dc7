#pragma once
// AudioDevice: where sound goes. Clips are prepared once (converted to the output format and kept under
// their name), then played: effects on any free channel, music looping on a channel of its own. Every
// play gets an id that later calls refer to. Backends: SDL_mixer (engine/backend) and a silent device
// that records each call, for headless runs and tests; DeferredAudioDevice opens another at its first use.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/audio/audio_clip.hpp"

namespace engine {

/// Names one play of a clip; 0 is "nothing was played".
using PlayId = uint64_t;

class AudioDevice {
  public:
    /// Channels for effects that can sound at once; music has one more of its own.
    static constexpr int EFFECT_CHANNELS = 15;

    virtual ~AudioDevice();
    /// The device sounds go to. Never fails: without one set it is a built-in silent device.
    static AudioDevice& Current();
    /// Makes device current; it is not owned and must outlive its use (null: the built-in silent
    /// device). A device that is destroyed while current stops being current by itself.
    static void SetCurrent(AudioDevice* device);

    /// Short name of the backend, for logs ("sdl", "silent").
    virtual std::string Kind() const = 0;
    /// Makes sure the output is open. Most devices are open from the start; one that opens at its first
    /// use (DeferredAudioDevice) opens now, so that a caller can pick a moment when it costs no frame.
    virtual void EnsureOpen() {}
    /// Converts clip and keeps it under clip.name(), replacing a clip of that name. False (logged) for
    /// an empty or unnamed clip or one the output cannot take.
    virtual bool Prepare(const AudioClip& clip) = 0;
    /// Prepares a long clip over several calls, for a caller that spreads the work over frames: each
    /// call converts about frames of its frames. Done once it is prepared (as by Prepare) or when a clip
    /// of its name is prepared already, Failed (logged) when it cannot be, Pending before. A call for
    /// another clip starts that one afresh; the clip must live until Done. The default prepares it whole
    /// at the first call.
    enum class Preparation { Pending, Done, Failed };
    virtual Preparation PrepareSome(const AudioClip& clip, size_t frames);
    /// Whether a clip of this name has been prepared.
    virtual bool IsPrepared(const std::string& name) const = 0;
    /// Plays a prepared clip once on a free channel at volume 0..1. 0 when the clip is unknown or every
    /// effect channel is busy.
    virtual PlayId PlayEffect(const std::string& name, float volume) = 0;
    /// Loops a prepared clip as the music at volume 0..1, replacing any music playing. 0 when unknown.
    virtual PlayId StartMusic(const std::string& name, float volume) = 0;
    /// Stops the music, if any.
    virtual void StopMusic() = 0;
    /// Stops one play; no effect when it has already ended.
    virtual void Stop(PlayId id) = 0;
    /// Changes the volume (0..1) of a play that is still sounding.
    virtual void SetVolume(PlayId id, float volume) = 0;
    /// Whether the play is still sounding (a paused play counts).
    virtual bool IsPlaying(PlayId id) const = 0;
    /// Stops every effect and the music.
    virtual void StopAll() = 0;
    /// Holds every play where it is (the app went to the background); Resume carries on.
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual bool IsPaused() const = 0;
};

}  // namespace engine
