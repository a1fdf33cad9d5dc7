#include "game/core/game_bootstrap.hpp"

#include <random>

#include "engine/app/app.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/sprite/sprite.hpp"
#include "game/core/game_manager.hpp"
#include "game/ghosts/ghost_catalogue.hpp"
#include "game/ghosts/ghost_unlock_script.hpp"
#include "game/progress/save_manager.hpp"
#include "game/puzzle/ball.hpp"
#include "game/shell/background_cover.hpp"
#include "game/puzzle/level_completed_dialog.hpp"
#include "game/rewards/pop_up_script.hpp"
#include "game/services/ad_manager.hpp"
#include "game/services/analytics_controller.hpp"
#include "game/services/base_ad_manager.hpp"
#include "game/services/game_settings.hpp"
#include "game/services/house_ad_network.hpp"
#include "game/services/folder_push_service.hpp"
#include "game/services/queued_analytics_sink.hpp"
#include "engine/store/prefs_store.hpp"
#include "game/shell/generic_dialog.hpp"
#include "game/shell/music_player.hpp"
#include "game/shell/ui_manager.hpp"
#include "game/shell/sound_manager.hpp"

namespace game {
namespace {
using engine::GameObject;

std::string AssetDir() { return engine::App::Exists() ? engine::App::Instance().assetDir() : std::string(GT_ASSET_DIR); }

// The level background: the night sky behind the board, first child of the level's canvas.
GameObject* BuildLevelBackground(GameObject* parent) {
    GameObject* g = GameObject::Create("GameBackground", parent);
    auto& r = g->AddComponent<engine::SpriteRenderer>();
    r.sprite = engine::SpriteLibrary::Get("backgrounds/level-background");
    r.size = {10.8f, 19.2f};
    r.sortingOrder = -100;
    g->SetLocalPosition({0, 0, 5});
    g->AddComponent<BackgroundCover>();  // the whole view on every screen shape
    return g;
}

// The game's own ad network. Headless runs pick the same fills every time so that they repeat.
std::unique_ptr<AdNetwork> MakeHouseAdNetwork() {
    const bool headless = engine::App::Exists() && engine::App::Instance().options().headless;
    const uint64_t seed = headless ? 20261230u : uint64_t(std::random_device{}());
    return std::make_unique<HouseAdNetwork>(GameSettings::Current().houseAds, seed);
}

// The analytics recorder queues in the game's database and uploads to the configured collector;
// push messages come from the data folder.
void CreateAnalytics() {
    const std::string database = engine::PrefsStore::Exists() ? engine::PrefsStore::Instance().Path() : "";
    auto& analytics = GameObject::Create("AnalyticsController")->AddComponent<AnalyticsController>();
    if (AnalyticsController::instance != &analytics) return;
    analytics.SetSink(std::make_unique<QueuedAnalyticsSink>(database, GameSettings::Current().analyticsEndpoint));
    if (engine::App::Exists())
        analytics.SetPushService(std::make_unique<FolderPushService>(engine::App::Instance().dataDir() + "/push"));
}

void CreateGameManager() {
    GameObject* g = GameObject::Create("GameManager");
    // The design-time content is set before the first run reads it.
    auto& gm = g->AddComponent<GameManager>();
    if (GameManager::instance != &gm) return;
    gm.totalGhostList = GhostCatalogue::Load(AssetDir());
    gm.ballTemplate = BuildBallTemplate();
    gm.levelCompletedDialogTemplate = BuildLevelCompletedDialogTemplate();
    gm.genericDialogTemplate = BuildGenericDialogTemplate();
    gm.ghostUnlockPanel = BuildGhostUnlockPanelTemplate();
    gm.gameBackGround = BuildLevelBackground;
    gm.boardImageBackground = engine::SpriteLibrary::Get("board/board-image");
    gm.boardImageBackground5 = engine::SpriteLibrary::Get("board/board-image-5");
}
}  // namespace

void EnsureGameServices() {
    if (!GameManager::instance) CreateGameManager();
    if (!SaveManager::instance) GameObject::Create("SaveManager")->AddComponent<SaveManager>();
    if (!SoundManager::instance) GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    if (!PopUpScript::instance) GameObject::Create("PopUpScript")->AddComponent<PopUpScript>();
    if (!BaseAdManager::Instance)
        GameObject::Create("BaseAdManager")->AddComponent<BaseAdManager>(MakeHouseAdNetwork());
    if (!AdManager::instance) GameObject::Create("AdManager")->AddComponent<AdManager>();
    if (!AnalyticsController::instance) CreateAnalytics();
    if (!UIManager::instance) GameObject::Create("UIManager")->AddComponent<UIManager>();
    // The controller's own audio player with the tune, whichever scene the app opens with.
    MusicPlayer::Ensure();
    // Whichever scene the app opens with, its texts are made in the stored language.
    if (GameManager::instance) GameManager::instance->ApplySavedLanguage();
}

}  // namespace game
