#pragma once
// AnalyticsSink: where the game's analytics go. It stands for the two analytics services: the first
// takes named events with typed parameters and a few user settings; the second takes progression,
// custom and ad events. A sink decides how to send, batch, store or drop what it is given; nothing it
// does fails towards the game, and every call returns at once. Completion reports are delivered on
// the main thread.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace game {

/// A parameter value: an integer, a floating-point number or a text.
using AnalyticsValue = std::variant<int64_t, double, std::string>;

struct AnalyticsParam {
    std::string name;
    AnalyticsValue value;
    bool operator==(const AnalyticsParam&) const = default;
};
using AnalyticsParams = std::vector<AnalyticsParam>;

enum class ProgressionStatus { Start, Complete };
enum class AdEventType { Interstitial, RewardedVideo };

class AnalyticsSink {
  public:
    // The first service's predefined event and parameter names.
    static constexpr const char* EVENT_LOGIN = "login";
    static constexpr const char* EVENT_LEVEL_START = "level_start";
    static constexpr const char* EVENT_LEVEL_UP = "level_up";
    static constexpr const char* EVENT_POST_SCORE = "post_score";
    static constexpr const char* EVENT_JOIN_GROUP = "join_group";
    static constexpr const char* PARAM_LEVEL = "level";
    static constexpr const char* PARAM_LEVEL_NAME = "level_name";
    static constexpr const char* PARAM_SCORE = "score";
    static constexpr const char* PARAM_GROUP_ID = "group_id";
    static constexpr const char* USER_PROPERTY_SIGN_UP_METHOD = "sign_up_method";

    using DependencyReport = std::function<void(bool available, const std::string& status)>;
    using InstanceIdReport = std::function<void(bool ok, const std::string& idOrWhy)>;

    virtual ~AnalyticsSink();
    /// Short name for logs ("none", "recording").
    virtual std::string Name() const = 0;

    // First service.
    /// Checks that the service can run here; done gets the outcome and a status text.
    virtual void CheckDependencies(DependencyReport done) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    /// Seconds of inactivity after which a visit ends.
    virtual void SetSessionTimeout(double seconds) = 0;
    /// One event; params may be empty.
    virtual void LogEvent(const std::string& name, const AnalyticsParams& params) = 0;
    /// Asks for the app-instance identifier; done gets it, or why it is not there.
    virtual void RequestInstanceId(InstanceIdReport done) = 0;

    // Second service.
    virtual void ProgressionEvent(ProgressionStatus status, const std::string& category,
                                  const std::string& name) = 0;
    virtual void CustomEvent(const std::string& name, const std::map<std::string, std::string>& fields) = 0;
    virtual void AdEvent(AdEventType type, const std::string& placement) = 0;

    /// Once a frame on the main thread: lets the sink write and send what it holds (a few
    /// milliseconds at most).
    virtual void Pump() {}
    /// At quit: last chance to keep or send what the sink holds (may wait a short while).
    virtual void Shutdown() {}
};

/// The value as text, for logs and test messages ("7", "0.4", "level_7").
std::string AnalyticsValueText(const AnalyticsValue& value);

}  // namespace game
