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
        std::vector<uint8_t> pcm;  // the chunk points into this; freed after the chunk
        std::unique_ptr<Mix_Chunk, ChunkFree> chunk;
    };
    SdlAudioDevice(int rate, uint16_t format, int channels);
    int ChannelOf(PlayId id) const;
    PlayId Started(int channel, float volume);

    int rate_;
    uint16_t format_;
    int channels_;
    std::map<std::string, Loaded> clips_;
    std::vector<PlayId> channelIds_;  // the play each mixer channel last started
    PlayId nextId_ = 1;
    bool paused_ = false;
};

}  // namespace engine
