#include "game/progress/ending_scene.hpp"

#include <cstdio>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/game_bootstrap.hpp"
#include "game/progress/ending_celebration.hpp"
#include "game/shell/canvas_scale_setter.hpp"
#include "game/shell/localized_text_label.hpp"
#include "game/shell/music_player.hpp"
#include "game/shell/scene_camera.hpp"
#include "game/shell/ui_factory.hpp"

namespace game {
namespace {
using namespace engine;

constexpr int GHOSTS = 7;
constexpr int STARS = 14;
// The ghosts' arc: its centre line as a share of the height; the middle ghost sits ARC_LIFT above it and
// the ghosts at the ends ARC_DROP / 2 lower.
constexpr float ARC_Y = 0.42f;
constexpr float ARC_LIFT = 60;
constexpr float ARC_DROP = 220;
constexpr float GHOST_SIZE = 190;
// The message and the home button hang at fixed gaps under the arc's lowest ghosts, so that nothing
// meets on a short screen (shares of the height alone let the ghosts cover the message at 3:4).
constexpr float ARC_BOTTOM = ARC_LIFT - ARC_DROP / 2 - GHOST_SIZE / 2;
constexpr float GAP = 24;
constexpr float SUBTITLE_HEIGHT = 240;
constexpr float SUBTITLE_Y = ARC_BOTTOM - GAP - SUBTITLE_HEIGHT / 2;
constexpr Vector2 HOME_SIZE{620, 200};
constexpr float HOME_Y = SUBTITLE_Y - SUBTITLE_HEIGHT / 2 - GAP - HOME_SIZE.y / 2;

// Ghost pictures for the arc, spread over the catalogue.
std::string GhostSprite(int i) {
    char name[32];
    std::snprintf(name, sizeof name, "ghosts/ghost-%02d", 2 + i * 4);
    return name;
}
}  // namespace

void BuildEndingScene(Scene&) {
    EnsureGameServices();
    MusicPlayer::Ensure();
    SceneCamera::Create(Color::Hex(0x120d33));
    SceneCamera::CreateSky({10.8f, 30.f});

    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>().matchWidthOrHeight = 0.5f;
    canvas->AddComponent<CanvasScaleSetter>();

    GameObject* stage = UiFactory::Element("Ending", *canvas);
    UiFactory::Stretch(*stage, {0, 0}, {1, 1});
    stage->SetActive(false);  // the timeline wakes with everything in place
    auto& timeline = stage->AddComponent<EndingCelebration>();

    // Stars scattered over the upper half; they drift down during the scene.
    for (int i = 0; i < STARS; ++i) {
        UiImage& star = UiFactory::Image("Star" + std::to_string(i), *stage, "ui/icon-star");
        const float x = 0.06f + 0.88f * float((i * 37) % STARS) / float(STARS - 1);
        const float y = 0.55f + 0.4f * float((i * 53) % 11) / 10.f;
        const float size = 60 + float((i * 29) % 5) * 18;
        UiFactory::Center(star.gameObject(), {x, y}, {0, 0}, {size, size});
        star.color = Color{1, 1, 1, 0.55f + 0.08f * float(i % 5)};
        star.raycastTarget = false;
        timeline.stars.emplace_back(&star.gameObject());
    }

    UiImage& ribbon = UiFactory::Image("Ribbon", *stage, "ui/ribbon");
    ribbon.preserveAspect = false;
    UiFactory::Center(ribbon.gameObject(), {0.5f, 0.8f}, {0, 0}, {1000, 260});
    TextLabel& title = UiFactory::Label("Title", ribbon.gameObject(), UiFactory::Text("EndingTitle"), 76,
                                        UiFactory::TEXT_LIGHT, true);
    title.SetWrap(false);
    UiFactory::Stretch(title.gameObject(), {0.14f, 0.24f}, {0.86f, 0.84f});
    LocalizedTextLabel::Attach(title, "EndingTitle");

    // The champion's star, which grows in over the ghosts.
    UiImage& big = UiFactory::Image("ChampionStar", *stage, "ui/icon-star");
    UiFactory::Center(big.gameObject(), {0.5f, 0.6f}, {0, 0}, {400, 400});
    big.raycastTarget = false;
    timeline.centerpiece = &big.gameObject();

    // The ghosts of the hunt in an arc under the star.
    for (int i = 0; i < GHOSTS; ++i) {
        UiImage& g = UiFactory::Image("Ghost" + std::to_string(i + 1), *stage, GhostSprite(i));
        const float t = float(i) / float(GHOSTS - 1) - 0.5f;
        UiFactory::Center(g.gameObject(), {0.5f, ARC_Y}, {t * 860, -std::abs(t) * ARC_DROP + ARC_LIFT},
                          {GHOST_SIZE, GHOST_SIZE});
        g.raycastTarget = false;
        timeline.ghosts.emplace_back(&g.gameObject());
    }

    TextLabel& subtitle = UiFactory::Label("Subtitle", *stage, UiFactory::Text("EndingSubtitle"), 56,
                                           UiFactory::TEXT_GOLD, true);
    UiFactory::Center(subtitle.gameObject(), {0.5f, ARC_Y}, {0, SUBTITLE_Y}, {940, SUBTITLE_HEIGHT});
    LocalizedTextLabel::Attach(subtitle, "EndingSubtitle");

    Button& home = UiFactory::PillButton("HomeButton", *stage, ButtonColor::Green, "ui/icon-home",
                                         UiFactory::Text("EndingHome"));
    UiFactory::Center(home.gameObject(), {0.5f, ARC_Y}, {0, HOME_Y}, HOME_SIZE);
    LocalizedTextLabel::Attach(*home.gameObject().FindChild("Label")->GetComponent<TextLabel>(), "EndingHome");

    timeline.title = &title;
    timeline.subtitle = &subtitle;
    timeline.homeButton = &home;
    stage->SetActive(true);
}

}  // namespace game
