/*
 * Turns the JSON text of a cut-scene into a Timeline and computes track values between keys. Load
 * reads a file and hands its text to Parse, which reads the header fields and then passes each
 * track record to ParseTrack. The helpers below report bad data by throwing, and Parse turns each
 * throw into a null result with a reason. Keys and markers are sorted while parsing because Sample
 * and the marker delivery rely on time order. Marker kinds other than the plain one come from a
 * shared registry, so they must be registered before a timeline that uses them is parsed.
 */
#include "engine/timeline/timeline.hpp"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine {
namespace {
using nlohmann::json;

// The map is built on the first call, so a kind can be registered during static initialisation of
// another source file, whatever the order.
std::map<std::string, MarkerFactory>& Registry() {
    static std::map<std::string, MarkerFactory> registry;
    return registry;
}

// Spellings accepted in a key's "ease" field. A curve added to Ease stays unknown to timelines
// until it has a row here.
const std::map<std::string, Ease>& EaseNames() {
    static const std::map<std::string, Ease> names = {
        {"Linear", Ease::Linear},         {"InQuad", Ease::InQuad},         {"OutQuad", Ease::OutQuad},
        {"InOutQuad", Ease::InOutQuad},   {"InCubic", Ease::InCubic},       {"OutCubic", Ease::OutCubic},
        {"InOutCubic", Ease::InOutCubic}, {"InSine", Ease::InSine},         {"OutSine", Ease::OutSine},
        {"InOutSine", Ease::InOutSine},   {"InBack", Ease::InBack},         {"OutBack", Ease::OutBack},
        {"OutBounce", Ease::OutBounce},   {"OutElastic", Ease::OutElastic},
    };
    return names;
}

// Not derived from std::exception, so Parse needs its own catch clause for it beside the one for
// the JSON library's errors.
struct ParseError {
    std::string what;
};

// A point in time: "t" in seconds or "frame" in frames of the timeline.
double TimeOf(const json& record, int frameRate) {
    // "frame" wins when both fields are present. Frame 90 at 60 frames per second gives 1.5
    // seconds; the division is done in double, so fractions of a second survive. Parse has already
    // refused a frameRate of 0 or less.
    if (record.contains("frame")) return record.at("frame").get<double>() / double(frameRate);
    return record.value("t", 0.0);
}

// Accepts hex text, with or without the leading #, or a list of channels. Text without any hex
// digits at its start makes std::stoul throw, which Parse reports like other failures.
Color ParseColor(const json& v) {
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        if (!s.empty() && s[0] == '#') s.erase(0, 1);
        if (s.size() != 6 && s.size() != 8)
            throw ParseError{"colour '" + v.get<std::string>() + "' is not #rrggbb[aa]"};
        const uint32_t bits = uint32_t(std::stoul(s, nullptr, 16));
        if (s.size() == 6) return Color::Hex(bits);
        // With eight digits the last two are alpha: ff800080 splits into ff8000 and 0x80, giving
        // 128 / 255, about 0.5.
        return Color::Hex(bits >> 8, float(bits & 0xff) / 255.f);
    }
    // List channels are taken as they stand, without division by 255; a missing fourth one means
    // opaque.
    if (v.is_array() && (v.size() == 3 || v.size() == 4))
        return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
                v.size() == 4 ? v[3].get<float>() : 1.f};
    throw ParseError{"a colour is a \"#rrggbb\" text or an [r, g, b, a] list"};
}

// Components the record leaves out come from fill. A plain number sets x alone, which is the
// component the player reads for rotation and alpha.
Vector3 ParseVector(const json& v, Vector3 fill) {
    if (v.is_number()) return {v.get<float>(), fill.y, fill.z};
    if (!v.is_array() || v.empty() || v.size() > 3)
        throw ParseError{"a value is a number or a list of 2 or 3 numbers"};
    Vector3 out = fill;
    out.x = v[0].get<float>();
    if (v.size() > 1) out.y = v[1].get<float>();
    if (v.size() > 2) out.z = v[2].get<float>();
    return out;
}

// A key without "ease" is Linear, not DEFAULT_EASE.
Ease ParseEase(const json& record) {
    const std::string name = record.value("ease", std::string("Linear"));
    auto it = EaseNames().find(name);
    if (it == EaseNames().end()) throw ParseError{"unknown easing '" + name + "'"};
    return it->second;
}

// A registered factory builds its own subclass from the record; the shared fields are written
// afterwards, so whatever the factory put in them is overwritten.
std::unique_ptr<Marker> ParseMarker(const json& record, int frameRate) {
    const std::string type = record.value("type", std::string("marker"));
    std::unique_ptr<Marker> marker;
    if (type == "marker") {
        marker = std::make_unique<Marker>();
    } else {
        auto it = Registry().find(type);
        if (it == Registry().end()) throw ParseError{"unknown marker kind '" + type + "'"};
        marker = it->second(record, frameRate);
        if (!marker) throw ParseError{"marker kind '" + type + "' refused its record"};
    }
    marker->time = TimeOf(record, frameRate);
    marker->retroActive = record.value("retroActive", false);
    marker->emitOnce = record.value("emitOnce", false);
    return marker;
}

