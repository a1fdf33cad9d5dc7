#pragma once
// SilentAudioDevice: plays nothing and writes every call down as a readable line ("prepare Move",
// "play Move", "music start Tune", "stop Move", "music stop Tune", "volume Tune 0.5", "stop all",
// "pause", "resume"). An effect counts as playing for its clip's length of unscaled time
// (engine::Time), not counting time spent paused; music plays until stopped.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_device.hpp"

namespace engine {

class SilentAudioDevice final : public AudioDevice {
  public:
    std::string Kind() const override { return "silent"; }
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

    /// Every call so far, one line each, oldest first.
    const std::vector<std::string>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }
    /// Volume of a play that is still sounding, or -1 when it is not.
    float VolumeOf(PlayId id) const;
    /// Name of the clip playing as music, or empty.
    std::string MusicName() const;

  private:
    struct Play {
        std::string name;
        double start = 0;   // device time
        double length = 0;  // seconds
        float volume = 1;
        bool music = false;
    };
    double DeviceTime() const;
    void Prune();
    void Record(std::string line) { calls_.push_back(std::move(line)); }

    std::map<std::string, double> clips_;  // name -> length in seconds
    std::map<PlayId, Play> plays_;
    std::vector<std::string> calls_;
    PlayId nextId_ = 1;
    bool paused_ = false;
    double pausedAt_ = 0;
    double pausedTotal_ = 0;
};

}  // namespace engine
