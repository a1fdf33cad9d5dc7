// Analytics reaching a collector: a tiny HTTP collector on 127.0.0.1 inside the test takes the game's
// batches as a real one would (and drops a message id it has seen, as they do).
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/store/prefs_store.hpp"
#include "game/services/analytics_controller.hpp"
#include "game/services/analytics_queue.hpp"
#include "game/services/queued_analytics_sink.hpp"
#include "tests/support/game_harness.hpp"
#include "tests/support/temp_dir.hpp"

// POSIX leaves the declaration of this variable to the program. Spawn reads it to hand the test's
// own environment on to the game.
extern char** environ;

namespace game {
namespace {
using nlohmann::json;

// The constructor binds and listens in the test's thread, so the port is known and open before the
// first client comes; a second thread then runs Serve. The two threads share requests_, which
// mutex_ guards, and stop_, which is atomic. A failed bind leaves fd_ at -1 and starts no thread,
// so a test has to check ok() before it relies on the port.
class Collector {
  public:
    struct Request {
        std::string path, contentType;
        json body;
    };
    /// Listens on 127.0.0.1:port (0: any free port); answers every request with status.
    explicit Collector(int port = 0, int status = 200) : status_(status) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        // Lets a new collector bind a port whose earlier connections are still winding down in
        // TIME_WAIT.
        setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(uint16_t(port));
        // On failure fd_ goes back to -1, which is what ok() and the destructor look at.
        if (bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd_, 8) != 0) {
            close(fd_);
            fd_ = -1;
            return;
        }
        // With port 0 the kernel picks the port at bind, so the real number has to be read back
        // before Endpoint() can name it.
        socklen_t len = sizeof addr;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    // The order matters. The shutdown wakes a Serve that is blocked in accept, the join waits
    // until it has left, and the descriptor is closed last, so that its number cannot be given to
    // another file while the thread still uses it.
    ~Collector() {
        stop_ = true;
        if (fd_ >= 0) shutdown(fd_, SHUT_RDWR);
        if (thread_.joinable()) thread_.join();
        if (fd_ >= 0) close(fd_);
    }
    bool ok() const { return fd_ >= 0; }
    int port() const { return port_; }
    std::string Endpoint() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // Returns a copy made under the lock, so the caller can walk through it while Serve goes on
    // adding requests.
    std::vector<Request> Requests() {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    /// Every event received, in order of arrival (copies included).
    std::vector<json> Events() {
        std::vector<json> out;
        // Works on one snapshot. A body that was not JSON is a discarded value, for which
        // contains() is false, so such a request adds no events here though Requests() still holds
        // it.
        for (const Request& r : Requests())
            if (r.body.contains("batch"))
                for (const json& e : r.body["batch"]) out.push_back(e);
        return out;
    }

  private:
    // Handles one connection at a time and one request per connection: read until the body is
    // complete, record it, answer, close. The answer says "Connection: close", so a client opens a
    // new connection for its next batch.
    void Serve() {
        while (!stop_) {
            const int c = accept(fd_, nullptr, nullptr);
            // This is how the thread ends: the destructor's shutdown makes accept fail.
            if (c < 0) return;
            std::string data;
            char buf[8192];
            // headerEnd stays npos until the blank line after the headers has come. The length
            // stays 0 without a Content-Length header, and the request then ends at that blank
            // line.
            size_t headerEnd = std::string::npos, length = 0;
            for (;;) {
                const ssize_t n = recv(c, buf, sizeof buf, 0);
                if (n <= 0) break;
                data.append(buf, size_t(n));
                // The search covers everything received so far, not just the last piece, so a
                // blank line split over two reads is found too. Once it is found the headers are
                // not parsed again.
                if (headerEnd == std::string::npos &&
                    (headerEnd = data.find("\r\n\r\n")) != std::string::npos) {
                    const std::string head = data.substr(0, headerEnd);
                    const size_t at = Lower(head).find("content-length:");
                    // 15 is the length of "content-length:", and stoul skips the space after it.
                    // Lower keeps the length of the text, so a position found in the lowered copy
                    // is valid in head as well.
                    if (at != std::string::npos) length = std::stoul(head.substr(at + 15));
                }
                // The 4 is the blank line's "\r\n\r\n". With headerEnd at 120 and a length of 300
                // the request is complete at 424 bytes.
                if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + length) break;
            }
            // A connection that closed before its headers were complete leaves no record.
            if (headerEnd != std::string::npos) {
                Request r;
                const std::string head = data.substr(0, headerEnd);
                // Takes what stands between the first two spaces of the request line. In "POST
                // /v1/batch HTTP/1.1" they are at 4 and 14, so 9 characters from position 5 give
                // "/v1/batch".
                r.path =
                    head.substr(head.find(' ') + 1, head.find(' ', head.find(' ') + 1) - head.find(' ') - 1);
                // The 14 below is "content-type:" with its 13 characters and one space. The value
                // runs to the end of its line, or to the end of head when this is the last header.
                const size_t ct = Lower(head).find("content-type:");
                if (ct != std::string::npos)
                    r.contentType = head.substr(ct + 14, head.find("\r\n", ct) - ct - 14);
                // With exceptions turned off a bad body gives a discarded value. An exception
                // leaving this thread would end the whole test program.
                r.body = json::parse(data.substr(headerEnd + 4, length), nullptr, false);
                // Held just for the append, after the parsing. The request is recorded before the
                // answer goes out, so a client that has its answer can count on the request being
                // visible in Requests().
                std::lock_guard lock(mutex_);
                requests_.push_back(std::move(r));
            }
            const std::string answer = "HTTP/1.1 " + std::to_string(status_) +
                                       " X\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            // MSG_NOSIGNAL turns a client that has already gone into an error return; otherwise
            // SIGPIPE could end the test program.
            send(c, answer.data(), answer.size(), MSG_NOSIGNAL);
            close(c);
        }
    }
    // HTTP header names may come in any case, so they are searched for in lower case. The cast is
    // needed because tolower is undefined for negative char values.
    static std::string Lower(std::string s) {
        for (char& ch : s) ch = char(std::tolower(static_cast<unsigned char>(ch)));
        return s;
    }

