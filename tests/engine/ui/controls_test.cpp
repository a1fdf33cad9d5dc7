// The drop-down list, the text field and the page control, driven through the pointer and typed text
// as the app feeds them.
#include <string>
#include <vector>

#include "engine/input/text_input_hook.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/page_control.hpp"
#include "engine/ui/text_input.hpp"
#include "tests/engine/ui/ui_test_support.hpp"
#include "tests/support/headless_app.hpp"

using namespace engine;

namespace {

class Controls : public uitest::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = &MakeCanvas("Canvas").gameObject();
    }
    void TearDown() override {
        TextInputHook::Install({}, {});
        TextInputHook::End();
        UiFixture::TearDown();
    }

    /// Centre of an element on the screen, pixels.
    static Vector2 CentreOf(GameObject& g) {
        const RectTransform& rt = RectTransform::Of(g);
        return rt.LocalToScreen().Apply(rt.Rect().Center());
    }
    void Click(GameObject& g) { Tap(CentreOf(g)); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    /// Types text as the backend would deliver it, and runs the frame that reads it.
    void Type(const std::string& text) {
        Input::FeedText(text);
        Frame();
    }

    GameObject* canvas = nullptr;
};

// ---------------------------------------------------------------------------------------------------
// Drop-down

class DropdownTest : public Controls {
  protected:
    void SetUp() override {
        Controls::SetUp();
        GameObject* g = MakeBox("Language", canvas, {0.5f, 0.5f}, {0, 0}, {400, 100});
        dropdown = &g->AddComponent<Dropdown>();
        dropdown->options = {"English", "Hindi", "French"};
        dropdown->RefreshShownValue();
        dropdown->onValueChanged.Subscribe([this](int v) { changes.push_back(v); });
    }
    GameObject* Item(int i) { return dropdown->List() ? dropdown->List()->GetChild(i) : nullptr; }

    Dropdown* dropdown = nullptr;
    std::vector<int> changes;
};

TEST_F(DropdownTest, ClickOpensTheListChoosingReportsOnceAndCloses) {
    EXPECT_EQ(dropdown->captionText->text(), "English");
    Click(dropdown->gameObject());
    ASSERT_TRUE(dropdown->IsExpanded());
    ASSERT_EQ(dropdown->List()->ChildCount(), 3);
    // The rows run down from the drop-down's lower edge, in option order.
    EXPECT_GT(CentreOf(*Item(0)).y, CentreOf(dropdown->gameObject()).y);
    EXPECT_LT(CentreOf(*Item(0)).y, CentreOf(*Item(1)).y);

    Click(*Item(2));
    EXPECT_EQ(changes, std::vector<int>{2});
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(dropdown->captionText->text(), "French");
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->gameObject().FindChild("Dropdown List"), nullptr) << "the list is destroyed";

    // Choosing the option already chosen closes the list without a report.
    Click(dropdown->gameObject());
    Click(*Item(2));
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(changes, std::vector<int>{2});
}

TEST_F(DropdownTest, TheOpenListIsOnTopAndAClickOutsideOnlyClosesIt) {
    // A button on the same canvas away from the list, and a higher canvas over where the list opens.
    int behindClicks = 0, overClicks = 0;
    Button& behind = MakeButton("Behind", canvas, {0, 1}, {20, -20}, {200, 100}, &behindClicks);
    Canvas& over = MakeCanvas("Over", 10);
    Button& cover = MakeButton("Cover", &over.gameObject(), {0.5f, 0.5f}, {0, -250}, {1080, 400}, &overClicks);

    Click(dropdown->gameObject());
    ASSERT_TRUE(dropdown->IsExpanded());
    Click(*Item(1));  // lies under the higher canvas's button
    EXPECT_EQ(changes, std::vector<int>{1});
    EXPECT_EQ(overClicks, 0);

    Click(dropdown->gameObject());
    Click(behind.gameObject());
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(behindClicks, 0) << "the blocker takes the click that closes the list";
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(changes, std::vector<int>{1});

    // Closed, the things around it work again.
    Click(behind.gameObject());
    Click(cover.gameObject());
    EXPECT_EQ(behindClicks, 1);
    EXPECT_EQ(overClicks, 1);
}

