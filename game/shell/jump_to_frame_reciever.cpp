/*
 * Reacts to jump markers by seeking the timeline or by pausing it and reporting a wrong answer;
 * other markers are ignored.
 */
#include "game/shell/jump_to_frame_reciever.hpp"

#include "engine/core/game_object.hpp"
#include "game/shell/jump_to_frame_marker.hpp"

namespace game {

void JumpToFrameReciever::Awake() {
    director = gameObject().GetComponent<engine::TimelinePlayer>();
}

void JumpToFrameReciever::OnNotify(engine::TimelinePlayer& origin, const engine::Marker& notification,
                                   const engine::MarkerTrack*) {
    auto* marker = dynamic_cast<const JumpToFrameMarker*>(&notification);
    if (!marker) return;
    // Without a player on this object, the one that sent the notification is used.
    engine::TimelinePlayer* player = director ? director.Get() : &origin;
    player->Pause();
    if (!marker->IsItWrongAns()) {
        // Frames become seconds: frame 45 at 30 frames a second is 1.5.
        player->SetTime(double(marker->FrameToJump()) / double(player->frameRate()));
        player->Resume();
        return;
    }
    // Iterates over a copy, so an action may change OnWrongAnsTrigger while it runs.
    const auto actions = OnWrongAnsTrigger;
    for (const auto& action : actions)
        if (action) action(marker->FrameToJump());
}

}  // namespace game
