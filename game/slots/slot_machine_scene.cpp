#include "game/slots/slot_machine_scene.hpp"

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/sprite/sprite.hpp"
#include "engine/text/text_engine.hpp"
#include "engine/ui/animator.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/pointer_receiver.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/game_bootstrap.hpp"
#include "game/shell/canvas_scale_setter.hpp"
#include "game/shell/localized_text_label.hpp"
#include "game/shell/scene_camera.hpp"
#include "game/shell/ui_factory.hpp"
#include "game/slots/celebration.hpp"
#include "game/slots/game_controller.hpp"
#include "game/slots/pay_line.hpp"
#include "game/slots/reel_strip.hpp"
#include "game/slots/slot_sounds.hpp"
#include "game/slots/spin_button.hpp"

namespace game {

// Lines 0 to 2 are the middle, top and bottom rows, and line 10 zigzags over the top row, as the
// machine's winning shapes expect; the rest are the usual V, W and step shapes.
const std::array<std::array<int, 5>, 25> PAY_LINE_ROWS = {{
    {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2},
    {0, 0, 1, 2, 2}, {2, 2, 1, 0, 0}, {1, 2, 2, 2, 1}, {1, 0, 0, 0, 1}, {1, 2, 1, 0, 1},
    {1, 0, 1, 0, 1}, {0, 1, 0, 1, 0}, {2, 1, 2, 1, 2}, {1, 1, 0, 1, 1}, {1, 1, 2, 1, 1},
    {0, 1, 1, 1, 0}, {2, 1, 1, 1, 2}, {0, 2, 0, 2, 0}, {2, 0, 2, 0, 2}, {1, 0, 2, 0, 1},
    {1, 2, 0, 2, 1}, {0, 0, 2, 0, 0}, {2, 2, 0, 2, 2}, {0, 2, 2, 2, 0}, {2, 0, 0, 0, 2},
}};

namespace {
using namespace engine;

// The machine's items, by item number: the pictures on the reels and on winning cells.
const char* const ITEM_SPRITES[] = {"ghosts/ghost-01", "ball/ball-down", "ui/icon-coin",
                                    "ghosts/ghost-07", "ui/icon-star",  "slots/moon"};
constexpr int ITEM_COUNT = int(sizeof ITEM_SPRITES / sizeof ITEM_SPRITES[0]);
constexpr float SPIN_SECONDS = 2.4f;

// Reel geometry in canvas units.
constexpr float CELL = 176;
constexpr float REEL_WIDTH = 184;
constexpr float WINDOW_W = REEL_WIDTH * GameController::REELS;
constexpr float WINDOW_H = CELL * GameController::ROWS;
constexpr float BADGE = 40;

const Color LINE_COLORS[] = {Color::Hex(0xffd66b), Color::Hex(0x6be3ff), Color::Hex(0xff7eb6),
                             Color::Hex(0x9dff7a), Color::Hex(0xc59bff), Color::Hex(0xff9f5a)};

AnimatorKey Key(AnimatedProperty property, Vector3 to, float duration, float delay = 0, std::string target = {}) {
    AnimatorKey key;
    key.property = property;
    key.to = to;
    key.duration = duration;
    key.delay = delay;
    key.target = std::move(target);
    return key;
}

AnimatorState State(std::string name, std::vector<AnimatorKey> keys, std::string next = {}, bool loop = false) {
    AnimatorState state;
    state.name = std::move(name);
    state.keys = std::move(keys);
    state.next = std::move(next);
    state.loop = loop;
    return state;
}

// A gentle pulse, the default state of winning icons and frames (stopped when an icon is placed, played
// again when the frames light up).
void AddPulse(GameObject& object, float scale) {
    auto& animator = object.AddComponent<Animator>();
    animator.AddState(State("Pulse", {Key(AnimatedProperty::Scale, {scale, scale, 1}, 0.35f)}, "Settle"));
    animator.AddState(State("Settle", {Key(AnimatedProperty::Scale, {1, 1, 1}, 0.35f)}, "Pulse"));
    animator.SetDefaultState("Pulse");
}

Template WinningIcon(int item) {
    return [item](GameObject* parent) -> GameObject* {
        if (!parent) return nullptr;
        UiImage& image = UiFactory::Image("WinIcon" + std::to_string(item), *parent, ITEM_SPRITES[item]);
        UiFactory::Center(image.gameObject(), {0.5f, 0.5f}, {0, 0}, {CELL * 0.86f, CELL * 0.86f});
        image.raycastTarget = false;
        AddPulse(image.gameObject(), 1.12f);
        return &image.gameObject();
    };
}

// One reel: the rolling strip under three cells. start_blur hides the cells and rolls the strip;
// stop_blur brings the strip to rest and the cells back, later for reels further right.
GameObject* BuildReel(GameObject& reels, int reel, GameController& controller, Ref<SlotSounds> sounds) {
    GameObject* column = UiFactory::Element("Reel" + std::to_string(reel), reels);
    UiFactory::Center(*column, {0.5f, 0.5f}, {(float(reel) - 2) * REEL_WIDTH, 0}, {REEL_WIDTH - 8, WINDOW_H});
    UiImage& back = UiFactory::Image("Back", *column, "slots/reel-back");
    back.gameObject().GetComponent<RectTransform>()->StretchToParent();
    back.preserveAspect = false;
    back.raycastTarget = false;

    const float rest = 0.2f + 0.05f * float(reel);  // when this reel comes to rest after stop_blur
    GameObject* stripObject = UiFactory::Element("Strip", *column);
    RectTransform::Of(*stripObject).StretchToParent();
    auto& strip = stripObject->AddComponent<ReelStrip>();
    strip.reelIndex = reel;
    strip.color = Color{1, 1, 1, 1};  // the machine opens showing its reels at rest
    strip.raycastTarget = false;
    // Each reel runs its own order of the items, with blanks between, so neighbours never roll in step.
    for (int i = 0; i < ITEM_COUNT * 2; ++i)
        strip.items.push_back(SpriteLibrary::Get(i % 2 ? "slots/blank" : ITEM_SPRITES[(i / 2 * (reel + 1) + reel) % ITEM_COUNT]));
    strip.offset = float(reel * 3);
    strip.onRest = [sounds] {
        if (SlotSounds* s = sounds.Get()) s->PlayReelStop();
    };
    auto& stripAnimator = stripObject->AddComponent<Animator>();
    stripAnimator.AddState(State(ReelStrip::STILL_STATE, {Key(AnimatedProperty::Alpha, {0, 0, 0}, 0.1f, rest)}));
    stripAnimator.AddState(State(ReelStrip::ROLLING_STATE, {Key(AnimatedProperty::Alpha, {1, 0, 0}, 0.08f)}));
    stripAnimator.AddState(State("Rest", {}));  // as built: the strip shows, at rest, until the first spin
    stripAnimator.SetDefaultState("Rest");
    stripAnimator.AddTransition("start_blur", ReelStrip::ROLLING_STATE);
    stripAnimator.AddTransition("stop_blur", ReelStrip::STILL_STATE);

    for (int row = 0; row < GameController::ROWS; ++row) {
        UiImage& cell = UiFactory::Image("Cell" + std::to_string(row), *column, "slots/blank");
        UiFactory::Center(cell.gameObject(), {0.5f, 0.5f}, {0, (1 - float(row)) * CELL}, {CELL * 0.86f, CELL * 0.86f});
        cell.raycastTarget = false;
        cell.color = Color{1, 1, 1, 0};  // hidden behind the resting strip until the first spin ends
        auto& animator = cell.gameObject().AddComponent<Animator>();
        animator.AddState(State("Shown", {Key(AnimatedProperty::Alpha, {1, 0, 0}, 0.1f, rest)}));
        animator.AddState(State("Hidden", {Key(AnimatedProperty::Alpha, {0, 0, 0}, 0.08f)}));
        animator.AddState(State("Rest", {}));  // as built: hidden behind the resting strip
        animator.SetDefaultState("Rest");
        animator.AddTransition("start_blur", "Hidden");
        animator.AddTransition("stop_blur", "Shown");
        controller._winningSlots.emplace_back(&cell.gameObject());
    }
    return column;
}

// The frames that light up around winning cells, drawn over the reels.
void BuildFrames(GameObject& window, GameController& controller) {
    GameObject* frames = UiFactory::Element("WinningFrames", window);
    RectTransform::Of(*frames).StretchToParent();
    for (int reel = 0; reel < GameController::REELS; ++reel)
        for (int row = 0; row < GameController::ROWS; ++row) {
            UiImage& frame = UiFactory::Image("Frame" + std::to_string(reel * 3 + row), *frames, "slots/win-frame");
            UiFactory::Center(frame.gameObject(), {0.5f, 0.5f}, {(float(reel) - 2) * REEL_WIDTH, (1 - float(row)) * CELL},
                              {REEL_WIDTH - 4, CELL - 2});
            frame.raycastTarget = false;
            AddPulse(frame.gameObject(), 1.04f);
            frame.gameObject().SetActive(false);
            controller._winningFrames.emplace_back(&frame.gameObject());
        }
}

// The pay-line buttons: numbered badges down both sides of the window, each with its line across the
// reels, shown when it is highlighted (or tapped).
void BuildPayLines(GameObject& machine, GameController& controller) {
    GameObject* parent = UiFactory::Element("PayLines", machine);
    RectTransform::Of(*parent).StretchToParent();
    controller._payLinesParent = parent;
    const int left = 13;
    for (int k = 0; k < int(PAY_LINE_ROWS.size()); ++k) {
        const bool onLeft = k < left;
        const int slot = onLeft ? k : k - left;
        const int count = onLeft ? left : int(PAY_LINE_ROWS.size()) - left;
        const float y = WINDOW_H / 2 - (float(slot) + 0.5f) * WINDOW_H / float(count);
        const float x = (onLeft ? -1.f : 1.f) * (WINDOW_W / 2 + BADGE / 2 + 6);
        const Color color = LINE_COLORS[k % 6];

        // The badge object holds the button and its animator; its face grows when highlighted, its
        // line shows. The face is a child so that growing it leaves the line its true size.
        GameObject* badgeObject = UiFactory::Element("PayLine" + std::to_string(k + 1), *parent);
        UiFactory::Center(*badgeObject, {0.5f, 0.5f}, {x, y}, {BADGE, BADGE});
        UiImage& face = UiFactory::Image("Face", *badgeObject, "slots/badge");
        RectTransform::Of(face.gameObject()).StretchToParent();
        face.color = color;
        face.raycastTarget = true;
        Button& badge = badgeObject->AddComponent<Button>();
        TextLabel& number = UiFactory::Label("Number", face.gameObject(), std::to_string(k + 1), 22,
                                             UiFactory::TEXT_DARK, true);
        RectTransform::Of(number.gameObject()).StretchToParent();
        number.raycastTarget = false;

        // The line lives under its badge but covers the window: offset back to the window's centre.
        GameObject* lineObject = UiFactory::Element("Line", *badgeObject);
        UiFactory::Center(*lineObject, {0.5f, 0.5f}, {-x, -y}, {WINDOW_W, WINDOW_H});
        auto& line = lineObject->AddComponent<PayLine>();
        line.raycastTarget = false;
        line.color = Color{color.r, color.g, color.b, 0};
        line.points.push_back({-WINDOW_W / 2 - 4, (1 - float(PAY_LINE_ROWS[size_t(k)][0])) * CELL});
        for (int reel = 0; reel < GameController::REELS; ++reel)
            line.points.push_back({(float(reel) - 2) * REEL_WIDTH, (1 - float(PAY_LINE_ROWS[size_t(k)][size_t(reel)])) * CELL});
        line.points.push_back({WINDOW_W / 2 + 4, (1 - float(PAY_LINE_ROWS[size_t(k)][4])) * CELL});

        auto& animator = badgeObject->AddComponent<Animator>();
        animator.AddState(State("Normal", {Key(AnimatedProperty::Alpha, {0, 0, 0}, 0.15f, 0, "Line"),
                                           Key(AnimatedProperty::Scale, {1, 1, 1}, 0.15f, 0, "Face")}));
        animator.AddState(State("Highlighted", {Key(AnimatedProperty::Alpha, {1, 0, 0}, 0.15f, 0, "Line"),
                                                Key(AnimatedProperty::Scale, {1.35f, 1.35f, 1}, 0.15f, 0, "Face")}));
        animator.SetDefaultState("Normal");
        animator.AddTransition("Normal", "Normal");
        animator.AddTransition("Highlighted", "Highlighted");
        // A tap shows the line for a moment, unless a win holds it lit.
        Ref<Animator> lineAnimator = &animator;
        Ref<GameController> owner = &controller;
        badge.onClick.Subscribe([lineAnimator, owner, k] {
            if (!lineAnimator || !owner || owner->SpinRunning()) return;
            lineAnimator->SetTrigger("Highlighted");
            lineAnimator->gameObject().GetComponent<Button>()->Invoke(1.2f, [lineAnimator, owner, k] {
                if (lineAnimator && owner && owner->HighlightedLine() != k) lineAnimator->SetTrigger("Normal");
            });
        });
    }
}

// A "minus value plus" stepper with its caption above, e.g. the lines or the bet.
TextLabel& BuildStepper(GameObject& bar, const std::string& name, const std::string& key, float x,
                        const std::string& value, Ref<Button>& minus, Ref<Button>& plus) {
    GameObject* group = UiFactory::Element(name, bar);
    UiFactory::Center(*group, {0.5f, 0.5f}, {x, 0}, {440, 190});
    TextLabel& caption = UiFactory::Label("Caption", *group, UiFactory::Text(key), 40, UiFactory::TEXT_MIST, true);
    LocalizedTextLabel::Attach(caption, key);
    UiFactory::Place(caption.gameObject(), {0.5f, 1}, {0, 0}, {440, 56});
    UiImage& well = UiFactory::Image("Well", *group, "slots/value-well");
    UiFactory::Center(well.gameObject(), {0.5f, 0.35f}, {0, 0}, {200, 100});
    well.raycastTarget = false;
    TextLabel& label = UiFactory::Label("Value", well.gameObject(), value, 52, UiFactory::TEXT_GOLD, true);
    RectTransform::Of(label.gameObject()).StretchToParent(8, 0, 8, 0);
    Button& m = UiFactory::RoundButton(name + "Minus", *group, "slots/icon-minus");
    UiFactory::Center(m.gameObject(), {0.5f, 0.35f}, {-165, 0}, {110, 110});
    Button& p = UiFactory::RoundButton(name + "Plus", *group, "slots/icon-plus");
    UiFactory::Center(p.gameObject(), {0.5f, 0.35f}, {165, 0}, {110, 110});
    minus = &m;
    plus = &p;
    return label;
}

// A celebration centred at `anchor`, `scale` times the big win's size. The big win dims the screen
// behind it; the level up, which can come with it, shows over the progress bar at the top.
GameObject* BuildCelebration(GameObject& canvas, const std::string& name, const std::string& key,
                             const std::string& picture, Vector2 anchor, float scale, bool shade) {
    GameObject* root = UiFactory::Element(name, canvas);
    RectTransform::Of(*root).StretchToParent();
    if (shade) {
        UiImage& backdrop = UiFactory::Backdrop(*root, Color::Hex(0x0b0820, 0.55f));
        backdrop.raycastTarget = false;  // the spin button stays reachable, so automatic spinning can be stopped
    }
    UiImage& rays = UiFactory::Image("Rays", *root, "slots/rays");
    UiFactory::Center(rays.gameObject(), anchor, {0, 0}, {1300 * scale, 1300 * scale});
    rays.raycastTarget = false;
    for (int i = 0; i < 12; ++i) {
        UiImage& coin = UiFactory::Image("Coin", *root, i % 3 == 2 ? "ui/icon-star" : "ui/icon-coin");
        UiFactory::Center(coin.gameObject(), anchor, {0, 0}, {96 * scale, 96 * scale});
        coin.raycastTarget = false;
    }
    GameObject* title = UiFactory::Element("Title", *root);
    UiFactory::Center(*title, anchor, {0, 0}, {900, 620 * scale});
    UiImage& art = UiFactory::Image("Picture", *title, picture);
    UiFactory::Center(art.gameObject(), {0.5f, 0.62f}, {0, 0}, {360 * scale, 360 * scale});
    art.raycastTarget = false;
    if (!shade) {
        // Without the dimmed screen the title stands on a ribbon, so it reads over whatever is behind.
        UiImage& ribbon = UiFactory::Image("Ribbon", *title, "ui/ribbon");
        UiFactory::Center(ribbon.gameObject(), {0.5f, 0.12f}, {0, 0}, {760, 180});
        ribbon.raycastTarget = false;
    }
    TextLabel& text = UiFactory::Label("Text", *title, UiFactory::Text(key), int(120 * scale), UiFactory::TEXT_GOLD, true);
    LocalizedTextLabel::Attach(text, key);
    UiFactory::Center(text.gameObject(), {0.5f, 0.12f}, {0, 0}, {900, 170 * scale});
    text.raycastTarget = false;
    root->AddComponent<Celebration>();
    root->SetActive(false);
    return root;
}
}  // namespace

void BuildSlotMachineScene(Scene&) {
    EnsureGameServices();
    SceneCamera::Create(Color::Hex(0x150f3a));
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>().matchWidthOrHeight = 1;  // tablets keep the whole machine in height
    canvas->AddComponent<CanvasScaleSetter>();

    SceneCamera::CreateSky({10.8f, 19.2f});

    GameObject* soundsObject = GameObject::Create("SlotSounds");
    auto& sounds = soundsObject->AddComponent<SlotSounds>();

    GameObject* controllerObject = GameObject::Create("GameController");
    auto& controller = controllerObject->AddComponent<GameController>();
    controller._spinTime = SPIN_SECONDS;
    controller.totalItems = ITEM_COUNT;
    controller.sounds = &sounds;
    for (int item = 0; item < ITEM_COUNT; ++item) controller._winningIcons.push_back(WinningIcon(item));

    // The top bar: home, the title and the level progress.
    Button& home = UiFactory::RoundButton("HomeButton", *canvas, "ui/icon-home");
    UiFactory::Place(home.gameObject(), {0, 1}, {40, -40}, {140, 140});
    home.onClick.Subscribe([] { SceneManager::LoadScene("HomeScene"); });
    TextLabel& title = UiFactory::Label("Title", *canvas, UiFactory::Text("SlotTitle"), 96, UiFactory::TEXT_GOLD, true);
    LocalizedTextLabel::Attach(title, "SlotTitle");
    UiFactory::Place(title.gameObject(), {0.5f, 1}, {0, -50}, {640, 130});
    GameObject* progress = UiFactory::Element("LevelProgress", *canvas);
    UiFactory::Place(*progress, {0.5f, 1}, {0, -200}, {760, 120});
    TextLabel& progressCaption =
        UiFactory::Label("Caption", *progress, UiFactory::Text("SlotLevelProgress"), 38, UiFactory::TEXT_MIST, true);
    LocalizedTextLabel::Attach(progressCaption, "SlotLevelProgress");
    UiFactory::Place(progressCaption.gameObject(), {0.5f, 1}, {0, 0}, {760, 50});
    UiImage& trough = UiFactory::Image("Trough", *progress, "ui/progress-bar-back");
    UiFactory::Place(trough.gameObject(), {0.5f, 0}, {0, 0}, {700, 60});
    trough.raycastTarget = false;
    UiImage& fill = UiFactory::Image("Fill", trough.gameObject(), "ui/progress-bar-fill");
    RectTransform::Of(fill.gameObject()).StretchToParent();
    fill.fillAmount = 0;
    fill.raycastTarget = false;
    controller._levelSlider = &fill;

    // The machine: cabinet, reels, frames, pay lines.
    GameObject* machine = UiFactory::Element("Machine", *canvas);
    UiFactory::Center(*machine, {0.5f, 0.585f}, {0, 0}, {WINDOW_W + 2 * BADGE + 24, WINDOW_H + 200});
    UiImage& cabinet = UiFactory::Image("Cabinet", *machine, "slots/cabinet");
    RectTransform::Of(cabinet.gameObject()).StretchToParent(-16, -40, -16, -40);
    cabinet.raycastTarget = false;
    GameObject* window = UiFactory::Element("Window", *machine);
    UiFactory::Center(*window, {0.5f, 0.5f}, {0, 0}, {WINDOW_W, WINDOW_H});
    GameObject* reels = UiFactory::Element("Reels", *window);
    RectTransform::Of(*reels).StretchToParent();
    auto& reelsAnimator = reels->AddComponent<Animator>();
    reelsAnimator.AddState(State("Idle", {}));
    reelsAnimator.AddState(State("Start", {Key(AnimatedProperty::Scale, {1, 0.97f, 1}, 0.12f)}, "Spinning"));
    reelsAnimator.AddState(State("Spinning", {Key(AnimatedProperty::Scale, {1, 1, 1}, 0.12f)}));
    reelsAnimator.AddState(State("End", {Key(AnimatedProperty::Scale, {1, 1.025f, 1}, 0.07f)}, "Settle"));
    reelsAnimator.AddState(State("Settle", {Key(AnimatedProperty::Scale, {1, 1, 1}, 0.1f)}, "Idle"));
    reelsAnimator.SetDefaultState("Idle");
    reelsAnimator.AddTransition("reels_start", "Start");
    reelsAnimator.AddTransition("reels_end", "End");
    controller._animator = &reelsAnimator;
    for (int reel = 0; reel < GameController::REELS; ++reel) BuildReel(*reels, reel, controller, &sounds);
    BuildFrames(*window, controller);
    BuildPayLines(*machine, controller);

    // Lines, bet and the total.
    GameObject* bar = UiFactory::Element("BetBar", *canvas);
    UiFactory::Place(*bar, {0.5f, 0}, {0, 470}, {1000, 200});
    Ref<Button> linesMinus, linesPlus, betMinus, betPlus;
    TextLabel& lines = BuildStepper(*bar, "Lines", "SlotLines", -250, "19", linesMinus, linesPlus);
    TextLabel& bet = BuildStepper(*bar, "Bet", "SlotBet", 250, "100", betMinus, betPlus);
    controller._linesText = &lines;
    controller._betText = &bet;
    controller._linesButtonMinus = linesMinus;
    controller._linesButtonPlus = linesPlus;
    controller._betButtonMinus = betMinus;
    controller._betButtonPlus = betPlus;
    betMinus->interactable = false;  // the bet starts at its lowest
    GameObject* total = UiFactory::Element("TotalBet", *canvas);
    UiFactory::Place(*total, {0.5f, 0}, {0, 380}, {800, 80});
    TextLabel& totalCaption =
        UiFactory::Label("Caption", *total, UiFactory::Text("SlotTotalBet"), 40, UiFactory::TEXT_MIST, true);
    LocalizedTextLabel::Attach(totalCaption, "SlotTotalBet");
    UiFactory::Place(totalCaption.gameObject(), {0, 0.5f}, {0, 0}, {470, 80});
    totalCaption.SetAlignment(TextAlign::Right);
    TextLabel& totalValue = UiFactory::Label("Value", *total, "1900", 52, UiFactory::TEXT_GOLD, true);
    UiFactory::Place(totalValue.gameObject(), {1, 0.5f}, {0, 0}, {300, 80});
    totalValue.SetAlignment(TextAlign::Left);
    controller._totalBetText = &totalValue;

    // The spin button and its hint.
    Button& spin = UiFactory::PillButton("SpinButton", *canvas, ButtonColor::Green, "", SpinButton::SPIN_CAPTION);
    UiFactory::Place(spin.gameObject(), {0.5f, 0}, {0, 160}, {560, 200});
    auto& spinButton = spin.gameObject().AddComponent<SpinButton>();
    if (GameObject* label = spin.gameObject().FindChild("Label")) {
        spinButton._spinText = label->GetComponent<TextLabel>();
        if (spinButton._spinText) spinButton._spinText->SetFontSize(72);
    }
    TextLabel& tip = UiFactory::Label("SpinTip", *canvas, SpinButton::SPIN_TIP, 40, UiFactory::TEXT_MIST);
    UiFactory::Place(tip.gameObject(), {0.5f, 0}, {0, 88}, {700, 64});
    spinButton._tipText = &tip;
    controller._spinButton = &spinButton;

    controller._bigWinAnimation =
        BuildCelebration(*canvas, "BigWin", "SlotBigWin", "ghosts/ghost-01", {0.5f, 0.56f}, 1, true);
    controller._levelUpAnimation =
        BuildCelebration(*canvas, "LevelUp", "SlotLevelUp", "ui/icon-star", {0.5f, 0.86f}, 0.55f, false);
}

}  // namespace game
