#include "game/core/autoplay.hpp"

#include <cstdio>
#include <deque>
#include <functional>
#include <string>

#include "engine/app/app.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/game_manager.hpp"
#include "game/progress/ending_scene.hpp"
#include "game/puzzle/level_completed_dialog.hpp"
#include "game/puzzle/level_pack.hpp"
#include "game/rewards/interstitial_reward_script.hpp"
#include "game/rewards/pick_card_script.hpp"
#include "game/rewards/pop_up_script.hpp"
#include "game/services/house_ad_network.hpp"
#include "game/services/house_ad_view.hpp"
#include "game/rewards/spin_wheel_handler.hpp"
#include "engine/store/prefs_store.hpp"
#include "engine/ui/prize_wheel.hpp"

namespace game {
namespace {
using engine::GameObject;
using engine::Vector2;

// Frames a slide or a turn is given to settle before the next move.
constexpr int SETTLE_FRAMES = 30;
// Steps of a drag from one cell to the next, one frame each.
constexpr int DRAG_STEPS = 6;
// Frames between two presses on the way to the next level (a pop-up may be opening).
constexpr int CLICK_INTERVAL_FRAMES = 60;
// Names of the buttons that lead on, best first; any other button of a pop-up is the last resort.
const char* const FORWARD_NAMES[] = {"PlayOn", "Play", "Next", "Continue", "Collect", "Claim", "Ok", "Close", "No", "Later", "Back"};

// The celebration a level may lead to instead of its completed dialog.
constexpr const char* CELEBRATION_999_SCENE = "999GhostsScene";

enum class Phase { WaitLevel, WaitWin, Advance };

struct Player {
    engine::App* app = nullptr;
    int target = 0;
    int levelStars = 0;  // of the level in play
    int done = 0;
    int stars = 0;
    int coinsStart = -1;
    Phase phase = Phase::WaitLevel;
    std::string scene;
    double phaseStart = 0;
    int framesSinceClick = 0;
    bool counted = false;
    bool finishing = false;  // the last level is won: next is pressed, as a player would, then the run ends
    bool endingSeen = false;  // the game's ending has played: every level is done
    std::deque<std::function<void()>> steps;  // one entry a frame

    void Fail(const std::string& why) {
        std::fprintf(stderr, "autoplay: %s\n", why.c_str());
        std::fflush(stderr);
        app->Quit(1);
    }
    void Enter(Phase p) {
        phase = p;
        phaseStart = engine::Time::time();
        framesSinceClick = CLICK_INTERVAL_FRAMES;
    }
    double InPhase() const { return engine::Time::time() - phaseStart; }
    void Finish(const char* note = "") {
        GameManager* gm = GameManager::instance;
        const int coins = gm ? gm->PlayerCoins() - coinsStart : 0;
        std::printf("autoplay: %d levels, %d stars, %d coins%s\n", done, stars, coins, note);
        std::fflush(stdout);
        app->Quit(0);
    }
    // The game's ending stands between the last level and the home scene: press its home button once
    // it shows, and end the run on the home scene it leads to.
    bool PressOnThroughEnding(const std::string& active) {
        if (active == ENDING_SCENE) {
            endingSeen = true;
            if (++framesSinceClick >= CLICK_INTERVAL_FRAMES)
                if (GameObject* home = GameObject::Find("HomeButton"))
                    if (auto* b = home->GetComponent<engine::Button>(); b && b->IsInteractable()) {
                        framesSinceClick = 0;
                        QueueTap(ScreenOf(*home));
                    }
            return true;
        }
        if (endingSeen && active == "HomeScene") {
            Finish(" (every level done)");
            return true;
        }
        return false;
    }

