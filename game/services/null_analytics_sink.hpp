#pragma once
// NullAnalyticsSink: analytics that go nowhere. The dependency check succeeds, so the controller runs
// as it would with a real service; every event is dropped.
#include "game/services/analytics_sink.hpp"

namespace game {

class NullAnalyticsSink final : public AnalyticsSink {
  public:
    std::string Name() const override { return "none"; }
    void CheckDependencies(DependencyReport done) override { done(true, "available"); }
    void SetCollectionEnabled(bool) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetUserId(const std::string&) override {}
    void SetSessionTimeout(double) override {}
    void LogEvent(const std::string&, const AnalyticsParams&) override {}
    void RequestInstanceId(InstanceIdReport done) override;
    void ProgressionEvent(ProgressionStatus, const std::string&, const std::string&) override {}
    void CustomEvent(const std::string&, const std::map<std::string, std::string>&) override {}
    void AdEvent(AdEventType, const std::string&) override {}
};

}  // namespace game
