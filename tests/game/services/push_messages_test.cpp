// Push messages dropped as files into the data folder, picked up by the running game.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.hpp"
#include "game/services/analytics_controller.hpp"
#include "game/services/folder_push_service.hpp"
#include "tests/support/game_harness.hpp"

namespace game {
namespace {
namespace fs = std::filesystem;
using testsupport::GameHarness;

// Boots the game on the harness's data folder and leaves it in HomeScene with the push folder in
// place. Starting from a known scene matters because both tests judge a message by whether the
// active scene changes.
class PushMessagesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        h = std::make_unique<GameHarness>();
        folder = h->dataDir() + "/push";
        // The service needs some frames to make its folder. The check is an ASSERT because Drop
        // renames into that folder and would throw if it were not there.
        h->RunFrames(2);
        ASSERT_TRUE(fs::is_directory(folder)) << "the service makes its folder at start";
        h->LoadScene("HomeScene");
        h->RunFrames(2);
    }
    void Drop(const std::string& name, const std::string& text) {
        // Written beside the folder and moved in, as a sender would, so that no half file is read.
        const std::string tmp = h->dataDir() + "/" + name + ".part";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file. The rename after it therefore moves complete text.
        std::ofstream(tmp) << text;
        fs::rename(tmp, folder + "/" + name);
    }
    // Counts the regular files directly inside dir. Subfolders such as "done" and what they hold
    // are left out, and a folder that cannot be opened gives 0 instead of throwing, because the
    // error_code overloads are used.
    static int Files(const std::string& dir) {
        int n = 0;
        std::error_code ec;
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
            n += it->is_regular_file() ? 1 : 0;
        return n;
    }

    std::unique_ptr<GameHarness> h;
    std::string folder;
};

TEST_F(PushMessagesTest, AnUpdateMessageOpensMainMenuOnceAndItsButtonLeadsHome) {
    Drop("update.json", R"({"notification": {"title": "New version", "body": "Get it now"},
                            "from": "ghosttracks", "link": "https://example.org/u", "data": {"update": "1.2"}})");
    // The limit is counted in frames, so 60 of them make the second named in the failure text.
    ASSERT_TRUE(h->RunUntil([&] { return h->ActiveScene() == "Main Menu"; }, 60)) << "within a second";
    EXPECT_EQ(Files(folder), 0);
    EXPECT_EQ(Files(folder + "/done"), 1) << "moved aside once delivered";
    EXPECT_NE(h->Find("UpdatePanel"), nullptr);
    ASSERT_TRUE(h->Click("HomeButton"));
    ASSERT_TRUE(h->RunUntil([&] { return h->ActiveScene() == "HomeScene"; }, 30));
    // Gives the service two more seconds to look at the folder again. A second delivery of the
    // same message would bring back Main Menu and fail the check below.
    h->RunSeconds(2);
    EXPECT_EQ(h->ActiveScene(), "HomeScene") << "delivered once";
}

