/*
 * Looks up the marker's eventName among the wired events and runs that entry's actions in order,
 * skipping empty ones.
 */
#include "game/shell/event_reciever.hpp"

#include "game/shell/event_marker.hpp"

namespace game {

void EventReciever::OnNotify(engine::TimelinePlayer&, const engine::Marker& notification,
                             const engine::MarkerTrack*) {
    auto* marker = dynamic_cast<const EventMarker*>(&notification);
    if (!marker) return;
    for (const Event& e : events) {
        if (e.name != marker->eventName) continue;
        // A copy: an action may change the wiring.
        const auto actions = e.eventToTrigger;
        for (const auto& action : actions)
            if (action) action();
        // Returning here lets the first match win, and the loop never goes back to events after an
        // action may have changed it.
        return;
    }
}

}  // namespace game
