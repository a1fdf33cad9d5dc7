/*
 * Ties each scene name to the function that builds it, so that the scene manager can load scenes
 * by name; the level and level-select scenes are registered by helpers of their own.
 */
#include "game/scene_list.hpp"

#include "engine/core/scene.hpp"
#include "game/shell/story_scene.hpp"
#include "game/ghosts/ghosts999_scene.hpp"
#include "game/ghosts/ghosts_scene.hpp"
#include "game/progress/ending_scene.hpp"
#include "game/progress/level_select_scenes.hpp"
#include "game/puzzle/level_scene_builder.hpp"
#include "game/rewards/home_scene.hpp"
#include "game/slots/slot_machine_scene.hpp"
#include "game/services/main_menu_scene.hpp"
#include "game/rewards/reward_system_scene.hpp"

namespace game {

void RegisterScenes() {
    engine::SceneManager::RegisterScene(FIRST_SCENE, BuildStoryScene);
    // SpinWheelHandler compares the active scene's name with this string and reloads the scene by
    // it, so a rename has to be made there too.
    engine::SceneManager::RegisterScene("HomeScene", BuildHomeScene);
    RegisterLevelSelectScenes();
    RegisterLevelScenes();
    engine::SceneManager::RegisterScene("GhostsScene", BuildGhostsScene);
    engine::SceneManager::RegisterScene("999GhostsScene", Build999GhostsScene);
    engine::SceneManager::RegisterScene(ENDING_SCENE, BuildEndingScene);
    engine::SceneManager::RegisterScene("SlotMachine", BuildSlotMachineScene);
    engine::SceneManager::RegisterScene(MAIN_MENU_SCENE, BuildMainMenuScene);
    engine::SceneManager::RegisterScene("RewardSystem", BuildRewardSystemScene);
}

}  // namespace game
