#pragma once
// AudioSource: a component that plays clips through the current AudioDevice. A looping source plays
// its clip as the music; any other plays it as an effect. Muting keeps plays running silently, so that
// unmuting brings the music straight back; a one-shot asked for while muted is not played at all.
// Plays stop when the source is disabled or destroyed. With playOnAwake the clip starts at the
// source's first frame and again each time it is shown after that.
#include <functional>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_device.hpp"
#include "engine/core/component.hpp"

namespace engine {

class AudioSource : public Component {
  public:
    AudioSource() = default;
    explicit AudioSource(AudioClipPtr clip, bool loop = false, bool playOnAwake = false)
        : clip_(std::move(clip)), loop_(loop), playOnAwake_(playOnAwake) {}

    /// The clip Play uses; shared, may be null.
    const AudioClipPtr& clip() const { return clip_; }
    void SetClip(AudioClipPtr clip) {
        clip_ = std::move(clip);
        make_ = nullptr;
    }
    /// Leaves the clip to be made by make at the first Play, in that frame (for clips made by code that
    /// may never be played); clip() is null until then.
    void SetClipMaker(std::function<AudioClipPtr()> make) {
        clip_ = nullptr;
        make_ = std::move(make);
    }
    /// Whether there is a clip, or a maker for one.
    bool HasClip() const { return clip_ || make_; }
    /// Volume 0..1 of what this source plays; applies at once to plays still sounding.
    float volume() const { return volume_; }
    void SetVolume(float volume);
    /// Whether Play loops (as the music); takes effect at the next Play.
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    /// Silences this source's plays at once without stopping them.
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }

    /// Plays clip() from its start, restarting it if it is playing. Needs an active, enabled source.
    void Play();
    /// Plays clip once at volume() * volumeScale alongside anything else this source plays.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1);
    /// Stops everything this source plays.
    void Stop();
    /// Whether anything this source played (Play or PlayOneShot) is still sounding.
    bool isPlaying() const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Voice {
        PlayId id = 0;
        float scale = 1;
    };
    bool Ready(const AudioClipPtr& clip, const char* what) const;
    float Effective(float scale) const { return mute_ ? 0.f : volume_ * scale; }
    void Forget();

    AudioClipPtr clip_;
    std::function<AudioClipPtr()> make_;
    float volume_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = false;
    bool firstFrameDone_ = false;
    PlayId main_ = 0;
    std::vector<Voice> shots_;
};

}  // namespace engine
