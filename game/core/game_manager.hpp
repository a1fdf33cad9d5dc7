#pragma once
// GameManager: the one long-lived game controller. It survives every scene change and holds the state of
// the whole game that is not kept in the store: the pack and level in play, the hint count, the sound and
// music flags, the ghost lists and everything about the level in play. Other components reach it through
// `instance`. The slide input, the trace, the completion records and the level flow run on its data
// from their own classes (TileSlider, PathTracer, LevelCompletion, LevelFlow, GhostProgress); the
// operations below keep the game's names and hand over to them.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/sprite/sprite.hpp"

namespace engine {
class AudioSource;
class AudioClip;
class Camera;
}  // namespace engine

namespace game {

class Ball;
class Tile;
class Hint;
class LevelCompletedDialog;
class GenericDialog;
class GhostAttachedScript;

class GameManager : public engine::Component {
public:
    // Move codes of the slide input.
    static constexpr int NO_MOVE = 0;
    static constexpr int MOV_RIGHT = 1;
    static constexpr int MOV_LEFT = 2;
    static constexpr int MOV_UP = 3;
    static constexpr int MOV_DOWN = 4;
    static constexpr int ROTATE = 5;

    // Static state: one copy for the whole program.
    static inline GameManager* instance = nullptr;
    static inline int StandartMode_maxLevels = 60;
    static inline int StandartMode_maxPacks = 21;
    static inline int currentMode_maxLevels = 0;
    static inline int currentMode_maxPacks = 0;
    static inline std::string levelMode;
    static inline int currentPack = 1;
    static inline int currentLevel = 0;
    static inline int hintCount = 0;
    static inline int totalKills = 0;
    static inline bool soundEnabled = false;
    static inline bool musicEnabled = false;
    static inline float boardBorderWidth = 0.15f;
    static inline engine::Vector2 tileSize{0, 0};
    /// Back to the values at program start (a new app run in the same process, as in tests).
    static void ResetStatics();

    // Design-time content, set by the scene that creates the controller.
    std::vector<engine::Template> totalGhostList;  // the ghost catalogue, in order
    engine::Template ballTemplate;
    engine::Template levelCompletedDialogTemplate;
    engine::Template genericDialogTemplate;
    engine::Template gameBackGround;
    engine::Template ghostUnlockPanel;
    engine::SpriteRef boardImageBackground;
    engine::SpriteRef boardImageBackground5;  // the picture of 5-column boards
    engine::Ref<engine::GameObject> settingPanel;
    std::shared_ptr<const engine::AudioClip> music1;
    engine::Ref<engine::AudioSource> audioSource;

    // Run-time state.
    std::vector<engine::Template> unlockedGhosts;
    std::vector<engine::Template> inGameGhostList;
    std::vector<engine::Ref<engine::GameObject>> collectedGhostList;
    float unlockBar = 0;
    int unlockGhostId = 8;
    int maxNormalGhostCount = 0;
    bool boolbuyPremiumGhost = false;
    int levelNum = 1;
    engine::Ref<engine::GameObject> revealGhostPanel;
    engine::Ref<engine::GameObject> ghostConfirmPanel;
    engine::Ref<LevelCompletedDialog> levelCompletedDialog;
    engine::Ref<GenericDialog> genericDialog;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::GameObject> board;
    engine::Ref<engine::GameObject> boardImage;
    std::vector<engine::Ref<Tile>> tiles;
    engine::Ref<Tile> startTile;
    engine::Ref<Tile> goalTile;
    engine::Ref<engine::GameObject> ball;
    engine::Ref<Ball> ballScript;
    engine::Ref<engine::GameObject> hint;
    float boardInitX = 0;
    float boardInitY = 0;
    engine::Ref<engine::GameObject> boardCollider;
    int stars = 0;
    bool goalAchieved = false;
    // The level's ghosts-collected record as it was before the win recorded this run's (the dialog pays
    // coins for an improvement on it); unset until a win.
    std::optional<int> ghostsCollectedBeforeWin;

    // Slide state.
    bool boolTouchActive = false;
    /// Counts the touch delays started; a delay arms touch only while it is the latest one, so the
    /// delay of a level left early (Retry, Home) never fires into the next one.
    int touchArming = 0;
    engine::Ref<Tile> targetTile;
    bool startSwipe = false;
    int tileX = 0, tileY = 0;
    int moveToX = 0, moveToY = 0;
    engine::Vector3 targetPosition{};
    int boardState = NO_MOVE;

    // Stored properties (read and written through the store at every use).
    int PlayerCoins() const;
    void SetPlayerCoins(int coins);
    int MaxLevel() const;
    void SetMaxLevel(int level);
    int LevelSnap() const;
    void SetLevelSnap(int level);

    // Hooks.
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    // Building and playing a level.
    void LoadLevel();
    void UpdateLevel();
    void AdjustBoardSize();
    void AdjustPuzzlePosition();
    void ActivateTouch();
    void SetHintCountText();
    Tile* GetTileClicked();
    void CheckClickPosition();
    void MoveTile(Tile& tile);
    void FinishMove();
    void CheckPathCompleted();
    void CheckNextPath(Tile* previousTile, Tile* currentTile);

    // Completion and flow.
    void FinishLevel();
    void ShowLevelCompletedDialog(int starCount);
    void UpdateLevelCompleteCoins();
    void LevelSkipped();
    int GetCurrentLevelNumber() const;
    void DirectToGamePlay();
    void PlayNextLevelW();
    void PlayNextLevel();
    void RestartLevelW();
    void RestartLevel();
    void ExitDialog();
    void ShowVideoUnavailableDialog();
    void PlayRewardedVideo();
    void ShowCongratsDialog(int hints);
    void CancelDialog();
    void LoadHomeScene();
    void LoadSelectLevelScene();
    void GhostPanel();
    void RewardSystemPanel();
    void LoadStandartModePacks();
    void ShareLink();
    void ShareIt();
    void RateUs();
    void ShowPrivacyPolicy();
    void GameMusic(int musicCount);

    // Ghosts.
    void AddCollectedGhosts(int star);
    void GhostUnlockingBar();
    int GetGhostId(int ghostId) const;
    void CheckExistingID();

    // Language and version.
    void ApplySavedLanguage();
    void SetLanguageByIndex(int id);
    void VersionCheck();
};

}  // namespace game
