#pragma once
// Animator: an animation player with named states, built on the tween facility.
//
// A state is a short clip: a list of keys, each driving one property of the animator's object (or of a
// named child) from an optional start value to an end value over a duration, after a delay. Keys of a
// state run side by side. A state may loop, or hand over to a follow-up state when its last key ends.
// Triggers move between states: a transition names the trigger, the state it leaves (empty: any state)
// and the state it enters. The default state plays when the animator is first shown (or at its first run,
// when it was set after that).
//
// Playing a state ends the keys of the state before it where they stand (no jump to their end), so a
// state can be replayed at any moment: "drop" restarts from its own start values.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/tween/easing.hpp"
#include "engine/tween/tween.hpp"

namespace engine {

/// The property a key drives.
enum class AnimatedProperty {
    LocalPosition,  // x, y, z of `to` / `from`
    Scale,          // x, y, z
    Rotation,       // x: degrees about z
    Alpha,          // x: 0 to 1, of the object's graphic or sprite renderer
};

struct AnimatorKey {
    AnimatedProperty property = AnimatedProperty::LocalPosition;
    /// Child path below the animator's object that the key drives; empty for the object itself.
    std::string target;
    std::optional<Vector3> from;  // snapped to when the key starts; absent: from where it stands
    Vector3 to{};
    float delay = 0;
    float duration = 0;
    Ease ease = DEFAULT_EASE;
};

struct AnimatorState {
    std::string name;
    std::vector<AnimatorKey> keys;
    /// Replays the state whenever its keys have all ended.
    bool loop = false;
    /// Entered when the keys have all ended (ignored when loop is set); empty: stay.
    std::string next;
};

class Animator : public Component {
  public:
    /// Adds or replaces a state by name.
    void AddState(AnimatorState state);
    /// The state played when the animator is first shown (and after ResetToDefault).
    void SetDefaultState(std::string name) { defaultState_ = std::move(name); }
    /// A transition taken by SetTrigger(trigger) from state `from` (empty: from any state).
    void AddTransition(std::string trigger, std::string to, std::string from = {});

    /// Plays a state by name from its start. False (and nothing changes) when no state has that name.
    bool Play(const std::string& state);
    /// Takes the first transition for the trigger that leaves the current state. False when none does.
    bool SetTrigger(const std::string& trigger);
    /// Plays the default state.
    void ResetToDefault();
    /// Ends the running keys where they stand. An animator stopped before its first run stays still: its
    /// default state then plays only through ResetToDefault or Play.
    void Stop();

    const std::string& currentState() const { return current_; }
    const std::string& defaultState() const { return defaultState_; }
    bool HasState(const std::string& name) const { return FindState(name) != nullptr; }
    /// True while keys of the current state are still running.
    bool IsPlaying() const;
    /// Called with the state name whenever a state is entered.
    std::function<void(const std::string&)> onStateEntered;

    void OnEnable() override;
    /// Plays the default state if it was set after the animator was shown and nothing has played yet.
    void Start() override;
    void OnDestroy() override;

  private:
    const AnimatorState* FindState(const std::string& name) const;
    void StartKeys(const AnimatorState& state);
    void KeyEnded(uint64_t generation);

    struct Transition {
        std::string trigger, from, to;
    };
    std::vector<AnimatorState> states_;
    std::vector<Transition> transitions_;
    std::string defaultState_;
    std::string current_;
    std::vector<TweenId> running_;
    int pending_ = 0;
    uint64_t generation_ = 0;
    bool started_ = false;
};

}  // namespace engine
