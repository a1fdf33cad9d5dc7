#pragma once
// The reward pop-ups of the game as templates (the pop-up scheduler opens copies on "Canvas") and the
// panels the home scene and the reward-choice screen place themselves.
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/ui/prize_wheel.hpp"

namespace game {

/// The gift pop-up (GiftReceivedScript).
engine::Template BuildGiftReceivedTemplate();
/// Pick a card (PickCardScript) with three face-down cards.
engine::Template BuildPickACardTemplate();
/// The video-reward offer (InterstitialRewardScript).
engine::Template BuildInterstitialRewardTemplate();
/// The spin wheel as a pop-up over a level: a dimmed backdrop under the wheel panel.
engine::Template BuildSpinWheelTemplate();
/// The wheel panel (SpinWheelHandler) as a full-size element under parent; as a pop-up it has a dimmed
/// backdrop of its own.
engine::GameObject* BuildSpinWheelPanel(engine::GameObject& parent, bool backdrop = false);
/// The wheel's pieces: gift numbers of the gift table with their chances.
std::vector<engine::WheelPiece> WheelPieces();
/// The scratch card panel (Scratch, ScratchCardScript) as a full-size element under parent.
engine::GameObject* BuildScratchCardPanel(engine::GameObject& parent);

}  // namespace game
