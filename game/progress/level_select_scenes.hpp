#pragma once
// The scenes of level selection: the pack list "SelectLevelPack", the level list "SelectLevel" and the
// paged level screen "LEVEL_SCENE", each over the night sky with a bar holding the way home.
#include "engine/core/scene.hpp"

namespace game {

/// Scene name of the pack list.
inline constexpr const char* PACK_LIST_SCENE = "SelectLevelPack";
/// Scene name of the level list.
inline constexpr const char* LEVEL_LIST_SCENE = "SelectLevel";
/// Scene name of the paged level screen.
inline constexpr const char* LEVEL_SCREEN_SCENE = "LEVEL_SCENE";

void BuildSelectLevelPackScene(engine::Scene& scene);
void BuildSelectLevelScene(engine::Scene& scene);
void BuildLevelScreenScene(engine::Scene& scene);
/// Registers the three scenes with the scene manager.
void RegisterLevelSelectScenes();

}  // namespace game
