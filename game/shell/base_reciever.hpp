#pragma once
// BaseReciever: a component on the story's timeline player that acts on the markers it is told of.
#include "engine/timeline/marker_receiver.hpp"

namespace game {

class BaseReciever : public engine::MarkerReceiver {};

}  // namespace game
