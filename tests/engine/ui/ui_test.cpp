// Layout of rect transforms on canvases, and the pointer reaching buttons through the event system.
#include <functional>

#include "tests/engine/ui/ui_test_support.hpp"

using namespace engine;
using uitest::UiFixture;

namespace {

// The label is a std::string because the callers put it together at run time from the case name
// and the screen size.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-2f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-2f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-2f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-2f) << what;
}

// One row of the layout table. The expected rectangle is a function of the canvas size, so the
// same row can be checked on screens of different heights.
struct LayoutCase {
    const char* name;
    // Sets up the element under test below the canvas and returns it.
    std::function<GameObject*(GameObject* canvas)> build;
    // Its expected canvas rect on a canvas of W x H units.
    std::function<Rect(float W, float H)> expected;
};

}  // namespace

using UiLayout = UiFixture;

// Builds each row under a fresh canvas, then checks the rectangle twice: as numbers in canvas
// units, counted up from the lower-left corner, and by probing screen points on both sides of its
// left edge.
TEST_F(UiLayout, AnchorsPivotsAndOffsetsPlaceRectsOnTallAndTallerScreens) {
    const std::vector<LayoutCase> cases = {
        {"stretch to fill",
         [](GameObject* c) {
             GameObject* g = GameObject::Create("e", c);
             RectTransform::Of(*g).StretchToParent();
             return g;
         },
         [](float W, float H) {
             return Rect{0, 0, W, H};
         }},
        {"stretch with margins",
         [](GameObject* c) {
             GameObject* g = GameObject::Create("e", c);
             RectTransform::Of(*g).pivot = {0.3f, 0.8f};  // margins do not depend on the pivot
             // The margins run left, bottom, right, top: the width loses 10 + 30 and the height 20
             // + 40.
             RectTransform::Of(*g).StretchToParent(10, 20, 30, 40);
             return g;
         },
         [](float W, float H) {
             return Rect{10, 20, W - 40, H - 60};
         }},
        {"top-left corner with offset",
         [](GameObject* c) {
             GameObject* g = GameObject::Create("e", c);
             // Place makes the anchor the pivot as well, so the offset moves the top-left corner.
             // The top edge is at H - 30 and the bottom edge at H - 130.
             RectTransform::Of(*g).Place({0, 1}, {20, -30}, {200, 100});
             return g;
         },
         [](float, float H) {
             return Rect{20, H - 130, 200, 100};
         }},
        {"bottom-right corner with offset",
         [](GameObject* c) {
             GameObject* g = GameObject::Create("e", c);
             // The right edge is 15 in from the side, so the left one is at W - 15 - 100 = W -
             // 115.
             RectTransform::Of(*g).Place({1, 0}, {-15, 25}, {100, 50});
             return g;
         },
         [](float W, float) {
             return Rect{W - 115, 25, 100, 50};
         }},
        {"centre anchor, pivot 0",
         [](GameObject* c) {
             GameObject* g = GameObject::Create("e", c);
             auto& rt = RectTransform::Of(*g);
             rt.Place({0.5f, 0.5f}, {10, 10}, {100, 100});
             // Set after Place, which leaves the pivot equal to the anchor. The offset now
             // positions the lower-left corner instead of the centre.
             rt.pivot = {0, 0};
             return g;
         },
         [](float W, float H) {
             return Rect{W / 2 + 10, H / 2 + 10, 100, 100};
         }},
        {"centre anchor, pivot 0.5",
         [](GameObject* c) {
             GameObject* g = GameObject::Create("e", c);
             RectTransform::Of(*g).Place({0.5f, 0.5f}, {0, 0}, {300, 200});
             return g;
         },
         [](float W, float H) {
             return Rect{W / 2 - 150, H / 2 - 100, 300, 200};
         }},
        {"centre anchor, pivot 1",
         [](GameObject* c) {
             GameObject* g = GameObject::Create("e", c);
             auto& rt = RectTransform::Of(*g);
             rt.Place({0.5f, 0.5f}, {0, 0}, {100, 100});
             // With the pivot at the top-right corner, the box hangs down and to the left of the
             // canvas centre.
             rt.pivot = {1, 1};
             return g;
         },
         [](float W, float H) {
             return Rect{W / 2 - 100, H / 2 - 100, 100, 100};
         }},
        {"top bar stretched across",
         [](GameObject* c) {
             GameObject* g = GameObject::Create("e", c);
             auto& rt = RectTransform::Of(*g);
             // Between spread anchors sizeDelta is added to the anchored span, so -100 gives a
             // width of W - 100, centred by the 0.5 pivot with 50 free on each side. The anchors
             // meet vertically, so 150 is the plain height there. The top is at H - 50 and the
             // bottom at H - 200.
             rt.SetAnchors({0, 1}, {1, 1});
             rt.pivot = {0.5f, 1};
             rt.sizeDelta = {-100, 150};
             rt.anchoredPosition = {0, -50};
             return g;
         },
         [](float W, float H) {
             return Rect{50, H - 200, W - 100, 150};
         }},
        {"nested: child stretched over the lower-right quarter of a centred parent",
         [](GameObject* c) {
             GameObject* parent = GameObject::Create("p", c);
             RectTransform::Of(*parent).Place({0.5f, 0.5f}, {0, 0}, {400, 400});
             GameObject* g = GameObject::Create("e", parent);
             auto& rt = RectTransform::Of(*g);
             // The parent runs from W / 2 - 200 to W / 2 + 200. Its right half starts at W / 2 and
             // its lower half at H / 2 - 200, each 200 long.
             rt.SetAnchors({0.5f, 0}, {1, 0.5f});
             rt.sizeDelta = {0, 0};
             return g;
         },
         [](float W, float H) {
             return Rect{W / 2, H / 2 - 200, 200, 200};
         }},
        {"nested: corner child of a corner parent",
         [](GameObject* c) {
             GameObject* parent = GameObject::Create("p", c);
             RectTransform::Of(*parent).Place({0, 0}, {100, 100}, {500, 300});
             GameObject* g = GameObject::Create("e", parent);
             // The parent's top-right corner is at (600, 400). Ten units in from it is (590, 390),
             // and taking off the size of 50 gives (540, 340).
             RectTransform::Of(*g).Place({1, 1}, {-10, -10}, {50, 50});
             return g;
         },
         [](float, float) {
             return Rect{540, 340, 50, 50};
         }},
        {"nested: SetSize under stretched anchors keeps the given size",
         [](GameObject* c) {
             GameObject* parent = GameObject::Create("p", c);
             RectTransform::Of(*parent).Place({0, 0}, {0, 0}, {600, 400});
             GameObject* g = GameObject::Create("e", parent);
             auto& rt = RectTransform::Of(*g);
             rt.SetAnchors({0, 0}, {1, 1});
             // The size given is the final one, not an addition to the 600 x 400 span. The box
             // stays centred: (600 - 100) / 2 = 250 and (400 - 80) / 2 = 160.
             rt.SetSize({100, 80});
             return g;
         },
         [](float, float) {
             return Rect{250, 160, 100, 80};
         }},
    };
    // The width is 1080 on both screens and the scale stays 1, so pixels and canvas units differ
    // only by the flip.
    for (const int height : {1920, 2340}) {
        Screen::SetSize(1080, height);
        for (const LayoutCase& c : cases) {
            GameObject* root = &MakeCanvas("Canvas").gameObject();
            GameObject* element = c.build(root);
            const std::string what = std::string(c.name) + " on 1080x" + std::to_string(height);
            ExpectRect(RectTransform::Of(*element).CanvasRect(), c.expected(1080, float(height)), what);
            // At a scale of 1 the screen rect is the canvas rect flipped top to bottom.
            const Rect r = c.expected(1080, float(height));
            // One unit in from the lower-left corner, both ways. The next probe moves only x, to
            // one unit outside the left edge, so a failure there points to the horizontal
            // placement.
            EXPECT_TRUE(RectTransform::Of(*element).ContainsScreenPoint({r.x + 1, float(height) - r.y - 1}))
                << what;
            EXPECT_FALSE(RectTransform::Of(*element).ContainsScreenPoint({r.x - 1, float(height) - r.y - 1}))
                << what;
            // Takes the element with it, so canvases do not pile up from one row to the next.
            DestroyImmediate(root);
        }
    }
}

