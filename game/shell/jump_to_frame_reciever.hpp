#pragma once
// JumpToFrameReciever: on a JumpToFrameMarker, moves playback to the marker's frame and plays on, or,
// for a marker with isItWrongAns, leaves playback paused and hands the frame to OnWrongAnsTrigger.
#include <functional>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/timeline/timeline_player.hpp"
#include "game/shell/base_reciever.hpp"

namespace game {

class JumpToFrameReciever : public BaseReciever {
  public:
    std::vector<std::function<void(int)>> OnWrongAnsTrigger;
    engine::Ref<engine::TimelinePlayer> director;

    void Awake() override;
    void OnNotify(engine::TimelinePlayer& origin, const engine::Marker& notification,
                  const engine::MarkerTrack* context) override;
};

}  // namespace game
