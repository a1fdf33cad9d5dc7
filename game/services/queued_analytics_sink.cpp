/*
 * Turns each logged event into one JSON text and carries it through three stages: a list in
 * memory, a table in the database and a batch posted to the collector. The logging methods end in
 * Track, which fills the list; Pump writes the list to the table, then polls the running request
 * or starts the next. batchFrom_ and batchTo_ hold the rows on their way, 0 meaning none, so at
 * most one batch is out at a time. A sent row stays in the table until an answer settles it, so a
 * lost answer means a resend.
 */
#include "game/services/queued_analytics_sink.hpp"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/i18n/localization.hpp"
#include "engine/platform/device.hpp"
#ifdef __EMSCRIPTEN__
#include "game/services/fetch_http_poster.hpp"
#else
#include "game/services/curl_http_poster.hpp"
#endif

namespace game {
namespace {
using nlohmann::json;

// UTC whatever the device's time zone: 86399 gives 1970-01-01T23:59:59Z. Those 20 characters and
// the terminator fit the buffer.
std::string IsoTime(int64_t epochSeconds) {
    const std::time_t t = std::time_t(epochSeconds);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

std::string Now() {
    return IsoTime(engine::Device::Now().epochSeconds);
}

std::unique_ptr<HttpPoster> PlatformPoster() {
#ifdef __EMSCRIPTEN__
    return std::make_unique<FetchHttpPoster>();
#else
    return std::make_unique<CurlHttpPoster>();
#endif
}

// The kind of number is kept: an int64_t 3 goes out as 3, a double 3 as 3.0. What is neither must
// be a string, or std::get throws.
json ValueJson(const AnalyticsValue& v) {
    if (const auto* i = std::get_if<int64_t>(&v)) return *i;
    if (const auto* d = std::get_if<double>(&v)) return *d;
    return std::get<std::string>(v);
}
}  // namespace

QueuedAnalyticsSink::QueuedAnalyticsSink(std::string databasePath, std::string endpoint,
                                         std::unique_ptr<HttpPoster> poster)
    : databasePath_(std::move(databasePath)), endpoint_(std::move(endpoint)), poster_(std::move(poster)) {
    while (!endpoint_.empty() && endpoint_.back() == '/') endpoint_.pop_back();
    // Trailing slashes are gone by now, so Url adds exactly one. rfind at position 0 matches a
    // prefix only. An empty endpoint is what Pump and Shutdown take as uploading being off.
    if (!endpoint_.empty() && endpoint_.rfind("https://", 0) != 0 && endpoint_.rfind("http://", 0) != 0) {
        engine::Log::Warning("analytics: the endpoint '" + endpoint_ +
                             "' is not a web address; uploading is off");
        endpoint_.clear();
    }
    if (!endpoint_.empty() && !poster_) poster_ = PlatformPoster();
    if (!databasePath_.empty() && queue_.Open(databasePath_)) anonymousId_ = queue_.InstallId();
    if (anonymousId_.empty()) anonymousId_ = NewUuid();  // no file: this run's events stay in memory
    locale_ = engine::Localization::Instance().CurrentLanguage();
    BuildContext();
    nextUpload_ = engine::Time::unscaledTime() + UPLOAD_INTERVAL;
}

// Only saves what is still in memory; the last upload is Shutdown's work and has to be asked for
// before.
QueuedAnalyticsSink::~QueuedAnalyticsSink() {
    Write();
}

std::string QueuedAnalyticsSink::Url() const {
    return endpoint_ + "/v1/batch";
}

// Both branches report success, because events are recorded with or without the table; only the
// text differs.
void QueuedAnalyticsSink::CheckDependencies(DependencyReport done) {
    if (queue_.IsOpen())
        done(true, "available");
    else
        done(true, "available (no database: events are kept for this run only)");
}

void QueuedAnalyticsSink::SetUserProperty(const std::string& name, const std::string& value) {
    traits_[name] = value;
    BuildContext();
}

void QueuedAnalyticsSink::SetUserId(const std::string& id) {
    // The same fixed text on every device: sent as a trait, never as the collector's user id (which
    // would merge every player into one); players are told apart by the install's anonymous id.
    traits_["user_id"] = id;
    BuildContext();
}

// Rebuilt at each change of trait or language and copied into every event, so an event keeps the
// context of the moment it was logged, even when it is sent much later.
void QueuedAnalyticsSink::BuildContext() {
    json context = {{"app", {{"name", "Ghost Tracks"}, {"version", std::string(engine::Device::Version())}}},
                    {"locale", locale_}};
    if (!traits_.empty()) context["traits"] = traits_;
    context_ = context.dump();
}

void QueuedAnalyticsSink::LogEvent(const std::string& name, const AnalyticsParams& params) {
    // Starts as an object because a default json value would print null for an event without
    // parameters. A name given twice keeps its last value.
    json properties = json::object();
    for (const AnalyticsParam& p : params) properties[p.name] = ValueJson(p.value);
    Track(name, properties.dump());
}

void QueuedAnalyticsSink::ProgressionEvent(ProgressionStatus status, const std::string& category,
                                           const std::string& name) {
    Track(name, json{{"eventType", "progression"},
                     {"status", status == ProgressionStatus::Start ? "start" : "complete"},
                     {"category", category}}
                    .dump());
}

void QueuedAnalyticsSink::CustomEvent(const std::string& name,
                                      const std::map<std::string, std::string>& fields) {
    json properties = json::object();
    for (auto& [k, v] : fields) properties[k] = v;
    // Set after the fields, so a field of the same name cannot replace it.
    properties["eventType"] = "design";
    Track(name, properties.dump());
}

void QueuedAnalyticsSink::AdEvent(AdEventType type, const std::string& placement) {
    Track("ad", json{{"eventType", "ad"},
                     {"adType", type == AdEventType::Interstitial ? "interstitial" : "rewarded_video"},
                     {"placement", placement}}
                    .dump());
}

void QueuedAnalyticsSink::RequestInstanceId(InstanceIdReport done) {
    done(true, anonymousId_);
}

void QueuedAnalyticsSink::Track(const std::string& name, const std::string& propertiesJson) {
    // Switching collection off stops new events only; Pump still sends those already recorded.
    if (!enabled_) return;
    if (const std::string& language = engine::Localization::Instance().CurrentLanguage();
        language != locale_) {
        locale_ = language;  // the player changed the language
        BuildContext();
    }
    // The message id and the time are fixed here and stored with the event, so a resend carries
    // the same ones.
    json event = {{"type", "track"},
                  {"event", name},
                  {"properties", json::parse(propertiesJson)},
                  {"anonymousId", anonymousId_},
                  {"messageId", NewUuid()},
                  {"timestamp", Now()},
                  {"context", json::parse(context_)}};
    std::string text = event.dump(-1, ' ', false, json::error_handler_t::replace);
    // Measured on the finished text, with the context and ids included.
    if (text.size() > EVENT_BYTES) {
        engine::Log::Warning("analytics: event '" + name + "' is larger than a collector takes; dropped");
        return;
    }
    unwritten_.push_back(std::move(text));
}

void QueuedAnalyticsSink::Write() {
    if (unwritten_.empty() || !queue_.IsOpen()) return;
    if (!queue_.Append(unwritten_)) return;  // kept for the next frame
    unwritten_.clear();
    queue_.Trim(MAX_QUEUED);
}

// The rows are JSON already, so they are joined as text instead of being parsed again. sentAt is
// the time of this attempt, unlike the timestamp inside each event.
std::string QueuedAnalyticsSink::BatchBody(const std::vector<AnalyticsQueue::Row>& rows) const {
    std::string body = "{\"batch\":[";
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i) body += ',';
        body += rows[i].json;
    }
    body += "],\"sentAt\":\"" + Now() + "\"}";
    return body;
}