// A match of 0 scales by width / 1080 and 1 by height / 1920. Values in between blend the two
// ratios geometrically: 2160 x 1920 has ratios 2 and 1, and a match of 0.5 gives the square root
// of 2, 1.414214, where a plain average would give 1.5.
TEST_F(UiLayout, CanvasMatchBlendsWidthAndHeightScaling) {
    struct Case {
        int w, h;
        float match;
        float scale;
    } cases[] = {
        {1080, 2340, 0.f, 1.f},        {1080, 2340, 1.f, 2340.f / 1920},
        {1080, 2340, 0.5f, 1.103970f}, {540, 960, 0.f, 0.5f},
        {540, 960, 1.f, 0.5f},         {2160, 1920, 0.5f, 1.414214f},
        {1440, 2560, 0.f, 4.f / 3.f},  {720, 1920, 1.f, 1.f},
    };
    for (const Case& c : cases) {
        // Comes before the canvas is made, so the canvas starts out with the screen size of its
        // case.
        Screen::SetSize(c.w, c.h);
        Canvas& canvas = MakeCanvas("Canvas", 0, c.match);
        const std::string what =
            std::to_string(c.w) + "x" + std::to_string(c.h) + " match " + std::to_string(c.match);
        EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-4f) << what;
        // The canvas always covers the whole screen, in its own units.
        EXPECT_NEAR(canvas.Size().x * c.scale, float(c.w), 1e-2f) << what;
        EXPECT_NEAR(canvas.Size().y * c.scale, float(c.h), 1e-2f) << what;
        // A 100-unit box in the top-right corner lands 20 units in from both edges, in pixels.
        GameObject* box = MakeBox("box", &canvas.gameObject(), {1, 1}, {-20, -20}, {100, 100});
        // Local coordinates start at the pivot, so mapping (0, 0) gives the pivot's place on the
        // screen whatever the size of the box.
        const Transform2D toScreen = RectTransform::Of(*box).LocalToScreen();
        const Vector2 topRight = toScreen.Apply({0, 0});  // the pivot is the top-right corner
        EXPECT_NEAR(topRight.x, float(c.w) - 20 * c.scale, 1e-2f) << what;
        // Screen y grows downwards, so 20 units below the top edge is simply 20 * scale.
        EXPECT_NEAR(topRight.y, 20 * c.scale, 1e-2f) << what;
        // 70 units in is the centre of the box: the 20 unit gap plus half of 100. The next probe,
        // 10 units from the right, falls into the gap.
        EXPECT_TRUE(RectTransform::Of(*box).ContainsScreenPoint({float(c.w) - 70 * c.scale, 70 * c.scale}))
            << what;
        EXPECT_FALSE(RectTransform::Of(*box).ContainsScreenPoint({float(c.w) - 10 * c.scale, 70 * c.scale}))
            << what;
        DestroyImmediate(&canvas.gameObject());
    }
}

