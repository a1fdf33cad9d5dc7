#pragma once
// Device: what the game asks of the machine it runs on — the local clock, whether the network is
// there, the app's version and identifier, opening an address and sharing a text. Each service can be
// replaced (tests and headless runs replace them all), so game code never reads the system clock or
// launches anything itself.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/local_date_time.hpp"

namespace engine {

class Device {
  public:
    using Clock = std::function<LocalDateTime()>;
    using Reachability = std::function<bool()>;
    /// Hands an address that passed the checks to the desktop; returns whether it was handed over.
    using Opener = std::function<bool(const std::string& address)>;
    /// Hands a text to the desktop's sharing (on the desktop: the clipboard).
    using ShareHook = std::function<bool(const std::string& text)>;

    /// The local date and time from the current clock.
    static LocalDateTime Now();
    /// Replaces the clock (empty: the system clock).
    static void SetClock(Clock clock);
    /// The system's local date and time, ignoring any clock set.
    static LocalDateTime SystemNow();

    /// Whether the network looks reachable, from the current check.
    static bool IsNetworkReachable();
    /// Replaces the check (empty: AnyInterfaceUp).
    static void SetReachability(Reachability check);
    /// Whether any network interface other than loopback is up and running with an address.
    static bool AnyInterfaceUp();

    /// The app's version, as built ("0.1.0").
    static std::string_view Version();
    /// The app's identifier (from the settings); empty until set.
    static const std::string& Identifier();
    static void SetIdentifier(std::string identifier);

    /// Whether OpenUrl would accept address: https only, with a host, printable ASCII without spaces.
    /// When not, *why says what is wrong.
    static bool IsOpenableAddress(std::string_view address, std::string* why = nullptr);
    /// Opens an https address through the opener; anything else is refused with a log line. Returns
    /// whether the address was handed over.
    static bool OpenUrl(const std::string& address);
    /// Replaces the opener (empty: SystemOpen).
    static void SetOpener(Opener opener);
    /// Opens through the desktop's xdg-open, started directly (no shell) with the address as its one
    /// argument.
    static bool SystemOpen(const std::string& address);

    /// Shares text (logged); returns whether the share hook took it. An empty text is refused.
    static bool ShareText(const std::string& text);
    /// Replaces the share hook (empty: record only, for runs without a window).
    static void SetShareHook(ShareHook hook);

    /// Makes OpenUrl and ShareText only record what they would hand over (headless runs, tests).
    static void UseRecorders();
    /// Addresses and texts the recorders took, oldest first.
    static const std::vector<std::string>& RecordedOpens();
    static const std::vector<std::string>& RecordedShares();
    /// Every service back to its default, recordings and identifier cleared.
    static void Reset();
};

}  // namespace engine