void QueuedAnalyticsSink::StartUpload(double now) {
    const bool single = singleUntil_ > 0;
    std::vector<AnalyticsQueue::Row> rows = queue_.Next(0, single ? 1 : BATCH_EVENTS);
    size_t bytes = 0, keep = 0;
    // Each row counts one byte more for its comma. The first row is kept whatever its size, so the
    // queue cannot get stuck on it. With events of the full 32768 bytes, 14 rows make 458766 of
    // the 460800 allowed and the 15th waits for the next batch.
    for (; keep < rows.size(); ++keep) {
        bytes += rows[keep].json.size() + 1;
        if (bytes > BATCH_BYTES && keep > 0) break;
    }
    rows.resize(keep);
    if (rows.empty()) {
        nextUpload_ = now + UPLOAD_INTERVAL;
        return;
    }
    batchFrom_ = rows.front().id;
    batchTo_ = rows.back().id;
    // When Post refuses, the range goes back to 0 and nextUpload_ stays due, so the next Pump
    // tries again.
    if (!poster_->Post(Url(), BatchBody(rows), REQUEST_TIMEOUT)) batchFrom_ = batchTo_ = 0;
}

void QueuedAnalyticsSink::FinishUpload(const HttpResult& result, double now) {
    const int64_t from = batchFrom_, to = batchTo_;
    // Cleared first, since a nonzero batchTo_ tells Pump and Shutdown that a request is still out.
    batchFrom_ = batchTo_ = 0;
    if (result.status >= 200 && result.status < 300) {
        queue_.Remove(from, to);
        if (singleUntil_ && to >= singleUntil_) singleUntil_ = 0;
        failures_ = 0;
        retryDelay_ = FIRST_RETRY;
        nextUpload_ = now;  // more may be waiting
        return;
    }
    if (result.status == 400 || result.status == 413) {
        if (from == to) {
            engine::Log::Warning("analytics: the collector refused an event as malformed; dropped");
            queue_.RemoveOne(from);
            if (singleUntil_ && to >= singleUntil_) singleUntil_ = 0;
        } else {
            // If rows 11 to 14 are refused together, this becomes 14: StartUpload then sends
            // single rows, and full batches resume once row 14 has been taken or dropped.
            singleUntil_ = to;  // find the bad one: the rows of this batch go one by one
        }
        nextUpload_ = now;
        return;
    }
    ++failures_;
    if (failures_ == 1 || failures_ % 10 == 0)
        engine::Log::Info("analytics: upload failed (" +
                          (result.status ? "HTTP " + std::to_string(result.status) : result.error) +
                          "); trying again in " + std::to_string(int(retryDelay_)) + " s");
    // The waits run 2, 4, 8 and so on to 256 seconds, then stay at 300 from the ninth failure,
    // until a 2xx answer resets them.
    nextUpload_ = now + retryDelay_;
    retryDelay_ = std::min(LONGEST_RETRY, retryDelay_ * 2);
}