// Reads one track record and appends it to the list for its type. A throw may leave tl half
// filled, which does no harm because Parse then discards the whole timeline.
void ParseTrack(const json& t, Timeline& tl) {
    const std::string type = t.at("type").get<std::string>();
    const std::string target = t.value("target", std::string());
    static const std::map<std::string, TrackProperty> props = {{"position", TrackProperty::Position},
                                                               {"scale", TrackProperty::Scale},
                                                               {"rotation", TrackProperty::Rotation},
                                                               {"color", TrackProperty::Color},
                                                               {"alpha", TrackProperty::Alpha}};
    if (auto it = props.find(type); it != props.end()) {
        ValueTrack track{target, it->second, {}};
        // Scale falls back to 1 so that a key of [2, 2] keeps z at 1 instead of flattening it to
        // 0.
        const Vector3 fill = it->second == TrackProperty::Scale ? Vector3{1, 1, 1} : Vector3{0, 0, 0};
        for (const json& k : t.at("keys")) {
            Keyframe key;
            key.time = TimeOf(k, tl.frameRate);
            key.ease = ParseEase(k);
            if (it->second == TrackProperty::Color)
                key.color = ParseColor(k.at("v"));
            else
                key.value = ParseVector(k.at("v"), fill);
            track.keys.push_back(key);
        }
        // Sample needs ascending times. The stable sort keeps keys that share a time in their
        // authored order, so two such keys make a jump from the first to the second.
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](auto& a, auto& b) { return a.time < b.time; });
        tl.values.push_back(std::move(track));
    } else if (type == "sprite") {
        SpriteTrack track{target, {}};
        for (const json& k : t.at("keys"))
            track.keys.push_back({TimeOf(k, tl.frameRate), k.at("sprite").get<std::string>()});
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](auto& a, auto& b) { return a.time < b.time; });
        tl.sprites.push_back(std::move(track));
    } else if (type == "activation") {
        ActivationTrack track{target, {}};
        // Spans may come in any order and may overlap, since the player tests each of them.
        for (const json& s : t.at("spans"))
            track.spans.push_back({s.at(0).get<double>(), s.at(1).get<double>()});
        tl.activations.push_back(std::move(track));
    } else if (type == "sound") {
        // Cues of all sound tracks end up in one list, in authored order and unsorted.
        for (const json& c : t.at("cues"))
            tl.sounds.push_back({TimeOf(c, tl.frameRate), c.at("sound").get<std::string>()});
    } else if (type == "markers") {
        MarkerTrack track;
        track.kind = t.value("kind", std::string("MarkerTrack"));
        for (const json& m : t.at("markers")) track.markers.push_back(ParseMarker(m, tl.frameRate));
        // Play stops at the first marker that is not behind it, which is right only with the
        // markers sorted.
        std::stable_sort(track.markers.begin(), track.markers.end(),
                         [](auto& a, auto& b) { return a->time < b->time; });
        tl.markerTracks.push_back(std::move(track));
    } else {
        throw ParseError{"unknown track type '" + type + "'"};
    }
}

}  // namespace

// Registering a type again replaces its factory. A factory registered as "marker" is not used,
// because ParseMarker handles that name before it looks here.
void Timeline::RegisterMarker(const std::string& type, MarkerFactory factory) {
    Registry()[type] = std::move(factory);
}

std::unique_ptr<Timeline> Timeline::Parse(const std::string& text, std::string* error) {
    auto fail = [error](const std::string& why) -> std::unique_ptr<Timeline> {
        if (error) *error = why;
        return nullptr;
    };
    try {
        const json doc = json::parse(text);
        auto tl = std::make_unique<Timeline>();
        tl->name = doc.value("name", std::string());
        tl->frameRate = doc.value("frameRate", 60);
        // Checked before the tracks are read, because TimeOf divides by it.
        if (tl->frameRate <= 0) return fail("frameRate must be above 0");
        // at() throws when the field is missing, so duration and tracks are required while name
        // and frameRate have defaults.
        tl->duration = doc.at("duration").get<double>();
        if (tl->duration < 0) return fail("duration must not be negative");
        for (const json& t : doc.at("tracks")) ParseTrack(t, *tl);
        return tl;
    } catch (const ParseError& e) {
        return fail(e.what);
    } catch (const std::exception& e) {
        return fail(e.what());
    }
}

std::unique_ptr<Timeline> Timeline::Load(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + path;
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The reason is collected locally so that the path can be put in front of it.
    std::string why;
    auto tl = Parse(text.str(), &why);
    if (!tl && error) *error = path + ": " + why;
    return tl;
}

// Holds the end keys outside the keyed range and blends between neighbours inside it. A track
// without keys gives a default Keyframe.
Keyframe Timeline::Sample(const ValueTrack& track, double t) {
    const auto& keys = track.keys;
    if (keys.empty()) return {};
    if (t <= keys.front().time) return keys.front();
    if (t >= keys.back().time) return keys.back();
    // Finds the first key at or after t. The returns above guarantee that one exists and that the
    // key before it lies earlier than t.
    size_t i = 1;
    while (i < keys.size() && keys[i].time < t) ++i;
    const Keyframe& a = keys[i - 1];
    const Keyframe& b = keys[i];
    const double span = b.time - a.time;
    // The curve belongs to the later key. With keys at 1 and 3 and t = 1.5, the raw progress is
    // 0.5 / 2 = 0.25, and InQuad turns it into 0.0625.
    const float p = span <= 0 ? 1.f : Evaluate(b.ease, float((t - a.time) / span));
    Keyframe out = b;
    out.time = t;
    out.value = Vector3::Lerp(a.value, b.value, p);
    // Nothing is clamped here, so an overshooting curve such as OutBack can carry a channel past
    // the later key's value.
    out.color = {a.color.r + (b.color.r - a.color.r) * p, a.color.g + (b.color.g - a.color.g) * p,
                 a.color.b + (b.color.b - a.color.b) * p, a.color.a + (b.color.a - a.color.a) * p};
    return out;
}

}  // namespace engine
