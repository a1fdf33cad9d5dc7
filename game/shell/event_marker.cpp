/*
 * Registers a factory that builds an EventMarker from a timeline's JSON record, with an empty
 * eventName when the record has none.
 */
#include "game/shell/event_marker.hpp"

#include <nlohmann/json.hpp>

#include "engine/timeline/timeline.hpp"

namespace game {

void EventMarker::Register() {
    engine::Timeline::RegisterMarker("EventMarker", [](const nlohmann::json& record, int) {
        auto m = std::make_unique<EventMarker>();
        m->eventName = record.value("eventName", std::string());
        return m;
    });
}

}  // namespace game
