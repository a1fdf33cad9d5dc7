#pragma once
// EventReciever: runs the actions wired to the name of each EventMarker the timeline passes.
#include <functional>
#include <string>
#include <vector>

#include "game/shell/base_reciever.hpp"

namespace game {

class EventReciever : public BaseReciever {
  public:
    struct Event {
        std::string name;
        std::vector<std::function<void()>> eventToTrigger;
    };
    std::vector<Event> events;

    /// Runs the actions of the first event whose name is the marker's; other markers are ignored.
    void OnNotify(engine::TimelinePlayer& origin, const engine::Marker& notification,
                  const engine::MarkerTrack* context) override;
};

}  // namespace game
