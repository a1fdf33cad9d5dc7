/*
 * Keeps the spin countdown in two places: the store, which outlives the scene, and the working
 * copy in spinTimerHour, spinTimerMin and spinTimerSec. Timer loads the stored time, steps the
 * copy and waits a second; FinishTimerRun writes the copy back and starts the next run through
 * SpinWheelTimer, with waiting_ keeping two runs from overlapping. The menu operations switch
 * panels either by activating objects through Show or by fading groups through SetOpacity, and
 * HomeScene brings the menu back. Awake looks objects up by tag, so they must exist before it
 * runs.
 */
#include "game/rewards/home_scene_script.hpp"

#include "engine/app/app.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/device.hpp"
#include "engine/store/prefs_store.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/core/game_manager.hpp"
#include "game/progress/prefs_keys.hpp"
#include "game/progress/save_manager.hpp"
#include "game/rewards/attention_pulse.hpp"
#include "game/services/ad_manager.hpp"
#include "game/services/analytics_controller.hpp"
#include "game/services/base_ad_manager.hpp"

namespace game {
namespace {
using engine::GameObject;

engine::PrefsStore& HomeStore() { return engine::PrefsStore::Instance(); }

// Without a SaveManager the spin counts as not collected, so the countdown runs.
bool SpinCollected() { return SaveManager::instance && SaveManager::instance->boolSpinCollected; }

void Show(const engine::Ref<GameObject>& g, bool on) {
    if (GameObject* o = g.Get()) o->SetActive(on);
}

// An invisible group must not catch presses meant for the menu below it.
void SetOpacity(const engine::Ref<GameObject>& g, float alpha) {
    GameObject* o = g.Get();
    if (!o) return;
    auto* group = o->GetComponent<engine::CanvasGroup>();
    // A missing group is added on first use, so any object can be faded; whether the object is
    // active is left unchanged.
    if (!group) group = &o->AddComponent<engine::CanvasGroup>();
    group->alpha = alpha;
    group->interactable = alpha > 0;
    group->blocksRaycasts = alpha > 0;
}

SpinTime StoredSpinTime() {
    return {HomeStore().GetInt(PrefsKeys::SPIN_HOUR), HomeStore().GetInt(PrefsKeys::SPIN_MIN),
            HomeStore().GetInt(PrefsKeys::SPIN_SEC)};
}
}  // namespace

void HomeSceneScript::Awake() {
    // 1: the label and the button are found by their tags.
    if (GameObject* t = GameObject::FindWithTag(SPIN_TIMER_TAG)) SpinWheelTimerText = t->GetComponent<engine::TextLabel>();
    spinWheelButton = GameObject::FindWithTag(SPIN_WHEEL_TAG);
    if (SpinCollected()) PlayAttention(spinWheelButton.Get());
    // 3: the time away counts only from the second run of the app on.
    if (HomeStore().GetInt(PrefsKeys::FIRST_SPIN) == 0) {
        const engine::LocalDateTime now = engine::Device::Now();
        const SpinTime left{HomeStore().GetInt(PrefsKeys::LAST_OPENED_HOUR), HomeStore().GetInt(PrefsKeys::LAST_OPENED_MIN),
                            HomeStore().GetInt(PrefsKeys::LAST_OPENED_SEC)};
        // The result goes to the store before Start runs, because Timer reads the countdown from
        // there and not from the working copy.
        const SpinTime rest = SpinCountdown::TakeTimeAway(StoredSpinTime(), left, {now.hour, now.minute, now.second});
        HomeStore().SetInt(PrefsKeys::SPIN_HOUR, rest.hour);
        HomeStore().SetInt(PrefsKeys::SPIN_MIN, rest.minute);
        HomeStore().SetInt(PrefsKeys::SPIN_SEC, rest.second);
    }
    if (AdManager* ads = AdManager::instance; ads && !ads->isRewardedAvailable() && BaseAdManager::Instance)
        BaseAdManager::Instance->RequestRewarded();
}

void HomeSceneScript::Start() {
    SetLabel(SpinCountdown::Label(Working()));
    // Unless the wheel was spun, this loads the stored time at once and replaces the starting
    // 8:00:00 just put on the label.
    SpinWheelTimer();
    // With the wheel spun in this run the countdown does not run, and the working copy is only the
    // scene's starting value: the label shows what is stored instead.
    if (SpinCollected())
        SetLabel(SpinCountdown::IsDue(StoredSpinTime()) ? SpinCountdown::DUE_LABEL : SpinCountdown::Label(StoredSpinTime()));
    if (GameManager::instance) GameManager::instance->ApplySavedLanguage();
}

void HomeSceneScript::Update() {
    if (!engine::Input::GetBackKeyDown() || engine::SceneManager::GetActiveScene().name() != "HomeScene") return;
    if (GameManager* gm = GameManager::instance) gm->OnApplicationQuit();
    if (engine::App::Exists()) engine::App::Instance().Quit();
}

void HomeSceneScript::OnDisable() {
    // Clearing the flag makes a FinishTimerRun still pending return at once, so the second it was
    // waiting for is not written to the store.
    waiting_ = false;
    HomeStore().SetString("TimeRun", "0");
    HomeStore().Save();
    const engine::LocalDateTime now = engine::Device::Now();
    HomeStore().SetInt(PrefsKeys::LAST_OPENED_HOUR, now.hour);
    HomeStore().SetInt(PrefsKeys::LAST_OPENED_MIN, now.minute);
    HomeStore().SetInt(PrefsKeys::LAST_OPENED_SEC, now.second);
}

// ---- countdown ----
void HomeSceneScript::SpinWheelTimer() {
    if (!SpinCollected() && !waiting_) Timer();
}

void HomeSceneScript::Timer() {
    SetWorking(StoredSpinTime());
    SetLabel(SpinCountdown::Label(Working()));
    if (SpinCountdown::IsDue(Working())) {
        HomeStore().SetInt("SpinAvailable", 1);
        SetLabel(SpinCountdown::DUE_LABEL);
        spinWheelButton = GameObject::FindWithTag(SPIN_WHEEL_TAG);
        PlayAttention(spinWheelButton.Get());
    }
    // With 0:00:05 stored, the label shows five seconds while the copy moves on to four; the store
    // holds five until FinishTimerRun writes the copy back a second later. A due countdown passes
    // through here too, so the runs go on after the spin is announced.
    SetWorking(SpinCountdown::Step(Working()));
    waiting_ = true;
    Invoke(1, [this] { FinishTimerRun(); });
}

void HomeSceneScript::FinishTimerRun() {
    if (!waiting_) return;
    // Cleared before the call to SpinWheelTimer below, which would refuse to start the next run
    // while the flag is set.
    waiting_ = false;
    // A spin during the wait stored a fresh cool-down: it wins over this run's older values.
    if (SpinCollected()) {
        SetWorking(StoredSpinTime());
        SetLabel(SpinCountdown::Label(Working()));
        return;
    }
    HomeStore().SetInt(PrefsKeys::SPIN_HOUR, spinTimerHour);
    HomeStore().SetInt(PrefsKeys::SPIN_MIN, spinTimerMin);
    HomeStore().SetInt(PrefsKeys::SPIN_SEC, spinTimerSec);
    SetLabel(SpinCountdown::IsDue(Working()) ? SpinCountdown::DUE_LABEL : SpinCountdown::Label(Working()));
    SpinWheelTimer();
}

void HomeSceneScript::SetWorking(SpinTime t) {
    spinTimerHour = t.hour;
    spinTimerMin = t.minute;
    spinTimerSec = t.second;
}

void HomeSceneScript::SetLabel(const std::string& text) {
    if (engine::TextLabel* l = SpinWheelTimerText.Get()) l->SetText(text);
}

void HomeSceneScript::PlayAttention(GameObject* button) {
    if (!button || button->ChildCount() == 0) return;
    GameObject* first = button->GetChild(0);
    // Timer gets here on each run that finds the spin due, so an existing pulse is reused instead
    // of adding another every time.
    auto* pulse = first->GetComponent<AttentionPulse>();
    if (!pulse) pulse = &first->AddComponent<AttentionPulse>();
    pulse->Play();
}

// ---- menu ----
void HomeSceneScript::MoveToGame() {
    if (GameManager::instance) GameManager::instance->DirectToGamePlay();
}

void HomeSceneScript::LoadLevelScene() { engine::SceneManager::LoadScene("LEVEL_SCENE"); }
void HomeSceneScript::LoadLevelPackScene() { engine::SceneManager::LoadScene("SelectLevelPack"); }

// Both numbers default to 1, so with neither stored the name is levelMode followed by "1_level-1".
void HomeSceneScript::LoadGameScene() {
    const std::string scene = GameManager::levelMode + std::to_string(HomeStore().GetInt("MaxPackCompleted", 1)) +
                              "_level-" + std::to_string(HomeStore().GetInt("MaxLevelCompleted", 1));
    engine::SceneManager::LoadScene(scene);
}

void HomeSceneScript::LoadGhostPanel() {
    HomeStore().SetInt("GhostPanelClicked", HomeStore().GetInt("GhostPanelClicked") + 1);
    if (AnalyticsController::instance) AnalyticsController::instance->GhostPanelClicked();
    Show(blurPanel, true);
    Show(backGroundScene, true);
    // Faded, not deactivated: the countdown label and the wheel button sit under this group and
    // stay active behind the panel.
    SetOpacity(buttons, 0);
    Show(gameName, false);
    Show(settingPanel, false);
    Show(ghostPanel, true);
    SetOpacity(spinWheel, 0);
}

// The title and the background are left as they were, unlike in the other two panel operations.
void HomeSceneScript::SettingPanel() {
    Show(blurPanel, true);
    SetOpacity(buttons, 0);
    Show(settingPanel, true);
    Show(ghostPanel, false);
    SetOpacity(spinWheel, 0);
}

// Writes no setting itself; the settings panel is given it as the callback that returns to the
// menu.
void HomeSceneScript::SaveSettings() { HomeScene(); }

void HomeSceneScript::HomeScene() {
    Show(blurPanel, false);
    Show(backGroundScene, true);
    SetOpacity(buttons, 1);
    Show(gameName, true);
    Show(settingPanel, false);
    Show(ghostPanel, false);
    SetOpacity(spinWheel, 0);
}

void HomeSceneScript::SpinWheel() {
    HomeStore().SetInt("SpinWheelOpenedCount", HomeStore().GetInt("SpinWheelOpenedCount") + 1);
    if (AnalyticsController::instance) AnalyticsController::instance->SpinWheelClicked();
    Show(blurPanel, true);
    Show(backGroundScene, true);
    SetOpacity(buttons, 0);
    Show(gameName, false);
    Show(settingPanel, false);
    Show(ghostPanel, false);
    // Both calls are needed: opacity alone would not show an inactive panel, and HomeScene leaves
    // the panel at opacity 0.
    Show(spinWheel, true);
    SetOpacity(spinWheel, 1);
}

}  // namespace game