// CanvasRect is checked here as the upright rectangle around the turned or scaled box, while
// ContainsScreenPoint has to follow the turned shape itself.
TEST_F(UiLayout, ScaleAndRotationApplyAboutThePivotAndCompose) {
    GameObject* canvas = &MakeCanvas("Canvas").gameObject();
    // A 200 x 100 bar turned a quarter turn about its centre stands 100 x 200.
    GameObject* wheel = MakeBox("wheel", canvas, {0.5f, 0.5f}, {0, 0}, {200, 100});
    wheel->SetLocalEulerAngles({0, 0, 90});
    ExpectRect(RectTransform::Of(*wheel).CanvasRect(), {540 - 50, 960 - 100, 100, 200}, "turned bar");
    // 90 above the centre is inside only because of the turn: the bar's half height grew from 50
    // to 100. The next point, 90 to the right, was inside before the turn and is outside now.
    EXPECT_TRUE(RectTransform::Of(*wheel).ContainsScreenPoint({540, 960 - 90}));
    EXPECT_FALSE(RectTransform::Of(*wheel).ContainsScreenPoint({540 + 90, 960}));

    // A child at the bar's right end turns with it: it ends up above the centre.
    GameObject* tip = MakeBox("tip", wheel, {1, 0.5f}, {0, 0}, {20, 20});
    // Before the turn the tip lies 80..100 to the right of the centre, flush with the bar's end.
    // The quarter turn carries that to 80..100 above it.
    ExpectRect(RectTransform::Of(*tip).CanvasRect(), {540 - 10, 960 + 80, 20, 20}, "child of turned bar");

    // Scale about a lower-left pivot grows the box up and to the right, and children scale along.
    GameObject* popup = MakeBox("popup", canvas, {0, 0}, {100, 100}, {200, 100});
    popup->SetLocalScale({2, 2, 1});
    ExpectRect(RectTransform::Of(*popup).CanvasRect(), {100, 100, 400, 200}, "scaled popup");
    GameObject* inner = MakeBox("inner", popup, {1, 1}, {0, 0}, {10, 10});
    // The popup's scaled top-right corner is at (500, 300). The child's 10 units double to 20, so
    // it begins at (480, 280).
    ExpectRect(RectTransform::Of(*inner).CanvasRect(), {100 + 400 - 20, 100 + 200 - 20, 20, 20},
               "child of popup");

    // A popup scaled to nothing catches nothing.
    popup->SetLocalScale({0, 0, 1});
    // The point tested is the pivot, the one spot a zero scale leaves in place. Such a scale has
    // no inverse to bring a screen point back into local coordinates.
    EXPECT_FALSE(RectTransform::Of(*popup).ContainsScreenPoint({100, 1920 - 100}));
}

