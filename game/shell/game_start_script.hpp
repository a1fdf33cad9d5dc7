#pragma once
// GameStartScript: the story intro's controller. On creation it decides by "StartStory" whether the
// story plays (fresh install: stored 1) or the home scene opens at once (0). While the story plays, the
// first touch after three seconds shows the skip button; skipping stores 0, so later launches go straight
// home. The story's last event marker calls PauseTimeLine, which shows the end panel with its start button.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/timeline/timeline_player.hpp"
#include "engine/ui/button.hpp"

namespace game {

class GameStartScript : public engine::Component {
  public:
    static constexpr const char* START_STORY_KEY = "StartStory";
    /// Seconds before a touch may bring up the skip button.
    static constexpr float SKIP_DELAY = 3.f;

    engine::Ref<engine::TimelinePlayer> cutSceneDirector;  // wired in the scene; not used here
    engine::Ref<engine::Button> startButton;
    engine::Ref<engine::Button> showMoreButton;
    engine::Ref<engine::Button> skipSceneStoryButton;
    engine::Ref<engine::GameObject> infoPanel;
    float time = SKIP_DELAY;
    bool isPlaying = true;

    void Awake() override;
    void Start() override;
    void Update() override;

    /// The end of the story: the end panel with its start button.
    void PauseTimeLine();
    /// The skip button's action.
    void SkipButtonForStartScene();
    /// Opens level 1 of pack 1.
    void FirstLevel();

  private:
    static void StartGameAudio();
};

}  // namespace game
