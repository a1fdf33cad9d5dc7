#pragma once
// The story intro scene, the scene the app opens with: a cut-scene of the ghosts of the town, the
// lantern ball and the tracks that must be joined, with captions, a skip button and an end panel.
#include "engine/core/scene.hpp"

namespace game {

/// The timeline of the story, below the assets folder.
inline constexpr const char* STORY_TIMELINE = "timelines/story.json";

/// Builds the story scene's objects into the active scene.
void BuildStoryScene(engine::Scene& scene);

}  // namespace game
