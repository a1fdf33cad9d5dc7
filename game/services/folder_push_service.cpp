/*
 * Delivers push messages from JSON files dropped into a folder. Start scans once for what is
 * already waiting, and Poll scans again at intervals; each file is parsed, put aside in a
 * subfolder and then handed to the message handler. Answers to Subscribe and RequestPermission,
 * and the token, are queued in due_ and delivered by the next Poll, so callers are not called back
 * from inside their own call. The topic set decides which topic messages are passed on.
 */
#include "game/services/folder_push_service.hpp"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/platform/data_file.hpp"
#include "game/services/analytics_queue.hpp"

namespace game {
namespace fs = std::filesystem;
namespace {
constexpr const char* TOPIC_PREFIX = "/topics/";

// A missing or null field is accepted and leaves out as it was, so the caller must clear it
// beforehand; only a value of another type is an error.
bool TextField(const nlohmann::json& object, const char* key, std::string& out, std::string& why) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return true;
    if (!it->is_string()) {
        why = std::string("'") + key + "' must be a text";
        return false;
    }
    out = it->get<std::string>();
    return true;
}
}  // namespace

FolderPushService::FolderPushService(std::string folder) : folder_(std::move(folder)) {}

// Fills message from one JSON object. {"notification":{"title":"Hi"},"data":{"level":"7"}} gives a
// notification titled Hi and one data pair, while a numeric 7 is refused with "data 'level' must
// be a text". On false, message may be partly filled and must not be used.
bool FolderPushService::Parse(const std::string& text, PushMessage& message, std::string& why) {
    const std::optional<nlohmann::json> parsed = engine::DataFile::ParseJson(text, why);
    if (!parsed) {
        why = "not JSON: " + why;
        return false;
    }
    const nlohmann::json& doc = *parsed;
    if (!doc.is_object()) {
        why = "not a JSON object but " + std::string(doc.type_name());
        return false;
    }
    message = {};
    if (auto n = doc.find("notification"); n != doc.end() && !n->is_null()) {
        if (!n->is_object()) {
            why = "'notification' must be an object";
            return false;
        }
        // Set by the object's presence alone, so an empty notification object still counts as one.
        message.hasNotification = true;
        if (!TextField(*n, "title", message.title, why) || !TextField(*n, "body", message.body, why))
            return false;
    }
    if (!TextField(doc, "from", message.from, why) || !TextField(doc, "link", message.link, why))
        return false;
    if (auto d = doc.find("data"); d != doc.end() && !d->is_null()) {
        if (!d->is_object()) {
            why = "'data' must be an object of texts";
            return false;
        }
        for (auto it = d->begin(); it != d->end(); ++it) {
            if (!it->is_string()) {
                why = "data '" + it.key() + "' must be a text";
                return false;
            }
            message.data.emplace_back(it.key(), it->get<std::string>());
        }
    }
    return true;
}

// The scan runs inside this call, so waiting messages reach onMessage before the token, which is
// left for Poll. Subscribe to topics beforehand: a waiting message for a topic not yet followed is
// put in "done" and not delivered later.
void FolderPushService::Start(MessageHandler onMessage, TokenHandler onToken) {
    onMessage_ = std::move(onMessage);
    onToken_ = std::move(onToken);
    std::error_code ec;
    fs::create_directories(fs::path(folder_) / "done", ec);
    if (ec) engine::Log::Warning("push: cannot make the folder " + folder_ + ": " + ec.message());
    started_ = true;
    // This device's registration token: it stands for the address a sender would use.
    if (tokenOnInit_)
        due_.push_back([this] {
            if (onToken_) onToken_(NewUuid());
        });
    Scan();  // what waited while the game was closed
    nextScan_ = engine::Time::unscaledTime() + SCAN_INTERVAL;
}

// The topic takes effect at once; only the report waits for Poll. An empty name, or one with a
// slash, space or tab, is refused and reported as failed.
void FolderPushService::Subscribe(const std::string& topic, TaskDone done) {
    PushTaskOutcome outcome;
    if (topic.empty() || topic.find_first_of("/ \t") != std::string::npos) {
        outcome.state = PushTaskOutcome::State::Failed;
        outcome.errors.push_back({1, "invalid topic name '" + topic + "'"});
    } else {
        topics_.insert(topic);
    }
    due_.push_back([done = std::move(done), outcome] {
        if (done) done(outcome);
    });
}