using UiPointer = UiFixture;

namespace {
constexpr Vector2 CENTRE{540, 960};  // screen pixels of the canvas centre at 1080 x 1920
// Lies clear of the buttons, which sit around the centre. A stretched panel does cover it, which
// the drag test uses to press the page and not its button.
constexpr Vector2 EMPTY{100, 1800};  // a spot no element covers
}  // namespace

// Three buttons of the same size share the centre, and each step takes away whatever was on top.
// The counters run on through the test, so each comparison shows which one button gained a click.
TEST_F(UiPointer, ClickReachesTheTopmostElementOnly) {
    GameObject* high = &MakeCanvas("High", 5).gameObject();
    GameObject* low = &MakeCanvas("Low", 0).gameObject();
    int onHigh = 0, behind = 0, front = 0;
    MakeButton("OnHigh", high, {0.5f, 0.5f}, {0, 0}, {200, 100}, &onHigh);
    Button& a = MakeButton("Behind", low, {0.5f, 0.5f}, {0, 0}, {200, 100}, &behind);
    Button& b = MakeButton("Front", low, {0.5f, 0.5f}, {0, 0}, {200, 100}, &front);

    // The canvas with the higher sorting order is on top, though it was made first.
    Tap(CENTRE);
    EXPECT_EQ(std::vector<int>({onHigh, behind, front}), std::vector<int>({1, 0, 0}));

    // Among siblings the later one covers the earlier.
    high->GetComponent<Canvas>()->sortingOrder = -1;
    // The new order of -1 is below the 0 of the other canvas and takes effect on the next tap,
    // with nothing rebuilt.
    Tap(CENTRE);
    EXPECT_EQ(std::vector<int>({onHigh, behind, front}), std::vector<int>({1, 0, 1}));

    // An inactive element catches nothing.
    b.gameObject().SetActive(false);
    Tap(CENTRE);
    EXPECT_EQ(std::vector<int>({onHigh, behind, front}), std::vector<int>({1, 1, 1}));

    // Nor does a disabled image: the press falls through to the canvas below.
    a.gameObject().GetComponent<UiImage>()->SetEnabled(false);
    Tap(CENTRE);
    // Front is inactive and Behind has no enabled image, so nothing is left to hit on the
    // lower-numbered canvas's rival and the click goes back to OnHigh.
    EXPECT_EQ(std::vector<int>({onHigh, behind, front}), std::vector<int>({2, 1, 1}));
}

// Neither the icon nor the label has a button, so a hit on them has to climb the hierarchy until
// it meets one, and it stops at the first.
TEST_F(UiPointer, PressOnAChildGoesToTheNearestButtonAbove) {
    GameObject* canvas = &MakeCanvas("Canvas").gameObject();
    int outer = 0, inner = 0;
    Button& outerButton = MakeButton("Outer", canvas, {0.5f, 0.5f}, {0, 0}, {400, 400}, &outer);
    GameObject* icon = MakeBox("Icon", &outerButton.gameObject(), {0.5f, 0.5f}, {0, 0}, {100, 100});
    icon->AddComponent<UiImage>();
    GameObject* label = MakeBox("Label", icon, {0.5f, 0.5f}, {0, 0}, {100, 100});
    label->AddComponent<TextLabel>().SetText("Play");
    // Anchored by its top-right corner, it covers 150..200 right of and above the centre. That is
    // why the second tap aims at 175, subtracted from y because pixels count downwards.
    MakeButton("Inner", &outerButton.gameObject(), {1, 1}, {0, 0}, {50, 50}, &inner);

    Tap(CENTRE);                  // on the icon and its label: both belong to the outer button
    Tap({540 + 175, 960 - 175});  // on the inner button in the outer one's top-right corner
    // One click each: the press on the inner button is not passed on to the outer one as well.
    EXPECT_EQ(outer, 1);
    EXPECT_EQ(inner, 1);
}

