/*
 * Builds the story scene in code: a stage of sprites, a canvas of captions and buttons, and a
 * timeline player that works on both. BuildStoryScene makes the GameStartScript first, because the
 * interface hands it the buttons and panels it has to control. The timeline comes from a JSON
 * file, and its sounds and its "StoryEnd" event come back through callbacks set here. Those
 * callbacks and the skip button hold the script by Ref and test it before use, so a late call
 * finds nothing rather than a dead object.
 */
#include "game/shell/story_scene.hpp"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/app/app.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/sprite/sprite.hpp"
#include "engine/timeline/timeline.hpp"
#include "engine/timeline/timeline_player.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/game_bootstrap.hpp"
#include "game/shell/event_marker.hpp"
#include "game/shell/event_reciever.hpp"
#include "game/shell/game_start_script.hpp"
#include "game/shell/jump_to_frame_marker.hpp"
#include "game/shell/jump_to_frame_reciever.hpp"
#include "game/shell/localized_text_label.hpp"
#include "game/shell/music_player.hpp"
#include "game/shell/scene_camera.hpp"
#include "game/shell/sound_manager.hpp"
#include "game/shell/ui_factory.hpp"

namespace game {
namespace {
using namespace engine;

// Captions count from 1: Caption1 takes the text StoryCaption1, and so on up to Caption5. Raising
// this number needs a text key for each new caption.
constexpr int CAPTIONS = 5;

GameObject* AddSprite(const std::string& name, GameObject* parent, const std::string& sprite, Vector3 at,
                      float scale, int order) {
    GameObject* g = GameObject::Create(name, parent);
    g->SetLocalPosition(at);
    g->SetLocalScale({scale, scale, 1});
    auto& r = g->AddComponent<SpriteRenderer>(SpriteLibrary::Get(sprite));
    r.sortingOrder = order;
    return g;
}

// Registers both marker types ahead of the load, since the story's file may name them. A failed
// load is logged and gives a null pointer, which the caller hands on to the player unchecked.
std::shared_ptr<const Timeline> LoadStory() {
    EventMarker::Register();
    JumpToFrameMarker::Register();
    const std::string dir = App::Exists() ? App::Instance().assetDir() : std::string(GT_ASSET_DIR);
    std::string error;
    auto tl = Timeline::Load(dir + "/" + STORY_TIMELINE, &error);
    if (!tl) Log::Error("story: " + error);
    return std::shared_ptr<const Timeline>(std::move(tl));
}

// The pictures the timeline moves: the town at night, the ghosts, four track tiles and the lantern ball.
GameObject* BuildStage() {
    GameObject* story = GameObject::Create("Story");
    GameObject* sky = AddSprite("Sky", story, "backgrounds/level-background", {0, 0, 5}, 1, -100);
    // The sky covers the screen at its own aspect: on screens wider than 9:16 it grows (its top and
    // bottom, mostly empty night and ground, go off the screen) rather than leave bars at the sides.
    const float aspect = Screen::height() > 0 ? float(Screen::width()) / float(Screen::height()) : 9.f / 16.f;
    // The sky picture is 10.8 x 19.2 units, so 9:16 gives a factor of 1. A square screen gives
    // 19.2 / 10.8 = 1.78 and a sky of about 19.2 x 34.1; a narrower screen such as 9:18 would give
    // 0.89 and is held at 1.
    const float cover = std::max(1.f, aspect * 19.2f / 10.8f);
    sky->GetComponent<SpriteRenderer>()->size = {10.8f * cover, 19.2f * cover};
    const char* tiles[] = {"tiles/start", "tiles/track-straight", "tiles/track-straight", "tiles/goal"};
    // T0 to T3 stand 1.6 apart at x = -2.4, -0.8, 0.8 and 2.4, a row centred on the stage.
    for (int i = 0; i < 4; ++i)
        AddSprite("T" + std::to_string(i), story, tiles[i], {-2.4f + 1.6f * float(i), -1.0f, 0}, 1, 0);
    // The ball starts on T0, the start tile. Sorting order 6 puts it over the tiles (0) and under
    // the ghosts (8), and the glow at 5 lies between ball and tiles; as a child of the ball, the
    // glow moves with it.
    GameObject* ball = AddSprite("Ball", story, "ball/ball-side", {-2.4f, -1.0f, -1}, 1, 6);
    ball->GetComponent<SpriteRenderer>()->flipX = true;  // it rolls to the right
    AddSprite("Glow", ball, "story/lantern-glow", {0, 0, 0.1f}, 1, 5);
    const char* ghosts[] = {"ghosts/ghost-01", "ghosts/ghost-02", "ghosts/ghost-03", "ghosts/ghost-25"};
    // The ghosts are named G1 to G4, whatever the number of their picture. They all wait at (-8,
    // 8), left of the basic sky's edge at x = -5.4.
    for (int i = 0; i < 4; ++i) AddSprite("G" + std::to_string(i + 1), story, ghosts[i], {-8, 8, 0}, 1, 8);
    return story;
}

GameObject* BuildInterface(GameStartScript& script) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>().matchWidthOrHeight = 0.5f;

