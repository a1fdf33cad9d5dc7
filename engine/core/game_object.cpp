/*
 * Keeps the scene tree and the transforms of its nodes. A unique_ptr in the parent's children_ or
 * in a scene's roots_ owns each object, and parent_ or rootScene_ tells which list that is, so the
 * links and the list must change together. World transforms are worked out on demand by walking up
 * the parents, so moving a parent leaves nothing to update below it. Attaching, activation and
 * destruction are passed to the Runtime.
 */
#include "engine/core/game_object.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"

namespace engine {
namespace {
GameObject* FindIn(const std::vector<std::unique_ptr<GameObject>>& list, const std::function<bool(GameObject&)>& match) {
    for (auto& g : list) {
        // Skipping an inactive object skips its whole subtree too, as the descent below is never
        // reached.
        if (!g->activeInHierarchy()) continue;
        if (match(*g)) return g.get();
        if (GameObject* hit = FindIn(g->children(), match)) return hit;
    }
    return nullptr;
}
// Unlike FindIn, a match does not end the walk: its descendants are tested as well and come after
// it in out.
void CollectIn(const std::vector<std::unique_ptr<GameObject>>& list, const std::function<bool(GameObject&)>& match,
               std::vector<GameObject*>& out) {
    for (auto& g : list) {
        if (!g->activeInHierarchy()) continue;
        if (match(*g)) out.push_back(g.get());
        CollectIn(g->children(), match, out);
    }
}
}  // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)) {}
GameObject::~GameObject() {
    // Components go before children so that no component outlives the tree it may point into.
    components_.clear();
    children_.clear();
}

GameObject* GameObject::Create(const std::string& name, GameObject* parent) {
    // The constructor is private, so make_unique could not call it.
    std::unique_ptr<GameObject> owned(new GameObject(name));
    GameObject* g = owned.get();
    if (parent) {
        g->parent_ = parent;
        // A new object has no components yet, so copying the parent's state is enough and no hooks
        // need to run.
        g->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(owned));
    } else {
        Scene& scene = Runtime::Instance().ActiveScene();
        g->rootScene_ = &scene;
        g->activeInHierarchy_ = true;
        scene.roots_.push_back(std::move(owned));
    }
    return g;
}

void GameObject::Attach(std::unique_ptr<Component> component, uint32_t hooks) {
    Component& c = *component;
    c.owner_ = this;
    c.hooks_ = hooks;
    components_.push_back(std::move(component));
    // This comes last so that hooks run from here already find the owner set and the component in
    // the list.
    Runtime::Instance().OnAttached(c);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Runtime::Instance().RefreshActive(*this);
}

Transform2D GameObject::LocalToWorld() const {
    Transform2D local = Transform2D::FromLocal(localPosition_, localEuler_, localScale_);
    return parent_ ? parent_->LocalToWorld() * local : local;
}

Vector3 GameObject::GetPosition() const {
    const Transform2D m = LocalToWorld();
    return {m.tx, m.ty, m.z};
}

void GameObject::SetPosition(Vector3 world) {
    if (!parent_) {
        localPosition_ = world;
        return;
    }
    const Transform2D inv = parent_->LocalToWorld().Inverse();
    const Vector2 p = inv.Apply(world.XY());
    // Depths add up along the tree, so only the difference is stored: a wanted depth of 5 under a
    // parent at 2 gives 3.
    localPosition_ = {p.x, p.y, world.z - parent_->GetPosition().z};
}

GameObject* GameObject::GetChild(int i) const {
    return i >= 0 && i < int(children_.size()) ? children_[size_t(i)].get() : nullptr;
}

// Each name before a slash must be a direct child of the object reached so far, but the last name
// may lie at any depth. For "a/b/c", a is a child of this object, b a child of a, and c any
// descendant of b. When siblings share a name, the next one is tried if the rest of the path fails
// in the first.
GameObject* GameObject::FindChild(const std::string& nameOrPath) const {
    const size_t slash = nameOrPath.find('/');
    const std::string head = nameOrPath.substr(0, slash);
    for (auto& ch : children_) {
        if (ch->name_ == head) {
            if (slash == std::string::npos) return ch.get();
            if (GameObject* hit = ch->FindChild(nameOrPath.substr(slash + 1))) return hit;
        }
    }
    if (slash != std::string::npos) return nullptr;
    // Direct children were all compared first, so a near match wins over a deeper one under an
    // earlier sibling.
    for (auto& ch : children_)
        if (GameObject* hit = ch->FindChild(nameOrPath)) return hit;
    return nullptr;
}