TEST_F(UiPointer, InputBlockingGroupStopsClicksUnlessItLetsRaycastsThrough) {
    GameObject* canvas = &MakeCanvas("Canvas").gameObject();
    int clicks = 0;
    MakeButton("Button", canvas, {0.5f, 0.5f}, {0, 0}, {200, 100}, &clicks);
    // Created after the button, so as the later sibling it lies on top of it.
    GameObject* blocker = GameObject::Create("Blocker", canvas);
    RectTransform::Of(*blocker).StretchToParent();
    auto& group = blocker->AddComponent<CanvasGroup>();
    blocker->AddComponent<UiImage>().color = {0, 0, 0, 0};  // invisible, but it still catches the pointer

    Tap(CENTRE);
    EXPECT_EQ(clicks, 0);
    // Blocked input still counts as being over the interface, even though no button was hit.
    EXPECT_TRUE(events->IsPointerOverUI());

    // The image stays enabled and stretched; the group's flag alone takes it out of the hit test.
    group.blocksRaycasts = false;
    Tap(CENTRE);
    EXPECT_EQ(clicks, 1);

    // The same blocker on a canvas of its own above the button's.
    group.blocksRaycasts = true;
    blocker->SetParent(nullptr, false);
    // The order of 10 beats the button's canvas at 0. The group now sits on the same object as the
    // canvas and its flag has to work there too.
    blocker->AddComponent<Canvas>().sortingOrder = 10;
    Tap(CENTRE);
    EXPECT_EQ(clicks, 1);
    group.blocksRaycasts = false;
    Tap(CENTRE);
    EXPECT_EQ(clicks, 2);
}

// Each way of disabling is tried with a tap and with a direct Click. The button behind shows that
// the press is swallowed and not handed down.
TEST_F(UiPointer, NonInteractableButtonsCatchThePointerButDoNotClick) {
    GameObject* canvas = &MakeCanvas("Canvas").gameObject();
    int behind = 0, clicks = 0;
    MakeButton("Behind", canvas, {0.5f, 0.5f}, {0, 0}, {200, 100}, &behind);
    GameObject* panel = GameObject::Create("Panel", canvas);
    RectTransform::Of(*panel).StretchToParent();
    auto& group = panel->AddComponent<CanvasGroup>();
    Button& button = MakeButton("Button", panel, {0.5f, 0.5f}, {0, 0}, {200, 100}, &clicks);

    group.interactable = false;
    Tap(CENTRE);
    // Click obeys the same rule as the pointer and reports by its result whether the click took
    // place.
    EXPECT_FALSE(button.Click());
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(behind, 0);

    group.interactable = true;
    // The group is open again, so now the button's own flag does the blocking. Either one is
    // enough.
    button.interactable = false;
    Tap(CENTRE);
    EXPECT_FALSE(button.Click());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(behind, 0);

    button.interactable = true;
    EXPECT_TRUE(button.Click());
    Tap(CENTRE);
    // One click from the direct call and one from the tap.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(behind, 0);
}

TEST_F(UiPointer, ClickNeedsDownAndUpOverTheSameButton) {
    GameObject* canvas = &MakeCanvas("Canvas").gameObject();
    int a = 0, b = 0;
    Button& buttonA = MakeButton("A", canvas, {0.5f, 0.5f}, {-200, 0}, {200, 100}, &a);
    MakeButton("B", canvas, {0.5f, 0.5f}, {200, 0}, {200, 100}, &b);
    // The canvas centre is at x 540 and the buttons sit 200 to either side of it.
    const Vector2 onA{340, 960}, onB{740, 960};

    Press(onA);
    EXPECT_TRUE(buttonA.IsPressed());
    MoveTo(onB);
    // The pressed state follows the pointer: it ends on leaving the button and returns further
    // down when the pointer comes back while still held.
    EXPECT_FALSE(buttonA.IsPressed());
    Release(onB);
    // Neither button may count: A lost the pointer before the release, and B never had the press.
    EXPECT_EQ(a + b, 0) << "pressed on A, released on B";

    Press(onA);
    MoveTo(EMPTY);
    Release(EMPTY);
    EXPECT_EQ(a + b, 0) << "dragged off A and released on nothing";

    Press(onA);
    MoveTo(EMPTY);
    MoveTo(onA);
    // Leaving does not give up the press for good. No receiver surrounds the button here, so the
    // long move cannot turn into a drag that takes the press away.
    EXPECT_TRUE(buttonA.IsPressed());
    Release(onA);
    EXPECT_EQ(a, 1) << "dragged off and back onto A";
    EXPECT_FALSE(buttonA.IsPressed());
    EXPECT_EQ(b, 0);
}

