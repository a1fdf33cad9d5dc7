/*
 * Registers a factory that builds a JumpToFrameMarker from its JSON record; an absent frameToJump
 * becomes 0 and an absent isItWrongAns becomes false.
 */
#include "game/shell/jump_to_frame_marker.hpp"

#include <nlohmann/json.hpp>

#include "engine/timeline/timeline.hpp"

namespace game {

void JumpToFrameMarker::Register() {
    engine::Timeline::RegisterMarker("JumpToFrameMarker", [](const nlohmann::json& record, int) {
        auto m = std::make_unique<JumpToFrameMarker>();
        m->frameToJump = record.value("frameToJump", 0);
        m->isItWrongAns = record.value("isItWrongAns", false);
        return m;
    });
}

}  // namespace game
