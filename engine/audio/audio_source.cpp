/*
 * Turns play requests into calls on the current device and keeps the ids that come back: main_ for
 * Play, shots_ for one-shots. Both ways of playing pass through Ready first, which refuses an
 * empty clip or an inactive source and prepares the clip if needed. Later stops, volume changes
 * and queries work through the stored ids.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"

namespace engine {

bool AudioSource::Ready(const AudioClipPtr& clip, const char* what) const {
    if (!clip || clip->Empty()) {
        Log::Warning(std::string("audio: ") + what + " on '" + gameObject().name() + "' has no clip to play");
        return false;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning(std::string("audio: ") + what + " on '" + gameObject().name() +
                     "' ignored: the source is not active and enabled");
        return false;
    }
    AudioDevice& device = AudioDevice::Current();
    return device.IsPrepared(clip->name()) || device.Prepare(*clip);
}

void AudioSource::Forget() {
    const AudioDevice& device = AudioDevice::Current();
    shots_.erase(
        std::remove_if(shots_.begin(), shots_.end(), [&](const Voice& v) { return !device.IsPlaying(v.id); }),
        shots_.end());
}

void AudioSource::Play() {
    // The maker is dropped after one call, so a null result is not asked for again; Ready then
    // reports the missing clip.
    if (!clip_ && make_) {
        clip_ = make_();
        make_ = nullptr;
    }
    if (!Ready(clip_, "Play")) return;
    AudioDevice& device = AudioDevice::Current();
    // Without this a restarted effect would sound over its earlier play.
    if (main_) device.Stop(main_);
    main_ = loop_ ? device.StartMusic(clip_->name(), Effective(1))
                  : device.PlayEffect(clip_->name(), Effective(1));
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (mute_ || !Ready(clip, "PlayOneShot")) return;
    // Drops ended one-shots here, so that the list does not grow with each call.
    Forget();
    const float scale = std::clamp(volumeScale, 0.f, 1.f);
    // Id 0 means nothing was played and is not kept. The scale is stored without the volume so
    // that SetVolume can multiply afresh: scale 0.5 sounds at 0.4 under volume 0.8, and at 0.2
    // once the volume is 0.4.
    if (PlayId id = AudioDevice::Current().PlayEffect(clip->name(), Effective(scale)))
        shots_.push_back({id, scale});
}

void AudioSource::Stop() {
    AudioDevice& device = AudioDevice::Current();
    if (main_) device.Stop(main_);
    for (const Voice& v : shots_) device.Stop(v.id);
    main_ = 0;
    shots_.clear();
}

bool AudioSource::isPlaying() const {
    const AudioDevice& device = AudioDevice::Current();
    if (main_ && device.IsPlaying(main_)) return true;
    return std::any_of(shots_.begin(), shots_.end(), [&](const Voice& v) { return device.IsPlaying(v.id); });
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    AudioDevice& device = AudioDevice::Current();
    if (main_) device.SetVolume(main_, Effective(1));
    for (const Voice& v : shots_) device.SetVolume(v.id, Effective(v.scale));
}

void AudioSource::SetMute(bool mute) {
    if (mute == mute_) return;
    mute_ = mute;
    // The volume is unchanged; sending it again makes Effective give 0 or the old level to each
    // play.
    SetVolume(volume_);
}

void AudioSource::Start() {
    firstFrameDone_ = true;
    if (playOnAwake_ && HasClip()) Play();
}

void AudioSource::OnEnable() {
    // The first showing waits for Start, so that a builder can still set the clip after AddComponent.
    if (firstFrameDone_ && playOnAwake_ && HasClip()) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