TEST_F(DropdownTest, ValuesAreClampedAndOnlyChangesAreReported) {
    struct Case {
        int set;
        bool notify;
        int value;
        std::vector<int> reported;
    };
    const std::vector<Case> cases = {
        {1, true, 1, {1}},   {1, true, 1, {}},    {-3, true, 0, {0}},
        {99, false, 2, {}},  {99, true, 2, {}},   {0, false, 0, {}},
    };
    for (const Case& c : cases) {
        changes.clear();
        if (c.notify)
            dropdown->SetValue(c.set);
        else
            dropdown->SetValueWithoutNotify(c.set);
        EXPECT_EQ(dropdown->value(), c.value) << "set " << c.set;
        EXPECT_EQ(dropdown->captionText->text(), dropdown->options[size_t(c.value)]);
        EXPECT_EQ(changes, c.reported) << "set " << c.set << (c.notify ? "" : " without notify");
    }
    // Options that shrink under the value: the caption follows the clamped value.
    dropdown->SetValueWithoutNotify(2);
    dropdown->options = {"Deutsch"};
    dropdown->RefreshShownValue();
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(dropdown->captionText->text(), "Deutsch");
    // No options: nothing to open, nothing to show.
    dropdown->options.clear();
    dropdown->RefreshShownValue();
    Click(dropdown->gameObject());
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->captionText->text(), "");
}

TEST_F(DropdownTest, NearTheBottomTheListStaysOnScreenOverTheDropDownAndHidingClosesIt) {
    // Not above the drop-down, where it would cover what is above (a panel's title): as low as the
    // screen lets it.
    RectTransform::Of(dropdown->gameObject()).Place({0.5f, 0}, {0, 20}, {400, 100});
    Click(dropdown->gameObject());
    ASSERT_TRUE(dropdown->IsExpanded());
    const Rect list = RectTransform::Of(*dropdown->List()).CanvasRect();
    const Rect own = RectTransform::Of(dropdown->gameObject()).CanvasRect();
    EXPECT_NEAR(list.y, 0, 0.01f);
    EXPECT_NEAR(list.height, 300, 0.01f);
    EXPECT_LT(list.y + list.height, own.y + own.height + 300);

    // A list taller than the screen gets lower rows, so that all of it shows.
    dropdown->Hide();
    dropdown->options.assign(40, "Option");
    dropdown->minItemHeight = 10;
    dropdown->Show();
    ASSERT_TRUE(dropdown->IsExpanded());
    const Rect tall = RectTransform::Of(*dropdown->List()).CanvasRect();
    const Vector2 screen = dropdown->List()->parent()->GetComponent<Canvas>()->Size();
    EXPECT_GE(tall.y, -0.01f);
    EXPECT_LE(tall.y + tall.height, screen.y + 0.01f);
    dropdown->Hide();

    dropdown->gameObject().SetActive(false);
    EXPECT_FALSE(dropdown->IsExpanded());
    // Destroyed while open: the list goes with it.
    dropdown->gameObject().SetActive(true);
    dropdown->Show();
    ASSERT_TRUE(dropdown->IsExpanded());
    const Ref<GameObject> listObject = dropdown->List();
    Destroy(&dropdown->gameObject());
    Frame();
    EXPECT_FALSE(listObject);
}

// ---------------------------------------------------------------------------------------------------
// Text field

class TextInputTest : public Controls {
  protected:
    void SetUp() override {
        Controls::SetUp();
        TextInputHook::Install([this](bool numeric) { hook.push_back(numeric ? "begin numeric" : "begin"); },
                               [this] { hook.push_back("end"); });
        field = &MakeField("PageNumber", {0, 200});
        field->onValueChanged.Subscribe([this](std::string s) { changes.push_back(s); });
        field->onEndEdit.Subscribe([this](std::string s) { ends.push_back(s); });
    }
    TextInput& MakeField(const std::string& name, Vector2 at) {
        return MakeBox(name, canvas, {0.5f, 0.5f}, at, {300, 100})->AddComponent<TextInput>();
    }

    TextInput* field = nullptr;
    std::vector<std::string> changes, ends, hook;
};

