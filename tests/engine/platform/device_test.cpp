/*
 * Checks the process-wide Device functions and the LocalDateTime calendar arithmetic they report
 * time with. Device keeps its hooks, recorders and identifier in static state, so the fixture
 * resets it on both sides of a test. Several tests install a lambda that captures locals by
 * reference, then change those locals to steer Device or read them to see what reached the hook.
 * The LocalDateTime test touches no Device state and runs without the fixture.
 */
#include "engine/platform/device.hpp"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "engine/core/log.hpp"

namespace engine {
namespace {

class DeviceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Device::Reset();
        Device::UseRecorders();  // nothing here may launch a browser
        // The listener captures this, so TearDown has to remove it before the fixture is
        // destroyed. The view is copied into a string because its text may not outlive the call.
        Log::SetListener([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Warning) warnings.emplace_back(line);
        });
    }
    // Runs after the test body has returned, when locals captured by reference in hooks are
    // already gone. Resetting here keeps later calls from reaching those lambdas.
    void TearDown() override {
        Log::SetListener({});
        Device::Reset();
    }
    std::vector<std::string> warnings;
};

TEST_F(DeviceTest, OpenUrlHandsOverOnlyHttpsAddresses) {
    // Covers other schemes, spaces inside and in front, control bytes (0x0A, 0x01, 0x7F), bytes
    // above 0x7F, an empty host, missing slashes and no text at all.
    const std::string refused[] = {
        "http://example.com",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "ftp://example.com/file",
        "https://exa mple.com",
        " https://example.com",
        "https://example.com/\n--help",
        std::string("https://example.com/\x01"),
        "https://example.com/\x7f",
        "https://example.com/caf\xc3\xa9",
        "https://",
        "https:///path-without-host",
        "https:example.com",
        "",
    };
    for (const std::string& address : refused) {
        SCOPED_TRACE(address);
        warnings.clear();
        EXPECT_FALSE(Device::OpenUrl(address));
        // The list is cleared on each pass, so this counts one address's warnings. It asserts
        // because the next lines index element 0.
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("refused"), std::string::npos);
        EXPECT_EQ(warnings[0].find('\n'), std::string::npos);  // the log line stays one line
    }
    EXPECT_TRUE(Device::RecordedOpens().empty());

    const std::vector<std::string> accepted = {
        "https://example.com", "https://play.example.com/store/apps/details?id=com.example.ghosttracks&hl=en",
        "HTTPS://Example.com/privacy#top",
        "https://example.com/a;rm%20-rf$(echo)`x`|&",  // shell characters mean nothing without a shell
    };
    for (const std::string& address : accepted) EXPECT_TRUE(Device::OpenUrl(address)) << address;
    // Comparing whole vectors pins order, count and spelling: the upper-case scheme is accepted
    // and recorded without being lowered.
    EXPECT_EQ(Device::RecordedOpens(), accepted);
}

TEST_F(DeviceTest, OpenerGetsTheAddressUnchangedAndDecidesTheResult) {
    std::vector<std::string> seen;
    Device::SetOpener([&](const std::string& address) {
        seen.push_back(address);
        return false;  // the desktop had no opener
    });
    EXPECT_FALSE(Device::OpenUrl("https://example.com/x?y=1"));
    // False for another reason than the line above: the scheme check refuses this address before
    // the opener runs, so seen holds one entry.
    EXPECT_FALSE(Device::OpenUrl("http://example.com"));
    EXPECT_EQ(seen, std::vector<std::string>{"https://example.com/x?y=1"});
}

TEST_F(DeviceTest, NowIsWhatTheClockSays) {
    LocalDateTime now = LocalDateTime::Make(2026, 1, 31, 10, 0, 0, 3600);
    Device::SetClock([&] { return now; });
    EXPECT_EQ(Device::Now().epochSeconds, now.epochSeconds);
    EXPECT_EQ(Device::Now().hour, 10);
    // The clock reads now by reference, so assigning to it moves the time. One day after 31
    // January 10:00 is 1 February 10:00 at the same offset.
    now = LocalDateTime::FromEpoch(now.epochSeconds + 86400, 3600);
    EXPECT_EQ(Device::Now().day, 1);
    EXPECT_EQ(Device::Now().month, 2);

    // Without a clock set, Now is the system's local time.
    Device::SetClock({});
    const std::time_t before = std::time(nullptr);
    const LocalDateTime system = Device::Now();
    const std::time_t after = std::time(nullptr);
    EXPECT_GE(system.epochSeconds, int64_t(before));
    EXPECT_LE(system.epochSeconds, int64_t(after));
    // Break down the instant Device returned, not a fresh reading, so a second ticking over cannot
    // fail the comparison.
    const std::time_t at = std::time_t(system.epochSeconds);
    std::tm local{};
    ASSERT_TRUE(localtime_r(&at, &local));
    EXPECT_EQ(system.year, local.tm_year + 1900);
    EXPECT_EQ(system.month, local.tm_mon + 1);
    EXPECT_EQ(system.day, local.tm_mday);
    EXPECT_EQ(system.hour, local.tm_hour);
    EXPECT_EQ(system.minute, local.tm_min);
    EXPECT_EQ(system.weekday, local.tm_wday);
}

