#pragma once
// HomeSceneScript: the main menu of "HomeScene". It switches between the menu and the panels of the
// scene (settings, ghost collection, spin wheel), starts play, quits on the back key and runs the
// countdown to the next free spin. The countdown lives in the store as "SpinHour", "SpinMin" and
// "SpinSec"; it advances once a second while the scene is open, and when the scene opens it is reduced by
// the time since the scene was last left. The component sits on the object named "HomeSceneScript".
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/text_label.hpp"
#include "game/rewards/spin_countdown.hpp"

namespace game {

class HomeSceneScript : public engine::Component {
public:
    /// Name of the object that carries the component (the spin wheel finds it by that name).
    static constexpr const char* OBJECT_NAME = "HomeSceneScript";
    static constexpr const char* SPIN_TIMER_TAG = "SpinTimer";
    static constexpr const char* SPIN_WHEEL_TAG = "SpinWheel";

    engine::Ref<engine::GameObject> backGroundScene;
    engine::Ref<engine::GameObject> buttons;  // carries a CanvasGroup; only its opacity is switched
    engine::Ref<engine::GameObject> gameName;
    engine::Ref<engine::GameObject> settingPanel;
    engine::Ref<engine::GameObject> blurPanel;
    engine::Ref<engine::GameObject> ghostPanel;
    engine::Ref<engine::GameObject> spinWheel;  // carries a CanvasGroup
    int spinTimerHour = 8, spinTimerMin = 0, spinTimerSec = 0;
    engine::Ref<engine::GameObject> spinWheelButton;
    engine::Ref<engine::TextLabel> SpinWheelTimerText;

    // Menu operations.
    void MoveToGame();
    void LoadLevelScene();
    /// Opens the pack list screen.
    void LoadLevelPackScene();
    void LoadGameScene();
    void LoadGhostPanel();
    void SettingPanel();
    void SaveSettings();
    void HomeScene();
    void SpinWheel();
    /// Starts one run of the countdown unless the wheel was spun in this run of the app.
    void SpinWheelTimer();
    /// Whether a countdown run is waiting for its second to pass.
    bool TimerWaiting() const { return waiting_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void Timer();
    void FinishTimerRun();
    void SetLabel(const std::string& text);
    void PlayAttention(engine::GameObject* button);
    SpinTime Working() const { return {spinTimerHour, spinTimerMin, spinTimerSec}; }
    void SetWorking(SpinTime t);
    bool waiting_ = false;
};

}  // namespace game
