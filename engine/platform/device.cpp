/*
 * Keeps the replaceable services in one process-wide Services object. A call uses the installed
 * function when there is one and otherwise falls back to a built-in default, which for sharing is
 * just recording the text. OpenUrl passes an address through IsOpenableAddress before any opener
 * sees it. UseRecorders swaps the opener and the share hook for recorders, and Reset returns
 * everything to the defaults.
 */
#include "engine/platform/device.hpp"

#include <ctime>

#include "engine/core/log.hpp"
#include "engine/platform/process_launcher.hpp"

#if !defined(__EMSCRIPTEN__)
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#endif

namespace engine {
namespace {
struct Services {
    Device::Clock clock;
    Device::Reachability reachability;
    Device::Opener opener;
    Device::ShareHook share;
    std::string identifier;
    std::vector<std::string> opens;
    std::vector<std::string> shares;
};
// Built on first use, so a setter called while other statics are still being initialised finds it
// ready.
Services& S() {
    static Services s;
    return s;
}

bool RecordShare(const std::string& text) {
    S().shares.push_back(text);
    return true;
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// A shortened copy for log lines, so that a huge or odd input cannot flood the log.
std::string ForLog(std::string_view s) {
    std::string out;
    // Control bytes, line breaks included, become '?', which keeps one text on one log line. The
    // limit of 200 counts bytes, not characters.
    for (char c : s.substr(0, 200)) out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c;
    if (s.size() > 200) out += "...";
    return out;
}
}  // namespace

LocalDateTime Device::Now() {
    return S().clock ? S().clock() : SystemNow();
}
void Device::SetClock(Clock clock) {
    S().clock = std::move(clock);
}

LocalDateTime Device::SystemNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Without a local time the result is the same instant shown in UTC, with offset 0.
    if (!localtime_r(&now, &local)) return LocalDateTime::FromEpoch(int64_t(now));
    // tm_gmtoff is seconds east of UTC with daylight saving already included, the same sign
    // FromEpoch expects.
    return LocalDateTime::FromEpoch(int64_t(now), int(local.tm_gmtoff));
}

bool Device::IsNetworkReachable() {
    return S().reachability ? S().reachability() : AnyInterfaceUp();
}
void Device::SetReachability(Reachability check) {
    S().reachability = std::move(check);
}

bool Device::AnyInterfaceUp() {
#if defined(__EMSCRIPTEN__)
    return true;  // the browser has no interface list; requests simply fail when offline
#else
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* i = list; i && !up; i = i->ifa_next) {
        // An entry may carry no address, and the next line dereferences it.
        if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK)) continue;
        const int family = i->ifa_addr->sa_family;
        // Link-level entries do not count, just IPv4 and IPv6 ones. IFF_UP alone is not enough: a
        // port with its cable unplugged can be up without running.
        up = (family == AF_INET || family == AF_INET6) && (i->ifa_flags & IFF_UP) &&
             (i->ifa_flags & IFF_RUNNING);
    }
    freeifaddrs(list);
    return up;
#endif
}

std::string_view Device::Version() {
    return GT_VERSION;
}
const std::string& Device::Identifier() {
    return S().identifier;
}
void Device::SetIdentifier(std::string identifier) {
    S().identifier = std::move(identifier);
}

bool Device::IsOpenableAddress(std::string_view address, std::string* why) {
    const auto no = [&](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    constexpr std::string_view SCHEME = "https://";
    // Runs over the whole address before the scheme is looked at, so a stray space is the reason
    // reported even when the scheme is wrong too.
    for (char c : address) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u >= 0x7f) return no("it holds a space, a control character or a non-ASCII byte");
    }
    if (!StartsWithNoCase(address, SCHEME)) return no("only https addresses are opened");
    const std::string_view rest = address.substr(SCHEME.size());
    const size_t hostEnd = rest.find_first_of("/?#");
    if (rest.substr(0, hostEnd).empty()) return no("it names no host");
    // Clears a reason left over from an earlier call with the same string.
    if (why) why->clear();
    return true;
}

bool Device::OpenUrl(const std::string& address) {
    std::string why;
    if (!IsOpenableAddress(address, &why)) {
        Log::Warning("open address refused (" + why + "): " + ForLog(address));
        return false;
    }
    // Logged in full, without ForLog, because the check has already ruled out control characters.
    Log::Info("open address: " + address);
    return S().opener ? S().opener(address) : SystemOpen(address);
}

void Device::SetOpener(Opener opener) {
    S().opener = std::move(opener);
}

bool Device::SystemOpen(const std::string& address) {
    // Never through a shell: the address reaches xdg-open as one argument, whatever it holds.
    return ProcessLauncher::Launch("xdg-open", {address});
}

bool Device::ShareText(const std::string& text) {
    if (text.empty()) {
        Log::Warning("share refused: the text is empty");
        return false;
    }
    Log::Info("share: " + ForLog(text));
    const bool taken = S().share ? S().share(text) : RecordShare(text);
    if (!taken) Log::Warning("share: the text could not be handed over");
    return taken;
}

void Device::SetShareHook(ShareHook hook) {
    S().share = std::move(hook);
}

void Device::UseRecorders() {
    // Recordings from before this call stay in the lists; Reset is what clears them.
    S().opener = [](const std::string& address) {
        S().opens.push_back(address);
        return true;
    };
    S().share = RecordShare;
}

const std::vector<std::string>& Device::RecordedOpens() {
    return S().opens;
}
const std::vector<std::string>& Device::RecordedShares() {
    return S().shares;
}

void Device::Reset() {
    // The Services object itself stays in place, so references returned earlier by Identifier,
    // RecordedOpens and RecordedShares remain valid and now see empty values.
    S() = Services{};
}

}  // namespace engine
