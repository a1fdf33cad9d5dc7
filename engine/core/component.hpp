#pragma once
// Component: behaviour attached to a GameObject.
//
// Order of calls (the contract the rest of the engine and the game rely on):
//
// | moment                                   | calls, in this order                                              |
// |------------------------------------------|-------------------------------------------------------------------|
// | AddComponent on an object active in the  | Awake, then OnEnable if the component is enabled, both at once    |
// | hierarchy                                |                                                                   |
// | AddComponent on an inactive object       | nothing until the object first becomes active in the hierarchy    |
// | object becomes active in the hierarchy   | per object, parents before children, components in the order they |
// |                                          | were added: Awake (the first time only), then OnEnable if enabled |
// | component or object stops being active   | OnDisable; in a subtree, children before parents                  |
// | first frame start after it is active and | Start (once), step 2 of the frame; objects built by a scene load  |
// | enabled                                  | start in the same frame, objects created later in the next one    |
// | every frame while active and enabled     | Update, step 4, in creation order, only after Start               |
// | a trigger contact begins or ends         | OnTriggerEnter2D / OnTriggerExit2D, step 3, to both objects       |
// | pause and resume                         | OnApplicationPause(true / false) to active, enabled components    |
// | quitting                                 | OnApplicationQuit to every awake component, then destruction      |
// | Destroy (deferred to step 6) and scene   | OnDisable if it was active and enabled, then OnDestroy if it was  |
// | unload                                   | awake; in a subtree, children before parents                      |
//
// A hook that creates, activates or destroys objects while the engine walks a tree is safe: the walk
// works from a snapshot of references and skips what has gone. Routines of a component stop when it is
// disabled or destroyed. Only overridden hooks cost anything: AddComponent notes which ones a type has.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/routine/routine.hpp"

namespace engine {

class GameObject;
class Collider2D;
class Runtime;

enum HookBits : uint32_t {
    HOOK_UPDATE = 1u << 0,
    HOOK_TRIGGER = 1u << 1,
    HOOK_PAUSE = 1u << 2,
    HOOK_QUIT = 1u << 3,
};

class Component : public Object {
public:
    ~Component() override;

    /// The object this component is attached to; valid for the component's whole life.
    GameObject& gameObject() const { return *owner_; }
    /// The component's own switch; OnEnable/OnDisable follow it when the object is active.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    /// Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;
    /// The optional hooks (HookBits) this component's type overrides.
    uint32_t hooks() const { return hooks_; }

    /// Runs a routine owned by this component: it runs at once up to its first wait and stops when the
    /// component is disabled or destroyed. Returns an id for StopCoroutine. A component that is not
    /// active and enabled cannot start routines (logged, returns 0).
    uint64_t StartCoroutine(Routine routine, std::string name = {});
    /// Ends one routine of this component (no effect if it already ended).
    void StopCoroutine(uint64_t id);
    /// Ends every routine of this component.
    void StopAllCoroutines();
    /// Calls fn after delay seconds of scaled time, unless this component is destroyed first.
    void Invoke(float delaySeconds, std::function<void()> fn);
    /// Drops every pending Invoke of this component.
    void CancelInvoke();

    // Hooks. Override what the component reacts to.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Runtime;
    GameObject* owner_ = nullptr;
    uint32_t hooks_ = 0;
    uint64_t sequence_ = 0;  // creation order
    size_t listIndex_ = SIZE_MAX;  // place in the runtime's creation-order list
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;      // OnEnable ran and OnDisable has not
    bool destroying_ = false;
    bool destroyed_ = false;  // OnDestroy ran
};

/// Which optional hooks a component type overrides.
template <typename T>
constexpr uint32_t HooksOf() {
    uint32_t bits = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) bits |= HOOK_UPDATE;
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter2D), void (Component::*)(Collider2D&)> ||
                  !std::is_same_v<decltype(&T::OnTriggerExit2D), void (Component::*)(Collider2D&)>)
        bits |= HOOK_TRIGGER;
    if constexpr (!std::is_same_v<decltype(&T::OnApplicationPause), void (Component::*)(bool)>) bits |= HOOK_PAUSE;
    if constexpr (!std::is_same_v<decltype(&T::OnApplicationQuit), void (Component::*)()>) bits |= HOOK_QUIT;
    return bits;
}

}  // namespace engine
