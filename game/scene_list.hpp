#pragma once
// Every scene of the game, registered in one explicit list.
namespace game {

/// The scene the app opens with.
inline constexpr const char* FIRST_SCENE = "Start";

/// Registers the builder of every scene with the engine's scene manager.
void RegisterScenes();

}  // namespace game
