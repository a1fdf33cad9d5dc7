/*
 * Posts JSON with libcurl on a worker thread that handles one request at a time. Post fills the
 * single slot and wakes the worker, which sends with the mutex released and stores the result; the
 * slot stays taken until Poll collects that result. The mutex guards the slot's fields, while an
 * atomic flag lets the destructor cut a running transfer short. PostAndWait bypasses the slot and
 * sends on the caller's own thread.
 */
#include "game/services/curl_http_poster.hpp"

#include <curl/curl.h>

#include <atomic>

namespace game {
namespace {
// Must report every byte as taken: any other count makes libcurl fail the transfer with a write
// error.
size_t Discard(char*, size_t size, size_t count, void*) {
    return size * count;  // the collector's answer body is not needed
}

// libcurl calls this during a transfer; a non-zero return makes curl_easy_perform stop with an
// error.
int AbortWhenStopping(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return stop && static_cast<const std::atomic<bool>*>(stop)->load() ? 1 : 0;
}

void GlobalInit() {
    // A function-local static runs its initialiser once, even with several posters, and before the
    // first worker starts.
    static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    (void)done;
}
}  // namespace

CurlHttpPoster::CurlHttpPoster() {
    GlobalInit();
    worker_ = std::thread([this] { Run(); });
}

CurlHttpPoster::~CurlHttpPoster() {
    {
        std::lock_guard lock(mutex_);
        // stop_ ends a worker that is waiting; aborting_ ends a transfer in progress, so that join
        // need not sit out the whole timeout.
        stop_ = true;
        aborting_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

HttpResult CurlHttpPoster::Send(const std::string& url, const std::string& body, double timeoutSeconds,
                                const std::atomic<bool>* abort) {
    HttpResult result;
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "libcurl could not start a request";
        return result;
    }
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
    // Whole milliseconds, so 2.5 s becomes 2500. Pass at least 0.001 s, as libcurl takes 0 to mean
    // no overall limit.
    const long timeoutMs = long(timeoutSeconds * 1000);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    // libcurl keeps only the pointer, so body must stay unchanged until the request ends. The
    // explicit size below lets it hold zero bytes.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // Keeps libcurl from using signals for timeouts, which is unsuitable off the main thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Discard);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "GhostTracks");
    if (abort) {
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, AbortWhenStopping);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(abort));
    }
    // Only web addresses; a redirect is not followed (the collector answers itself).
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    const CURLcode code = curl_easy_perform(curl);
    // Any HTTP answer counts as success here, so a 404 sets status and leaves error empty; error
    // is for requests that got no complete answer.
    if (code == CURLE_OK)
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    else
        result.error = curl_easy_strerror(code);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return result;
}

void CurlHttpPoster::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // The !result_ test keeps the worker from sending the same request again while its result
        // waits for Poll.
        wake_.wait(lock, [this] { return stop_ || (pending_ && !result_); });
        if (stop_) return;
        // Copied under the lock, so that the transfer can run without holding it and Poll and Busy
        // never wait for the network.
        const std::string url = url_, body = body_;
        const double timeout = timeout_;
        lock.unlock();
        HttpResult result = Send(url, body, timeout, &aborting_);
        lock.lock();
        result_ = std::move(result);
    }
}

bool CurlHttpPoster::Post(const std::string& url, std::string body, double timeoutSeconds) {
    {
        std::lock_guard lock(mutex_);
        if (pending_) return false;
        pending_ = true;
        url_ = url;
        body_ = std::move(body);
        timeout_ = timeoutSeconds;
        result_.reset();
    }
    wake_.notify_all();
    return true;
}

std::optional<HttpResult> CurlHttpPoster::Poll() {
    std::lock_guard lock(mutex_);
    if (!pending_ || !result_) return std::nullopt;
    pending_ = false;
    std::optional<HttpResult> out = std::move(result_);
    // A moved-from optional still counts as holding a value, so it has to be emptied explicitly.
    result_.reset();
    return out;
}

bool CurlHttpPoster::Busy() const {
    std::lock_guard lock(mutex_);
    return pending_;
}

// Blocks the caller for up to the timeout, with no abort flag, and leaves a request held by the
// worker untouched.
HttpResult CurlHttpPoster::PostAndWait(const std::string& url, const std::string& body,
                                       double timeoutSeconds) {
    return Send(url, body, timeoutSeconds);
}

}  // namespace game
