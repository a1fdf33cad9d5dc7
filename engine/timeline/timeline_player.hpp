#pragma once
// TimelinePlayer: plays a Timeline on its object. Every frame it advances its time (scaled), applies the
// tracks to the objects they are bound to (paths below the player's object) and delivers each marker it
// passes to the MarkerReceiver components on its own object, in time order.
//
// Marker delivery:
// - a marker is passed when the time moves from before it to at or after it during playback; a seek
//   passes nothing, and playback resumed at a seek target delivers markers that sit exactly there;
// - retroActive markers are also delivered when playback starts (Play) after their time;
// - emitOnce markers are delivered the first time only (until Rewind);
// - a receiver that moves or pauses the player while a frame's markers are being delivered ends that
//   frame's delivery: the later markers of the old stretch are not passed.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/timeline/marker_receiver.hpp"
#include "engine/timeline/timeline.hpp"

namespace engine {

class TimelinePlayer;

class TimelinePlayer : public Component {
  public:
    /// The timeline played; set it before the first run (or call SetTimeline).
    void SetTimeline(std::shared_ptr<const Timeline> timeline);
    const Timeline* timeline() const { return timeline_.get(); }
    /// Starts playing at the first run.
    bool playOnAwake = true;
    /// Plays a sound cue; set by whoever owns the sounds (cues are ignored without it).
    std::function<void(const std::string&)> playSound;
    /// Further objects whose descendants tracks may name, searched after the player's own object (for
    /// example the interface canvas of the scene).
    std::vector<Ref<GameObject>> bindingRoots;
    /// Called with each marker as it is delivered, after the receivers (for logs and tests).
    std::function<void(const Marker&)> onMarker;

    /// Starts (or restarts after Stop) playback from the current time, delivering the retroActive
    /// markers that lie before it and have not been delivered.
    void Play();
    /// Holds the time where it is.
    void Pause();
    /// Continues after Pause from the current time.
    void Resume();
    /// Sets the time in seconds (clamped to the timeline) and applies the tracks there; passes no marker.
    void SetTime(double seconds);
    /// Back to 0, forgetting which markers were delivered.
    void Rewind();

    double time() const { return time_; }
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    /// Frames per second of the timeline (60 without one).
    int frameRate() const { return timeline_ ? timeline_->frameRate : 60; }
    /// Reached the end of the timeline and stopped there.
    bool finished() const { return finished_; }

    void Start() override;
    void Update() override;

    /// Applies every track at the current time (done by Update and SetTime).
    void Evaluate();

  private:
    GameObject* Bind(const std::string& path) const;
    void Deliver(const Marker& marker, const MarkerTrack& track);
    void PassMarkers(double from, double to, bool includeFrom);
    void PlaySounds(double from, double to, bool includeFrom);

    std::shared_ptr<const Timeline> timeline_;
    double time_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    bool finished_ = false;
    bool atSeekTarget_ = false;  // the next pass includes markers exactly at time_
    uint64_t moves_ = 0;         // counts seeks and pauses, to notice them during a delivery
    std::set<const Marker*> delivered_;
};

}  // namespace engine
