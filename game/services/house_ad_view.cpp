/*
 * Draws the banner strip and the full-screen ad card on one canvas that outlives scene changes.
 * Nothing is made until a banner has to show or OpenFullScreen is called; Build then makes both
 * parts, and later ads reuse them with new pictures and texts. The caller keeps the time: Animate
 * is given the seconds, the progress and whether closing is allowed, and a press on the close
 * button goes out through the callback. Objects are held through handles that are tested for null
 * before use.
 */
#include "game/services/house_ad_view.hpp"

#include <cmath>
#include <string>

#include "engine/core/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/safe_area_fitter.hpp"
#include "game/shell/localized_text_label.hpp"
#include "game/shell/ui_factory.hpp"

namespace game {
namespace {
using namespace engine;

// Above every scene's canvas and dialog.
constexpr int SORTING_ORDER = 1000;
constexpr Color BANNER_BACK = Color::Hex(0x1d1450);
constexpr Color BANNER_EDGE = Color::Hex(0xffd66b);
constexpr Color SCREEN_BACK = Color::Hex(0x0b0820, 0.96f);

// ghost names a sprite; the other two are translation keys, so a new card needs its texts in the
// translations as well.
struct Card {
    const char* ghost;
    const char* titleKey;
    const char* textKey;
};
// The game's own offers: its ghost collection, its level packs and a friend's share.
constexpr Card CARDS[HouseAdView::CARD_COUNT] = {
    {"ghosts/ghost-03", "AdCardGhostsTitle", "AdCardGhostsText"},
    {"ghosts/ghost-07", "AdCardPacksTitle", "AdCardPacksText"},
    {"ghosts/ghost-11", "AdCardShareTitle", "AdCardShareText"},
};

// Wraps any number into the table, negative ones too, since % keeps the sign in C++. With three
// cards, 4 gives (1 + 3) % 3 = 1 and -1 gives (-1 + 3) % 3 = 2.
const Card& CardAt(int card) {
    return CARDS[((card % HouseAdView::CARD_COUNT) + HouseAdView::CARD_COUNT) % HouseAdView::CARD_COUNT];
}

// Shows the text of key (with args) on the label, when it does not already.
void Show(LocalizedTextLabel* label, const std::string& key, std::vector<std::string> args = {}) {
    // Animate comes here at each step, but the countdown's text changes once a second, so this
    // test saves translating the label again in between.
    if (!label || (label->key == key && label->args == args)) return;
    label->key = key;
    label->args = std::move(args);
    label->UpdateTranslation();
}

// The pointer is handed back so that the caller can keep it and let Show change the key later.
LocalizedTextLabel* Localized(TextLabel& label, const char* key) {
    return &LocalizedTextLabel::Attach(label, key);
}
}  // namespace

// Stores the callback and makes no objects, so a view can exist long before anything is drawn.
HouseAdView::HouseAdView(std::function<void()> onClose) : onClose_(std::move(onClose)) {}

HouseAdView::~HouseAdView() {
    // The root is kept across scene loads, so no scene change clears it away and it has to go
    // here. Get() gives null when it is already gone.
    if (GameObject* root = root_.Get()) Destroy(root);
}

GameObject* HouseAdView::Root() const {
    return root_.Get();
}

// Makes both parts once and leaves them hidden. They are filled with card 0 for a start; SetBanner
// and OpenFullScreen put in the card that is wanted.
void HouseAdView::Build() {
    if (root_) return;
    GameObject* root = GameObject::Create("HouseAds");
    DontDestroyOnLoad(root);
    auto& canvas = root->AddComponent<Canvas>();
    canvas.matchWidthOrHeight = 0.5f;  // as the level scenes, so the strip matches their reserved space
    canvas.sortingOrder = SORTING_ORDER;
    root_ = root;

    // The banner: the full width of the bottom strip, which lies above the part of the screen the
    // system's bars cover.
    GameObject* bannerArea = UiFactory::Element("BannerArea", *root);
    bannerArea->AddComponent<SafeAreaFitter>();
    GameObject* banner = UiFactory::Element("AdBanner", *bannerArea);
    UiFactory::Stretch(*banner, {0, 0}, {1, 0});
    // Anchors and pivot sit on the bottom edge, so BANNER_HEIGHT reaches upward from there, and a
    // width delta of 0 keeps the full width of the parent.
    RectTransform& brt = RectTransform::Of(*banner);
    brt.pivot = {0.5f, 0};
    brt.sizeDelta = {0, BANNER_HEIGHT};
    brt.anchoredPosition = {0, 0};
    banner->AddComponent<UiImage>().color = BANNER_BACK;
    GameObject* edge = UiFactory::Element("Edge", *banner);
    UiFactory::Stretch(*edge, {0, 1}, {1, 1}, 0, -4, 0, 0);
    edge->AddComponent<UiImage>().color = BANNER_EDGE;
    UiImage& bghost = UiFactory::Image("Ghost", *banner, CardAt(0).ghost);
    UiFactory::Place(bghost.gameObject(), {0, 0.5f}, {24, 0}, {128, 128});
    bannerGhost_ = &bghost;
    TextLabel& btitle = UiFactory::Label("Title", *banner, "", 44, UiFactory::TEXT_GOLD, true);
    // The left inset of 176 clears the ghost, whose offset and width come to 24 + 128 = 152, and
    // the right inset of 150 leaves room for the tag. The text below uses the same two insets, so
    // both lines start at the same place.
    UiFactory::Stretch(btitle.gameObject(), {0, 0.5f}, {1, 1}, 176, 0, 150, -8);
    btitle.SetAlignment(TextAlign::Left);
    bannerTitle_ = Localized(btitle, CardAt(0).titleKey);
    TextLabel& btext = UiFactory::Label("Text", *banner, "", 34, UiFactory::TEXT_LIGHT);
    UiFactory::Stretch(btext.gameObject(), {0, 0}, {1, 0.5f}, 176, 8, 150, 0);
    btext.SetAlignment(TextAlign::Left);
    bannerText_ = Localized(btext, CardAt(0).textKey);
    TextLabel& btag =
        UiFactory::Label("AdTag", *banner, UiFactory::Text("AdTag"), 30, UiFactory::TEXT_MIST, true);
    Localized(btag, "AdTag");
    UiFactory::Place(btag.gameObject(), {1, 0.5f}, {-24, 0}, {110, 60});
    banner->SetActive(false);
    banner_ = banner;

    // The full-screen card.
    GameObject* full = UiFactory::Element("AdFullScreen", *root);
    UiFactory::Backdrop(*full, SCREEN_BACK);
    UiImage& panel = UiFactory::Panel("AdCard", *full, {900, 1240});
    GameObject& card = panel.gameObject();
    cardTitle_ = Localized(UiFactory::PanelTitle(card, ""), CardAt(0).titleKey);
    GameObject* body = UiFactory::PanelBody(card);
    UiImage& ghost = UiFactory::Image("Ghost", *body, CardAt(0).ghost);
    UiFactory::Center(ghost.gameObject(), {0.5f, 0.62f}, {0, 0}, {460, 460});
    cardGhost_ = &ghost;
    ghost_ = &ghost.gameObject();
    TextLabel& text = UiFactory::Label("Text", *body, "", 52, UiFactory::TEXT_LIGHT);
    UiFactory::Stretch(text.gameObject(), {0, 0.18f}, {1, 0.36f}, 40, 0, 40, 0);
    cardText_ = Localized(text, CardAt(0).textKey);

    // The bar and the countdown share one parent, so OpenFullScreen can hide both at once for an
    // interstitial.
    GameObject* progress = UiFactory::Element("AdProgress", *body);
    UiFactory::Stretch(*progress, {0, 0}, {1, 0.16f}, 60, 20, 60, 0);
    UiImage& trough = UiFactory::Image("Trough", *progress, "ui/progress-bar-back");
    // Trough and fill must take the whole of their rectangles; keeping the pictures' own
    // proportions could leave them short of it.
    trough.preserveAspect = false;
    UiFactory::Stretch(trough.gameObject(), {0, 0.55f}, {1, 1});
    UiImage& fill = UiFactory::Image("Fill", trough.gameObject(), "ui/progress-bar-fill");
    fill.preserveAspect = false;
    fill.fillAmount = 0;
    fill_ = &fill;
    TextLabel& countdown = UiFactory::Label("Countdown", *progress, "", 40, UiFactory::TEXT_MIST);
    UiFactory::Stretch(countdown.gameObject(), {0, 0}, {1, 0.5f});
    countdown_ = Localized(countdown, "AdRewardEarned");
    progress_ = progress;

    TextLabel& tag =
        UiFactory::Label("AdTag", *full, UiFactory::Text("AdTag"), 36, UiFactory::TEXT_MIST, true);
    Localized(tag, "AdTag");
    UiFactory::Place(tag.gameObject(), {0, 1}, {40, -60}, {140, 70});
    Button& close = UiFactory::RoundButton("AdCloseButton", *full, "ui/icon-close");
    UiFactory::Place(close.gameObject(), {1, 1}, {-40, -40}, {140, 140});
    // The view does not hide the card by itself. HouseAdNetwork passes its Close as the callback,
    // which checks whether the ad may end and then calls CloseFullScreen.
    close.onClick.Subscribe([this] {
        if (onClose_) onClose_();
    });
    close_ = &close.gameObject();
    full->SetActive(false);
    fullScreen_ = full;
}

void HouseAdView::SetBanner(bool visible, int card) {
    // Hiding a banner that was never built must not build it, and this is called at each Poll,
    // also in scenes without a banner.
    if (!visible && !root_) return;
    Build();
    GameObject* banner = banner_.Get();
    if (!banner) return;
    // The card is left alone while the banner is hidden. bannerCard_ then keeps the old number, so
    // the change is noticed when the banner shows again.
    if (visible && card != bannerCard_) {
        bannerCard_ = card;
        const Card& c = CardAt(card);
        if (UiImage* g = bannerGhost_.Get()) g->sprite = SpriteLibrary::Get(c.ghost);
        Show(bannerTitle_.Get(), c.titleKey);
        Show(bannerText_.Get(), c.textKey);
    }
    if (banner->activeSelf() != visible) banner->SetActive(visible);
}

// Fills in the card before switching it on, so the contents of the ad before it are not seen. The
// countdown and the ghost's position are left to the Animate call that follows.
void HouseAdView::OpenFullScreen(AdKind kind, int card) {
    Build();
    kind_ = kind;
    const Card& c = CardAt(card);
    if (UiImage* g = cardGhost_.Get()) g->sprite = SpriteLibrary::Get(c.ghost);
    Show(cardTitle_.Get(), c.titleKey);
    Show(cardText_.Get(), c.textKey);
    const bool video = kind == AdKind::Rewarded || kind == AdKind::RewardedInterstitial;
    if (GameObject* p = progress_.Get()) p->SetActive(video);
    // The button may still be on from the last ad; Animate turns it on again once closing is
    // allowed.
    if (GameObject* b = close_.Get()) b->SetActive(false);
    if (UiImage* f = fill_.Get()) f->fillAmount = 0;
    if (GameObject* full = fullScreen_.Get()) full->SetActive(true);
}

// Hides the card and keeps its objects for the next ad. Before the first Build the handle is empty
// and nothing happens.
void HouseAdView::CloseFullScreen() {
    if (GameObject* full = fullScreen_.Get()) full->SetActive(false);
}

void HouseAdView::Animate(double shownSeconds, double played, double secondsLeft, bool closable,
                          bool earned) {
    // The ghost floats and sways while the card is up.
    if (GameObject* g = ghost_.Get()) {
        const float t = float(shownSeconds);
        // The three waves have different speeds, with periods of about 4.8, 3.0 and 3.7 seconds,
        // so the movement does not look like a short loop. All start from 0, which puts the ghost
        // at rest when an ad opens.
        RectTransform::Of(*g).anchoredPosition = {18 * std::sin(t * 1.3f), 26 * std::sin(t * 2.1f)};
        g->SetLocalEulerAngles({0, 0, 6 * std::sin(t * 1.7f)});
    }
    if (UiImage* f = fill_.Get()) f->fillAmount = float(played);
    // Seconds are rounded up, so 14.2 left reads 15 and 0.3 reads 1: the countdown does not say 0
    // while time remains. An interstitial gets the text too, but its progress part is switched
    // off.
    if (earned)
        Show(countdown_.Get(), "AdRewardEarned");
    else
        Show(countdown_.Get(), "AdRewardIn", {std::to_string(int(std::ceil(secondsLeft)))});
    // Switches the button when its state differs and leaves it alone otherwise.
    if (GameObject* b = close_.Get(); b && b->activeSelf() != closable) b->SetActive(closable);
}

// The whole hierarchy is asked because CloseFullScreen hides the parent and leaves the button's
// own flag on. Null therefore means that there is no button the player could press now.
GameObject* HouseAdView::CloseButton() const {
    GameObject* b = close_.Get();
    return b && b->activeInHierarchy() ? b : nullptr;
}

}  // namespace game