void FolderPushService::RequestPermission(TaskDone done) {
    // Messages here are entries in the game's log, which needs no permission.
    due_.push_back([done = std::move(done)] {
        if (done) done(PushTaskOutcome{});
    });
}

// True only when the file was moved. False means that it was either removed or left in place and
// listed in passedOver_; in both cases later scans in this run will not take it again.
bool FolderPushService::MoveAside(const std::string& path, const std::string& subfolder) {
    std::error_code ec;
    const fs::path dir = fs::path(folder_) / subfolder;
    fs::create_directories(dir, ec);
    fs::path target = dir / fs::path(path).filename();
    // Finds a free name, because a rename may replace an existing file: if a.json is taken it
    // tries a-1.json, then a-2.json.
    for (int n = 1; fs::exists(target, ec); ++n)
        target = dir / (fs::path(path).stem().string() + "-" + std::to_string(n) +
                        fs::path(path).extension().string());
    fs::rename(path, target, ec);
    if (!ec) return true;
    std::error_code removed;
    if (fs::remove(path, removed) && !removed) {
        engine::Log::Warning("push: cannot move " + path + " to " + dir.string() + " (" + ec.message() +
                             "); removed it so that it is not taken twice");
        return false;
    }
    // A folder the game may not change: the file stays, and is passed over for the rest of this run.
    engine::Log::Warning("push: cannot move " + path + " to " + dir.string() + " nor remove it (" +
                         ec.message() + "); it is passed over until the game starts again");
    passedOver_.insert(path);
    return false;
}

void FolderPushService::Scan() {
    if (!started_) return;
    std::error_code ec;
    // The names are collected before any file is handled, since moving files while the directory
    // is being read could upset the iteration. Subfolders are not entered, so "done" and "broken"
    // are not read again.
    std::vector<fs::path> files;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path());
    // Directory order is unspecified, so the path decides the delivery order. It is compared as
    // text: 10.json comes before 9.json, unless the numbers are padded with zeros.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const std::string path = file.string();
        if (passedOver_.count(path)) continue;
        std::string text, why;
        PushMessage message;
        bool ok = engine::DataFile::Read(path, MAX_FILE_BYTES, text, why) == engine::DataFile::Status::Read;
        if (!ok) why = "cannot be read: " + why;
        if (ok) ok = Parse(text, message, why);
        if (!ok) {
            const bool moved = MoveAside(path, "broken");
            engine::Log::Warning("push: " + path + " is not a push message (" + why + ")" +
                                 (moved ? "; moved to " + (fs::path(folder_) / "broken").string() : ""));
            continue;
        }
        // First, so that the message is delivered once; one that cannot be put aside is still delivered
        // once, as it is then passed over.
        MoveAside(path, "done");
        // The 8 is the length of TOPIC_PREFIX and must change with it: "/topics/news" leaves
        // "news". A sender without the prefix is not filtered.
        if (message.from.rfind(TOPIC_PREFIX, 0) == 0 && !Subscribed(message.from.substr(8))) {
            engine::Log::Info("push: " + path + " is for the topic '" + message.from.substr(8) +
                              "', which this device does not follow");
            continue;
        }
        if (onMessage_) onMessage_(message);
    }
}

void FolderPushService::Poll() {
    std::vector<std::function<void()>> due;
    // Swapped out first, so that a callback may queue more work without disturbing this loop; what
    // it adds runs at the next Poll. This happens before the started_ check, so answers arrive
    // even before Start.
    due.swap(due_);
    for (auto& call : due) call();
    if (!started_) return;
    const double now = engine::Time::unscaledTime();
    if (now < nextScan_) return;
    // Counted from now rather than from the missed time, so a long stall is followed by one scan
    // and not a burst.
    nextScan_ = now + SCAN_INTERVAL;
    Scan();
}

}  // namespace game
