#pragma once
// DeferredAudioDevice: stands for a device that it opens only when a sound first needs it, or when
// EnsureOpen is called. Opening a sound output can take from a few to a hundred milliseconds, and no
// sound is needed before the first frame is on screen, so the window opens without waiting for it.
// Until the device is open nothing is prepared or playing, and calls that need no output (stop, volume,
// pause and resume) are kept or dropped as they would be on an idle device: a pause is applied when it
// opens.
#include <functional>
#include <memory>

#include "engine/audio/audio_device.hpp"

namespace engine {

class DeferredAudioDevice final : public AudioDevice {
  public:
    using Opener = std::function<std::unique_ptr<AudioDevice>()>;
    /// open makes the real device when it is first needed; when it gives none, a silent one is used.
    explicit DeferredAudioDevice(Opener open) : open_(std::move(open)) {}

    /// Whether the real device has been opened.
    bool IsOpen() const { return device_ != nullptr; }
    /// The real device once open, else null (not owned by the caller).
    AudioDevice* Opened() const { return device_.get(); }

    std::string Kind() const override;
    void EnsureOpen() override;
    bool Prepare(const AudioClip& clip) override;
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
    bool IsPaused() const override;

  private:
    AudioDevice& Device();

    Opener open_;
    std::unique_ptr<AudioDevice> device_;
    bool paused_ = false;  // until it opens
};

}  // namespace engine
