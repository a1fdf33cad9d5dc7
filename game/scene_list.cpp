#include "game/scene_list.hpp"

#include "engine/core/scene.hpp"
#include "game/core/start_scene.hpp"
#include "game/puzzle/level_scene_builder.hpp"

namespace game {

void RegisterScenes() {
    engine::SceneManager::RegisterScene(FIRST_SCENE, BuildStartScene);
    RegisterLevelScenes();
}

}  // namespace game
