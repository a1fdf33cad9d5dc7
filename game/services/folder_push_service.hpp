#pragma once
// FolderPushService: the push-message service of the desktop. A message is a JSON file dropped into
// the folder push/ of the data directory:
//   {"notification": {"title": ..., "body": ...}, "from": ..., "link": ..., "data": {"key": "value"}}
// The folder is looked at when the service starts and then about once a second. Each file is moved
// to push/done/ before its message is delivered, so it is delivered once even if the game stops in
// between; a file that is not such a message (or too large, or unreadable) is logged with its path and
// what is wrong, and moved to push/broken/. A file that can be neither moved nor removed (a folder the
// game may not change) is taken once and then passed over until the game starts again. A
// message from "/topics/NAME" is delivered only while the device is subscribed to NAME. Files are
// taken in name order; only "*.json" files count.
#include <set>
#include <string>
#include <vector>

#include "game/services/push_service.hpp"

namespace game {

class FolderPushService final : public PushService {
  public:
    static constexpr double SCAN_INTERVAL = 0.5;  // seconds of unscaled time
    static constexpr size_t MAX_FILE_BYTES = 64 * 1024;

    /// Watches folder (usually dataDir/push), creating it when missing.
    explicit FolderPushService(std::string folder);
    std::string Name() const override { return "push folder"; }
    void Start(MessageHandler onMessage, TokenHandler onToken) override;
    void Subscribe(const std::string& topic, TaskDone done) override;
    void RequestPermission(TaskDone done) override;
    void SetTokenRegistrationOnInit(bool on) override { tokenOnInit_ = on; }
    void Poll() override;

    /// Reads a message from the JSON text; false with the reason in why.
    static bool Parse(const std::string& text, PushMessage& message, std::string& why);
    /// Looks at the folder now (what Poll does once the interval has passed).
    void Scan();
    bool Subscribed(const std::string& topic) const { return topics_.count(topic) > 0; }

  private:
    /// Moves the file into subfolder (removing it when that fails, passing it over when that fails too);
    /// true when it was moved.
    bool MoveAside(const std::string& path, const std::string& subfolder);

    std::string folder_;
    MessageHandler onMessage_;
    TokenHandler onToken_;
    std::set<std::string> topics_;
    std::set<std::string> passedOver_;        // files already taken that could not be put aside
    std::vector<std::function<void()>> due_;  // task outcomes, handed over with the next Poll
    bool started_ = false;
    bool tokenOnInit_ = true;
    double nextScan_ = 0;
};

}  // namespace game
