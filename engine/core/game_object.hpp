#pragma once
// GameObject: a named, tagged node of the scene tree with a transform and owned components.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform2d.hpp"

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    /// Creates an active object under parent, or as a root of the active scene when parent is null.
    /// The scene tree owns it; keep a Ref, not the pointer, across frames.
    static GameObject* Create(const std::string& name, GameObject* parent = nullptr);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }

    /// Shows or hides the object; OnEnable/OnDisable run through the subtree as its state changes.
    void SetActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// True once Destroy was called on this object or an ancestor.
    bool IsBeingDestroyed() const { return pendingDestroy_; }

    // Transform. Positions in world units, angles in degrees (counter-clockwise about z).
    Vector3 GetLocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    Vector3 GetLocalEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vector3 e) { localEuler_ = e; }
    Vector3 GetLocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }
    /// World position (z is the depth: smaller is nearer the viewer).
    Vector3 GetPosition() const;
    void SetPosition(Vector3 world);
    /// World angle about z, degrees.
    float GetRotation() const { return LocalToWorld().RotationDegrees(); }
    /// Absolute world scale on x and y.
    Vector2 GetLossyScale() const { return LocalToWorld().Scale(); }
    /// The map from this object's local space to world space.
    Transform2D LocalToWorld() const;
    Vector2 TransformPoint(Vector2 local) const { return LocalToWorld().Apply(local); }
    Vector2 InverseTransformPoint(Vector2 world) const { return LocalToWorld().Inverse().Apply(world); }

    // Tree.
    GameObject* parent() const { return parent_; }
    /// Moves the object under newParent (null: a root of the active scene). With worldPositionStays
    /// its world position, angle and scale are kept.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    int ChildCount() const { return int(children_.size()); }
    /// The i-th child, or null when i is out of range.
    GameObject* GetChild(int i) const;
    /// A descendant by name, or a path of names split by '/'; null when absent. Searches inactive too.
    GameObject* FindChild(const std::string& nameOrPath) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    /// The scene that holds this object's root.
    Scene* scene() const;

    // Components.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned), HooksOf<T>());
        return ref;
    }
    /// The first component of type T, or null.
    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) out.push_back(t);
        return out;
    }
    /// Searches this object, then its descendants depth-first.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    /// Searches this object, then its ancestors.
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (T* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

    /// The first active object with this name, in scene order (the loaded scene, then the persistent root).
    static GameObject* Find(const std::string& name);
    /// The first active object with this tag, in scene order.
    static GameObject* FindWithTag(const std::string& tag);
    /// Every active object with this tag, in scene order.
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

private:
    friend class Runtime;
    friend class Scene;
    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> component, uint32_t hooks);
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (auto& ch : children_) ch->CollectInChildren<T>(out, includeInactive);
    }

    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool pendingDestroy_ = false;
    bool pendingDestroyHidden_ = false;  // being torn down: counts as inactive
    Vector3 localPosition_{};
    Vector3 localEuler_{};
    Vector3 localScale_{1, 1, 1};
    GameObject* parent_ = nullptr;
    Scene* rootScene_ = nullptr;  // set on roots only
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

/// Marks an object for destruction at the end of the frame (step 6). Null is ignored.
void Destroy(GameObject* object);
/// Marks one component for destruction at the end of the frame.
void Destroy(Component* component);
/// Destroys at once, running OnDisable and OnDestroy now. Prefer Destroy.
void DestroyImmediate(GameObject* object);
/// Moves a root object (or the root of the object's tree) to the persistent root: it survives scene loads.
void DontDestroyOnLoad(GameObject* object);

/// A template: a function that builds an object tree under parent and returns its root.
using Template = std::function<GameObject*(GameObject* parent)>;
/// Builds a copy of the template under parent (null: a root of the active scene).
GameObject* Instantiate(const Template& tmpl, GameObject* parent = nullptr);

}  // namespace engine
