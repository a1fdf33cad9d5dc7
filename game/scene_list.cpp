#include "game/scene_list.hpp"

#include "engine/core/scene.hpp"
#include "game/core/start_scene.hpp"
#include "game/ghosts/ghosts999_scene.hpp"
#include "game/ghosts/ghosts_scene.hpp"
#include "game/progress/level_select_scenes.hpp"
#include "game/puzzle/level_scene_builder.hpp"
#include "game/rewards/home_scene.hpp"
#include "game/rewards/reward_system_scene.hpp"

namespace game {

void RegisterScenes() {
    engine::SceneManager::RegisterScene(FIRST_SCENE, BuildStartScene);
    engine::SceneManager::RegisterScene("HomeScene", BuildHomeScene);
    RegisterLevelSelectScenes();
    RegisterLevelScenes();
    engine::SceneManager::RegisterScene("GhostsScene", BuildGhostsScene);
    engine::SceneManager::RegisterScene("999GhostsScene", Build999GhostsScene);
    engine::SceneManager::RegisterScene("RewardSystem", BuildRewardSystemScene);
}

}  // namespace game