    int fd_ = -1, port_ = 0, status_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::vector<Request> requests_;
    std::thread thread_;
};

// A port on the loopback with nobody listening: the collector is down.
int FreePort() {
    // The kernel picks the port for the probe, and the probe's destructor closes it on return,
    // after the number has been copied out.
    Collector probe;
    return probe.port();
}

// Opens the database anew for each call, next to the running game. The -1 for a database that does
// not open differs from 0 for an empty queue, so a loop waiting for 0 or for a minimum count
// simply goes on.
int64_t Queued(const std::string& database) {
    AnalyticsQueue q;
    return q.Open(database) ? q.Count() : -1;
}

// An empty result can also mean that the database did not open, so a caller should check the size
// before it draws conclusions from the ids.
std::vector<std::string> QueuedMessageIds(const std::string& database) {
    AnalyticsQueue q;
    std::vector<std::string> ids;
    if (!q.Open(database)) return ids;
    for (const auto& row : q.Next(0, 100000)) ids.push_back(json::parse(row.json)["messageId"]);
    return ids;
}

TEST(AnalyticsUploadTest, TheGameSendsItsEventsInBatchesThatArriveOnceEachInOrder) {
    Collector collector;
    ASSERT_TRUE(collector.ok());
    testsupport::GameHarnessOptions o;
    // The endpoint has to be in the options before the harness is built, since the game starts
    // with them.
    o.analyticsEndpoint = collector.Endpoint();
    testsupport::GameHarness h(o);
    const std::string database = h.store().Path();
    ASSERT_TRUE(h.OpenLevel(1, 3));
    // Two restarts of level 3 give the two RestartLevel events below, with click counts 1 and 2.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(h.Click("Restart-Button"));
        h.RunFrames(30);
    }
    AnalyticsController& analytics = *AnalyticsController::instance;
    // These three calls account for six of the wanted events: three for the level-up, one for the
    // ghost and two for the hint, where level 4 is reported once as 4 and once as "5".
    analytics.AnalyticsLevelUp(10);
    analytics.BuyGhost(3);
    analytics.AnalyticsHintUsed(4);
    // Waits for both sides: an empty queue alone does not show what reached the collector. Eight
    // is the number of wanted events below.
    ASSERT_TRUE(h.RunUntil([&] { return Queued(database) == 0 && collector.Events().size() >= 8; }, 2400))
        << Queued(database) << " still queued";

