#pragma once
// HttpPoster: sends one JSON body at a time to an address without holding up the frame. Post starts
// a request and returns at once; Poll hands back its outcome once it is there. The desktop form runs
// the requests on a worker thread (CurlHttpPoster); a browser build gives one whose requests the
// browser runs (fetch), polled the same way on the single main thread.
#include <optional>
#include <string>

namespace game {

struct HttpResult {
    /// The HTTP status, or 0 when no answer came (no connection, a timeout).
    long status = 0;
    std::string error;
};

class HttpPoster {
  public:
    virtual ~HttpPoster();
    /// Starts posting body (application/json) to url; false when a request is still running.
    virtual bool Post(const std::string& url, std::string body, double timeoutSeconds) = 0;
    /// The outcome of the request once it has finished (once), else nothing.
    virtual std::optional<HttpResult> Poll() = 0;
    /// Whether a request is running.
    virtual bool Busy() const = 0;
    /// Posts and waits at most timeoutSeconds for the answer (the last upload at quit). A poster that
    /// cannot wait answers status 0 at once.
    virtual HttpResult PostAndWait(const std::string& url, const std::string& body,
                                   double timeoutSeconds) = 0;
};

}  // namespace game