TEST_F(UiPointer, PointerOverUiCoversHoverAndPressesThatBeganOnTheInterface) {
    GameObject* canvas = &MakeCanvas("Canvas").gameObject();
    int clicks = 0;
    MakeButton("Button", canvas, {0.5f, 0.5f}, {0, 0}, {200, 100}, &clicks);

    MoveTo(EMPTY);
    EXPECT_FALSE(events->IsPointerOverUI());
    Press(EMPTY);
    // A press that starts on nothing leaves the answer false, so the touch can be used by the game
    // world.
    EXPECT_FALSE(events->IsPointerOverUI()) << "a world touch";
    Release(EMPTY);

    Press(CENTRE);
    EXPECT_TRUE(events->IsPointerOverUI());
    MoveTo(EMPTY);
    // The pointer is over nothing now, so the answer rests on where the press began and not on
    // where it is.
    EXPECT_TRUE(events->IsPointerOverUI()) << "the press began on the button";
    Release(EMPTY);
    // Still true in the frame of the release, so code asking in that frame does not mistake the
    // end of a button press for a touch on the world. The next frame clears it.
    EXPECT_TRUE(events->IsPointerOverUI()) << "the release of a press on the button";
    Frame();
    EXPECT_FALSE(events->IsPointerOverUI());
}

TEST_F(UiPointer, ButtonsThatGoAwayMidGestureAreSafe) {
    GameObject* canvas = &MakeCanvas("Canvas").gameObject();
    int clicks = 0, ups = 0;
    Button& close = MakeButton("Close", canvas, {0.5f, 0.5f}, {0, 0}, {200, 100}, &clicks);
    // Sits on the same object as the button, so one release has to serve two listeners while one
    // of them asks for that object to be destroyed.
    auto& receiver = close.gameObject().AddComponent<PointerReceiver>();
    receiver.onPointerUp.Subscribe([&ups](Vector2) { ++ups; });
    GameObject* target = &close.gameObject();
    // The object is destroyed from within its own click, while the event system is still handling
    // the release.
    close.onClick.Subscribe([target] { Destroy(target); });
    Tap(CENTRE);
    EXPECT_EQ(clicks, 1);
    // The receiver gets its pointer-up exactly once in spite of the destruction.
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(canvas->ChildCount(), 0);
    Tap(CENTRE);  // nothing left to press
    EXPECT_EQ(clicks, 1);

    // A button destroyed while it is held is no click, and the release touches nothing that is gone.
    int other = 0;
    Button& held = MakeButton("Held", canvas, {0.5f, 0.5f}, {0, 0}, {200, 100}, &other);
    Press(CENTRE);
    EXPECT_TRUE(events->IsPointerOverUI());
    // Unlike the case above, the object is gone at once, between press and release, so the release
    // must not reach for the button that was pressed.
    DestroyImmediate(&held.gameObject());
    Release(CENTRE);
    EXPECT_EQ(other, 0);
}