void QueuedAnalyticsSink::Pump() {
    // Comes before the endpoint test, so events reach the table even when uploading is off.
    Write();
    if (endpoint_.empty() || !poster_ || !queue_.IsOpen()) return;
    const double now = engine::Time::unscaledTime();
    if (batchTo_) {
        if (std::optional<HttpResult> result = poster_->Poll()) FinishUpload(*result, now);
        // Returns even when the answer has just come, so the next batch starts in a later Pump at
        // the earliest.
        return;
    }
    if (now >= nextUpload_ && !poster_->Busy()) StartUpload(now);
}

// May hold up quitting for about 3 seconds: QUIT_TIMEOUT once for the batch already out and once
// more for a last one.
void QueuedAnalyticsSink::Shutdown() {
    Write();
    if (endpoint_.empty() || !poster_ || !queue_.IsOpen()) return;
    if (batchTo_) {
        // A batch is on its way: give its answer a short while.
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(QUIT_TIMEOUT);
        while (batchTo_ && std::chrono::steady_clock::now() < until) {
            if (std::optional<HttpResult> result = poster_->Poll())
                FinishUpload(*result, engine::Time::unscaledTime());
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (batchTo_) return;   // still running: it goes again next run (the collector drops the copy)
        if (failures_) return;  // the collector is not there: no second wait at quit
    }
    std::vector<AnalyticsQueue::Row> rows = queue_.Next(0, BATCH_EVENTS);
    if (rows.empty()) return;
    const HttpResult result = poster_->PostAndWait(Url(), BatchBody(rows), QUIT_TIMEOUT);
    // After any other answer the rows stay in the table for the next run.
    if (result.status >= 200 && result.status < 300) queue_.Remove(rows.front().id, rows.back().id);
}

}  // namespace game
