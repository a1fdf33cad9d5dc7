/*
 * Holds the root objects of a scene and gives game code a static front for scene loading.
 * SceneManager keeps no state: each call goes to the current Runtime, which must exist by then.
 */
#include "engine/core/scene.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/runtime.hpp"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}
// Defined here because destroying the owned roots needs the complete GameObject type, which the
// header only forward declares.
Scene::~Scene() = default;

GameObject* Scene::GetRoot(int i) const { return i >= 0 && i < int(roots_.size()) ? roots_[size_t(i)].get() : nullptr; }

void SceneManager::RegisterScene(const std::string& name, SceneBuilder builder) {
    Runtime::Instance().RegisterScene(name, std::move(builder));
}
void SceneManager::RegisterScenePrefix(const std::string& prefix, SceneBuilder builder) {
    Runtime::Instance().RegisterScenePrefix(prefix, std::move(builder));
}
bool SceneManager::HasScene(const std::string& name) { return Runtime::Instance().FindBuilder(name) != nullptr; }
bool SceneManager::LoadScene(const std::string& name) { return Runtime::Instance().RequestLoad(name); }
Scene& SceneManager::GetActiveScene() { return Runtime::Instance().ActiveScene(); }
std::string SceneManager::PendingScene() { return Runtime::Instance().PendingLoad(); }

}  // namespace engine
