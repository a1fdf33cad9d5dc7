#pragma once
// Timeline: the data of a cut-scene. Tracks of keyed values bound by name to objects below the player's
// object (position, scale, rotation, colour, alpha), sprite swaps, activation spans, sounds, and marker
// tracks. Timelines are read from JSON (see docs/timeline.md); the marker kinds come from a registry so
// that the game can add its own.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/timeline/marker.hpp"
#include "engine/tween/easing.hpp"

namespace engine {

/// Makes a marker of a registered kind from its JSON record (time and options are read by the caller).
using MarkerFactory = std::function<std::unique_ptr<Marker>(const nlohmann::json& record, int frameRate)>;

enum class TrackProperty { Position, Scale, Rotation, Color, Alpha };

struct Keyframe {
    double time = 0;
    Vector3 value{};           // position/scale x,y,z; rotation x; alpha x
    Color color{};             // colour keys
    Ease ease = Ease::Linear;  // the curve from the previous key to this one
};

struct ValueTrack {
    std::string target;  // child path below the player's object
    TrackProperty property = TrackProperty::Position;
    std::vector<Keyframe> keys;  // sorted by time
};

struct SpriteKey {
    double time = 0;
    std::string sprite;
};
struct SpriteTrack {
    std::string target;
    std::vector<SpriteKey> keys;  // the last key at or before the time is shown
};

struct ActiveSpan {
    double start = 0, end = 0;
};
struct ActivationTrack {
    std::string target;
    std::vector<ActiveSpan> spans;  // shown inside a span [start, end), hidden outside
};

struct SoundCue {
    double time = 0;
    std::string sound;
};

struct MarkerTrack {
    std::string kind;                              // the track's kind name, as authored
    std::vector<std::unique_ptr<Marker>> markers;  // sorted by time
};

class Timeline {
  public:
    std::string name;
    int frameRate = 60;
    double duration = 0;
    std::vector<ValueTrack> values;
    std::vector<SpriteTrack> sprites;
    std::vector<ActivationTrack> activations;
    std::vector<SoundCue> sounds;
    std::vector<MarkerTrack> markerTracks;

    /// Registers a marker kind by its JSON "type" name. The plain kind "marker" is always known.
    static void RegisterMarker(const std::string& type, MarkerFactory factory);
    /// Reads a timeline from JSON text. Null with the reason in error when it does not parse or names an
    /// unknown marker kind, property or easing.
    static std::unique_ptr<Timeline> Parse(const std::string& text, std::string* error = nullptr);
    /// Reads the file (relative paths below the assets folder).
    static std::unique_ptr<Timeline> Load(const std::string& path, std::string* error = nullptr);

    /// The value of a track at time t (held before the first key and after the last).
    static Keyframe Sample(const ValueTrack& track, double t);
};

}  // namespace engine
