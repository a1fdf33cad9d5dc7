#pragma once
// Marker: a point in time on a marker track of a timeline, with its two delivery options.
namespace engine {

/// A point in time on a marker track. Subclasses carry what their receivers need.
class Marker {
  public:
    virtual ~Marker() = default;
    /// Seconds from the timeline's start.
    double time = 0;
    /// Delivered even when playback starts after its time.
    bool retroActive = false;
    /// Delivered only the first time it is passed.
    bool emitOnce = false;
    /// The kind's identifier reported with the notification.
    virtual int Id() const { return 0; }
    /// The option bits: RETROACTIVE and EMIT_ONCE, combined.
    int Options() const { return (retroActive ? RETROACTIVE : 0) | (emitOnce ? EMIT_ONCE : 0); }
    static constexpr int RETROACTIVE = 2;
    static constexpr int EMIT_ONCE = 4;
};

}  // namespace engine
