/*
 * Builds the rate prompt and handles its buttons. BuildRatePanelTemplate returns a function that
 * creates the panel, stores its parts in the RateController and wires each star to Rate. Rate
 * fills marks, plays cage animations through PlayCage and, at five stars, reveals the rate button.
 * Start wires that button and the back button, so both must be assigned before it runs. Star
 * names, child order and animation state names tie the builder to the handlers and must change
 * together.
 */
#include "game/shell/rate_controller.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/device.hpp"
#include "engine/store/prefs_store.hpp"
#include "engine/ui/animator.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/services/game_settings.hpp"
#include "game/shell/pop_up_flags.hpp"
#include "game/shell/ui_factory.hpp"

namespace game {
namespace {
using namespace engine;

constexpr int STAR_COUNT = 5;
// How far a cage falls (canvas units) and how long it takes.
constexpr float CAGE_DROP = 250.f;
constexpr float DROP_SECONDS = 0.7f;
constexpr float REST_SECONDS = 0.3f;

// Accepts exactly one digit and leaves r untouched on failure: "3" gives 3 and "10" is refused.
// "0" parses too, so Rate checks the range itself.
bool ParseStar(const std::string& name, int& r) {
    if (name.size() != 1 || name[0] < '0' || name[0] > '9') return false;
    r = name[0] - '0';
    return true;
}

// A cage hangs in its slot; "drop" + k lets it fall with a bounce, "cage" + k hangs it back up.
void AddCageStates(Animator& animator, int k) {
    // Both states animate the child called "Body", the name the builder gives the cage picture.
    AnimatorKey drop;
    drop.property = AnimatedProperty::LocalPosition;
    drop.target = "Body";
    drop.from = Vector3{0, 0, 0};
    drop.to = {0, -CAGE_DROP, 0};
    drop.duration = DROP_SECONDS;
    drop.ease = Ease::OutBounce;
    AnimatorKey swing;
    swing.property = AnimatedProperty::Rotation;
    swing.target = "Body";
    swing.from = Vector3{-14, 0, 0};
    swing.to = {0, 0, 0};
    // The swing covers the second half of the fall: it starts at 0.35 s, lasts 0.35 s and ends
    // together with the drop at 0.7 s.
    swing.delay = DROP_SECONDS * 0.5f;
    swing.duration = DROP_SECONDS * 0.5f;
    swing.ease = Ease::OutElastic;
    AnimatorState dropState;
    dropState.name = "drop" + std::to_string(k);
    dropState.keys = {drop, swing};
    animator.AddState(dropState);

    AnimatorKey rest;
    rest.property = AnimatedProperty::LocalPosition;
    rest.target = "Body";
    rest.to = {0, 0, 0};
    rest.duration = REST_SECONDS;
    AnimatorKey upright = rest;
    upright.property = AnimatedProperty::Rotation;
    upright.to = {0, 0, 0};
    AnimatorState restState;
    restState.name = "cage" + std::to_string(k);
    restState.keys = {rest, upright};
    animator.AddState(restState);
    // The hanging pose is the default state, so a cage needs no tap to be in place.
    animator.SetDefaultState(restState.name);
}

}  // namespace

void RateController::Start() {
    // The click handlers hold a Ref, not this, because the panel can be destroyed while a
    // subscription remains.
    Ref<RateController> self(this);
    if (rateUsButton)
        rateUsButton->onClick.Subscribe([self] {
            // The session flag and the stored preference are written before the store page opens,
            // and neither depends on the panel still existing.
            PopUpFlags::SetRateUsDone(true);
            PrefsStore::Instance().SetInt(RATE_US_KEY, 1);
            if (self) self->RateUs();
        });
    if (backButton)
        backButton->onClick.Subscribe([self] {
            // Destroys the panel's root object, and the whole prompt with it.
            if (self) Destroy(&self->gameObject());
        });
}

void RateController::PlayCage(int index, const std::string& state) {
    // A missing row, cage or Animator just means no animation; the rating itself goes on.
    if (!cages) return;
    if (GameObject* cage = cages->GetChild(index))
        if (auto* animator = cage->GetComponent<Animator>()) animator->Play(state);
}

void RateController::Rate(Button& btn) {
    int r = 0;
    // Once five stars have been given, boolRate makes further taps do nothing. Until then the
    // player may change the rating freely.
    if (boolRate || !ParseStar(btn.gameObject().name(), r) || r < 1 || r > STAR_COUNT || !stars) return;
    const int count = stars->ChildCount();
    if (r < STAR_COUNT) {
        // For r = 3, marks 0 to 2 are shown and cage 2 plays "drop3", while the others play
        // "cage1", "cage2", "cage4" and "cage5" to hang back up. State names count from 1, child
        // indices from 0.
        for (int i = 0; i < count; ++i) {
            if (GameObject* mark = stars->GetChild(i)->GetChild(0)) mark->SetActive(i < r);
            PlayCage(i, i == r - 1 ? "drop" + std::to_string(r) : "cage" + std::to_string(i + 1));
            if (rateUsButton) rateUsButton->gameObject().SetActive(false);
        }
        return;
    }
    // Five stars drop all the cages, not just the one under the tapped star.
    for (int i = 0; i < count; ++i) {
        if (GameObject* mark = stars->GetChild(i)->GetChild(0)) mark->SetActive(true);
        PlayCage(i, "drop" + std::to_string(i + 1));
    }
    if (startText) startText->SetActive(false);
    if (rateUsText) rateUsText->SetActive(true);
    if (rateUsButton) rateUsButton->gameObject().SetActive(true);
    // Latches the five-star result, so the rate button and the thanks text stay up.
    boolRate = true;
}

void RateController::RateUs() {
    const GameSettings& s = GameSettings::Current();
    // The two settings are joined with nothing between them, so the page address must already end
    // where the identifier begins.
    const std::string address = s.storePageAddress + s.appIdentifier;
    Log::Info("rate prompt: opening the store page");
    Device::OpenUrl(address);
}

// The returned function builds a fresh panel under the given parent on each call and holds no
// state between calls.
Template BuildRatePanelTemplate() {
    return [](GameObject* parent) {
        GameObject* root = GameObject::Create("RatePanel", parent);
        RectTransform::Of(*root).StretchToParent();
        UiFactory::Backdrop(*root);
        auto& rc = root->AddComponent<RateController>();
        UiImage& panel = UiFactory::Panel("Panel", *root, {940, 1240});
        UiFactory::PanelTitle(panel.gameObject(), UiFactory::Text("RateTitle"));
        GameObject* body = UiFactory::PanelBody(panel.gameObject());

        TextLabel& start = UiFactory::Label("StartText", *body, UiFactory::Text("RateStart"), 56);
        UiFactory::Stretch(start.gameObject(), {0, 0.82f}, {1, 1}, 30, 0, 30, 20);
        TextLabel& thanks =
            UiFactory::Label("RateUsText", *body, UiFactory::Text("RateThanks"), 56, UiFactory::TEXT_GOLD);
        // The thanks text fills the same area as the start text, so it begins hidden and Rate
        // swaps the two.
        UiFactory::Stretch(thanks.gameObject(), {0, 0.82f}, {1, 1}, 30, 0, 30, 20);
        thanks.gameObject().SetActive(false);
        rc.startText = &start.gameObject();
        rc.rateUsText = &thanks.gameObject();

        GameObject* starRow = UiFactory::Element("Stars", *body);
        UiFactory::Stretch(*starRow, {0, 0.66f}, {1, 0.8f});
        GameObject* cageRow = UiFactory::Element("Cages", *body);
        UiFactory::Stretch(*cageRow, {0, 0.2f}, {1, 0.66f});
        Ref<RateController> self(&rc);
        // Pointers to the five separate fields let the loop below fill them by index.
        Ref<UiImage>* pictures[] = {&rc.rate1, &rc.rate2, &rc.rate3, &rc.rate4, &rc.rate5};
        for (int k = 1; k <= STAR_COUNT; ++k) {
            // Centres each star in its fifth of the row: k = 1 gives 0.1, k = 3 gives 0.5 and k =
            // 5 gives 0.9. The cage uses the same x, which lines it up with its star.
            const float x = (float(k) - 0.5f) / float(STAR_COUNT);
            // The object's name is the rating itself: Rate reads it back through ParseStar.
            UiImage& star = UiFactory::Image(std::to_string(k), *starRow, "ui/icon-star-empty");
            star.raycastTarget = true;
            UiFactory::Center(star.gameObject(), {x, 0.5f}, {0, 0}, {130, 130});
            // The mark has to be the star's first child, because Rate toggles child 0.
            UiImage& mark = UiFactory::Image("Mark", star.gameObject(), "ui/icon-star");
            UiFactory::Stretch(mark.gameObject(), {0, 0}, {1, 1});
            mark.gameObject().SetActive(false);
            *pictures[k - 1] = &star;
            auto& button = star.gameObject().AddComponent<Button>();
            Ref<Button> b(&button);
            button.onClick.Subscribe([self, b] {
                if (self && b) self->Rate(*b);
            });

            GameObject* cage = UiFactory::Element("Cage" + std::to_string(k), *cageRow);
            UiFactory::Place(*cage, {x, 1}, {0, -10}, {150, 150});
            UiImage& bars = UiFactory::Image("Body", *cage, "ui/cage");
            UiFactory::Stretch(bars.gameObject(), {0, 0}, {1, 1});
            // The number k goes into the state names and must equal the cage's child index plus
            // one, as Rate assumes.
            AddCageStates(cage->AddComponent<Animator>(), k);
        }
        // Both rows were filled in the same order, so one index picks a star and its cage.
        rc.stars = starRow;
        rc.cages = cageRow;

        Button& back = UiFactory::PillButton("BackButton", *body, ButtonColor::Red, "ui/icon-close",
                                             UiFactory::Text("Back"));
        UiFactory::Center(back.gameObject(), {0.25f, 0}, {0, 90}, {280, 112});
        Button& rate = UiFactory::PillButton("RateUsButton", *body, ButtonColor::Green, "ui/icon-star",
                                             UiFactory::Text("RateButton"));
        UiFactory::Center(rate.gameObject(), {0.71f, 0}, {0, 92}, {340, 128});
        // Stays hidden until Rate sees five stars.
        rate.gameObject().SetActive(false);
        rc.backButton = &back;
        rc.rateUsButton = &rate;
        return root;
    };
}

}  // namespace game
