/*
 * Runs the life cycle of scenes, objects and components. Attaching a component appends it to one
 * shared list and may wake it; Activate and Deactivate then control its live flag, and RunStarts
 * must reach it before RunUpdates will. Destruction requests are queued and carried out by
 * FlushDestroyed, while a scene change tears down its tree directly. Hooks can change the world in
 * the middle of a loop, so the code walks snapshots of Refs, swapped-out queues or a fixed count
 * of list slots, and checks again after calling out.
 */
#include "engine/core/runtime.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/routine/routine_scheduler.hpp"

namespace engine {
namespace {
Runtime* current_runtime = nullptr;

// Copies the owners into Refs, so a hook may add, remove or destroy entries during the walk: the
// copy stays valid and a destroyed entry resolves to null.
template <typename T>
std::vector<Ref<T>> Snapshot(const std::vector<std::unique_ptr<T>>& list) {
    std::vector<Ref<T>> out;
    out.reserve(list.size());
    for (auto& p : list) out.emplace_back(p.get());
    return out;
}
}  // namespace

Runtime::Runtime()
    : active_(std::make_unique<Scene>("")), persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {
    current_runtime = this;
}

// The instance pointer is cleared last because the hooks run by TearDown may still call
// Instance().
Runtime::~Runtime() {
    TearDown(*active_);
    TearDown(*persistent_);
    if (current_runtime == this) current_runtime = nullptr;
}

Runtime& Runtime::Instance() { return *current_runtime; }
bool Runtime::Exists() { return current_runtime != nullptr; }

// An exact name wins over any prefix, and among prefixes the first registered wins. The name must
// be longer than the prefix: with prefix "Level", "Level1" matches but "Level" does not.
const SceneBuilder* Runtime::FindBuilder(const std::string& name) const {
    if (auto it = builders_.find(name); it != builders_.end()) return &it->second;
    for (auto& [prefix, builder] : prefixBuilders_)
        if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0) return &builder;
    return nullptr;
}

bool Runtime::RequestLoad(const std::string& name) {
    if (!FindBuilder(name)) {
        Log::Error("scene '" + name + "' is not registered; the load is ignored");
        return false;
    }
    pendingLoad_ = name;
    return true;
}

bool Runtime::ApplyPendingLoad() {
    if (pendingLoad_.empty()) return false;
    // The request is cleared before any hook or builder runs, so a load they ask for stays pending
    // for the next call instead of being lost.
    const std::string name = std::exchange(pendingLoad_, {});
    const SceneBuilder* builder = FindBuilder(name);
    TearDown(*active_);
    FlushDestroyed();
    active_ = std::make_unique<Scene>(name);
    if (builder) (*builder)(*active_);
    return true;
}

void Runtime::RunStarts() {
    std::vector<Ref<Component>> batch;
    // Components enabled by a Start call land in the emptied queue and wait for the next call. One
    // that was disabled and enabled again before starting is queued twice; the started_ check
    // drops the second entry.
    batch.swap(pendingStart_);
    for (auto& ref : batch) {
        Component* c = ref.Get();
        if (!c || c->started_ || c->destroying_) continue;
        if (!c->live_) continue;  // started when it is next enabled
        c->started_ = true;
        c->Start();
    }
}

void Runtime::RunUpdates() {
    // The count is fixed up front, so components attached during an Update wait for the next pass.
    // Access is by index because an attach can reallocate the vector.
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c && (c->hooks_ & HOOK_UPDATE) && c->started_ && c->live_ && !c->destroying_) c->Update();
    }
}

void Runtime::FlushDestroyed() {
    // Repeats until both queues are empty, because OnDisable and OnDestroy may queue more
    // destruction. Each queue is swapped out first so that those additions don't disturb the
    // iteration.
    while (!destroyComponents_.empty() || !destroyObjects_.empty()) {
        std::vector<Ref<Component>> comps;
        comps.swap(destroyComponents_);
        for (auto& ref : comps) {
            Component* c = ref.Get();
            if (!c) continue;
            GameObject& owner = c->gameObject();
            if (c->live_) Deactivate(*c);
            if (c->awoken_ && !c->destroyed_) {
                c->destroyed_ = true;
                c->OnDestroy();
            }
            auto& list = owner.components_;
            auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
            if (it != list.end()) list.erase(it);
        }
        std::vector<Ref<GameObject>> objs;
        objs.swap(destroyObjects_);
        for (auto& ref : objs)
            if (GameObject* g = ref.Get()) DestroyNow(*g);
    }
    if (needsCompact_) Compact();
}

// Closes the gaps while keeping creation order, then renumbers: with slots A, null, B, the
// component B moves from index 2 to 1. OnComponentGone relies on these indices being current.
void Runtime::Compact() {
    components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->listIndex_ = i;
    needsCompact_ = false;
}

void Runtime::SendPause(bool paused) {
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = components_[i]; c && (c->hooks_ & HOOK_PAUSE) && c->live_) c->OnApplicationPause(paused);
}

void Runtime::SendQuit() {
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = components_[i]; c && (c->hooks_ & HOOK_QUIT) && c->awoken_) c->OnApplicationQuit();
    TearDown(*active_);
    TearDown(*persistent_);
    FlushDestroyed();
}