// The receiver surrounds the button. A press belongs to the button at first and passes to the
// receiver once the pointer has moved far enough to be a drag.
TEST_F(UiPointer, DragInsideAReceiverTakesThePressFromItsButton) {
    GameObject* canvas = &MakeCanvas("Canvas").gameObject();
    GameObject* pages = GameObject::Create("Pages", canvas);
    RectTransform::Of(*pages).StretchToParent();
    pages->AddComponent<UiImage>();
    auto& receiver = pages->AddComponent<PointerReceiver>();
    int clicks = 0, downs = 0, ups = 0, begins = 0, ends = 0, receiverClicks = 0;
    Vector2 dragged{}, endedAt{};
    receiver.onPointerDown.Subscribe([&](Vector2) { ++downs; });
    receiver.onPointerUp.Subscribe([&](Vector2) { ++ups; });
    receiver.onPointerClick.Subscribe([&](Vector2) { ++receiverClicks; });
    receiver.onBeginDrag.Subscribe([&](Vector2) { ++begins; });
    // Adds up the deltas so that the sum can be compared with the whole path of the pointer.
    receiver.onDrag.Subscribe([&](Vector2, Vector2 delta) { dragged += delta; });
    receiver.onEndDrag.Subscribe([&](Vector2 p) {
        ++ends;
        endedAt = p;
    });
    Button& level = MakeButton("Level", pages, {0.5f, 0.5f}, {0, 0}, {200, 200}, &clicks);

    // A swipe that starts on a level button pages instead of opening the level.
    Press(CENTRE);
    EXPECT_TRUE(level.IsPressed());
    MoveTo({520, 962});
    MoveTo({480, 965});
    // The drag has begun by now, so the button has lost the press and the release below cannot
    // click it.
    EXPECT_FALSE(level.IsPressed());
    MoveTo({440, 970});
    Release({440, 970});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(endedAt, Vector2(440, 970));
    // From (540, 960) to (440, 970). The sum includes the movement made before the drag was
    // recognised, so a page that follows the deltas does not lag behind the finger.
    EXPECT_EQ(dragged, Vector2(-100, 10)) << "deltas add up to the whole move";
    // The counters only ever go up, so a sum of 0 means that each is 0. The receiver had the drag
    // events without a down, up or click.
    EXPECT_EQ(downs + ups + receiverClicks, 0) << "the button had the press";

    // A tap, or a wobble under the drag threshold, is still a click.
    Tap(CENTRE);
    Press(CENTRE);
    // 5 pixels across and 3 down, too little to start a drag.
    MoveTo({545, 963});
    Release({545, 963});
    // One click from the plain tap and one from the wobble.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(begins, 1);

    // On the page itself the receiver gets the whole gesture.
    Press(EMPTY);
    MoveTo({EMPTY.x + 50, EMPTY.y});
    Release({EMPTY.x + 50, EMPTY.y});
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(begins, 2);
    EXPECT_EQ(ends, 2);
    // A drag does not cancel the receiver's click when the press was its own and was released on
    // it, unlike the button above, which lost its click.
    EXPECT_EQ(receiverClicks, 1);
}

// Like a list that is still rolling: takesPressesInside decides whether the receiver gets a press
// that would otherwise go to a button inside it.
TEST_F(UiPointer, AReceiverCanTakePressesFromWhatIsInsideIt) {
    GameObject* canvas = &MakeCanvas("Canvas").gameObject();
    GameObject* list = GameObject::Create("List", canvas);
    RectTransform::Of(*list).StretchToParent();
    list->AddComponent<UiImage>();
    auto& receiver = list->AddComponent<PointerReceiver>();
    bool moving = true;
    // Captures the flag by reference, so each later press sees its current value.
    receiver.takesPressesInside = [&] { return moving; };
    int clicks = 0, downs = 0, begins = 0;
    receiver.onPointerDown.Subscribe([&](Vector2) {
        ++downs;
        // Changes the answer for the next press only. The current one stays with the receiver, so
        // its release clicks nothing.
        moving = false;  // the touch stops it
    });
    receiver.onBeginDrag.Subscribe([&](Vector2) { ++begins; });
    Button& cell = MakeButton("Cell", list, {0.5f, 0.5f}, {0, 0}, {200, 200}, &clicks);

    // While it moves, a tap on the button only stops the list.
    Press(CENTRE);
    EXPECT_FALSE(cell.IsPressed());
    Release(CENTRE);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(downs, 1);
    // At rest the same tap clicks at once.
    Tap(CENTRE);
    EXPECT_EQ(clicks, 1);
    // The count stays at 1, which shows that the receiver was passed over and the button alone had
    // this tap.
    EXPECT_EQ(downs, 1);
    // A taken press still becomes a drag of the list.
    moving = true;
    Press(CENTRE);
    // 40 pixels is enough to start a drag.
    MoveTo({CENTRE.x, CENTRE.y + 40});
    Release({CENTRE.x, CENTRE.y + 40});
    EXPECT_EQ(begins, 1);
    // Unchanged since the tap at rest: the cell never had this press.
    EXPECT_EQ(clicks, 1);
    // A switched-off receiver takes nothing.
    moving = true;
    // The flag is set again, so the callback would still claim the press. Only the disabled state
    // lets the tap through to the button.
    receiver.SetEnabled(false);
    Tap(CENTRE);
    EXPECT_EQ(clicks, 2);
}
