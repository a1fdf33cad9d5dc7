#pragma once
// The persistent objects every scene needs: GameManager (with its design-time content), SaveManager,
// SoundManager, PopUpScript, BaseAdManager, AdManager and AnalyticsController. Every scene builder calls
// EnsureGameServices() first; the objects are made once per app run and survive every scene load.
namespace game {

/// Creates the persistent objects when they do not exist yet; a no-op afterwards.
void EnsureGameServices();

}  // namespace game
