/*
 * Turns each analytics call into one AnalyticsRecord appended to a single list, so that a test can
 * check in order what the game sent. The setters and LogEvent file their records under the service
 * "first"; progression, custom and ad events go under "second". Details beyond the name travel in
 * the params, and Of filters the list by exact service and kind. Nothing is merged or dropped
 * until Clear empties the list.
 */
#include "game/services/recording_analytics_sink.hpp"

namespace game {

void RecordingAnalyticsSink::SetCollectionEnabled(bool enabled) {
    Add("first", "collection", enabled ? "on" : "off");
}

void RecordingAnalyticsSink::SetUserProperty(const std::string& name, const std::string& value) {
    Add("first", "user property", name, {{"value", value}});
}

void RecordingAnalyticsSink::SetUserId(const std::string& id) {
    Add("first", "user id", id);
}

void RecordingAnalyticsSink::SetSessionTimeout(double seconds) {
    Add("first", "session timeout", "", {{"seconds", seconds}});
}

void RecordingAnalyticsSink::LogEvent(const std::string& name, const AnalyticsParams& params) {
    Add("first", "event", name, params);
}

void RecordingAnalyticsSink::ProgressionEvent(ProgressionStatus status, const std::string& category,
                                              const std::string& name) {
    Add("second", "progression", name,
        {{"status", std::string(status == ProgressionStatus::Start ? "start" : "complete")},
         {"category", category}});
}

void RecordingAnalyticsSink::CustomEvent(const std::string& name,
                                         const std::map<std::string, std::string>& fields) {
    AnalyticsParams params;
    // The map iterates in key order, so the params come out sorted by key whatever order the
    // caller filled it in: b then a is recorded as a, b.
    for (auto& [key, value] : fields) params.push_back({key, value});
    Add("second", "custom", name, std::move(params));
}

void RecordingAnalyticsSink::AdEvent(AdEventType type, const std::string& placement) {
    Add("second", "ad", placement,
        {{"type", std::string(type == AdEventType::Interstitial ? "interstitial" : "rewarded video")}});
}

// Returns copies, so a result keeps its contents after Clear or later calls, whereas records()
// shows the live list.
std::vector<AnalyticsRecord> RecordingAnalyticsSink::Of(const std::string& service,
                                                        const std::string& kind) const {
    std::vector<AnalyticsRecord> out;
    for (const AnalyticsRecord& r : records_)
        if (r.service == service && r.kind == kind) out.push_back(r);
    return out;
}

}  // namespace game