TEST(LocalDateTime, FieldsAndInstantsAgree) {
    struct Case {
        int y, mo, d, h, mi, s, offset;
        int64_t epoch;
        int weekday;
        const char* name;
    };
    // Epoch is local time minus offset: midnight on 1 January 2025 is 1735689600 in UTC, less
    // 19800 gives 1735669800. Weekdays count from Sunday as 0 and follow the local date. The -1
    // case needs division that rounds down, since truncating would land on 1 January 1970.
    const Case cases[] = {
        {1970, 1, 1, 0, 0, 0, 0, 0, 4, "the epoch, a Thursday"},
        {2024, 2, 29, 23, 59, 59, 0, 1709251199, 4, "leap day"},
        {2025, 1, 1, 0, 0, 0, 19800, 1735669800, 3, "midnight in a +5:30 zone"},
        {2026, 1, 31, 10, 0, 0, 0, 1769853600, 6, "a Saturday"},
        {2000, 3, 1, 0, 0, 0, 0, 951868800, 3, "after a century leap day"},
        {1969, 12, 31, 23, 59, 59, 0, -1, 3, "just before the epoch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LocalDateTime made = LocalDateTime::Make(c.y, c.mo, c.d, c.h, c.mi, c.s, c.offset);
        EXPECT_EQ(made.epochSeconds, c.epoch);
        EXPECT_EQ(made.weekday, c.weekday);
        const LocalDateTime back = LocalDateTime::FromEpoch(c.epoch, c.offset);
        EXPECT_EQ((std::vector<int>{back.year, back.month, back.day, back.hour, back.minute, back.second}),
                  (std::vector<int>{c.y, c.mo, c.d, c.h, c.mi, c.s}));
    }
    // Out-of-range fields roll over.
    const LocalDateTime rolled = LocalDateTime::Make(2025, 13, 32, 24, 0, 0);
    // Month 13 of 2025 is January 2026, its day 32 is 1 February, and hour 24 carries into 2
    // February at 0:00.
    EXPECT_EQ((std::vector<int>{rolled.year, rolled.month, rolled.day, rolled.hour}),
              (std::vector<int>{2026, 2, 2, 0}));
    // One local day has one day number, whatever the zone.
    const LocalDateTime morning = LocalDateTime::Make(2025, 6, 1, 0, 0, 1, -7 * 3600);
    // At -7 hours these two times are 07:00:01 UTC on 1 June and 06:59:59 UTC on 2 June, so a day
    // number taken from UTC would split the local day.
    const LocalDateTime night = LocalDateTime::Make(2025, 6, 1, 23, 59, 59, -7 * 3600);
    EXPECT_EQ(morning.LocalDayNumber(), night.LocalDayNumber());
    EXPECT_EQ(LocalDateTime::Make(2025, 6, 2, 0, 0, 0, -7 * 3600).LocalDayNumber(),
              night.LocalDayNumber() + 1);
}

TEST_F(DeviceTest, ReachabilityCanBeReplaced) {
    bool online = false;
    Device::SetReachability([&] { return online; });
    EXPECT_FALSE(Device::IsNetworkReachable());
    online = true;
    EXPECT_TRUE(Device::IsNetworkReachable());
    Device::SetReachability({});
    // An empty function brings back the default. Its answer depends on the machine, so it is
    // compared with AnyInterfaceUp rather than a fixed value.
    EXPECT_EQ(Device::IsNetworkReachable(), Device::AnyInterfaceUp());
}

TEST_F(DeviceTest, VersionAndIdentifier) {
    EXPECT_EQ(Device::Version(), GT_VERSION);
    EXPECT_FALSE(Device::Version().empty());
    EXPECT_EQ(Device::Identifier(), "");
    Device::SetIdentifier("com.example.ghosttracks");
    EXPECT_EQ(Device::Identifier(), "com.example.ghosttracks");
}

TEST_F(DeviceTest, ShareTextReachesTheHook) {
    std::vector<std::string> clipboard;
    bool accept = true;
    Device::SetShareHook([&](const std::string& text) {
        clipboard.push_back(text);
        return accept;
    });
    EXPECT_TRUE(Device::ShareText("I caught 12 ghosts!\nhttps://example.com"));
    accept = false;
    EXPECT_FALSE(Device::ShareText("second"));
    EXPECT_FALSE(Device::ShareText(""));  // refused before the hook
    // The hook stores the text before returning accept, so "second" is here although its share
    // reported false.
    EXPECT_EQ(clipboard, (std::vector<std::string>{"I caught 12 ghosts!\nhttps://example.com", "second"}));

    // Without a window there is no clipboard: the default hook records the text.
    Device::Reset();
    // accept is still false, so a true result shows that Reset dropped the hook.
    EXPECT_TRUE(Device::ShareText("recorded"));
    EXPECT_EQ(Device::RecordedShares(), std::vector<std::string>{"recorded"});
}

}  // namespace
}  // namespace engine
