#pragma once
// Scenes: a named tree of root objects, built by a registered builder. SceneManager loads them by
// name; a load is applied at the start of the next frame and replaces the current scene, while the
// persistent root keeps what was handed to DontDestroyOnLoad.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    const std::string& name() const { return name_; }
    int RootCount() const { return int(roots_.size()); }
    GameObject* GetRoot(int i) const;
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

private:
    friend class GameObject;
    friend class Runtime;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
public:
    /// Registers the builder for a scene name (a later registration replaces it).
    static void RegisterScene(const std::string& name, SceneBuilder builder);
    /// Registers one builder for every scene name that starts with prefix (used by level scenes).
    static void RegisterScenePrefix(const std::string& prefix, SceneBuilder builder);
    /// True when a builder is known for the name.
    static bool HasScene(const std::string& name);
    /// Asks for the scene to replace the current one at the start of the next frame. An unknown name
    /// is logged and ignored. Returns whether the load was accepted.
    static bool LoadScene(const std::string& name);
    /// The scene in play (never null once the app runs).
    static Scene& GetActiveScene();
    /// The name of the scene waiting to load, or empty.
    static std::string PendingScene();
};

}  // namespace engine
