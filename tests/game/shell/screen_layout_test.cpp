// Every scene (and the pop-ups) on the portrait shapes the game supports, checked from the dumped object tree
// (the same fields --dump writes): buttons do not overlap, buttons and texts stay on the screen and out of
// the safe-area bands, no control covers the board, and every text fits its box.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/scene_dump.hpp"
#include "engine/core/runtime.hpp"
#include "engine/render/screen.hpp"
#include "game/ghosts/confirm_ghost_caught_script.hpp"
#include "game/ghosts/ghost_missed_panel_script.hpp"
#include "game/ghosts/ghost_reveal_script.hpp"
#include "game/ghosts/ghost_unlock_script.hpp"
#include "game/ghosts/unlock_premium_ghost_script.hpp"
#include "engine/ui/canvas.hpp"
#include "game/progress/ending_scene.hpp"
#include "game/progress/level_select_scenes.hpp"
#include "game/puzzle/board_fitting.hpp"
#include "game/rewards/reward_templates.hpp"
#include "game/scene_list.hpp"
#include "game/shell/tutorial_popup.hpp"
#include "game/shell/ui_factory.hpp"
#include "tests/support/game_harness.hpp"

using testsupport::GameHarness;
using testsupport::GameHarnessOptions;

namespace {

// A rectangle in screen pixels with its origin at the top left, y growing downwards. Two boxes
// overlap only when they share more than slack on both axes: spans 0 to 100 and 99 to 199 with a
// slack of 1.5 do not, as 99 + 1.5 is past 100. With a slack of 0, boxes that merely touch are
// still apart.
struct Box {
    float x = 0, y = 0, w = 0, h = 0;
    bool Overlaps(const Box& o, float slack) const {
        return x + slack < o.x + o.w && o.x + slack < x + w && y + slack < o.y + o.h && o.y + slack < y + h;
    }
};

// One shown node of the dump, flattened so that the checks need no tree walk. The font and text
// fields stay at zero or empty for nodes without a font size, and viewport means something only
// when scrolled is set.
struct Element {
    std::string path;
    std::string kind;
    Box box;
    bool takesPresses = false;
    float fontSize = 0;
    float textW = 0, textH = 0;
    std::string text;
    /// The box of the nearest scrolled area it lies in (lists and pages move their content under it).
    bool scrolled = false;
    Box viewport;
};

// Walks the dump depth first, parents before children, and appends each shown node that has a
// screen rectangle. The path grows by one name a level, as in "Canvas/Panel/Title", and viewport
// carries the nearest scrolled area down to the nodes inside it.
void Collect(const nlohmann::json& j, const std::string& parent, std::vector<Element>& out,
             const Box* viewport = nullptr) {
    const std::string path =
        parent.empty() ? j["name"].get<std::string>() : parent + "/" + j["name"].get<std::string>();
    if (j.contains("screenRect") && j["shown"].get<bool>()) {
        const auto& r = j["screenRect"];
        Element e;
        e.path = path;
        e.kind = j["kind"];
        e.box = {r[0], r[1], r[2], r[3]};
        e.takesPresses = j["takesPresses"];
        // Copied by value, because the box pointed to lives in a caller's stack frame and is gone
        // once the walk returns.
        if (viewport) {
            e.scrolled = true;
            e.viewport = *viewport;
        }
        if (j.contains("fontSize")) {
            e.fontSize = j["fontSize"];
            e.textW = j["textSize"][0];
            e.textH = j["textSize"][1];
            e.text = j["text"];
        }
        out.push_back(e);
    }
    // Nothing below an inactive node is visited. A node without the field counts as inactive.
    if (!j.value("active", false)) return;
    // Declared outside the block below because viewport may point to it during the recursion into
    // the children.
    Box own;
    // Done after the node itself was recorded, so a scrolled area is judged against the area
    // around it and only its children against its own. An inner area replaces the outer one for
    // everything beneath it.
    if (j.value("scrolls", false)) {
        const auto& r = j["screenRect"];
        own = {r[0], r[1], r[2], r[3]};
        viewport = &own;
    }
    if (j.contains("children"))
        for (const auto& c : j["children"]) Collect(c, path, out, viewport);
}

// Takes a snapshot of the active scene and the persistent one, so objects that outlive a scene
// change are checked too. Call it after the frames have run: the result does not follow later
// changes.
std::vector<Element> Elements() {
    std::vector<Element> out;
    auto& runtime = engine::Runtime::Instance();
    for (engine::Scene* scene : {&runtime.ActiveScene(), &runtime.PersistentScene()}) {
        const nlohmann::json dump = engine::SceneToJson(*scene);
        for (const auto& root : dump["objects"]) Collect(root, "", out);
    }
    return out;
}

std::string Describe(const Box& b) {
    std::ostringstream s;
    s << "[" << b.x << ", " << b.y << ", " << b.w << ", " << b.h << "]";
    return s.str();
}

// The board's cells in screen pixels, or an empty box when the scene has none.
Box BoardBox(GameHarness& h) {
    const testsupport::Cell size = h.BoardSize();
    if (size.col < 1 || size.row < 1) return {};
    // Only cell centres are known, so the box runs from the first centre to the last and is
    // widened by half a cell on each side. Four columns with centres from 150 to 750 give a cell
    // of 200 and a box from 50 to 850. The same cell size serves both axes, so the cells are taken
    // as square.
    const engine::Vector2 a = h.WorldToScreen(h.CellCenter({0, 0}));
    const engine::Vector2 b = h.WorldToScreen(h.CellCenter({size.col - 1, size.row - 1}));
    // A single column has no distance between centres to measure, so 100 pixels stand in and the
    // division by zero is avoided.
    const float cell = size.col > 1 ? (b.x - a.x) / float(size.col - 1) : 100.f;
    return {a.x - cell / 2, a.y - cell / 2, b.x - a.x + cell, b.y - a.y + cell};
}

// A screen in pixels, with the heights of the bands at its top and bottom that controls must keep
// out of.
struct Shape {
    int width, height, safeTop, safeBottom;
};

// Found by the test framework through the parameter's namespace, so failures name the shape in
// words.
void PrintTo(const Shape& s, std::ostream* os) {
    *os << s.width << "x" << s.height << " (safe area " << s.safeTop << " top, " << s.safeBottom
        << " bottom)";
}

// A name for failure messages and the steps that bring the screen up. The caller runs the frames
// that let it settle.
struct Screen {
    std::string label;
    std::function<void(GameHarness&)> open;
};

// Checks the current frame in one pass over the elements and then compares the kept buttons in
// pairs. Buttons must also keep off the board and each other; texts must fit their box and stay
// readable. Failures do not stop the run, so one pass reports every misplaced element.
void CheckLayout(GameHarness& h, const Shape& shape, const std::string& where) {
    const std::vector<Element> elements = Elements();
    const float top = float(shape.safeTop), bottom = float(shape.height - shape.safeBottom);
    const Box board = BoardBox(h);
    constexpr float SLACK = 1.5f;  // rounding of the dumped rects
    std::vector<const Element*> buttons;
    for (const Element& e : elements) {
        // Images and plain containers may run off the screen or overlap. Texts are checked even
        // under a backdrop, since the test for presses further down applies to buttons alone.
        if (e.kind != "button" && e.kind != "text") continue;
        if (e.box.w <= 0 || e.box.h <= 0) continue;
        // A list's items scrolled (or paged) out of its area are out of sight until brought in.
        if (e.scrolled &&
            !(e.box.x >= e.viewport.x - SLACK && e.box.x + e.box.w <= e.viewport.x + e.viewport.w + SLACK &&
              e.box.y >= e.viewport.y - SLACK && e.box.y + e.box.h <= e.viewport.y + e.viewport.h + SLACK))
            continue;
        // Only what a player can see and reach: buttons under a dialog's backdrop are out of play.
        if (e.kind == "button" && !e.takesPresses) continue;
        // On the 1080x2340 shape with bands of 110 and 70, y may run from 110 to 2270, give or
        // take the slack. The sides have no band, so x is held to the full width.
        const bool inside = e.box.x >= -SLACK && e.box.x + e.box.w <= float(shape.width) + SLACK &&
                            e.box.y >= top - SLACK && e.box.y + e.box.h <= bottom + SLACK;
        EXPECT_TRUE(inside) << where << ": " << e.path << " " << Describe(e.box) << " leaves the safe screen";
        if (e.kind == "button") {
            // The pointer stays valid because elements is const and outlives the list.
            buttons.push_back(&e);
            // A width of zero is how BoardBox says that the scene has no board.
            if (board.w > 0) {
                EXPECT_FALSE(e.box.Overlaps(board, SLACK))
                    << where << ": " << e.path << " " << Describe(e.box) << " covers the board "
                    << Describe(board);
            }
        } else if (!e.text.empty()) {
            EXPECT_TRUE(e.textW <= e.box.w + SLACK && e.textH <= e.box.h + SLACK)
                << where << ": the text '" << e.text << "' of " << e.path << " (" << e.textW << " x "
                << e.textH << " at " << e.fontSize << " px) does not fit its box " << Describe(e.box);
            EXPECT_GE(e.fontSize, 14.f) << where << ": " << e.path << " was shrunk past reading";
        }
    }
    // Starting k after i compares each pair once and never a button with itself.
    for (size_t i = 0; i < buttons.size(); ++i)
        for (size_t k = i + 1; k < buttons.size(); ++k)
            EXPECT_FALSE(buttons[i]->box.Overlaps(buttons[k]->box, SLACK))
                << where << ": " << buttons[i]->path << " " << Describe(buttons[i]->box) << " overlaps "
                << buttons[k]->path << " " << Describe(buttons[k]->box);
}

// Lists the screens as steps to run later, so nothing is loaded while the list is built. The inner
// lambdas capture names and builders by value, because the helpers' parameters are gone by the
// time a screen is opened.
std::vector<Screen> EveryScreen() {
    auto scene = [](const std::string& name) { return [name](GameHarness& h) { h.LoadScene(name); }; };
    auto homeThen = [](const std::string& button) {
        return [button](GameHarness& h) {
            h.LoadScene("HomeScene");
            h.RunFrames(2);
            ASSERT_TRUE(h.Click(button)) << button;
        };
    };
    // Takes the builder itself, not a finished template, so the pop-up is built only once the home
    // scene is up.
    auto popUp = [](const std::string& label, engine::Template (*build)()) {
        return Screen{label, [build](GameHarness& h) {
                          h.LoadScene("HomeScene");
                          h.RunFrames(2);
                          ASSERT_NE(game::UiFactory::OpenOnCanvas(build()), nullptr);
                      }};
    };
    return {
        {"start", scene(game::FIRST_SCENE)},
        {"home", scene("HomeScene")},
        {"home settings", homeThen("SettingsButton")},
        {"home ghosts", homeThen("GhostsButton")},
        {"pack list", scene(game::PACK_LIST_SCENE)},
        {"level list", scene(game::LEVEL_LIST_SCENE)},
        {"level screen", scene(game::LEVEL_SCREEN_SCENE)},
        {"ghosts", scene("GhostsScene")},
        {"999 ghosts", scene("999GhostsScene")},
        // The pop-ups, each over the home menu (their backdrop takes the menu out of play).
        popUp("reveal", game::BuildRevealGhostPanelTemplate),
        popUp("missed ghosts", game::BuildGhostMissedPopUpTemplate),
        popUp("ghost unlocked", game::BuildGhostUnlockPanelTemplate),
        popUp("premium offer", game::BuildPremiumOfferTemplate),
        popUp("caught question", game::BuildGhostConfirmPanelTemplate),
        popUp("tutorial done", game::BuildLevel1PopUpTemplate),
        {"ending", scene(game::ENDING_SCENE)},
        {"level 1-1", [](GameHarness& h) { ASSERT_TRUE(h.OpenLevel(1, 1)); }},
        {"level 8-1", [](GameHarness& h) { ASSERT_TRUE(h.OpenLevel(8, 1)); }},
    };
}

// Has no setup of its own: screen size and safe area go into the harness when it is constructed,
// so each test fills the options first.
class ScreenLayoutTest : public ::testing::TestWithParam<Shape> {};

TEST_P(ScreenLayoutTest, EveryScreenKeepsItsControlsApartOnScreenAndOffTheBoard) {
    const Shape shape = GetParam();
    GameHarnessOptions options;
    options.app.width = shape.width;
    options.app.height = shape.height;
    options.app.safeTop = shape.safeTop;
    options.app.safeBottom = shape.safeBottom;
    GameHarness h(options);
    // One harness serves the whole list, so each entry has to load its own scene or level and not
    // count on what the entry before it left behind.
    for (const Screen& screen : EveryScreen()) {
        screen.open(h);
        h.RunFrames(40);  // let panels finish opening
        CheckLayout(h, shape,
                    screen.label + " at " + std::to_string(shape.width) + "x" + std::to_string(shape.height));
    }
}

// The closing celebration once its pieces have flown in: the message under the ghosts' arc stays clear
// of every ghost, and the home button clear of the message.
TEST_P(ScreenLayoutTest, TheEndingKeepsItsMessageClearOfTheGhosts) {
    const Shape shape = GetParam();
    GameHarnessOptions options;
    options.app.width = shape.width;
    options.app.height = shape.height;
    options.app.safeTop = shape.safeTop;
    options.app.safeBottom = shape.safeBottom;
    GameHarness h(options);
    h.LoadScene(game::ENDING_SCENE);
    h.RunSeconds(2.5);
    const std::vector<Element> elements = Elements();
    // Matches the end of a path and returns the first hit. The leading slash makes the last name
    // match whole, so "/Subtitle" does not find "BigSubtitle". The length is compared first, as
    // the unsigned subtraction would wrap round for a shorter path.
    auto find = [&](const std::string& name) -> const Element* {
        for (const Element& e : elements)
            if (e.path.size() >= name.size() && e.path.compare(e.path.size() - name.size(), name.size(), name) == 0)
                return &e;
        return nullptr;
    };
    const Element* subtitle = find("/Subtitle");
    const Element* home = find("/HomeButton");
    ASSERT_NE(subtitle, nullptr);
    ASSERT_NE(home, nullptr);
    EXPECT_FALSE(subtitle->box.Overlaps(home->box, 0)) << "the message " << Describe(subtitle->box)
                                                       << " runs into the home button " << Describe(home->box);
    // Counted so that the test cannot pass on an empty loop if the ghosts are missing or renamed.
    int ghosts = 0;
    for (const Element& e : elements) {
        // Takes in anything whose path has a name starting with "Ghost" below the root, including
        // the children of such an object, so the count is of elements and not of ghosts.
        if (e.path.find("/Ghost") == std::string::npos) continue;
        ++ghosts;
        EXPECT_FALSE(subtitle->box.Overlaps(e.box, 0))
            << e.path << " " << Describe(e.box) << " covers the message " << Describe(subtitle->box);
    }
    EXPECT_GT(ghosts, 0) << "the ghosts were not found";
}

// The reward wheel given over a level: its tall panel stays whole on the safe screen above the banner
// strip, the spin and "no thanks" buttons in it, on every shape.
TEST_P(ScreenLayoutTest, TheWheelOverALevelStaysAboveTheBannerStrip) {
    const Shape shape = GetParam();
    GameHarnessOptions options;
    options.app.width = shape.width;
    options.app.height = shape.height;
    options.app.safeTop = shape.safeTop;
    options.app.safeBottom = shape.safeBottom;
    GameHarness h(options);
    ASSERT_TRUE(h.OpenLevel(1, 15));
    h.RunFrames(2);
    engine::GameObject* canvas = h.Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    engine::Instantiate(game::BuildSpinWheelTemplate(), canvas);
    h.RunFrames(30);
    // The strip's height is in canvas units while the dumped boxes are in pixels. At a factor of
    // 1.5, for example, a strip of 100 units would take 150 pixels off the bottom, on top of the
    // safe area.
    const float unit = canvas->GetComponent<engine::Canvas>()->ScaleFactor();
    const float top = float(shape.safeTop);
    const float bottom = float(shape.height - shape.safeBottom) - game::kBannerStripHeight * unit;
    constexpr float SLACK = 1.5f;
    const std::vector<Element> elements = Elements();
    // The pop-up's own name must be in the path as well, since the level may have other objects
    // ending in the same names. With several matches the last one is checked.
    for (const char* name : {"/Panel", "/SpinButton", "/NoThanksButton"}) {
        const Element* found = nullptr;
        for (const Element& e : elements)
            if (e.path.find("SpinWheelPopUp") != std::string::npos && e.path.size() >= std::string(name).size() &&
                e.path.compare(e.path.size() - std::string(name).size(), std::string(name).size(), name) == 0)
                found = &e;
        ASSERT_NE(found, nullptr) << name;
        EXPECT_GE(found->box.y, top - SLACK) << name << " " << Describe(found->box) << " reaches into the top safe area";
        EXPECT_LE(found->box.y + found->box.h, bottom + SLACK)
            << name << " " << Describe(found->box) << " reaches under the banner strip (from " << bottom << ")";
        EXPECT_GE(found->box.x, -SLACK) << name;
        EXPECT_LE(found->box.x + found->box.w, float(shape.width) + SLACK) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(PortraitShapes, ScreenLayoutTest,
                         ::testing::Values(Shape{1080, 1920, 0, 0}, Shape{1080, 2340, 110, 70},
                                           Shape{1200, 1600, 0, 0}, Shape{1536, 2048, 0, 0}),
                         [](const ::testing::TestParamInfo<Shape>& shape) {
                             // The safe area is not part of the name and test names must be
                             // unique, so two shapes of equal size with different bands would
                             // clash here.
                             return std::to_string(shape.param.width) + "x" +
                                    std::to_string(shape.param.height);
                         });

}  // namespace

namespace {

// Looks at the node itself, then at its children depth first, and returns the first hit or null.
// The pointer leads into the given tree, so it holds only while that tree is alive and unchanged.
const nlohmann::json* FindNamed(const nlohmann::json& j, const std::string& name) {
    if (j.value("name", "") == name) return &j;
    if (j.contains("children"))
        for (const auto& c : j["children"])
            if (const nlohmann::json* hit = FindNamed(c, name)) return hit;
    return nullptr;
}

// Searches the roots in order, so when a name occurs more than once the earliest root wins.
const nlohmann::json* InDump(const nlohmann::json& dump, const std::string& name) {
    for (const auto& root : dump["objects"])
        if (const nlohmann::json* hit = FindNamed(root, name)) return hit;
    return nullptr;
}

// Checks the dump's fields against a screen of known size, as the layout checks above rely on
// them. The label is searched under the play button, not in the whole dump, because other buttons
// may have a "Label" too.
TEST(SceneDumpTest, WritesWhereElementsAreWhetherPressesReachThemAndTheirTextSize) {
    GameHarnessOptions options;
    options.app.width = 1200;
    options.app.height = 1600;
    GameHarness h(options);
    h.LoadScene("HomeScene");
    h.RunFrames(3);
    nlohmann::json dump = engine::SceneToJson(engine::Runtime::Instance().ActiveScene());
    EXPECT_EQ(dump["screen"], nlohmann::json::array({1200, 1600}));
    const nlohmann::json* play = InDump(dump, "PlayButton");
    ASSERT_NE(play, nullptr);
    EXPECT_EQ((*play)["kind"], "button");
    EXPECT_TRUE((*play)["takesPresses"].get<bool>());
    const auto& r = (*play)["screenRect"];
    ASSERT_EQ(r.size(), 4u);
    const nlohmann::json* label = FindNamed(*play, "Label");
    ASSERT_NE(label, nullptr);
    EXPECT_GT((*label)["fontSize"].get<float>(), 20.f);
    // Both widths are in screen pixels: the text as drawn must not be wider than its button.
    EXPECT_LE((*label)["textSize"][0].get<float>(), r[2].get<float>());

    // Under the settings panel's backdrop the menu no longer takes presses.
    ASSERT_TRUE(h.Click("SettingsButton"));
    h.RunFrames(3);
    // Replacing the dump invalidates play, label and r, so the buttons are looked up again below.
    dump = engine::SceneToJson(engine::Runtime::Instance().ActiveScene());
    EXPECT_FALSE((*InDump(dump, "PlayButton"))["takesPresses"].get<bool>());
    EXPECT_TRUE((*InDump(dump, "BackButton"))["takesPresses"].get<bool>());
}

}  // namespace