    const auto requests = collector.Requests();
    ASSERT_GE(requests.size(), 1u);
    std::set<std::string> ids;
    std::vector<json> events;
    for (const auto& r : requests) {
        EXPECT_EQ(r.path, "/v1/batch");
        EXPECT_NE(r.contentType.find("application/json"), std::string::npos);
        ASSERT_TRUE(r.body.is_object());
        EXPECT_TRUE(r.body["sentAt"].is_string());
        ASSERT_TRUE(r.body["batch"].is_array());
        for (const json& e : r.body["batch"]) {
            EXPECT_EQ(e["type"], "track");
            EXPECT_TRUE(e["event"].is_string());
            EXPECT_TRUE(e["properties"].is_object());
            // The first event is compared with itself and the later ones with the first, so one id
            // has to hold for the whole run.
            EXPECT_EQ(e["anonymousId"], events.empty() ? e["anonymousId"] : events.front()["anonymousId"]);
            // ids lives outside both loops, so a message repeated in a later batch is caught as
            // well as one repeated within a batch.
            EXPECT_TRUE(ids.insert(e["messageId"].get<std::string>()).second) << "each event arrives once";
            // A time written as YYYY-MM-DDThh:mm:ssZ has 10 + 1 + 8 + 1 = 20 characters; fractions
            // of a second or a numeric offset would change the length.
            EXPECT_EQ(e["timestamp"].get<std::string>().size(), 20u) << e["timestamp"];
            EXPECT_EQ(e["context"]["app"]["name"], "Ghost Tracks");
            EXPECT_TRUE(e["context"]["app"]["version"].is_string());
            EXPECT_TRUE(e["context"].contains("locale"));
            events.push_back(e);
        }
    }
    EXPECT_EQ(events.front()["event"], AnalyticsSink::EVENT_LOGIN) << "the first event is the login";
    // Names and kinds as the game writes them, in the order they happened.
    std::vector<json> wanted = {
        {{"event", "RestartLevel"}, {"properties", {{"RestartLevel", 3}, {"Click Count ", 1}}}},
        {{"event", "RestartLevel"}, {"properties", {{"RestartLevel", 3}, {"Click Count ", 2}}}},
        {{"event", "level_up"}, {"properties", {{"level", 10}, {"level_name", "level_10"}}}},
        {{"event", "level_up_10"}, {"properties", {{"level", 10}, {"level_name", "level_10"}}}},
        {{"event", "level_10"},
         {"properties", {{"eventType", "progression"}, {"status", "complete"}, {"category", "Levels"}}}},
        {{"event", "GhostBuyed"}, {"properties", {{"GHOST ID : ", 3}}}},
        {{"event", "hint_taken"}, {"properties", {{"level", 4}}}},
        {{"event", "hintUsed"}, {"properties", {{"eventType", "design"}, {"level", "5"}}}},
    };
    // Matches wanted as a subsequence: other events, such as the login, may stand in between and
    // are passed over. next moves on only when name and properties both match, so an event that
    // comes too early does not count, and at the end next points at the first one not found.
    size_t next = 0;
    for (const json& e : events)
        if (next < wanted.size() && e["event"] == wanted[next]["event"] &&
            e["properties"] == wanted[next]["properties"])
            ++next;
    EXPECT_EQ(next, wanted.size()) << "missing or out of order: "
                                   << (next < wanted.size() ? wanted[next].dump() : "");
}

TEST(AnalyticsUploadTest, AFailingCollectorKeepsTheEventsQueuedAndOneThatCallsThemBadGetsThemOneByOne) {
    {
        // Declared before the harness, so it is destroyed after it and the game can shut down with
        // the collector still there.
        Collector failing(0, 503);
        ASSERT_TRUE(failing.ok());
        testsupport::GameHarnessOptions o;
        o.analyticsEndpoint = failing.Endpoint();
        testsupport::GameHarness h(o);
        AnalyticsController::instance->AnalyticsLevelUp(3);
        // The uploader works on its own thread: each request gets real time to come back while the game
        // runs on, so a busy machine cannot make the test miss an answer.
        const auto runPaced = [&](double gameSeconds, const std::function<bool()>& done) {
            const double until = engine::Time::unscaledTime() + gameSeconds;
            // A limit in real time, in case game time or the awaited answer does not come along.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (engine::Time::unscaledTime() < until && !done() && std::chrono::steady_clock::now() < deadline) {
                h.RunFrames(6);
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        };
        const double start = engine::Time::unscaledTime();
        runPaced(60, [&] { return failing.Requests().size() >= 2; });
        ASSERT_GE(failing.Requests().size(), 2u) << "it tries again";
        // The first request waits for the upload interval and the second for the first back-off,
        // so both together are the least time that can have passed. The 0.1 s is slack for the
        // time before start was read and for whole frames.
        EXPECT_GE(engine::Time::unscaledTime() - start, QueuedAnalyticsSink::UPLOAD_INTERVAL + QueuedAnalyticsSink::FIRST_RETRY - 0.1)
            << "after its back-off";
        // The second back-off is twice the first. With a first one of 2 s this watches for 3.8 s,
        // just short of the third request; the condition is constantly false so that the whole
        // time passes.
        runPaced(2 * QueuedAnalyticsSink::FIRST_RETRY - 0.2, [] { return false; });
        EXPECT_EQ(failing.Requests().size(), 2u) << "waiting longer each time (2, then 4 s)";
        // The level-up alone queued three events: level_up, level_up_3 and level_3.
        EXPECT_GE(Queued(h.store().Path()), 3) << "nothing leaves the queue before the collector took it";
    }
    {
        // A collector that refuses everything as malformed: the batch is split, each event tried
        // alone once and then dropped, so that one bad event cannot hold up the rest for ever.
        Collector refusing(0, 400);
        ASSERT_TRUE(refusing.ok());
        testsupport::GameHarnessOptions o;
        o.analyticsEndpoint = refusing.Endpoint();
        testsupport::GameHarness h(o);
        AnalyticsController::instance->AnalyticsLevelUp(3);  // level_up, level_up_3, level_3
        // The count is taken after a single frame, while nothing has been uploaded yet; the number
        // of requests below is worked out from it.
        h.RunFrames(1);
        const int64_t queued = Queued(h.store().Path());
        // The three events of the level-up and the login.
        ASSERT_GE(queued, 4);
        ASSERT_TRUE(h.RunUntil([&] { return Queued(h.store().Path()) == 0; }, 1200));
        const auto requests = refusing.Requests();
        // One request for the whole batch and one for each event on its own: 4 queued events make
        // 5 requests.
        ASSERT_EQ(requests.size(), size_t(queued) + 1);
        EXPECT_EQ(requests[0].body["batch"].size(), size_t(queued));
        for (size_t i = 1; i < requests.size(); ++i) EXPECT_EQ(requests[i].body["batch"].size(), 1u);
    }
}

