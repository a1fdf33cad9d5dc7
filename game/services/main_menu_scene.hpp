#pragma once
// The scene "Main Menu": opened by a push message that announces an update. It says that a new
// version of the game is available and offers a button back to the home scene.
#include "engine/core/scene.hpp"

namespace game {

inline constexpr const char* MAIN_MENU_SCENE = "Main Menu";

void BuildMainMenuScene(engine::Scene& scene);

}  // namespace game