    // Captions in a soft dark band low on the screen.
    UiImage& band = UiFactory::Image("CaptionBand", *canvas, "story/caption-band");
    band.preserveAspect = false;
    UiFactory::Place(band.gameObject(), {0.5f, 0}, {0, 250}, {1000, 330});
    for (int i = 1; i <= CAPTIONS; ++i) {
        TextLabel& label =
            UiFactory::Label("Caption" + std::to_string(i), band.gameObject(), "", 58, UiFactory::TEXT_LIGHT);
        UiFactory::Stretch(label.gameObject(), {0, 0}, {1, 1}, 50, 30, 50, 30);
        // The captions fill the same area of the band, so each starts fully transparent; otherwise
        // all five would show on top of one another.
        label.color.a = 0;
        LocalizedTextLabel::Attach(label, "StoryCaption" + std::to_string(i));
    }

    Button& skip = UiFactory::PillButton("SkipButton", *canvas, ButtonColor::Blue, "ui/icon-next",
                                         UiFactory::Text("Skip"));
    UiFactory::Place(skip.gameObject(), {1, 1}, {-40, -60}, {320, 112});
    LocalizedTextLabel::Attach(*skip.gameObject().FindChild("Label")->GetComponent<TextLabel>(), "Skip");
    skip.onClick.Subscribe([ref = Ref<GameStartScript>(&script)] {
        if (ref) ref->SkipButtonForStartScene();
    });
    script.skipSceneStoryButton = &skip;

    // The end panel: what the game is about, and the way in.
    GameObject* info = UiFactory::Element("InfoPanel", *canvas);
    UiFactory::Backdrop(*info, Color::Hex(0x0b0820, 0.45f));
    UiImage& panel = UiFactory::Panel("Panel", *info, {900, 980});
    UiFactory::PanelTitle(panel.gameObject(), UiFactory::Text("StoryInfoTitle"));
    LocalizedTextLabel::Attach(*panel.gameObject().FindChild("Title")->GetComponent<TextLabel>(),
                               "StoryInfoTitle");
    GameObject* body = UiFactory::PanelBody(panel.gameObject());
    TextLabel& text = UiFactory::Label("Text", *body, "", 54, UiFactory::TEXT_LIGHT);
    // The text leaves the lowest 30% of the body free for the start button. The panel's body runs
    // from -430 to 250 around the canvas centre, so the text ends at -226, and the button's holder
    // below it covers -410 to -250.
    UiFactory::Stretch(text.gameObject(), {0, 0.3f}, {1, 1}, 40, 0, 40, 30);
    LocalizedTextLabel::Attach(text, "StoryInfoText");
    info->SetActive(false);
    script.infoPanel = info;

    // The start button's holder is a sibling of InfoPanel, not its child, so each has to be shown
    // on its own. The holder is the object switched off: the button inside stays active itself and
    // appears once its holder does.
    GameObject* holder = UiFactory::Element("StartHolder", *canvas);
    UiFactory::Place(*holder, {0.5f, 0.5f}, {0, -330}, {440, 160});
    Button& start = UiFactory::PillButton("StartButton", *holder, ButtonColor::Green, "ui/icon-next",
                                          UiFactory::Text("StoryStart"));
    UiFactory::Stretch(start.gameObject(), {0, 0}, {1, 1});
    LocalizedTextLabel::Attach(*start.gameObject().FindChild("Label")->GetComponent<TextLabel>(),
                               "StoryStart");
    holder->SetActive(false);
    script.startButton = &start;

    Button& more = UiFactory::PillButton("ShowMoreButton", *canvas, ButtonColor::Yellow, "",
                                         UiFactory::Text("StoryShowMore"));
    UiFactory::Place(more.gameObject(), {0.5f, 1}, {0, -60}, {340, 112});
    LocalizedTextLabel::Attach(*more.gameObject().FindChild("Label")->GetComponent<TextLabel>(),
                               "StoryShowMore");
    more.gameObject().SetActive(false);
    script.showMoreButton = &more;
    return canvas;
}

}  // namespace

void BuildStoryScene(Scene&) {
    EnsureGameServices();
    GameObject* scriptObject = GameObject::Create("GameStartScript");
    auto& script = scriptObject->AddComponent<GameStartScript>();
    // Leaving here means only the services and the script object exist: the script's buttons, info
    // panel and director have not been assigned.
    if (!SceneManager::PendingScene().empty()) return;  // "StartStory" 0: straight on to the home scene
    SceneCamera::Create();

    GameObject* stage = BuildStage();
    GameObject* canvas = BuildInterface(script);

    // The cut-scene player and its two receivers live on the stage.
    stage->SetActive(false);
    auto& director = stage->AddComponent<TimelinePlayer>();
    director.SetTimeline(LoadStory());
    // The canvas is not below the stage, so it is given to the player as a further root; the
    // captions are found there.
    director.bindingRoots.push_back(canvas);
    // Looks the SoundManager up at each call, so a missing one just means silence. A name other
    // than the four listed plays the hint sound, so a new timeline sound needs its own case here.
    director.playSound = [](const std::string& name) {
        SoundManager* sm = SoundManager::instance;
        if (!sm) return;
        sm->PlaySound(name == "slide"   ? sm->moveTileSound
                      : name == "path"  ? sm->pathCompletedSound
                      : name == "catch" ? sm->scoreSound
                      : name == "goal"  ? sm->goalSound
                                        : sm->hintSound);
    };
    auto& events = stage->AddComponent<EventReciever>();
    events.events.push_back({"StoryEnd", {[ref = Ref<GameStartScript>(&script)] {
                                 if (ref) ref->PauseTimeLine();
                             }}});
    stage->AddComponent<JumpToFrameReciever>();
    stage->SetActive(true);
    script.cutSceneDirector = &director;
    // The music box plays under the story.
    if (MusicPlayer* music = MusicPlayer::Ensure()) music->Resume();
}

}  // namespace game
