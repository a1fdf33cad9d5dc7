#pragma once
// The level scenes: every scene named "LP" + pack + "_level-" + level is built from its layout in the
// pack file, with the objects, names and tags the puzzle code looks for.
#include <string>

#include "engine/core/scene.hpp"

namespace game {

class LevelLayout;

/// Registers the builder of every "LP" scene with the scene manager.
void RegisterLevelScenes();
/// Reads pack and level from a scene name such as "LP3_level-12"; false when it is not one.
bool ParseLevelSceneName(const std::string& name, int& pack, int& level);
/// Builds the level scene of the name (the registered builder).
void BuildLevelScene(engine::Scene& scene);
/// Builds the board, its picture, the hint path and the camera of one layout into the active scene.
void BuildLevelObjects(const LevelLayout& layout);

}  // namespace game
