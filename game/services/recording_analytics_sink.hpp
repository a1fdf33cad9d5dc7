#pragma once
// RecordingAnalyticsSink: keeps everything it is given, in order, for tests. The dependency check
// reports what the test set (available by default).
#include <string>
#include <vector>

#include "game/services/analytics_sink.hpp"

namespace game {

struct AnalyticsRecord {
    std::string service;  // "first" or "second"
    std::string kind;     // "event", "user property", "user id", "collection", "session timeout",
                          // "progression", "custom", "ad"
    std::string name;     // event name; progression: its name; ad: its placement; user property: its name
    AnalyticsParams params;
};

class RecordingAnalyticsSink final : public AnalyticsSink {
  public:
    std::string Name() const override { return "recording"; }
    void CheckDependencies(DependencyReport done) override { done(available_, status_); }
    void SetCollectionEnabled(bool enabled) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetUserId(const std::string& id) override;
    void SetSessionTimeout(double seconds) override;
    void LogEvent(const std::string& name, const AnalyticsParams& params) override;
    void RequestInstanceId(InstanceIdReport done) override { done(true, instanceId_); }
    void ProgressionEvent(ProgressionStatus status, const std::string& category,
                          const std::string& name) override;
    void CustomEvent(const std::string& name, const std::map<std::string, std::string>& fields) override;
    void AdEvent(AdEventType type, const std::string& placement) override;

    /// What the next dependency check reports.
    void SetDependencies(bool available, std::string status) {
        available_ = available;
        status_ = std::move(status);
    }
    void SetInstanceId(std::string id) { instanceId_ = std::move(id); }

    /// Everything recorded, oldest first.
    const std::vector<AnalyticsRecord>& records() const { return records_; }
    /// The records of one service and kind, oldest first.
    std::vector<AnalyticsRecord> Of(const std::string& service, const std::string& kind) const;
    void Clear() { records_.clear(); }

  private:
    void Add(std::string service, std::string kind, std::string name, AnalyticsParams params = {}) {
        records_.push_back({std::move(service), std::move(kind), std::move(name), std::move(params)});
    }
    std::vector<AnalyticsRecord> records_;
    bool available_ = true;
    std::string status_ = "available";
    std::string instanceId_ = "test-instance";
};

}  // namespace game