// Runs the game binary with the environment plus extra; returns its process id.
pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv) {
    // Owns the strings that envp points into. It has to be complete before envp is filled, because
    // adding to it later could move the strings, and it has to live until posix_spawn returns.
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    // The first argument is by custom the program's own path. posix_spawn takes pointers to
    // non-const char but does not write through them, hence the casts.
    std::vector<char*> argv{const_cast<char*>(GT_BINARY_PATH)}, envp;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    // Both arrays need a null pointer at the end; posix_spawn gets no count.
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // Sends the child's standard output and error to /dev/null, which keeps the game's messages
    // out of the test's output.
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    // posix_spawn returns an error number instead of setting errno, and pid is unspecified after a
    // failure, so it is set back to -1 for the callers' check.
    if (posix_spawn(&pid, GT_BINARY_PATH, &files, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&files);
    return pid;
}

TEST(AnalyticsUploadTest, EventsOfARunKilledWhileTheCollectorWasDownArriveOnceAfterTheRestart) {
    testsupport::TempDir data, config;
    // Chosen before the first run because settings.json names it. The collector started later has
    // to bind this same port.
    const int port = FreePort();
    std::filesystem::create_directories(config.path() + "/ghosttracks");
    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before the game starts.
    std::ofstream(config.path() + "/ghosttracks/settings.json")
        << json{{"analyticsEndpoint", "http://127.0.0.1:" + std::to_string(port)}}.dump();
    const std::vector<std::string> env = {"XDG_CONFIG_HOME=" + config.path()};
    const std::string database = data.path() + "/" + engine::PrefsStore::FILE_NAME;

    // The collector is down; the game plays on, queues, fails to send, and is killed.
    const pid_t first = Spawn({"--headless", "--data-dir", data.path(), "--autoplay", "500"}, env);
    ASSERT_GT(first, 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Looks into the database while the game writes it. Queued gives -1 until the database opens,
    // which also keeps the loop waiting.
    while (Queued(database) < 12 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // SIGKILL cannot be caught, so no quitting code of the game runs and what survives is what was
    // already in the database.
    kill(first, SIGKILL);
    int status = 0;
    // Returns once the process is gone, so the ids read next are the final state of the queue.
    waitpid(first, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the first run was killed, not finished";
    const std::vector<std::string> killed = QueuedMessageIds(database);
    ASSERT_GE(killed.size(), 12u);

    // The collector is back; the next run sends what the killed one left.
    Collector collector(port);
    ASSERT_TRUE(collector.ok());
    const pid_t second = Spawn({"--headless", "--data-dir", data.path(), "--frames", "400"}, env);
    ASSERT_GT(second, 0);
    waitpid(second, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    // A multiset keeps repeats, so count() tells how often a message arrived: 0 is lost, 2 is sent
    // twice.
    std::multiset<std::string> received;
    for (const json& e : collector.Events()) received.insert(e["messageId"].get<std::string>());
    for (const std::string& id : killed) EXPECT_EQ(received.count(id), 1u) << id;
    // Covers the second run's own events as well, which are not in killed.
    for (const std::string& id : received) EXPECT_EQ(received.count(id), 1u) << "sent twice: " << id;
    EXPECT_EQ(Queued(database), 0) << "the second run's own events went too, the last at quit";
}

}  // namespace
}  // namespace game
