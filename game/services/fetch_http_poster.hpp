#pragma once
// FetchHttpPoster: the browser's HttpPoster. The browser runs the request (fetch) while the game's
// single thread carries on; Poll picks up the answer. It cannot wait, so the last upload at quit
// leaves the queue for the next visit.
#ifdef __EMSCRIPTEN__
#include <memory>

#include "game/services/http_poster.hpp"

namespace game {

class FetchHttpPoster final : public HttpPoster {
  public:
    FetchHttpPoster();
    ~FetchHttpPoster() override;
    bool Post(const std::string& url, std::string body, double timeoutSeconds) override;
    std::optional<HttpResult> Poll() override;
    bool Busy() const override;
    HttpResult PostAndWait(const std::string& url, const std::string& body, double timeoutSeconds) override;

    struct Request;

  private:
    std::shared_ptr<Request> request_;
};

}  // namespace game
#endif