Scene* GameObject::scene() const {
    // Only roots carry a scene pointer, so the answer is read at the top of the tree.
    const GameObject* g = this;
    while (g->parent_) g = g->parent_;
    return g->rootScene_;
}

int GameObject::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : rootScene_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return int(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : rootScene_->roots_;
    const int from = GetSiblingIndex();
    if (from < 0) return;
    // The index is the final place, counted after removal: moving A to 2 in A B C D leaves B C D,
    // then gives B C A D. The upper limit size - 1 is the end of the shortened list, so the insert
    // stays in range.
    index = std::clamp(index, 0, int(list.size()) - 1);
    auto owned = std::move(list[size_t(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, std::move(owned));
}

// The huge index is clamped to the last place.
void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    // With a null parent, a root of another scene still goes on and moves to the active scene.
    if (newParent == parent_ && (newParent || rootScene_ == &Runtime::Instance().ActiveScene())) return;
    // The walk starts at newParent itself, so making an object its own parent is refused too; a
    // cycle would make the upward walks endless.
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) {
            Log::Error("'" + name_ + "' cannot become a child of its own descendant '" + newParent->name_ + "'");
            return;
        }
    // World values are taken while the old parent is still linked, since they are computed through
    // it.
    const Transform2D world = LocalToWorld();
    const float worldZ = GetPosition().z;
    auto& from = parent_ ? parent_->children_ : rootScene_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [this](auto& p) { return p.get() == this; });
    // Ownership is moved out first, so that the erase removes an empty pointer and does not delete
    // this object.
    std::unique_ptr<GameObject> owned = std::move(*it);
    from.erase(it);
    parent_ = newParent;
    if (newParent) {
        rootScene_ = nullptr;
        newParent->children_.push_back(std::move(owned));
    } else {
        rootScene_ = &Runtime::Instance().ActiveScene();
        rootScene_->roots_.push_back(std::move(owned));
    }
    if (worldPositionStays) {
        const Transform2D local = newParent ? newParent->LocalToWorld().Inverse() * world : world;
        const Vector2 s = local.Scale();
        // Scale() is absolute, so a reflection is put back as a negative x scale, and a and b are
        // negated to match. With a = -2 and b = 0 in a mirrored matrix, x scale becomes -2 and the
        // angle 0, where the raw values would give 180.
        const float mirror = local.Mirrored() ? -1.f : 1.f;
        localPosition_ = {local.tx, local.ty, newParent ? worldZ - newParent->GetPosition().z : worldZ};
        localScale_ = {s.x * mirror, s.y, localScale_.z};
        localEuler_ = {0, 0, std::atan2(local.b * mirror, local.a * mirror) / Mathf::Deg2Rad};
    }
    // Activity depends on the new parent, so it is refreshed once the links are final.
    Runtime::Instance().RefreshActive(*this);
}

GameObject* GameObject::Find(const std::string& name) {
    Runtime& rt = Runtime::Instance();
    auto match = [&](GameObject& g) { return g.name_ == name; };
    if (GameObject* g = FindIn(rt.ActiveScene().roots(), match)) return g;
    return FindIn(rt.PersistentScene().roots(), match);
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    Runtime& rt = Runtime::Instance();
    auto match = [&](GameObject& g) { return g.tag_ == tag; };
    if (GameObject* g = FindIn(rt.ActiveScene().roots(), match)) return g;
    return FindIn(rt.PersistentScene().roots(), match);
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    Runtime& rt = Runtime::Instance();
    std::vector<GameObject*> out;
    auto match = [&](GameObject& g) { return g.tag_ == tag; };
    CollectIn(rt.ActiveScene().roots(), match, out);
    CollectIn(rt.PersistentScene().roots(), match, out);
    return out;
}

void Destroy(GameObject* object) {
    if (object) Runtime::Instance().QueueDestroy(*object);
}
void Destroy(Component* component) {
    if (component) Runtime::Instance().QueueDestroy(*component);
}
void DestroyImmediate(GameObject* object) {
    if (object) Runtime::Instance().DestroyNow(*object);
}
void DontDestroyOnLoad(GameObject* object) {
    if (object) Runtime::Instance().MakePersistent(*object);
}
// Calling an empty std::function would throw, so an unset template gives null.
GameObject* Instantiate(const Template& tmpl, GameObject* parent) { return tmpl ? tmpl(parent) : nullptr; }

}  // namespace engine