    static Vector2 ScreenOf(const GameObject& g) {
        if (const auto* rt = g.GetComponent<engine::RectTransform>()) return rt->LocalToScreen().Apply(rt->Rect().Center());
        engine::Camera* cam = engine::Camera::main();
        return cam ? cam->WorldToScreenPoint(g.GetPosition()) : Vector2{};
    }
    // World centre of a cell: its board cell object (made column by column after "Tiles").
    static bool CellScreen(const LevelLayout& layout, Cell c, Vector2& out) {
        GameManager* gm = GameManager::instance;
        GameObject* board = gm ? gm->board.Get() : nullptr;
        GameObject* cell = board ? board->GetChild(layout.BoardChildIndex(c)) : nullptr;
        if (!cell || cell->name() != "boardRect") return false;
        out = ScreenOf(*cell);
        return true;
    }
    void QueueTap(Vector2 at) {
        steps.push_back([at] { engine::Input::FeedPointerDown(at); });
        steps.push_back([at] { engine::Input::FeedPointerUp(at); });
    }
    void QueueIdle(int frames) {
        for (int i = 0; i < frames; ++i) steps.push_back([] {});
    }
    bool QueueSolution(const LevelLayout& layout) {
        for (const LayoutMove& m : layout.solution) {
            Vector2 a, b;
            if (!CellScreen(layout, m.from, a)) return false;
            if (m.kind == LayoutMove::Kind::Turn) {
                QueueTap(a);
            } else {
                if (!CellScreen(layout, m.to, b)) return false;
                steps.push_back([a] { engine::Input::FeedPointerDown(a); });
                for (int i = 1; i <= DRAG_STEPS; ++i) {
                    const Vector2 p = a + (b - a) * (float(i) / DRAG_STEPS);
                    steps.push_back([p] { engine::Input::FeedPointerMove(p); });
                }
                steps.push_back([b] { engine::Input::FeedPointerUp(b); });
            }
            QueueIdle(SETTLE_FRAMES);
        }
        return true;
    }

    // The story intro: a touch once its first three seconds are over brings up the skip button, which
    // is then pressed; should the story have reached its end panel, its start button is pressed instead.
    bool PassStoryIntro() {
        GameObject* intro = GameObject::Find("GameStartScript");
        if (!intro) return false;
        if (++framesSinceClick < CLICK_INTERVAL_FRAMES) return true;
        framesSinceClick = 0;
        for (const char* name : {"SkipButton", "StartButton"})
            if (GameObject* g = GameObject::Find(name))
                if (auto* b = g->GetComponent<engine::Button>(); b && b->IsInteractable()) {
                    QueueTap(ScreenOf(*g));
                    return true;
                }
        if (engine::Camera* cam = engine::Camera::main())
            QueueTap(cam->WorldToScreenPoint({0, 3, 0}));  // on the sky, away from every button
        return true;
    }

    // The rate prompt: back, as a player who does not want to rate now.
    bool PassRatePrompt() {
        GameObject* panel = GameObject::Find("RatePanel");
        if (!panel) return false;
        if (GameObject* back = panel->FindChild("BackButton"))
            if (auto* b = back->GetComponent<engine::Button>(); b && b->IsInteractable() && back->activeInHierarchy()) {
                framesSinceClick = 0;
                QueueTap(ScreenOf(*back));
            }
        return true;
    }

    // The button that leads on: the completed dialog's next button, else a button of the topmost pop-up.
    GameObject* ForwardButton() const {
        GameManager* gm = GameManager::instance;
        LevelCompletedDialog* dialog = gm ? gm->levelCompletedDialog.Get() : nullptr;
        GameObject* canvas = GameObject::Find("Canvas");
        if (canvas)
            for (int i = canvas->ChildCount() - 1; i >= 0; --i) {
                GameObject* popup = canvas->GetChild(i);
                if (!popup->activeInHierarchy() || (dialog && popup == &dialog->gameObject())) continue;
                std::vector<engine::Button*> buttons;
                for (engine::Button* b : popup->GetComponentsInChildren<engine::Button>())
                    if (b->IsInteractable()) buttons.push_back(b);
                if (buttons.empty() || popup->name() == "GameBackground") continue;
                if (popup->GetComponent<engine::RectTransform>() == nullptr) continue;
                for (const char* want : FORWARD_NAMES)
                    for (engine::Button* b : buttons)
                        if (b->gameObject().name().find(want) != std::string::npos) return &b->gameObject();
                if (dialog && dialog->gameObject().activeInHierarchy()) break;  // only pop-ups over the dialog
                return &buttons.front()->gameObject();
            }
        if (dialog && dialog->gameObject().activeInHierarchy()) {
            for (const auto& ref : {dialog->playLargeButton, dialog->playSmallButton})
                if (engine::Button* b = ref.Get(); b && b->IsInteractable()) return &b->gameObject();
        }
        return nullptr;
    }