TEST_F(TextInputTest, DigitFieldTakesDigitsUpToTheLimitAndEndsOnReturn) {
    field->contentType = ContentType::IntegerNumber;
    field->characterLimit = 3;
    field->placeholder->SetText("Page");
    Type("4");
    EXPECT_EQ(field->text(), "") << "nothing is typed into a field that is not being edited";

    Click(field->gameObject());
    ASSERT_TRUE(field->IsFocused());
    EXPECT_EQ(hook, std::vector<std::string>{"begin numeric"});
    EXPECT_TRUE(field->placeholder->enabled());

    Type("1a-2.");
    EXPECT_EQ(field->text(), "12");
    EXPECT_EQ(field->textComponent->text(), "12");
    EXPECT_FALSE(field->placeholder->enabled());
    Type("345");
    EXPECT_EQ(field->text(), "123");
    Type(std::string(1, Input::BACKSPACE));
    EXPECT_EQ(field->text(), "12");
    Type("5\n9");
    EXPECT_EQ(field->text(), "125") << "what follows return is not typed";
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(changes, (std::vector<std::string>{"12", "123", "12", "125"}));
    EXPECT_EQ(ends, std::vector<std::string>{"125"});
    EXPECT_EQ(hook, (std::vector<std::string>{"begin numeric", "end"}));

    Type("7");
    EXPECT_EQ(field->text(), "125");
    // Deleting everything brings the placeholder back.
    Click(field->gameObject());
    Type(std::string(4, Input::BACKSPACE));
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(field->placeholder->enabled());
}

TEST_F(TextInputTest, APressElsewhereEndsTheEditAPressOnTheFieldKeepsIt) {
    int clicks = 0;
    Button& jump = MakeButton("Jump", canvas, {0.5f, 0.5f}, {0, -200}, {200, 100}, &clicks);
    Click(field->gameObject());
    Type("50");
    Click(field->gameObject());
    EXPECT_TRUE(field->IsFocused());
    EXPECT_TRUE(ends.empty());

    // The go-to button sees the typed text: the edit ends on the press, the click follows.
    std::string seen;
    jump.onClick.Subscribe([&] { seen = field->text(); });
    Click(jump.gameObject());
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"50"});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(seen, "50");

    // Only one field edits at a time.
    TextInput& other = MakeField("Other", {0, 500});
    Click(field->gameObject());
    Frame();
    other.Focus();
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(TextInput::Focused(), &other);
    EXPECT_EQ(ends, (std::vector<std::string>{"50", "50"}));
    Type("x");
    EXPECT_EQ(other.text(), "x");
    EXPECT_EQ(field->text(), "50");

    // A field that goes away mid-edit gives the keyboard back, quietly.
    hook.clear();
    Destroy(&other.gameObject());
    Frame();
    EXPECT_EQ(TextInput::Focused(), nullptr);
    EXPECT_EQ(hook, std::vector<std::string>{"end"});
    EXPECT_EQ(ends.size(), 2u);
}

TEST_F(TextInputTest, SetTextFiltersByTypeAndLimitInCharacters) {
    struct Case {
        ContentType type;
        int limit;
        std::string in, out;
    };
    const std::vector<Case> cases = {
        {ContentType::Standard, 0, "ab\tc", "abc"},
        {ContentType::Standard, 2, "\xC3\xA9\xC3\xA0\xC3\xBC", "\xC3\xA9\xC3\xA0"},  // three accented letters
        {ContentType::IntegerNumber, 0, "-12.5x", "125"},
        {ContentType::IntegerNumber, 0, "\xE0\xA5\xA7" "2", "2"},  // a Devanagari digit is not taken
        {ContentType::IntegerNumber, 2, "987", "98"},
    };
    for (const Case& c : cases) {
        field->contentType = c.type;
        field->characterLimit = c.limit;
        field->SetTextWithoutNotify("");
        changes.clear();
        field->SetText(c.in);
        EXPECT_EQ(field->text(), c.out) << c.in;
        EXPECT_EQ(changes, std::vector<std::string>{c.out}) << c.in;
        field->SetText(c.in);
        EXPECT_EQ(changes.size(), 1u) << "the same text again is no change";
    }
    // Backspace takes a whole character, not a byte of it.
    field->contentType = ContentType::Standard;
    field->characterLimit = 0;
    field->SetText("n\xC3\xA9");
    Click(field->gameObject());
    Type(std::string(1, Input::BACKSPACE));
    EXPECT_EQ(field->text(), "n");
}

