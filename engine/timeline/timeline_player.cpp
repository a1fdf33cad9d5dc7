/*
 * Moves a time along a Timeline and applies the result to game objects. Update advances the time,
 * calls Evaluate to set the objects, and then plays the sounds and passes the markers of the
 * stretch just covered, so receivers find the objects already in their new state. Receivers may
 * call back into the player; moves_ rises on each seek, start or pause, and the delivery loops
 * compare it with an earlier copy to see that their stretch is out of date. delivered_ remembers
 * markers by address until Rewind.
 */
#include "engine/timeline/timeline_player.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/sprite/sprite.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/ui_image.hpp"

namespace engine {
namespace {

// An object that has both a Graphic and a SpriteRenderer gets both changed. With alphaOnly the
// red, green and blue already there are kept.
void SetColor(GameObject& g, Color c, bool alphaOnly) {
    if (auto* graphic = g.GetComponent<Graphic>()) {
        if (alphaOnly)
            graphic->color.a = c.a;
        else
            graphic->color = c;
    }
    if (auto* sprite = g.GetComponent<SpriteRenderer>()) {
        if (alphaOnly)
            sprite->color.a = c.a;
        else
            sprite->color = c;
    }
}

}  // namespace

// Rewind is needed here because delivered_ holds addresses of the old timeline's markers. The
// playing and paused states stay, so a running player goes on with the new timeline from 0.
void TimelinePlayer::SetTimeline(std::shared_ptr<const Timeline> timeline) {
    timeline_ = std::move(timeline);
    Rewind();
}

void TimelinePlayer::Start() {
    if (playOnAwake && !playing_) Play();
}

void TimelinePlayer::Play() {
    if (!timeline_) return;
    playing_ = true;
    paused_ = false;
    finished_ = false;
    // Counted as a move, so a delivery loop that led to this call stops after the current marker.
    ++moves_;
    const uint64_t moves = moves_;
    Evaluate();
    // Markers behind the starting point that ask to be delivered late.
    for (const MarkerTrack& track : timeline_->markerTracks)
        for (const auto& m : track.markers) {
            // Markers are sorted, so the rest of the track is not behind the start either. One
            // exactly at time_ is left to the next Update, through atSeekTarget_.
            if (m->time >= time_) break;
            // The delivered_ test applies with or without emitOnce, so calling Play again does not
            // repeat a late delivery.
            if (m->retroActive && !delivered_.count(m.get())) {
                Deliver(*m, track);
                if (moves_ != moves) return;
            }
        }
    atSeekTarget_ = true;
}

void TimelinePlayer::Pause() {
    // Only a change into the paused state counts as a move.
    if (!paused_) ++moves_;
    paused_ = true;
}

void TimelinePlayer::Resume() {
    // Covers a player that was not started or has reached its end. Play then also delivers pending
    // retroActive markers, which a plain resume does not.
    if (!playing_) {
        Play();
        return;
    }
    paused_ = false;
}

// Works while stopped or paused too and leaves those states alone: after the end has been reached,
// Play is still needed to go on.
void TimelinePlayer::SetTime(double seconds) {
    ++moves_;
    const double end = timeline_ ? timeline_->duration : 0;
    time_ = std::clamp(seconds, 0.0, end);
    finished_ = false;
    atSeekTarget_ = true;
    Evaluate();
}

// Objects keep their present look until the next Evaluate; only the player's own state goes back.
void TimelinePlayer::Rewind() {
    delivered_.clear();
    time_ = 0;
    finished_ = false;
    atSeekTarget_ = true;
    ++moves_;
}

void TimelinePlayer::Update() {
    if (!timeline_ || !playing_ || paused_ || finished_) return;
    const double from = time_;
    const double to = std::min(from + double(Time::deltaTime()), timeline_->duration);
    // The stretch normally excludes its start, since the previous frame already covered it. Right
    // after Play, a seek or Rewind nothing has covered it, so the start is included once.
    const bool includeFrom = atSeekTarget_;
    // Cleared before the callbacks run, so that a receiver's SetTime can set it again for the next
    // frame.
    atSeekTarget_ = false;
    time_ = to;
    Evaluate();
    const uint64_t moves = moves_;
    PlaySounds(from, to, includeFrom);
    PassMarkers(from, to, includeFrom);
    // Reaching the end counts only if no callback moved or paused the player; a receiver that
    // seeks back on the last marker thus makes a loop.
    if (moves_ == moves && time_ >= timeline_->duration) {
        finished_ = true;
        playing_ = false;
    }
}

void TimelinePlayer::PlaySounds(double from, double to, bool includeFrom) {
    if (!playSound) return;
    for (const SoundCue& cue : timeline_->sounds)
        if ((cue.time > from || (includeFrom && cue.time == from)) && cue.time <= to) playSound(cue.sound);
}

// With a stretch from 1.0 to 1.1, a marker at 1.1 is due now and not in the next frame, whose
// stretch excludes 1.1. Markers with equal times go in track order.
void TimelinePlayer::PassMarkers(double from, double to, bool includeFrom) {
    // Gather the markers of every track in the window, then deliver them in time order.
    struct Due {
        const Marker* marker;
        const MarkerTrack* track;
    };
    std::vector<Due> due;
    for (const MarkerTrack& track : timeline_->markerTracks)
        for (const auto& m : track.markers)
            if ((m->time > from || (includeFrom && m->time == from)) && m->time <= to)
                due.push_back({m.get(), &track});
    std::stable_sort(due.begin(), due.end(),
                     [](const Due& a, const Due& b) { return a.marker->time < b.marker->time; });
    const uint64_t moves = moves_;
    for (const Due& d : due) {
        // Tested at delivery, so a marker that Play already delivered late also counts as the
        // first time.
        if (d.marker->emitOnce && delivered_.count(d.marker)) continue;
        Deliver(*d.marker, *d.track);
        if (moves_ != moves) return;  // a receiver moved or paused playback
    }
}

void TimelinePlayer::Deliver(const Marker& marker, const MarkerTrack& track) {
    // Recorded before the receivers run, so that one calling Play does not get the same
    // retroActive marker again. The marker counts as delivered even if no receiver is enabled.
    delivered_.insert(&marker);
    // A receiver may destroy the player or another receiver, so both are held through Ref and
    // tested again around each call.
    Ref<TimelinePlayer> self(this);
    for (MarkerReceiver* r : gameObject().GetComponents<MarkerReceiver>()) {
        Ref<MarkerReceiver> receiver(r);
        if (receiver && receiver->isActiveAndEnabled()) receiver->OnNotify(*this, marker, &track);
        if (!self) return;
    }
    if (onMarker) onMarker(marker);
}

// An empty path means the player's own object. Otherwise its descendants are searched first and
// then bindingRoots in order; the first match wins.
GameObject* TimelinePlayer::Bind(const std::string& path) const {
    if (path.empty()) return &gameObject();
    if (GameObject* g = gameObject().FindChild(path)) return g;
    for (const Ref<GameObject>& root : bindingRoots)
        if (GameObject* r = root.Get())
            if (GameObject* g = r->FindChild(path)) return g;
    return nullptr;
}

// Targets are looked up anew on each call, so objects created later are found, and tracks whose
// target is missing are skipped.
void TimelinePlayer::Evaluate() {
    if (!timeline_) return;
    auto bind = [this](const std::string& path) { return Bind(path); };
    for (const ActivationTrack& track : timeline_->activations) {
        GameObject* g = bind(track.target);
        if (!g) continue;
        bool on = false;
        // The end is exclusive, so spans [0, 1) and [1, 2) join without a gap or overlap. A track
        // without spans keeps its target hidden.
        for (const ActiveSpan& s : track.spans) on = on || (time_ >= s.start && time_ < s.end);
        if (g->activeSelf() != on) g->SetActive(on);
    }
    for (const ValueTrack& track : timeline_->values) {
        GameObject* g = bind(track.target);
        if (!g || track.keys.empty()) continue;
        const Keyframe k = Timeline::Sample(track, time_);
        switch (track.property) {
            case TrackProperty::Position:
                g->SetLocalPosition(k.value);
                break;
            case TrackProperty::Scale:
                g->SetLocalScale(k.value);
                break;
            case TrackProperty::Rotation: {
                // Only z is animated; x and y are read back and kept.
                const Vector3 e = g->GetLocalEulerAngles();
                g->SetLocalEulerAngles({e.x, e.y, k.value.x});
                break;
            }
            case TrackProperty::Color:
                SetColor(*g, k.color, false);
                break;
            case TrackProperty::Alpha:
                SetColor(*g, Color{1, 1, 1, k.value.x}, true);
                break;
        }
    }
    for (const SpriteTrack& track : timeline_->sprites) {
        GameObject* g = bind(track.target);
        if (!g || track.keys.empty()) continue;
        // The first key's sprite also shows before that key's time.
        const SpriteKey* shown = &track.keys.front();
        for (const SpriteKey& k : track.keys)
            if (k.time <= time_) shown = &k;
        if (auto* r = g->GetComponent<SpriteRenderer>()) {
            // The library is asked only when the name differs from the sprite shown, not on every
            // frame.
            if (!r->sprite || r->sprite->name() != shown->sprite)
                r->sprite = SpriteLibrary::Get(shown->sprite);
        } else if (auto* img = g->GetComponent<UiImage>()) {
            if (!img->sprite || img->sprite->name() != shown->sprite)
                img->sprite = SpriteLibrary::Get(shown->sprite);
        }
    }
}

}  // namespace engine
