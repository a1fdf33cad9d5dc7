#include "game/scene_list.hpp"

#include "engine/core/scene.hpp"
#include "game/core/start_scene.hpp"

namespace game {

void RegisterScenes() {
    engine::SceneManager::RegisterScene(FIRST_SCENE, BuildStartScene);
}

}  // namespace game