// ---------------------------------------------------------------------------------------------------
// Page control

class PageControlTest : public Controls {
  protected:
    static constexpr float Y = 960;  // screen row through the middle of the viewport

    void SetUp() override {
        Controls::SetUp();
        GameObject* view = MakeBox("Pages", canvas, {0.5f, 0.5f}, {0, 0}, {1080, 1200});
        pager = &view->AddComponent<PageControl>();
        previous = &MakeButton("Previous", canvas, {0, 0}, {20, 20}, {200, 100}, &navClicks);
        next = &MakeButton("Next", canvas, {1, 0}, {-20, 20}, {200, 100}, &navClicks);
        pager->previousButton = previous;
        pager->nextButton = next;
        pager->onPageSettled.Subscribe([this](int p) { settled.push_back(p); });
    }
    void AddPages(int n) {
        for (int i = 0; i < n; ++i) {
            GameObject* page = GameObject::Create("Page", pager->content.Get());
            page->AddComponent<UiImage>();
        }
    }
    /// Moves from fromX to toX in equal steps, one frame each.
    void MoveAlong(float fromX, float toX, int steps) {
        for (int i = 1; i <= steps; ++i) MoveTo({fromX + (toX - fromX) * float(i) / float(steps), Y});
    }
    /// Press at fromX, move to toX in steps, hold still for holdFrames, release there.
    void Swipe(float fromX, float toX, int steps, int holdFrames = 0) {
        Press({fromX, Y});
        MoveAlong(fromX, toX, steps);
        Frames(holdFrames);
        Release({toX, Y});
    }
    /// Runs frames until the row rests; false when it does not within a second.
    bool Settle() {
        for (int i = 0; i < 60 && pager->IsMoving(); ++i) Frame();
        return !pager->IsMoving();
    }
    float PageLeftOnScreen(int i) {
        GameObject* page = pager->content->GetChild(i);
        const RectTransform& rt = RectTransform::Of(*page);
        return rt.LocalToScreen().Apply({rt.Rect().x, rt.Rect().y}).x;
    }

    PageControl* pager = nullptr;
    Button* previous = nullptr;
    Button* next = nullptr;
    int navClicks = 0;
    std::vector<int> settled;
};

TEST_F(PageControlTest, SwipesTurnThePageWhenFastOrLongAndSnapBackOtherwise) {
    AddPages(4);
    Frame();
    struct Case {
        const char* name;
        int start;
        float from, to;
        int steps, hold;
        int expected;
    };
    const std::vector<Case> cases = {
        {"slow short forward", 1, 640, 540, 20, 0, 1},
        {"slow short back", 1, 540, 640, 20, 0, 1},
        {"fast short forward", 1, 640, 540, 2, 0, 2},
        {"fast short back", 1, 540, 640, 2, 0, 0},
        {"slow long forward", 1, 900, 200, 70, 0, 2},
        {"slow long back", 2, 200, 900, 70, 0, 1},
        {"fast, then held still before release", 1, 640, 540, 2, 12, 1},
        {"fast back past the first page", 0, 300, 900, 3, 0, 0},
        {"fast on past the last page", 3, 900, 300, 3, 0, 3},
    };
    for (const Case& c : cases) {
        pager->GoToPage(c.start, false);
        settled.clear();
        Swipe(c.from, c.to, c.steps, c.hold);
        ASSERT_TRUE(Settle()) << c.name;
        EXPECT_EQ(pager->CurrentPage(), c.expected) << c.name;
        EXPECT_FLOAT_EQ(pager->Position(), float(c.expected)) << c.name;
        EXPECT_EQ(settled, std::vector<int>{c.expected}) << c.name;
        EXPECT_NEAR(PageLeftOnScreen(c.expected), 0, 0.01f) << c.name << ": the page fills the viewport";
    }
    // Dragged most of the way to page 2, then flicked back: the flick wins over the nearest page.
    struct Turn {
        float flickTo;
        int expected;
    };
    for (const Turn t : {Turn{300, 1}, Turn{100, 2}}) {
        pager->GoToPage(1, false);
        settled.clear();
        Press({1000, Y});
        MoveAlong(1000, 200, 80);  // slowly, to 0.74 of the way
        MoveAlong(200, t.flickTo, 2);
        Release({t.flickTo, Y});
        ASSERT_TRUE(Settle());
        EXPECT_EQ(settled, std::vector<int>{t.expected}) << "flick to " << t.flickTo;
    }
}

