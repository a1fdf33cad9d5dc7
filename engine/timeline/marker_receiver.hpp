#pragma once
// MarkerReceiver: a component on a timeline player's object that hears the markers the player passes.
#include "engine/core/component.hpp"
#include "engine/timeline/marker.hpp"

namespace engine {

class TimelinePlayer;
struct MarkerTrack;

/// A component on the player's object that hears markers.
class MarkerReceiver : public Component {
  public:
    /// origin: the player; notification: the marker; context: the track the marker sits on.
    virtual void OnNotify(TimelinePlayer& origin, const Marker& notification, const MarkerTrack* context) = 0;
};

}  // namespace engine
