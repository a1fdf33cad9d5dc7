#include "game/scene_list.hpp"

#include "engine/core/scene.hpp"
#include "game/shell/story_scene.hpp"
#include "game/ghosts/ghosts999_scene.hpp"
#include "game/ghosts/ghosts_scene.hpp"
#include "game/progress/level_select_scenes.hpp"
#include "game/puzzle/level_scene_builder.hpp"
#include "game/rewards/home_scene.hpp"

namespace game {

void RegisterScenes() {
    engine::SceneManager::RegisterScene(FIRST_SCENE, BuildStoryScene);
    engine::SceneManager::RegisterScene("HomeScene", BuildHomeScene);
    RegisterLevelSelectScenes();
    RegisterLevelScenes();
    engine::SceneManager::RegisterScene("GhostsScene", BuildGhostsScene);
    engine::SceneManager::RegisterScene("999GhostsScene", Build999GhostsScene);
}

}  // namespace game