TEST_F(PageControlTest, TheRowFollowsTheFingerAndResistsPastTheEnds) {
    AddPages(3);
    Frame();
    Press({800, Y});
    MoveTo({700, Y});
    MoveTo({530, Y});
    EXPECT_NEAR(pager->Position(), 270.f / 1080, 1e-4f);
    EXPECT_NEAR(PageLeftOnScreen(1), 1080 - 270, 0.05f);
    EXPECT_EQ(pager->CurrentPage(), 0);
    MoveTo({200, Y});
    EXPECT_EQ(pager->CurrentPage(), 1) << "while dragging, the nearest page";
    Release({200, Y});
    ASSERT_TRUE(Settle());

    // Pulled back past page 0: the row moves by half the finger's travel, and at most a quarter page.
    pager->GoToPage(0, false);
    Press({100, Y});
    MoveTo({316, Y});
    EXPECT_NEAR(pager->Position(), -0.1f, 1e-3f);
    MoveTo({1000, Y});
    EXPECT_NEAR(pager->Position(), -pager->maxOverscroll, 1e-4f);
    Release({1000, Y});
    ASSERT_TRUE(Settle());
    EXPECT_EQ(pager->CurrentPage(), 0);
}

TEST_F(PageControlTest, ASwipeThatStartsOnAButtonInAPageTurnsThePageWithoutClickingIt) {
    AddPages(2);
    int levelClicks = 0;
    Button& level = MakeButton("Level 1", pager->content->GetChild(0), {0.5f, 0.5f}, {0, 0}, {300, 300},
                               &levelClicks);
    Frame();
    const Vector2 on = CentreOf(level.gameObject());
    Swipe(on.x, on.x - 200, 3);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(pager->CurrentPage(), 1);
    EXPECT_EQ(levelClicks, 0);
    // A plain tap on it still clicks, and does not move the row.
    pager->GoToPage(0, false);
    settled.clear();
    Click(level.gameObject());
    EXPECT_EQ(levelClicks, 1);
    EXPECT_FALSE(pager->IsMoving());
    EXPECT_TRUE(settled.empty());
}

TEST_F(PageControlTest, NextAndPreviousButtonsTurnOnePageAndAreOffAtTheEnds) {
    AddPages(3);
    Frame();
    EXPECT_FALSE(previous->interactable);
    EXPECT_TRUE(next->interactable);

    Click(next->gameObject());
    EXPECT_TRUE(pager->IsMoving());
    EXPECT_EQ(pager->CurrentPage(), 1) << "the page it is easing to";
    ASSERT_TRUE(Settle());
    EXPECT_EQ(settled, std::vector<int>{1});
    EXPECT_TRUE(previous->interactable);
    EXPECT_TRUE(next->interactable);

    Click(next->gameObject());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(settled, (std::vector<int>{1, 2}));
    EXPECT_TRUE(previous->interactable);
    EXPECT_FALSE(next->interactable);
    Click(next->gameObject());
    Frames(20);
    EXPECT_EQ(pager->CurrentPage(), 2);
    EXPECT_EQ(settled, (std::vector<int>{1, 2})) << "a button that is off does nothing";

    // Two quick presses go two pages, with one report at the end.
    Click(previous->gameObject());
    Click(previous->gameObject());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(settled, (std::vector<int>{1, 2, 0}));
    EXPECT_FALSE(previous->interactable);
    EXPECT_TRUE(next->interactable);
}

