#pragma once
// EventMarker: a marker that raises the list of actions named eventName on the EventReciever.
#include <string>

#include "game/shell/base_marker.hpp"

namespace game {

class EventMarker : public BaseMarker {
  public:
    std::string eventName;
    /// Lets timelines name this kind ("EventMarker", with "eventName").
    static void Register();
};

}  // namespace game
