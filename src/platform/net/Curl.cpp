#include "platform/net/Curl.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace platform::net {

namespace {
// How often a request in flight looks at its cancel flag.
constexpr int kCancelCheckMs = 20;

void initOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Headers and body alike: dropped, up to the cap. Answering less than was given makes
// libcurl stop the transfer.
std::size_t readCapped(char* /*data*/, std::size_t size, std::size_t count, void* cap) {
    const std::size_t bytes = size * count;
    return static_cast<ResponseCap*>(cap)->take(bytes) ? bytes : 0;
}

struct CurlFree {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct MultiFree {
    void operator()(CURLM* m) const { curl_multi_cleanup(m); }
};
struct ListFree {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

// Runs the transfer, giving it up when `cancel` is set; the result of a finished one.
CURLcode perform(CURL* c, const std::atomic<bool>* cancel, bool& finished) {
    finished = false;
    const std::unique_ptr<CURLM, MultiFree> multi(curl_multi_init());
    if (!multi || curl_multi_add_handle(multi.get(), c) != CURLM_OK) return CURLE_FAILED_INIT;
    CURLcode result = CURLE_FAILED_INIT;
    while (!(cancel && cancel->load())) {
        int running = 0;
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK) break;
        if (running == 0) {
            int left = 0;
            while (const CURLMsg* m = curl_multi_info_read(multi.get(), &left)) {
                if (m->msg == CURLMSG_DONE) result = m->data.result;
            }
            finished = true;
            break;
        }
        if (curl_multi_poll(multi.get(), nullptr, 0, kCancelCheckMs, nullptr) != CURLM_OK) break;
    }
    curl_multi_remove_handle(multi.get(), c);
    return result;
}
}  // namespace

bool ResponseCap::take(std::size_t bytes) {
    if (full_ || bytes > left_) {
        full_ = true;
        return false;
    }
    left_ -= bytes;
    return true;
}

HttpResult httpRequest(const std::string& url, const std::string& body, long timeoutMs,
                       const std::atomic<bool>* cancel) {
    initOnce();
    HttpResult result;
    const std::unique_ptr<CURL, CurlFree> curl(curl_easy_init());
    if (!curl) return result;
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    // Only the web: no file://, no redirects to elsewhere, no signals from a worker thread.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
#if LIBCURL_VERSION_NUM >= 0x075700
    // A name still being looked up is left to its resolver thread, not waited for.
    curl_easy_setopt(c, CURLOPT_QUICK_EXIT, 1L);
#endif
    ResponseCap cap;
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, readCapped);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &cap);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, readCapped);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &cap);
    // No cookies, no user agent naming the device.
    curl_easy_setopt(c, CURLOPT_USERAGENT, "game");
    std::unique_ptr<curl_slist, ListFree> headers;
    if (body.empty()) {
        curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    } else {
        headers.reset(curl_slist_append(nullptr, "Content-Type: application/json"));
        curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, body.c_str());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    }
    bool finished = false;
    const CURLcode code = perform(c, cancel, finished);
    // A response cut off at the cap was still an answer.
    if (finished && (code == CURLE_OK || (code == CURLE_WRITE_ERROR && cap.full()))) {
        result.answered = true;
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &result.status);
    }
    return result;
}

}  // namespace platform::net