TEST_F(PageControlTest, GoToPageEasesOrJumpsClampsAndReportsOncePerRest) {
    AddPages(5);
    Frame();
    struct Case {
        int page;
        bool animate;
        int expected;
    };
    const std::vector<Case> cases = {
        {3, false, 3}, {1, true, 1}, {99, true, 4}, {-5, false, 0}, {-1, true, 0}, {7, false, 4},
    };
    for (const Case& c : cases) {
        settled.clear();
        const float before = pager->Position();
        pager->GoToPage(c.page, c.animate);
        if (c.animate && before != float(c.expected)) {
            EXPECT_TRUE(settled.empty()) << c.page;
            Frames(6);  // 0.1 s of the 0.25 s ease
            EXPECT_GT(std::fabs(pager->Position() - before), 0.f) << c.page;
            EXPECT_GT(std::fabs(pager->Position() - float(c.expected)), 0.f) << c.page;
            Frames(10);
        }
        EXPECT_FALSE(pager->IsMoving()) << c.page;
        EXPECT_FLOAT_EQ(pager->Position(), float(c.expected)) << c.page;
        EXPECT_EQ(settled, std::vector<int>{c.expected}) << c.page;
        Frames(3);
        EXPECT_EQ(settled.size(), 1u) << c.page << ": reported once";
    }
    // A new target while easing moves on to it; only the final rest is reported.
    settled.clear();
    pager->GoToPage(0, true);
    Frames(5);
    pager->GoToPage(2, true);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(settled, std::vector<int>{2});
    // A finger that catches the row mid-ease takes it over; its release settles it.
    settled.clear();
    pager->GoToPage(0, true);
    Frames(3);
    Swipe(540, 520, 10);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(settled.size(), 1u);
    EXPECT_EQ(settled.back(), pager->CurrentPage());
}

TEST_F(PageControlTest, NoPagesNeverMovesAndPagesAddedOrRemovedLaterAreLaidOut) {
    Frame();
    EXPECT_EQ(pager->pageCount(), 0);
    pager->GoToPage(3, true);
    pager->GoToPage(3, false);
    pager->NextPage();
    pager->PreviousPage();
    Swipe(900, 100, 3);
    Frames(20);
    EXPECT_TRUE(settled.empty());
    EXPECT_EQ(pager->CurrentPage(), 0);
    EXPECT_FALSE(previous->interactable);
    EXPECT_FALSE(next->interactable);

    AddPages(6);
    Frame();
    EXPECT_EQ(pager->pageCount(), 6);
    EXPECT_TRUE(next->interactable);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(PageLeftOnScreen(i), 1080.f * float(i), 0.05f) << i;
    pager->GoToPage(5, false);
    EXPECT_NEAR(PageLeftOnScreen(5), 0, 0.05f);

    // The last pages go while it shows one of them: it rests on the new last page.
    for (int i = 5; i >= 2; --i) DestroyImmediate(pager->content->GetChild(i));
    Frame();
    EXPECT_EQ(pager->CurrentPage(), 1);
    EXPECT_FALSE(next->interactable);
    EXPECT_NEAR(PageLeftOnScreen(1), 0, 0.05f);
}

// The page control in the app's own frame loop.
TEST(PageControlApp, ASwipeInTheRunningAppTurnsThePage) {
    Input::Reset();
    testsupport::HeadlessApp app;
    Ref<PageControl> pager;
    app.AddScene("Pager", [&pager](Scene&) {
        GameObject* root = GameObject::Create("Canvas");
        root->AddComponent<Canvas>();
        GameObject* view = GameObject::Create("View", root);
        RectTransform::Of(*view).StretchToParent();
        pager = &view->AddComponent<PageControl>();
        for (int i = 0; i < 3; ++i) GameObject::Create("Page", pager->content.Get())->AddComponent<UiImage>();
    });
    app.LoadScene("Pager");
    ASSERT_TRUE(pager);
    std::vector<int> settled;
    pager->onPageSettled.Subscribe([&](int p) { settled.push_back(p); });
    const float y = float(Screen::height()) / 2;
    const float w = float(Screen::width());
    Input::FeedPointerDown({w * 0.8f, y});
    app.RunFrames(1);
    for (int i = 1; i <= 3; ++i) {
        Input::FeedPointerMove({w * (0.8f - 0.1f * float(i)), y});
        app.RunFrames(1);
    }
    Input::FeedPointerUp({w * 0.5f, y});
    ASSERT_TRUE(app.RunUntil([&] { return !settled.empty(); }, 60));
    EXPECT_EQ(settled, std::vector<int>{1});
    EXPECT_EQ(pager->CurrentPage(), 1);
    Input::Reset();
}

}  // namespace
