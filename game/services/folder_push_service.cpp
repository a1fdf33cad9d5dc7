#include "game/services/folder_push_service.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "game/services/analytics_queue.hpp"

namespace game {
namespace fs = std::filesystem;
namespace {
constexpr const char* TOPIC_PREFIX = "/topics/";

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

bool FolderPushService::Parse(const std::string& text, PushMessage& message, std::string& why) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        why = "not a JSON object";
        return false;
    }
    message = {};
    if (auto n = doc.find("notification"); n != doc.end() && !n->is_null()) {
        if (!n->is_object()) {
            why = "'notification' must be an object";
            return false;
        }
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

void FolderPushService::MoveAside(const std::string& path, const std::string& subfolder) {
    std::error_code ec;
    const fs::path dir = fs::path(folder_) / subfolder;
    fs::create_directories(dir, ec);
    fs::path target = dir / fs::path(path).filename();
    for (int n = 1; fs::exists(target, ec); ++n)
        target = dir / (fs::path(path).stem().string() + "-" + std::to_string(n) +
                        fs::path(path).extension().string());
    fs::rename(path, target, ec);
    if (ec) {
        engine::Log::Warning("push: cannot move " + path + " to " + dir.string() + ": " + ec.message() +
                             "; removing it so that it is not taken twice");
        fs::remove(path, ec);
    }
}

void FolderPushService::Scan() {
    if (!started_) return;
    std::error_code ec;
    std::vector<fs::path> files;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const std::string path = file.string();
        std::string text, why;
        PushMessage message;
        const auto size = fs::file_size(file, ec);
        bool ok = !ec && size <= MAX_FILE_BYTES;
        if (!ok) why = ec ? ec.message() : "larger than " + std::to_string(MAX_FILE_BYTES) + " bytes";
        if (ok) {
            std::ifstream in(file, std::ios::binary);
            std::ostringstream buffer;
            buffer << in.rdbuf();
            text = buffer.str();
            ok = Parse(text, message, why);
        }
        if (!ok) {
            engine::Log::Warning("push: " + file.filename().string() + " is not a push message (" + why +
                                 "); moved to broken/");
            MoveAside(path, "broken");
            continue;
        }
        MoveAside(path, "done");  // first, so that the message is delivered once
        if (message.from.rfind(TOPIC_PREFIX, 0) == 0 && !Subscribed(message.from.substr(8))) {
            engine::Log::Info("push: " + file.filename().string() + " is for the topic '" +
                              message.from.substr(8) + "', which this device does not follow");
            continue;
        }
        if (onMessage_) onMessage_(message);
    }
}

void FolderPushService::Poll() {
    std::vector<std::function<void()>> due;
    due.swap(due_);
    for (auto& call : due) call();
    if (!started_) return;
    const double now = engine::Time::unscaledTime();
    if (now < nextScan_) return;
    nextScan_ = now + SCAN_INTERVAL;
    Scan();
}

}  // namespace game
