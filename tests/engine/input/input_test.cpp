/*
 * Checks that fed pointer events turn into per-frame input, and that a script of text commands is
 * parsed and played through the same input. Events are fed first, BeginFrame then makes them
 * visible, and Read takes a snapshot of that frame. Input is static state shared by the tests, so
 * those that feed it reset it before and after.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/input/input.hpp"
#include "engine/input/input_script.hpp"

using namespace engine;

namespace {
struct Frame {
    bool down, up, held, back;
    Vector2 at;
};
Frame Read() {
    return {Input::GetPointerDown(), Input::GetPointerUp(), Input::GetPointer(), Input::GetBackKeyDown(),
            Input::PointerPosition()};
}
}  // namespace

TEST(InputTest, ATapWithinOneFrameIsSeenAsADownAndThenAnUp) {
    Input::Reset();
    Input::FeedPointerDown({10, 20});
    Input::FeedPointerUp({12, 22});
    // Both events are waiting, but this frame takes just the down, at its own position (10, 20).
    // The up is held back for the next frame, so a quick tap is not lost.
    Input::BeginFrame();
    Frame f1 = Read();
    EXPECT_TRUE(f1.down && f1.held && !f1.up);
    EXPECT_EQ(f1.at, (Vector2{10, 20}));
    Input::BeginFrame();
    Frame f2 = Read();
    EXPECT_TRUE(f2.up && !f2.held && !f2.down);
    EXPECT_EQ(f2.at, (Vector2{12, 22}));
    Input::BeginFrame();
    Frame f3 = Read();
    EXPECT_FALSE(f3.down || f3.up || f3.held);
    Input::Reset();
}

TEST(InputScriptTest, ParsesEveryCommandAndNamesTheBadLine) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(script.Parse("# a comment\nwait 0.5\npress 1 2\nmove 3 4\nrelease 3 4\nclick Hint-Button\n"
                             "drag Tile 100 200\ndrag 5 6 7 8\nkey back\nscreenshot shot.png\n\n",
                             "s.txt", &error))
        << error;
    // Nine commands; the comment and the blank line at the end add no action.
    EXPECT_EQ(script.actions().size(), 9u);
    struct Bad {
        const char* text;
        const char* message;
    };
    for (Bad b : {Bad{"wait\n", "s.txt:1: wait needs seconds"}, Bad{"wait 1\npress 1\n", "s.txt:2: press needs X Y"},
                  Bad{"jump 1 2\n", "s.txt:1: unknown command 'jump'"}, Bad{"key home\n", "s.txt:1: key knows only"},
                  Bad{"drag Tile 5\n", "s.txt:1: drag needs an end X Y"}, Bad{"wait -1\n", "s.txt:1: wait needs"}}) {
        EXPECT_FALSE(script.Parse(b.text, "s.txt", &error)) << b.text;
        // rfind from position 0 tests for a prefix, so a message may go on after the given part.
        EXPECT_EQ(error.rfind(b.message, 0), 0u) << error;
    }
}

TEST(InputScriptTest, FeedsClicksOnNamedObjectsAndDragsInSteps) {
    Input::Reset();
    InputScript script;
    std::string error;
    ASSERT_TRUE(script.Parse("click Button\ndrag 0 0 80 0\nwait 1\nkey back\n", "s", &error)) << error;
    script.SetResolver([](const std::string& name) -> std::optional<Vector2> {
        if (name == "Button") return Vector2{300, 400};
        return std::nullopt;
    });
    std::vector<Frame> frames;
    double now = 0;
    // The limit of 100 frames ends the loop if the script never finishes; the one-second wait
    // takes about 60 of them.
    for (int i = 0; i < 100 && !script.Finished(); ++i) {
        // Step has to come before BeginFrame, so that what the script feeds is seen in the same
        // frame.
        script.Step(now);
        Input::BeginFrame();
        frames.push_back(Read());
        now += 1.0 / 60;
    }
    ASSERT_GE(frames.size(), 12u);
    EXPECT_TRUE(frames[0].down);
    EXPECT_EQ(frames[0].at, (Vector2{300, 400}));
    EXPECT_TRUE(frames[1].up);
    EXPECT_TRUE(frames[2].down);
    EXPECT_EQ(frames[2].at, (Vector2{0, 0}));
    EXPECT_TRUE(frames[3].held);
    // The 80 units are covered in steps of 10: down in frame 2, moves in frames 3 to 10, up in
    // frame 11.
    EXPECT_EQ(frames[3].at, (Vector2{10, 0})) << "a drag moves in even steps";
    EXPECT_TRUE(frames[11].up);
    EXPECT_EQ(frames[11].at, (Vector2{80, 0}));
    int backFrame = -1;
    for (size_t i = 0; i < frames.size(); ++i)
        if (frames[i].back) backFrame = int(i);
    EXPECT_GE(backFrame, 12 + 59) << "the back key comes after the one-second wait";
    Input::Reset();
}