    // A full-screen house ad: close it as a player would, once its close button shows. A video is
    // watched to the end first, so that its reward comes through.
    bool StepThroughAd() {
        HouseAdNetwork* ads = HouseAdNetwork::Active();
        if (!ads || !ads->onScreen()) return false;
        const AdKind kind = ads->onScreenKind();
        const bool video = kind == AdKind::Rewarded || kind == AdKind::RewardedInterstitial;
        GameObject* close = ads->view() ? ads->view()->CloseButton() : nullptr;
        if (close && (!video || ads->Earned())) QueueTap(ScreenOf(*close));
        return true;
    }

    // A reward game on top of the level: play it as a player would (tap a card, spin a free spin, close
    // the gift, decline the video and the wheel without a spin). True when it stands in the way, with a
    // tap queued or while the wheel or a card still turns.
    bool PressOnRewardGame() {
        GameObject* canvas = GameObject::Find("Canvas");
        GameObject* top = nullptr;
        if (canvas)
            for (int i = canvas->ChildCount() - 1; i >= 0 && !top; --i)
                if (canvas->GetChild(i)->activeInHierarchy()) top = canvas->GetChild(i);
        if (!top) return false;
        auto tap = [this](GameObject* g) {
            auto* b = g ? g->GetComponent<engine::Button>() : nullptr;
            if (b && b->IsInteractable()) QueueTap(ScreenOf(*g));
            return true;
        };
        if (top->name() == "GiftReceivedPanel") return tap(top->FindChild("Panel/Body/ContinueButton"));
        if (auto* cards = top->GetComponent<PickCardScript>()) {
            GameObject* panel = cards->cardPanel.Get();
            if (!panel) return tap(cards->continueButton ? &cards->continueButton->gameObject() : nullptr);
            return cards->totalCardsToFlip > 0 && panel->ChildCount() > 0 ? tap(panel->GetChild(0)) : true;
        }
        if (auto* wheel = top->GetComponent<SpinWheelHandler>()) {
            engine::PrizeWheel* control = wheel->prizeWheel.Get();
            if (control && control->IsSpinning()) return true;
            const bool free = engine::PrefsStore::Exists() && engine::PrefsStore::Instance().GetInt("SpinAvailable", 0) == 1;
            if (free && wheel->uiSpinButton) return tap(&wheel->uiSpinButton->gameObject());
            return tap(wheel->noThanksText ? &wheel->noThanksText->gameObject() : nullptr);
        }
        if (auto* video = top->GetComponent<InterstitialRewardScript>()) return tap(video->mayBeLaterButton.Get());
        return false;
    }

    bool LevelResultShown() const {
        GameManager* gm = GameManager::instance;
        if (!gm) return false;
        if (LevelCompletedDialog* d = gm->levelCompletedDialog.Get())
            if (d->gameObject().activeInHierarchy() && !d->IsCountingUp()) return true;
        return PopUpScript::instance && PopUpScript::instance->boolLevel1 && GameObject::Find("Level1popUp");
    }

    // The 999-ghosts celebration takes the place of the level's dialog. The level is recorded before it
    // loads, but its start button (shown once the count-up ends) goes to the furthest level reached, which
    // is that level again: it is played again and counted when its dialog shows. True while the scene stands.
    bool PressOnThroughCelebration999(const std::string& active) {
        if (active != CELEBRATION_999_SCENE) return false;
        if (phase == Phase::WaitWin && counted) {
            stars -= levelStars;
            counted = false;
            scene.clear();  // the same level's scene is the next one to play
            Enter(Phase::WaitLevel);
        }
        if (InPhase() > Autoplay::ADVANCE_TIMEOUT_SECONDS) {
            Fail("could not leave the 999-ghosts celebration");
            return true;
        }
        if (++framesSinceClick < CLICK_INTERVAL_FRAMES) return true;
        for (const char* name : {"StartButton", "SkipButton"})
            if (GameObject* g = GameObject::Find(name); g && g->activeInHierarchy())
                if (auto* b = g->GetComponent<engine::Button>(); b && b->IsInteractable()) {
                    framesSinceClick = 0;
                    QueueTap(ScreenOf(*g));
                    break;
                }
        return true;
    }

