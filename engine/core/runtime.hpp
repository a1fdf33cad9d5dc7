#pragma once
// The object world of one app run: the loaded scene, the persistent root, the components in creation
// order and the destroy queue. The main loop (engine/app) drives it through the steps of a frame.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"

namespace engine {

class Runtime {
public:
    Runtime();
    ~Runtime();
    /// The runtime of the running app.
    static Runtime& Instance();
    static bool Exists();

    // Frame steps.
    /// Step 1: replaces the scene when a load is pending. Returns whether it did.
    bool ApplyPendingLoad();
    /// Step 2: Start for every active, enabled component that has not started.
    void RunStarts();
    /// Step 4: Update for every active, enabled, started component, in creation order.
    void RunUpdates();
    /// Step 6: destroys what was marked during the frame.
    void FlushDestroyed();
    void SendPause(bool paused);
    /// OnApplicationQuit to every awake component, then tears down both scenes.
    void SendQuit();

    Scene& ActiveScene() { return *active_; }
    Scene& PersistentScene() { return *persistent_; }
    /// Every component alive, in creation order (null entries are ones destroyed this frame).
    const std::vector<Component*>& Components() const { return components_; }

    // Used by GameObject, SceneManager and Component.
    void RegisterScene(const std::string& name, SceneBuilder builder) { builders_[name] = std::move(builder); }
    void RegisterScenePrefix(const std::string& prefix, SceneBuilder builder) {
        prefixBuilders_.emplace_back(prefix, std::move(builder));
    }
    const SceneBuilder* FindBuilder(const std::string& name) const;
    bool RequestLoad(const std::string& name);
    const std::string& PendingLoad() const { return pendingLoad_; }
    void OnAttached(Component& c);
    void OnComponentGone(Component& c);
    void QueueDestroy(GameObject& g);
    void QueueDestroy(Component& c);
    void DestroyNow(GameObject& g);
    /// Brings every object of the subtree in line with its parents' active state.
    void RefreshActive(GameObject& g);
    void SetComponentEnabled(Component& c, bool on);
    void MakePersistent(GameObject& g);

private:
    void Activate(Component& c);
    void Deactivate(Component& c);
    void CallDestroyHooks(GameObject& g);
    void TearDown(Scene& scene);
    void Compact();

    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::map<std::string, SceneBuilder> builders_;
    std::vector<std::pair<std::string, SceneBuilder>> prefixBuilders_;
    std::string pendingLoad_;
    std::vector<Component*> components_;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    uint64_t nextSequence_ = 1;
    bool needsCompact_ = false;
};

}  // namespace engine
