#pragma once
// PushService: what the analytics controller needs from a push-message service: messages and the
// device's registration token as reports, topic subscription and the notification permission as
// asynchronous tasks. Reports and task outcomes are handed over on the main thread, from Poll.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace game {

struct PushMessage {
    bool hasNotification = false;
    std::string title, body;
    std::string from;
    std::string link;
    std::vector<std::pair<std::string, std::string>> data;  // in the order the message gives them
};

/// How an asynchronous task of the service ended.
struct PushTaskOutcome {
    enum class State { Canceled, Failed, Completed };
    State state = State::Completed;
    /// Failed: the underlying errors; code is the service's own error code, or -1 for another error.
    std::vector<std::pair<int, std::string>> errors;
};

class PushService {
  public:
    using MessageHandler = std::function<void(const PushMessage&)>;
    using TokenHandler = std::function<void(const std::string& token)>;
    using TaskDone = std::function<void(const PushTaskOutcome&)>;

    virtual ~PushService();
    virtual std::string Name() const = 0;
    /// Starts delivering messages and the token to the handlers.
    virtual void Start(MessageHandler onMessage, TokenHandler onToken) = 0;
    virtual void Subscribe(const std::string& topic, TaskDone done) = 0;
    virtual void RequestPermission(TaskDone done) = 0;
    /// Whether the token is requested automatically at start-up.
    virtual void SetTokenRegistrationOnInit(bool on) = 0;
    /// Once a frame on the main thread: hands over what has come in.
    virtual void Poll() = 0;
};

}  // namespace game
