#pragma once
// BaseMarker: the story's markers. It reports the identifier 0 and the two delivery options as bits
// (retroActive 2, emitOnce 4), as every timeline marker does.
#include "engine/timeline/marker.hpp"

namespace game {

class BaseMarker : public engine::Marker {
  public:
    int Id() const override { return 0; }
};

}  // namespace game
