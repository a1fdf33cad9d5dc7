/*
 * Runs the game's single long-lived controller and builds each level on it. Awake settles which
 * copy is kept, Start fills the run-time fields from the store or writes first-run values into it,
 * and LoadLevel wires the open scene's objects into those fields. LoadLevel depends on its order:
 * the puzzle is positioned before tile positions are read, the ball needs the start tile and the
 * hint, and ghosts are drawn from the unlocked list that Start filled. Play, completion, flow and
 * ghost progress are handed to other classes, which get this controller as their data.
 */
#include "game/core/game_manager.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/i18n/localization.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/platform/device.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/store/prefs_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_image.hpp"
#include "game/ghosts/ghost_catalogue.hpp"
#include "game/ghosts/ghost_progress.hpp"
#include "game/progress/prefs_keys.hpp"
#include "game/puzzle/ball.hpp"
#include "game/puzzle/board.hpp"
#include "game/puzzle/board_fitting.hpp"
#include "game/puzzle/hint.hpp"
#include "game/puzzle/level_completed_dialog.hpp"
#include "game/puzzle/level_completion.hpp"
#include "game/puzzle/level_flow.hpp"
#include "game/puzzle/path_tracer.hpp"
#include "game/puzzle/tile.hpp"
#include "game/puzzle/tile_slider.hpp"
#include "game/rewards/pop_up_script.hpp"
#include "game/services/ad_manager.hpp"
#include "game/services/analytics_controller.hpp"
#include "game/shell/generic_dialog.hpp"

