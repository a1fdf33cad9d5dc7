#pragma once
// QueuedAnalyticsSink: the game's analytics recorder. Every event of both services becomes one track
// event (the second service's under the event types "progression", "design" and "ad") with a message
// id of its own, the install's anonymous id and the time it happened. Events are written to the
// queue table in the game's database the frame they are logged and uploaded from there in batches to
// `<endpoint>/v1/batch` by the poster, which runs its requests off the main thread. A batch leaves the
// queue only when the collector took it (2xx); a batch the collector calls bad (400) is sent again one
// event at a time and the one it still refuses is dropped with a log line; any other failure is tried
// again later, waiting twice as long each time up to five minutes. At quit one last batch goes with a
// short timeout; what is still queued is sent by the next run. An empty endpoint records without
// uploading.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/services/analytics_queue.hpp"
#include "game/services/analytics_sink.hpp"
#include "game/services/http_poster.hpp"

namespace game {

class QueuedAnalyticsSink final : public AnalyticsSink {
  public:
    // Upload pacing (seconds of unscaled time) and batch limits.
    static constexpr double UPLOAD_INTERVAL = 2;
    static constexpr double FIRST_RETRY = 2;
    static constexpr double LONGEST_RETRY = 300;
    static constexpr double REQUEST_TIMEOUT = 10;
    static constexpr double QUIT_TIMEOUT = 1.5;
    static constexpr int BATCH_EVENTS = 100;
    static constexpr size_t BATCH_BYTES = 450 * 1024;
    static constexpr size_t EVENT_BYTES = 32 * 1024;
    /// Most events kept waiting; beyond it the oldest go.
    static constexpr int64_t MAX_QUEUED = 20000;

    /// Records into the database at databasePath and uploads to endpoint with poster (null: the
    /// platform's own).
    QueuedAnalyticsSink(std::string databasePath, std::string endpoint,
                        std::unique_ptr<HttpPoster> poster = nullptr);
    ~QueuedAnalyticsSink() override;

    std::string Name() const override { return "queue"; }
    void CheckDependencies(DependencyReport done) override;
    void SetCollectionEnabled(bool enabled) override { enabled_ = enabled; }
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetUserId(const std::string& id) override;
    void SetSessionTimeout(double seconds) override { sessionTimeout_ = seconds; }
    void LogEvent(const std::string& name, const AnalyticsParams& params) override;
    void RequestInstanceId(InstanceIdReport done) override;
    void ProgressionEvent(ProgressionStatus status, const std::string& category,
                          const std::string& name) override;
    void CustomEvent(const std::string& name, const std::map<std::string, std::string>& fields) override;
    void AdEvent(AdEventType type, const std::string& placement) override;
    void Pump() override;
    void Shutdown() override;

    const std::string& anonymousId() const { return anonymousId_; }
    /// Events logged but not yet written to the table (normally none after a Pump).
    size_t Unwritten() const { return unwritten_.size(); }

  private:
    void Track(const std::string& name, const std::string& propertiesJson);
    void Write();
    void StartUpload(double now);
    void FinishUpload(const HttpResult& result, double now);
    std::string BatchBody(const std::vector<AnalyticsQueue::Row>& rows) const;
    std::string Url() const;

    std::string databasePath_, endpoint_;
    std::unique_ptr<HttpPoster> poster_;
    AnalyticsQueue queue_;
    std::string anonymousId_;
    void BuildContext();
    std::string locale_;
    std::map<std::string, std::string> traits_;
    std::string context_;  // the app, its locale and the user's traits, as JSON
    std::vector<std::string> unwritten_;
    bool enabled_ = true;
    double sessionTimeout_ = 0;
    // The batch on its way: its first and last row, and whether the next ones go one at a time.
    int64_t batchFrom_ = 0, batchTo_ = 0;
    int64_t singleUntil_ = 0;
    double nextUpload_ = 0;
    double retryDelay_ = FIRST_RETRY;
    int failures_ = 0;
};

}  // namespace game
