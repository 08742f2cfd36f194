#include "platform/net/Curl.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace platform::net {

namespace {
void initOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::size_t discard(char* /*data*/, std::size_t size, std::size_t count, void* /*user*/) { return size * count; }

int giveUpWhenCancelled(void* cancel, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(cancel)->load() ? 1 : 0;
}

struct CurlFree {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct ListFree {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
}  // namespace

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
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, discard);
    if (cancel) {
        curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, giveUpWhenCancelled);
        curl_easy_setopt(c, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(cancel));
        curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    }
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
    if (curl_easy_perform(c) == CURLE_OK) {
        result.answered = true;
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &result.status);
    }
    return result;
}

}  // namespace platform::net