    void Frame() {
        if (app->quitting()) return;
        if (!steps.empty()) {
            auto step = std::move(steps.front());
            steps.pop_front();
            step();
            return;
        }
        if (StepThroughAd()) return;
        GameManager* gm = GameManager::instance;
        const std::string active = engine::SceneManager::GetActiveScene().name();
        if (PressOnThroughCelebration999(active)) return;
        switch (phase) {
        case Phase::WaitLevel: {
            if (PressOnThroughEnding(active)) return;
            if (finishing) return Finish();
            if (gm && active.rfind("LP", 0) == 0 && active != scene && gm->boolTouchActive) {
                scene = active;
                if (coinsStart < 0) coinsStart = gm->PlayerCoins();
                std::string error;
                const LevelLayout* layout = LevelPack::Find(GameManager::currentPack, GameManager::currentLevel, &error);
                if (!layout) return Fail("no layout for " + active + ": " + error);
                if (!QueueSolution(*layout)) return Fail("the board of " + active + " does not match its layout");
                counted = false;
                Enter(Phase::WaitWin);
            } else if (PassStoryIntro()) {
                if (InPhase() > Autoplay::ADVANCE_TIMEOUT_SECONDS) Fail("the story intro did not let play begin");
            } else if (active == "HomeScene" && ++framesSinceClick >= CLICK_INTERVAL_FRAMES) {
                // The menu stands between the app's start and play: press its play button.
                framesSinceClick = 0;
                if (GameObject* play = GameObject::Find("PlayButton"))
                    if (auto* b = play->GetComponent<engine::Button>(); b && b->IsInteractable()) QueueTap(ScreenOf(*play));
            } else if (InPhase() > Autoplay::ADVANCE_TIMEOUT_SECONDS) {
                Fail("no playable level opened within " + std::to_string(int(Autoplay::ADVANCE_TIMEOUT_SECONDS)) +
                     " s (scene " + active + ")");
            }
            return;
        }
        case Phase::WaitWin: {
            if (gm && gm->goalAchieved && !counted) {
                counted = true;
                levelStars = gm->stars;
                stars += levelStars;
            }
            if (counted && LevelResultShown()) {
                ++done;
                // After the last level of the run, next is still pressed, so that the progress moves on
                // to the following level as it does for a player; the run ends when the level is left.
                finishing = done >= target;
                Enter(Phase::Advance);
            } else if (InPhase() > Autoplay::LEVEL_TIMEOUT_SECONDS) {
                Fail("level " + scene + " did not complete within " +
                     std::to_string(int(Autoplay::LEVEL_TIMEOUT_SECONDS)) + " s of play");
            }
            return;
        }
        case Phase::Advance: {
            if (active != scene) {
                Enter(Phase::WaitLevel);
                return;
            }
            if (InPhase() > Autoplay::ADVANCE_TIMEOUT_SECONDS)
                return Fail("could not leave " + scene + " for the next level");
            if (++framesSinceClick < CLICK_INTERVAL_FRAMES) return;
            if (PressOnRewardGame()) {
                framesSinceClick = 0;
                return;
            }
            if (PassRatePrompt()) return;
            if (GameObject* button = ForwardButton()) {
                framesSinceClick = 0;
                QueueTap(ScreenOf(*button));
            }
            return;
        }
        }
    }
};
}  // namespace

void Autoplay::Install(engine::App& app, int levels) {
    auto player = std::make_shared<Player>();
    player->app = &app;
    player->target = levels < 1 ? 1 : levels;
    player->Enter(Phase::WaitLevel);
    app.SetFrameObserver([player] { player->Frame(); });
}

}  // namespace game
