#pragma once
// CurlHttpPoster: the desktop's HttpPoster, with libcurl on a worker thread of its own. The thread
// touches nothing but the request it was given and its result; it stops (after its request, which
// has a timeout) when the poster is destroyed.
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "game/services/http_poster.hpp"

namespace game {

class CurlHttpPoster final : public HttpPoster {
  public:
    CurlHttpPoster();
    ~CurlHttpPoster() override;
    bool Post(const std::string& url, std::string body, double timeoutSeconds) override;
    std::optional<HttpResult> Poll() override;
    bool Busy() const override;
    HttpResult PostAndWait(const std::string& url, const std::string& body, double timeoutSeconds) override;

    /// One blocking request (what the worker runs); it gives up early once *abort turns true.
    static HttpResult Send(const std::string& url, const std::string& body, double timeoutSeconds,
                           const std::atomic<bool>* abort = nullptr);

  private:
    void Run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::atomic<bool> aborting_{false};  // read by the request's progress check
    bool pending_ = false;               // a request waits for the worker or runs
    std::string url_, body_;
    double timeout_ = 0;
    std::optional<HttpResult> result_;
    std::thread worker_;
};

}  // namespace game