namespace game {
namespace {
using engine::GameObject;
using engine::Vector3;

engine::PrefsStore& ManagerStore() { return engine::PrefsStore::Instance(); }

// A null panel or a missing child is skipped, so callers may pass whatever settingPanel holds,
// even nothing.
void SetActiveChild(GameObject* panel, const char* name, bool on) {
    if (!panel) return;
    if (GameObject* g = panel->FindChild(name)) g->SetActive(on);
}

// A copy of tmpl under parent, hidden; null when there is no template or no parent.
GameObject* CreateHidden(const engine::Template& tmpl, GameObject* parent) {
    if (!tmpl || !parent) return nullptr;
    GameObject* g = engine::Instantiate(tmpl, parent);
    if (g) g->SetActive(false);
    return g;
}

// The position in this array is the index SetLanguageByIndex takes, while the store keeps the
// name. Reordering therefore changes what an index selects but leaves saved choices valid;
// renaming an entry does the opposite. "English" is also the name written on the first run.
constexpr const char* LANGUAGES[] = {"English", "Hindi", "French", "German", "Portuguese", "Bangla", "Italian", "Spanish"};
}  // namespace

// Repeats the initial values of the static fields in the class definition, so a changed default or
// a new static field has to be entered in both places. The store and the per-instance fields are
// not touched.
void GameManager::ResetStatics() {
    instance = nullptr;
    StandartMode_maxLevels = 60;
    StandartMode_maxPacks = 21;
    currentMode_maxLevels = 0;
    currentMode_maxPacks = 0;
    levelMode.clear();
    currentPack = 1;
    currentLevel = 0;
    hintCount = 0;
    totalKills = 0;
    soundEnabled = false;
    musicEnabled = false;
    boardBorderWidth = 0.15f;
    tileSize = {0, 0};
}

// ---- stored properties ----
int GameManager::PlayerCoins() const { return ManagerStore().GetInt(PrefsKeys::PLAYER_COINS, 0); }
void GameManager::SetPlayerCoins(int coins) { ManagerStore().SetInt(PrefsKeys::PLAYER_COINS, coins); }
// Reads 0 while the key is absent; the first run stores 1.
int GameManager::MaxLevel() const { return ManagerStore().GetInt(PrefsKeys::MAX_LEVEL, 0); }
void GameManager::SetMaxLevel(int level) { ManagerStore().SetInt(PrefsKeys::MAX_LEVEL, level); }
int GameManager::LevelSnap() const { return ManagerStore().GetInt(PrefsKeys::LEVEL_SNAP, 0); }
void GameManager::SetLevelSnap(int level) { ManagerStore().SetInt(PrefsKeys::LEVEL_SNAP, level); }

// ---- hooks ----
void GameManager::Awake() {
    // The engine steps at 60 frames a second already; there is no frame rate or vsync to set here.
    if (instance && instance != this) {
        // A second controller removes its own object and leaves `instance` alone. Start, Update
        // and OnApplicationQuit compare `instance` again, so a duplicate whose hooks still run
        // does nothing.
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(&gameObject());
}

void GameManager::Start() {
    if (instance != this) return;
    levelMode = "LP";
    currentMode_maxPacks = StandartMode_maxPacks;
    currentMode_maxLevels = StandartMode_maxLevels;
    engine::PrefsStore& s = ManagerStore();
    // The unlock bar needs to know the normal ghosts from the first level on, not only once the
    // collection screen has listed them.
    maxNormalGhostCount = GhostProgress::NormalGhostCount(*this);

    // The presence of this key, not its value, tells a returning player from a first run. The
    // first-run branch writes it at once, so the starting values below are given once per store.
    if (s.HasKey(PrefsKeys::GAME_OPENED)) {
        // The unlocked list is not stored as such: it is rebuilt in catalogue order from each
        // ghost's own lock record. Entries without a record are left out.
        for (const engine::Template& g : totalGhostList)
            if (const GhostRecord* r = GhostCatalogue::RecordOf(g); r && !r->IsGhostLocked()) unlockedGhosts.push_back(g);
        totalKills = s.GetInt(PrefsKeys::TOTAL_KILLS);
        unlockBar = s.GetFloat(PrefsKeys::GHOST_UNLOCK_BAR);
        unlockGhostId = s.GetInt(PrefsKeys::GHOST_UNLOCK_ID);
        levelNum = s.GetInt(PrefsKeys::LEVEL_NUM);
    } else {
        engine::Log::Info("GAME OPENED FIRST TIME");
        s.SetInt(PrefsKeys::GAME_OPENED, 1);
        // Unlocks catalogue indexes 0 to 7, or fewer when the catalogue is shorter. A ghost
        // without a record still joins the list for this run, but no unlock is stored for it.
        for (size_t i = 0; i < totalGhostList.size() && i < 8; ++i) {
            if (const GhostRecord* r = GhostCatalogue::RecordOf(totalGhostList[i])) r->SetGhostLocked(false);
            unlockedGhosts.push_back(totalGhostList[i]);
        }
        s.SetInt(PrefsKeys::PLAYER_COINS, 500);
        s.SetInt(PrefsKeys::TOTAL_KILLS, 0);
        s.SetFloat(PrefsKeys::GHOST_UNLOCK_BAR, 0);
        s.SetInt(PrefsKeys::GHOST_UNLOCK_ID, 8);
        s.SetInt(PrefsKeys::LEVEL_NUM, 1);
        s.SetInt(PrefsKeys::MAX_LEVEL, 1);
        s.SetInt(PrefsKeys::REWARD_RECEIVED, 15);
        s.SetInt(PrefsKeys::LEVEL_SNAP, 1);
        s.SetInt(PrefsKeys::LESS_GHOST_CAUGHT_POPUP, 1);
        // Unlike the keys around it, an existing value is kept here.
        if (!s.HasKey(PrefsKeys::GAME_HELPER)) s.SetInt(PrefsKeys::GAME_HELPER, 1);
        s.SetInt(PrefsKeys::SPIN_HOUR, 8);
        s.SetInt(PrefsKeys::SPIN_MIN, 0);
        s.SetInt(PrefsKeys::SPIN_SEC, 0);
        const engine::LocalDateTime now = engine::Device::Now();
        s.SetInt(PrefsKeys::LAST_OPENED_HOUR, now.hour);
        s.SetInt(PrefsKeys::LAST_OPENED_MIN, now.minute);
        s.SetInt(PrefsKeys::LAST_OPENED_SEC, now.second);
        s.SetInt(PrefsKeys::FIRST_SPIN, 1);
        s.SetString(PrefsKeys::LANGUAGE_SAVED, "English");
        s.SetInt(PrefsKeys::GHOST_REVEAL_SHOWN, 5);
        // These fields repeat what was just stored, since this branch does not read the store
        // back. A changed starting value must be changed in both places.
        unlockBar = 0;
        unlockGhostId = 8;
        levelNum = 1;
        totalKills = 0;
    }

    // Hints have their own key test, apart from the first-run branch, so a store that was opened
    // before but holds no hint count still gets 5.
    if (s.HasKey(PrefsKeys::HINTS)) {
        hintCount = s.GetInt(PrefsKeys::HINTS);
    } else {
        s.SetInt(PrefsKeys::HINTS, 5);
        hintCount = 5;
    }

    GameObject* panel = settingPanel.Get();
    if (s.HasKey(PrefsKeys::SOUND_SETTINGS)) {
        // Only a stored 1 means on; any other number counts as off. The two children are switched
        // as opposites so that exactly one icon shows.
        soundEnabled = s.GetInt(PrefsKeys::SOUND_SETTINGS) == 1;
        SetActiveChild(panel, "SoundOn", soundEnabled);
        SetActiveChild(panel, "SoundOff", !soundEnabled);
    } else {
        // With no stored setting, sound starts on and the panel's icons stay as the scene built
        // them.
        s.SetInt(PrefsKeys::SOUND_SETTINGS, 1);
        soundEnabled = true;
    }

    const bool musicKnown = s.HasKey(PrefsKeys::MUSIC_SETTINGS);
    // Music is off only when the key exists and is not 1. Key absent: 1 is stored, music is on and
    // the icons are left alone. Key 1: music is on and the icons are set. Key 0: the icons are
    // swapped and the source is stopped.
    if (musicKnown && s.GetInt(PrefsKeys::MUSIC_SETTINGS) != 1) {
        SetActiveChild(panel, "MusicOn", false);
        SetActiveChild(panel, "MusicOff", true);
        if (engine::AudioSource* a = audioSource.Get()) a->Stop();
        musicEnabled = false;
    } else {
        if (!musicKnown) s.SetInt(PrefsKeys::MUSIC_SETTINGS, 1);
        musicEnabled = true;
        if (musicKnown) {
            SetActiveChild(panel, "MusicOn", true);
            SetActiveChild(panel, "MusicOff", false);
        }
    }
}

void GameManager::Update() {
    if (instance != this) return;
    // The back key opens the exit dialog in the home scene only; in other scenes this hook ignores
    // it.
    if (engine::Input::GetBackKeyDown() && engine::SceneManager::GetActiveScene().name() == "HomeScene") ExitDialog();
}

void GameManager::OnApplicationQuit() {
    if (instance != this) return;
    ManagerStore().SetInt(PrefsKeys::GAME_CLOSED, ManagerStore().GetInt(PrefsKeys::GAME_CLOSED) + 1);
    ManagerStore().SetInt(PrefsKeys::FIRST_SPIN, 0);
    if (AnalyticsController::instance) AnalyticsController::instance->ExitGame();
    // Cleared last, after the counters and the analytics call. Code that tests `instance` from
    // here on finds no controller, and OnDestroy has nothing left to do.
    instance = nullptr;
}

void GameManager::OnDestroy() {
    // The comparison matters for duplicates: one being destroyed must not clear the pointer to the
    // controller that stays.
    if (instance == this) instance = nullptr;
}

// ---- building a level ----
void GameManager::LoadLevel() {
    // 1
    if (PopUpScript* pop = PopUpScript::instance) {
        // The pop-up object outlives the scene, so flags raised in the level before would
        // otherwise still be set in this one.
        pop->boolSkipAdClicked = false;
        pop->boolGhostCaughtPopUp = false;
        pop->boolPopup = false;
        // The first level's pop-up flag keeps a completed dialog from showing its buttons; past the
        // first level nothing else would clear it and the player could not go on.
        if (currentLevel != 1 || currentPack != 1) pop->boolLevel1 = false;
    }
    boolTouchActive = false;
    ++touchArming;  // a delay still pending from the level before is void
    inGameGhostList.clear();
    // 2
    GameObject* canvas = GameObject::Find("Canvas");
    if (canvas) {
        if (auto* c = canvas->GetComponent<engine::Canvas>()) c->sortingOrder = 0;
        if (GameObject* bg = gameBackGround ? engine::Instantiate(gameBackGround, canvas) : nullptr) {
            // Being first among the canvas's children places the background behind the interface
            // elements that follow it.
            bg->SetAsFirstSibling();
            bg->SetLocalScale({1, 1, 1});
        }
    } else {
        engine::Log::Error("level " + engine::SceneManager::GetActiveScene().name() + ": no object named Canvas");
    }
    // 3
    if (AdManager::instance) AdManager::instance->ShowBanner();
    // 4
    AdjustPuzzlePosition();
    // 5
    goalAchieved = false;
    stars = 0;
    camera = engine::Camera::main();
    // 6
    tiles.clear();
    // The controller outlives the scene, so the old start and goal are dropped before the scan. If
    // several tiles carry the same flag, the last one found wins; if none does, the pointer stays
    // null and the ball is placed at the origin.
    startTile = nullptr;
    goalTile = nullptr;
    for (GameObject* g : GameObject::FindGameObjectsWithTag("Tile")) {
        Tile* t = g->GetComponent<Tile>();
        if (!t) continue;
        tiles.push_back(t);
        if (t->isStartTile) startTile = t;
        if (t->isGoalTile) goalTile = t;
    }
    // 7
    collectedGhostList.clear();
    // 8
    hint = GameObject::Find("Hint");
    if (GameObject* button = GameObject::Find("Hint-Button")) {
        if (auto* b = button->GetComponent<engine::Button>()) {
            b->interactable = true;
            // The handler holds a Ref and tests it on each click instead of keeping a raw pointer,
            // because the hint object may be gone by the time the button is pressed.
            engine::Ref<GameObject> hintRef = hint;
            b->onClick.Subscribe([hintRef] {
                if (hintRef)
                    if (Hint* h = hintRef->GetComponent<Hint>()) h->ShowHint();
            });
        }
    }
    // 9, 10
    const Vector3 start = startTile ? startTile->gameObject().GetPosition() : Vector3{};
    GameObject* b = ballTemplate ? engine::Instantiate(ballTemplate, nullptr) : nullptr;
    ball = b;
    if (b) {
        b->SetPosition(start);
        GameObject* h = hint.Get();
        // The first two children of the hint give the direction in which the ball sets off. With
        // fewer than two, the ball keeps the look of its template.
        GameObject* m0 = h ? h->GetChild(0) : nullptr;
        GameObject* m1 = h ? h->GetChild(1) : nullptr;
        // Leaves one of the ball's children active, turns it about the vertical axis and places it
        // `rise` units above the ball at depth 0. It reads the ball's position, so the ball must
        // already stand on the start tile.
        auto showOnly = [b](int shown, float yaw, float rise) {
            for (int i = 0; i < b->ChildCount(); ++i) b->GetChild(i)->SetActive(i == shown);
            if (GameObject* d = b->GetChild(shown)) {
                Vector3 e = d->GetLocalEulerAngles();
                e.y = yaw;
                d->SetLocalEulerAngles(e);
                const Vector3 at = b->GetPosition();
                d->SetPosition({at.x, at.y + rise, 0});
            }
        };
        // Compares the two hint points and picks the matching view. From (2, 0) to (1, 0) child 1
        // shows with yaw 0; from (1, 0) to (2, 0) it is the same child turned by 180. The vertical
        // tests come later and override: from (0, 0) to (1, 1) child 1 is chosen first, then child
        // 2 replaces it. Equal points change nothing.
        if (m0 && m1) {
            const Vector3 p0 = m0->GetPosition(), p1 = m1->GetPosition();
            if (p0.x > p1.x) showOnly(1, 0, 0.5f);
            if (p0.x < p1.x) showOnly(1, 180, 0.5f);
            if (p0.y < p1.y) showOnly(2, 0, 0);
            if (p0.y > p1.y) showOnly(0, 0, 0);
        }
        b->SetPosition(start);
        ballScript = b->GetComponent<Ball>();
    }
    // 11
    if (GameObject* brush = GameObject::Find("Brush")) engine::DestroyImmediate(brush);
    // 12
    boardState = NO_MOVE;
    board = GameObject::FindWithTag("Board");
    // The level description sits on the "Tiles" object, while the cells made below become children
    // of the object tagged "Board". Without a description, tileSize and the board origin keep
    // their earlier values and no cells are made.
    GameObject* tilesObject = GameObject::Find("Tiles");
    const Board* desc = tilesObject ? tilesObject->GetComponent<Board>() : nullptr;
    if (desc) {
        // Zero pixels per unit would divide by zero, so 100 is used instead. A 200-pixel tile at
        // 100 pixels per unit is 2 world units wide.
        const float ppu = desc->pixelsToUnits != 0 ? float(desc->pixelsToUnits) : 100.f;
        tileSize = {desc->tileSize.x / ppu, desc->tileSize.y / ppu};
        boardInitX = tilesObject->GetPosition().x;
        boardInitY = tilesObject->GetPosition().y;
        // 13
        for (int n = 0; n < int(desc->mapSize.x); ++n)
            for (int i = 0; i < int(desc->mapSize.y); ++i) {
                GameObject* cell = GameObject::Create("boardRect", board.Get());
                cell->SetTag("BoardCollider");
                auto& box = cell->AddComponent<engine::BoxCollider2D>();
                // Each side is 0.1 short of the tile, which leaves a gap between neighbours so a
                // point near a border cannot hit two cells.
                box.size = {tileSize.x - 0.1f, tileSize.y - 0.1f};
                box.isTrigger = true;
                // The board origin is its top left corner: columns go right, rows go down, and
                // half a tile leads to the cell's centre. With origin (-4, 4) and 2-unit tiles, n
                // = 0, i = 0 gives (-3, 3), and n = 1, i = 2 gives (-1, -1).
                cell->SetPosition({boardInitX + tileSize.x * 0.5f + tileSize.x * float(n),
                                   boardInitY - tileSize.y * 0.5f - tileSize.y * float(i), 1});
                // Overwritten on each pass, so it ends as the cell of the last column and last
                // row.
                boardCollider = cell;
            }
    } else {
        engine::Log::Error("level " + engine::SceneManager::GetActiveScene().name() + ": no board description on Tiles");
    }
    // 14
    for (GameObject* spot : GameObject::FindGameObjectsWithTag("star-collectable")) {
        // The spot's own sprite is only a marker; the ghost placed under it is what the player
        // sees.
        if (auto* r = spot->GetComponent<engine::SpriteRenderer>()) r->SetEnabled(false);
        if (unlockedGhosts.empty()) continue;  // nothing unlocked to place (a damaged store)
        // Each spot draws independently, so one level can hold the same ghost twice. The upper
        // bound is the list size, which the integer range must exclude for the index to be valid.
        const int e = engine::Random::Range(0, int(unlockedGhosts.size()));
        if (GameObject* tile = spot->parent()) spot->SetPosition(tile->GetPosition());
        GameObject* ghost = engine::Instantiate(unlockedGhosts[size_t(e)], spot);
        // Recorded before the copy is checked, so the list gets an entry for each spot that drew a
        // ghost, even if no object could be made.
        inGameGhostList.push_back(unlockedGhosts[size_t(e)]);
        if (!ghost) continue;
        // The nudge is in world units of the tile at its full size: the tile is still growing in from
        // a tenth of its size now, so the offset is set in the spot's local space at full scale.
        engine::Vector2 full = spot->GetLossyScale();
        // Dividing by the tile's present scale takes the growth out again. With a tile at 0.1 and
        // a spot whose world scale is 0.1, full is 1 and the local offset is 0.05; using 0.1
        // directly would give 0.5, ten times too far once the tile has grown.
        if (GameObject* tile = spot->parent()) {
            const Vector3 grow = tile->GetLocalScale();
            if (grow.x > 0 && grow.y > 0) full = {full.x / grow.x, full.y / grow.y};
        }
        const Vector3 local = ghost->GetLocalPosition();
        const float dx = full.x > 0 ? 0.05f / full.x : 0, dy = full.y > 0 ? 0.05f / full.y : 0;
        ghost->SetLocalPosition({local.x + dx, local.y - dy, 0});
        // Raises all the ghost's sprites by one, inactive children included, so their order among
        // themselves is kept.
        for (auto* r : ghost->GetComponentsInChildren<engine::SpriteRenderer>(true)) r->sortingOrder += 1;
    }
    // 15
    if (GameObject* dialog = CreateHidden(levelCompletedDialogTemplate, canvas))
        levelCompletedDialog = dialog->GetComponent<LevelCompletedDialog>();
    // 16, 17
    if (PopUpScript* pop = PopUpScript::instance) {
        // The panels are fresh copies under this level's canvas, made from templates the pop-up
        // object holds. The bar is filled from the store, not from unlockBar.
        revealGhostPanel = CreateHidden(pop->revealGhostPanelTemplate, canvas);
        if (GameObject* panel = revealGhostPanel.Get())
            if (GameObject* bar = panel->FindChild("ghostBar"))
                if (auto* img = bar->GetComponent<engine::UiImage>())
                    img->fillAmount = ManagerStore().GetFloat(PrefsKeys::GHOST_UNLOCK_BAR);
        ghostConfirmPanel = CreateHidden(pop->ghostConfirmationCaughtPanel, canvas);
    }
    // 18
    hintCount = ManagerStore().GetInt(PrefsKeys::HINTS);
    // Looks for the label by name in the open scene, so it has to come after hintCount has been
    // refreshed from the store.
    SetHintCountText();
    // 19
    if (!genericDialog && genericDialogTemplate && canvas) {
        // Made only when the reference is empty, so a dialog that still exists is used again.
        // CancelDialog merely hides it, which keeps the reference valid.
        GameObject* d = engine::Instantiate(genericDialogTemplate, canvas);
        if (d) genericDialog = d->GetComponent<GenericDialog>();
    }
    // 20
    AdjustBoardSize();
    // 21
    ApplySavedLanguage();
}

void GameManager::ActivateTouch() { boolTouchActive = true; }

void GameManager::SetHintCountText() {
    if (GameObject* g = GameObject::Find("HintText"))
        if (auto* label = g->GetComponent<engine::TextLabel>()) label->SetText(std::to_string(hintCount));
}

// ---- board fitting ----
void GameManager::AdjustPuzzlePosition() { BoardFitting::AdjustPuzzlePosition(*this); }
void GameManager::AdjustBoardSize() { BoardFitting::AdjustBoardSize(*this); }

// ---- play: handed to the slide input and the trace ----
void GameManager::UpdateLevel() { TileSlider::UpdateLevel(*this); }
Tile* GameManager::GetTileClicked() { return TileSlider::GetTileClicked(*this); }
void GameManager::CheckClickPosition() { TileSlider::CheckClickPosition(*this); }
void GameManager::MoveTile(Tile& tile) { TileSlider::MoveTile(*this, tile); }
void GameManager::FinishMove() { TileSlider::FinishMove(*this); }
void GameManager::CheckPathCompleted() { PathTracer::CheckPathCompleted(*this); }
void GameManager::CheckNextPath(Tile* previousTile, Tile* currentTile) {
    PathTracer::CheckNextPath(*this, previousTile, currentTile);
}

// ---- completion and flow ----
void GameManager::FinishLevel() { LevelCompletion::FinishLevel(*this); }
void GameManager::ShowLevelCompletedDialog(int starCount) { LevelCompletion::ShowLevelCompletedDialog(*this, starCount); }
void GameManager::UpdateLevelCompleteCoins() { LevelCompletion::UpdateLevelCompleteCoins(*this); }
void GameManager::LevelSkipped() { LevelCompletion::LevelSkipped(*this); }
int GameManager::GetCurrentLevelNumber() const { return LevelFlow::GetCurrentLevelNumber(); }
void GameManager::DirectToGamePlay() { LevelFlow::DirectToGamePlay(*this); }
void GameManager::PlayNextLevelW() { LevelFlow::PlayNextLevelW(*this); }
void GameManager::PlayNextLevel() { LevelFlow::PlayNextLevel(*this); }
void GameManager::RestartLevelW() { RestartLevel(); }
void GameManager::RestartLevel() { LevelFlow::RestartLevel(*this); }
void GameManager::ExitDialog() { LevelFlow::ShowDialog(*this, "ExitDialog", GenericDialog::DEFAULT_TEXT); }
void GameManager::ShowVideoUnavailableDialog() {
    LevelFlow::ShowDialog(*this, "VideoUnavailableDialog", GenericDialog::DEFAULT_TEXT);
}
void GameManager::PlayRewardedVideo() { LevelFlow::PlayRewardedVideo(*this); }
void GameManager::ShowCongratsDialog(int hints) {
    LevelFlow::ShowDialog(*this, "HintsInfoDialog", GenericDialog::HintsText(hints));
}
void GameManager::CancelDialog() {
    if (GenericDialog* d = genericDialog.Get()) d->Hide();
}
void GameManager::LoadHomeScene() { engine::SceneManager::LoadScene("HomeScene"); }
void GameManager::LoadSelectLevelScene() { engine::SceneManager::LoadScene("LEVEL_SCENE"); }
void GameManager::GhostPanel() { engine::SceneManager::LoadScene("GhostsScene"); }
void GameManager::RewardSystemPanel() { engine::SceneManager::LoadScene("RewardSystem"); }
// Sets the limits as plain numbers, not from the StandartMode fields that Start uses. Both have to
// change together.
void GameManager::LoadStandartModePacks() {
    levelMode = "LP";
    currentMode_maxPacks = 21;
    currentMode_maxLevels = 60;
}
void GameManager::ShareLink() { LevelFlow::ShareLink(); }
void GameManager::ShareIt() { LevelFlow::ShareLink(); }
void GameManager::RateUs() { LevelFlow::RateUs(); }
void GameManager::ShowPrivacyPolicy() { LevelFlow::ShowPrivacyPolicy(); }
// Only track 1 exists; any other number leaves the current clip playing.
void GameManager::GameMusic(int musicCount) {
    if (musicCount != 1) return;
    if (engine::AudioSource* a = audioSource.Get()) {
        a->SetClip(music1);
        a->Play();
    }
}

// ---- ghosts ----
void GameManager::AddCollectedGhosts(int star) { GhostProgress::AddCollectedGhosts(*this, star); }
void GameManager::GhostUnlockingBar() { GhostProgress::GhostUnlockingBar(*this); }
int GameManager::GetGhostId(int ghostId) const { return GhostProgress::GetGhostId(*this, ghostId); }
void GameManager::CheckExistingID() { GhostProgress::CheckExistingID(*this); }

// ---- language and version ----
void GameManager::ApplySavedLanguage() {
    // An empty result means no choice was saved, and the current language stays. LoadLevel calls
    // this last, when the level's panels and dialogs are already in the scene.
    const std::string saved = ManagerStore().GetString(PrefsKeys::LANGUAGE_SAVED);
    if (!saved.empty()) engine::Localization::Instance().SetLanguage(saved);
}

// Indexes outside the array are ignored: 1 selects and saves "Hindi", while -1 and 8 change
// nothing.
void GameManager::SetLanguageByIndex(int id) {
    if (id < 0 || id >= int(std::size(LANGUAGES))) return;
    engine::Localization::Instance().SetLanguage(LANGUAGES[id]);
    ManagerStore().SetString(PrefsKeys::LANGUAGE_SAVED, LANGUAGES[id]);
}

// Compares the stored version with the running one. A blank entry empties the whole store,
// first-run marker included, so a call after Start would also drop the starting values Start has
// just written.
void GameManager::VersionCheck() {
    const std::string stored = ManagerStore().GetString(PrefsKeys::VERSION);
    const std::string version(engine::Device::Version());
    // True for an empty string as well as for one of spaces, tabs or line ends only.
    const bool blank = stored.find_first_not_of(" \t\r\n") == std::string::npos;
    if (blank) {
        ManagerStore().DeleteAll();
        // Written after the wipe, or the wipe would remove it and the next check would empty the
        // store again.
        ManagerStore().SetString(PrefsKeys::VERSION, version);
    } else if (stored != version) {
        // A differing version only updates the entry; progress and settings are kept.
        ManagerStore().SetString(PrefsKeys::VERSION, version);
    }
}

}  // namespace game
