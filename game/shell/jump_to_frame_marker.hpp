#pragma once
// JumpToFrameMarker: a marker that moves playback to frame frameToJump, or, when isItWrongAns is set,
// stops playback and hands the frame number to the actions of the JumpToFrameReciever.
#include "game/shell/base_marker.hpp"

namespace game {

class JumpToFrameMarker : public BaseMarker {
  public:
    int frameToJump = 0;
    bool isItWrongAns = false;
    int FrameToJump() const { return frameToJump; }
    bool IsItWrongAns() const { return isItWrongAns; }
    /// Lets timelines name this kind ("JumpToFrameMarker", with "frameToJump" and "isItWrongAns").
    static void Register();
};

}  // namespace game
