#pragma once
// The kinds of marker track a story timeline names ("kind" of a markers track). They carry no
// behaviour: the player treats every marker track alike and the receivers tell markers apart by kind.
namespace game {

struct BaseMarkerTrack {
    static constexpr const char* KIND = "BaseMarkerTrack";
};
struct EventMarkerTrack : BaseMarkerTrack {
    static constexpr const char* KIND = "EventMarkerTrack";
};
/// A plain marker track, not one of the base marker tracks.
struct JumpToFrameTrack {
    static constexpr const char* KIND = "JumpToFrameTrack";
};

}  // namespace game