void Runtime::OnAttached(Component& c) {
    c.sequence_ = nextSequence_++;
    c.listIndex_ = components_.size();
    components_.push_back(&c);
    if (c.owner_->activeInHierarchy_) Activate(c);
}

void Runtime::OnComponentGone(Component& c) {
    if (c.listIndex_ < components_.size() && components_[c.listIndex_] == &c) {
        // The slot is nulled, not erased, so that index loops in progress neither skip nor repeat
        // a component.
        components_[c.listIndex_] = nullptr;
        needsCompact_ = true;
    }
}

void Runtime::Activate(Component& c) {
    if (c.destroying_) return;
    // Awake runs once, even for a disabled component, as long as its object is active. The flag is
    // set first so that a nested activation can't run it again. The conditions below are tested
    // after Awake, since it may have disabled or destroyed the component or deactivated its
    // object.
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    if (c.enabled_ && !c.live_ && c.owner_->activeInHierarchy_ && !c.destroying_) {
        c.live_ = true;
        c.OnEnable();
        if (!c.started_) pendingStart_.emplace_back(&c);
    }
}

void Runtime::Deactivate(Component& c) {
    if (!c.live_) return;
    // Cleared before the callbacks, so a nested Deactivate returns at once and OnDisable runs once
    // per enable.
    c.live_ = false;
    if (RoutineScheduler* routines = RoutineScheduler::Current()) routines->StopAll(c);
    c.OnDisable();
}

void Runtime::SetComponentEnabled(Component& c, bool on) {
    c.enabled_ = on;
    if (on) {
        if (c.owner_->activeInHierarchy_) Activate(c);
    } else {
        Deactivate(c);
    }
}

// Returning when nothing changed also ends the recursion: a child switched off by its own
// activeSelf_ stays inactive when its parent wakes, and its subtree is left alone. Activation goes
// parent first, deactivation children first.
void Runtime::RefreshActive(GameObject& g) {
    const bool want = g.activeSelf_ && !g.pendingDestroyHidden_ && (g.parent_ ? g.parent_->activeInHierarchy_ : true);
    if (want == g.activeInHierarchy_) return;
    g.activeInHierarchy_ = want;
    Ref<GameObject> self(&g);
    if (want) {
        for (auto& ref : Snapshot(g.components_))
            if (Component* c = ref.Get(); c && self && g.activeInHierarchy_) Activate(*c);
        if (!self) return;
        for (auto& ref : Snapshot(g.children_))
            if (GameObject* ch = ref.Get()) RefreshActive(*ch);
    } else {
        for (auto& ref : Snapshot(g.children_))
            if (GameObject* ch = ref.Get()) RefreshActive(*ch);
        if (!self) return;
        for (auto& ref : Snapshot(g.components_))
            if (Component* c = ref.Get()) Deactivate(*c);
    }
}

void Runtime::QueueDestroy(GameObject& g) {
    if (g.pendingDestroy_) return;
    // Marks the whole subtree but queues only its top, since destroying that takes the children
    // along; a later request for a marked child is then ignored.
    std::function<void(GameObject&)> mark = [&](GameObject& o) {
        o.pendingDestroy_ = true;
        for (auto& ch : o.children_) mark(*ch);
    };
    mark(g);
    destroyObjects_.emplace_back(&g);
}

void Runtime::QueueDestroy(Component& c) {
    if (c.destroying_) return;
    destroyComponents_.emplace_back(&c);
    // It stops taking part at once; the hooks run at the end of the frame.
    c.destroying_ = true;
}

void Runtime::CallDestroyHooks(GameObject& g) {
    for (auto& ref : Snapshot(g.children_))
        if (GameObject* ch = ref.Get()) CallDestroyHooks(*ch);
    for (auto& ref : Snapshot(g.components_)) {
        Component* c = ref.Get();
        if (c && c->awoken_ && !c->destroyed_) {
            c->destroyed_ = true;
            c->OnDestroy();
        }
    }
}

void Runtime::DestroyNow(GameObject& g) {
    Ref<GameObject> self(&g);
    g.pendingDestroy_ = true;
    if (g.activeInHierarchy_) {
        // Forces the wanted state to false whatever activeSelf_ says, so RefreshActive disables
        // the subtree before any OnDestroy runs.
        g.pendingDestroyHidden_ = true;
        RefreshActive(g);  // OnDisable through the subtree, children first
    }
    if (!self) return;
    CallDestroyHooks(g);
    if (!self) return;
    auto& list = g.parent_ ? g.parent_->children_ : g.rootScene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [&g](auto& p) { return p.get() == &g; });
    if (it == list.end()) return;
    // Ownership leaves the list before the object dies, so destructors see a list that no longer
    // holds it.
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    owned.reset();
}

void Runtime::TearDown(Scene& scene) {
    for (auto& ref : Snapshot(scene.roots_))
        if (GameObject* g = ref.Get()) DestroyNow(*g);
}

void Runtime::MakePersistent(GameObject& g) {
    GameObject* root = &g;
    while (root->parent_) root = root->parent_;
    if (root->rootScene_ == persistent_.get()) return;
    auto& list = root->rootScene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [root](auto& p) { return p.get() == root; });
    if (it == list.end()) return;
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    root->rootScene_ = persistent_.get();
    persistent_->roots_.push_back(std::move(owned));
}

}  // namespace engine
