#pragma once
// SdlAudioDevice: sound through SDL_mixer. Clips are converted once to the output format and kept as
// chunks; effects take any free channel, music loops on channel 0, which is reserved for it. Opening
// fails on a machine without sound; OpenOrSilent then falls back to the silent device.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_device.hpp"

struct Mix_Chunk;

namespace engine {

class SdlAudioDevice final : public AudioDevice {
  public:
    /// Opens the default output (SDL_AUDIODRIVER picks the driver). Null when it cannot, with the
    /// reason in *error when error is given. Only one may be open at a time.
    static std::unique_ptr<SdlAudioDevice> Open(std::string* error = nullptr);
    /// The SDL device, or a silent one (and a logged warning) when there is no usable sound. Never null.
    static std::unique_ptr<AudioDevice> OpenOrSilent();
    ~SdlAudioDevice() override;

    std::string Kind() const override { return "sdl"; }
    bool Prepare(const AudioClip& clip) override;
    /// Converts a clip at a whole fraction of the output rate a slice at a time; others at once.
    Preparation PrepareSome(const AudioClip& clip, size_t frames) override;
    bool IsPrepared(const std::string& name) const override;
    PlayId PlayEffect(const std::string& name, float volume) override;
    PlayId StartMusic(const std::string& name, float volume) override;
    void StopMusic() override;
    void Stop(PlayId id) override;
    void SetVolume(PlayId id, float volume) override;
    bool IsPlaying(PlayId id) const override;
    void StopAll() override;
    void Pause() override;
    void Resume() override;
    bool IsPaused() const override { return paused_; }

    /// Output frames per second, as the driver granted it.
    int OutputRate() const { return rate_; }
    /// Output channels, as the driver granted them.
    int OutputChannels() const { return channels_; }

  private:
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct Loaded {
        // The samples in the output's format; left unset where they are written (no page is touched twice).
        std::unique_ptr<uint8_t[]> pcm;  // the chunk points into this; freed after the chunk
        size_t bytes = 0;
        std::unique_ptr<Mix_Chunk, ChunkFree> chunk;
    };
    // A clip being prepared a slice at a time by the fast road.
    struct Slicing {
        const AudioClip* clip = nullptr;
        std::string name;
        size_t frames = 0;  // the clip's
        size_t next = 0;    // the first frame not converted yet
        Loaded loaded;
    };
    SdlAudioDevice(int rate, uint16_t format, int channels);
    /// Samples a clip converts to by the fast road (PcmConverter), 0 when it takes the general one.
    size_t FastRoadSamples(const AudioClip& clip) const;
    /// Makes a chunk of converted samples and keeps it under name, replacing a clip of that name.
    bool Keep(const std::string& name, Loaded loaded);
    int ChannelOf(PlayId id) const;
    PlayId Started(int channel, float volume);

    int rate_;
    uint16_t format_;
    int channels_;
    std::map<std::string, Loaded> clips_;
    Slicing slicing_;
    std::vector<PlayId> channelIds_;  // the play each mixer channel last started
    PlayId nextId_ = 1;
    bool paused_ = false;
};

}  // namespace engine
