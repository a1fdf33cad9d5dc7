/*
 * Posts JSON through the browser's fetch, one request at a time. Post creates a shared Request,
 * the completion callback fills it in, and Poll hands the result over and frees the slot.
 */
#include "game/services/fetch_http_poster.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten/fetch.h>

#include <cstring>

namespace game {

struct FetchHttpPoster::Request {
    std::string body;
    bool done = false;
    HttpResult result;
};

namespace {
void Finished(emscripten_fetch_t* fetch) {
    // userData holds a shared_ptr of its own, so the Request is still alive here even if the
    // poster has been destroyed meanwhile.
    auto* holder = static_cast<std::shared_ptr<FetchHttpPoster::Request>*>(fetch->userData);
    (*holder)->result.status = fetch->status;
    if (fetch->status == 0) (*holder)->result.error = "no answer";
    (*holder)->done = true;
    delete holder;
    emscripten_fetch_close(fetch);
}
}  // namespace

FetchHttpPoster::FetchHttpPoster() = default;
FetchHttpPoster::~FetchHttpPoster() = default;

bool FetchHttpPoster::Post(const std::string& url, std::string body, double timeoutSeconds) {
    if (Busy()) return false;
    request_ = std::make_shared<Request>();
    request_->body = std::move(body);
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "POST");
    static const char* const headers[] = {"Content-Type", "application/json", nullptr};
    attr.requestHeaders = headers;
    // Fetch does not copy the body, so it is read from the shared Request, which lives until the
    // callback has run.
    attr.requestData = request_->body.data();
    attr.requestDataSize = request_->body.size();
    attr.timeoutMSecs = unsigned(timeoutSeconds * 1000);
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    // One handler serves both outcomes: an HTTP error status arrives through onerror, and is kept
    // as a status just like a success.
    attr.onsuccess = Finished;
    attr.onerror = Finished;
    // Released by Finished, which deletes this holder.
    attr.userData = new std::shared_ptr<Request>(request_);
    emscripten_fetch(&attr, url.c_str());
    return true;
}

std::optional<HttpResult> FetchHttpPoster::Poll() {
    if (!request_ || !request_->done) return std::nullopt;
    HttpResult result = request_->result;
    // Dropping the request is what makes Busy false; until an answer is polled, Post refuses new
    // work.
    request_.reset();
    return result;
}

bool FetchHttpPoster::Busy() const {
    return request_ != nullptr;
}

HttpResult FetchHttpPoster::PostAndWait(const std::string&, const std::string&, double) {
    return {0, "the browser cannot wait for an answer at quit"};
}

}  // namespace game
#endif
