/*
 * Passes calls on to a device that Device() makes on demand. Preparing, playing and EnsureOpen go
 * through Device() and so open it; the other calls look at device_ directly and, while it is null,
 * do nothing or answer as an idle device would.
 */
#include "engine/audio/deferred_audio_device.hpp"

#include "engine/audio/silent_audio_device.hpp"

namespace engine {

std::string DeferredAudioDevice::Kind() const {
    return device_ ? device_->Kind() : "deferred";
}

void DeferredAudioDevice::EnsureOpen() {
    Device();
}

AudioDevice& DeferredAudioDevice::Device() {
    if (!device_) {
        // The opener runs at most once: it is cleared after the call, and a null result is
        // replaced by a silent device.
        if (open_) device_ = open_();
        open_ = nullptr;
        if (!device_) device_ = std::make_unique<SilentAudioDevice>();
        // Applied before the device is returned, so the sound that caused the opening already
        // meets a paused output.
        if (paused_) device_->Pause();
    }
    return *device_;
}

bool DeferredAudioDevice::Prepare(const AudioClip& clip) {
    return Device().Prepare(clip);
}

AudioDevice::Preparation DeferredAudioDevice::PrepareSome(const AudioClip& clip, size_t frames) {
    return Device().PrepareSome(clip, frames);
}

bool DeferredAudioDevice::IsPrepared(const std::string& name) const {
    return device_ && device_->IsPrepared(name);
}

PlayId DeferredAudioDevice::PlayEffect(const std::string& name, float volume) {
    return Device().PlayEffect(name, volume);
}

PlayId DeferredAudioDevice::StartMusic(const std::string& name, float volume) {
    return Device().StartMusic(name, volume);
}

void DeferredAudioDevice::StopMusic() {
    if (device_) device_->StopMusic();
}

void DeferredAudioDevice::Stop(PlayId id) {
    if (device_) device_->Stop(id);
}

void DeferredAudioDevice::SetVolume(PlayId id, float volume) {
    if (device_) device_->SetVolume(id, volume);
}

bool DeferredAudioDevice::IsPlaying(PlayId id) const {
    return device_ && device_->IsPlaying(id);
}

void DeferredAudioDevice::StopAll() {
    if (device_) device_->StopAll();
}

void DeferredAudioDevice::Pause() {
    // Once open, the device alone holds the pause state and paused_ is no longer read.
    if (device_)
        device_->Pause();
    else
        paused_ = true;
}

void DeferredAudioDevice::Resume() {
    if (device_)
        device_->Resume();
    else
        paused_ = false;
}

bool DeferredAudioDevice::IsPaused() const {
    return device_ ? device_->IsPaused() : paused_;
}

}  // namespace engine