TEST_F(PushMessagesTest, OtherKeysOnlyLogAndBrokenFilesAreMovedAside) {
    std::vector<std::string> warnings;
    // The listener writes into the local vector by reference, so it has to be removed before this
    // test returns. No ASSERT stands between here and the removal, so an early return cannot skip
    // it.
    engine::Log::SetListener([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
    });
    // An "update" entry is not enough to leave HomeScene: c-topic.json has one but comes from
    // another topic, and it still counts as a good message. The size in the last case follows from
    // 16 + 70000 + 3 = 70019 bytes, which is 68 whole KB of 1024 bytes and above the limit of 64
    // KB.
    const struct {
        const char* name;
        std::string text;
        const char* into;  // where the file ends up
        const char* says;  // what the warning about it says after its path (empty: none)
    } cases[] = {
        {"a-news.json", R"({"notification": {"title": "Hi"}, "data": {"coins": "100", "news": "x"}})", "done",
         ""},
        {"b-empty.json", R"({})", "done", ""},
        {"c-topic.json", R"({"from": "/topics/Other", "data": {"update": "1"}})", "done", ""},
        {"d-garbage.json", "{not json", "broken", " is not a push message (not JSON: line 1, column 3: "},
        {"e-list.json", R"([1, 2])", "broken", " is not a push message (not a JSON object but array)"},
        {"f-bad-data.json", R"({"data": {"update": 3}})", "broken",
         " is not a push message (data 'update' must be a text)"},
        {"g-bad-note.json", R"({"notification": "hello"})", "broken",
         " is not a push message ('notification' must be an object)"},
        {"h-cut.json", "{\"notification\": {\"title\": \"Hel", "broken",
         " is not a push message (not JSON: line 1, column"},
        {"i-huge.json", "{\"data\": {\"x\": \"" + std::string(70000, 'x') + "\"}}", "broken",
         " is not a push message (cannot be read: it is 68 KB, more than the 64 KB allowed)"},
    };
    // The whole table is dropped before any further frame is run, so broken files lie next to good
    // ones and must not keep them from being handled.
    for (const auto& c : cases) Drop(c.name, c.text);
    std::ofstream(folder + "/readme.txt") << "not a message";
    // The name ends in .json like a message, so the service has to look at the kind of entry as
    // well as the suffix.
    fs::create_directory(folder + "/j-folder.json");
    h->RunSeconds(1.2);
    engine::Log::SetListener({});
    EXPECT_EQ(h->ActiveScene(), "HomeScene") << "no update asked for by a message meant for this device";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(fs::exists(folder + "/" + c.name));
        EXPECT_TRUE(fs::exists(folder + "/" + c.into + "/" + c.name));
        // Warnings are matched by full path, which ties each one to its file. No name in the table
        // is part of another, so a warning cannot be counted for two cases.
        int said = 0;
        for (const std::string& w : warnings) said += w.find(folder + "/" + c.name) != std::string::npos;
        EXPECT_EQ(said, *c.says ? 1 : 0) << "one warning for a broken file, none for a good one";
        if (!*c.says) continue;
        // Looked for as a part of the line, not compared whole, because the table's JSON error
        // texts stop at the column and the parser's own wording may follow.
        const std::string want = "push: " + folder + "/" + c.name + c.says;
        EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [&](const std::string& w) {
            return w.find(want) != std::string::npos;
        })) << want;
    }
    EXPECT_TRUE(fs::exists(folder + "/readme.txt")) << "only .json files are messages";
    EXPECT_TRUE(fs::is_directory(folder + "/j-folder.json")) << "a folder is no message and is left alone";
}

TEST(PushMessageParseTest, ReadsEveryPartOfAMessage) {
    PushMessage m;
    std::string why;
    // Parse is static and needs no running game. It reports success by its result, fills the
    // message, and puts the reason for a refusal into the last argument.
    ASSERT_TRUE(FolderPushService::Parse(
        R"({"notification": {"title": "T", "body": "B"}, "from": "f", "link": "l", "data": {"b": "2", "a": "1"}})",
        m, why));
    EXPECT_TRUE(m.hasNotification);
    EXPECT_EQ(m.title, "T");
    EXPECT_EQ(m.body, "B");
    EXPECT_EQ(m.from, "f");
    EXPECT_EQ(m.link, "l");
    ASSERT_EQ(m.data.size(), 2u);
    // A number where a text is expected refuses the message, and the reason must name the key. The
    // message object is reused here, so its fields have to be checked before this call.
    EXPECT_FALSE(FolderPushService::Parse(R"({"link": 4})", m, why));
    EXPECT_NE(why.find("link"), std::string::npos);
}

TEST(PushTaskLogTest, TaskOutcomesAreLoggedUnderTheirOperation) {
    using State = PushTaskOutcome::State;
    std::vector<std::string> lines;
    engine::Log::SetListener([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    // Only a completed task gives true. A failed one logs a heading and then a line for each error
    // in order: code 3 is written as "Error.3: " before its text, while code -1 leaves the text
    // alone.
    const struct {
        PushTaskOutcome task;
        bool completed;
        std::vector<std::string> logged;
    } cases[] = {
        {{State::Completed, {}}, true, {"SubscribeAsync completed"}},
        {{State::Canceled, {}}, false, {"SubscribeAsync canceled."}},
        {{State::Failed, {{3, "invalid topic"}, {-1, "no network"}}},
         false,
         {"SubscribeAsync encounted an error.", "Error.3: invalid topic", "no network"}},
    };
    for (const auto& c : cases) {
        // Cleared for each case because the whole vector is compared, so a surplus line fails as
        // well as a lacking one.
        lines.clear();
        EXPECT_EQ(AnalyticsController::LogTaskCompletion(c.task, "SubscribeAsync"), c.completed);
        EXPECT_EQ(lines, c.logged);
    }
    lines.clear();
    // The states run in the same order as the expected lines. The error lists are empty, so the
    // failed fetch logs its heading and nothing more.
    for (State state : {State::Canceled, State::Failed, State::Completed})
        AnalyticsController::FetchComplete({state, {}});
    EXPECT_EQ(lines, (std::vector<std::string>{"Fetch canceled.", "Fetch encountered an error.",
                                               "Fetch completed successfully!"}));
    // The listener refers to the local vector, which is gone once the test returns.
    engine::Log::SetListener(nullptr);
}

}  // namespace
}  // namespace game
