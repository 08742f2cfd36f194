#include "platform/net/CurlAnalytics.h"

#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/UrlOpener.h"
#include "platform/net/Curl.h"

namespace platform::net {

CurlAnalytics::CurlAnalytics(std::string endpoint, long timeoutMs)
    : endpoint_(std::move(endpoint)), timeoutMs_(timeoutMs) {}

CurlAnalytics::~CurlAnalytics() {
    // The game is going: views still on their way are given up, not waited out.
    cancel_ = true;
    flush();
}

bool CurlAnalytics::supported() const { return isWebAddress(endpoint_); }

std::string CurlAnalytics::payload(const std::string& account, const std::string& screen) {
    return nlohmann::json{{"tracker", account}, {"type", "screenview"}, {"screen", screen}}.dump();
}

void CurlAnalytics::sendScreenView(const std::string& screen) {
    if (!supported() || !hasTracker_) return;
    const std::lock_guard lock(mutex_);
    try {
        senders_.emplace_back([url = endpoint_, body = payload(account_, screen), t = timeoutMs_, this] {
            (void)httpRequest(url, body, t, &cancel_);  // a lost view is not worth telling anyone about
        });
    } catch (const std::system_error&) {
        // No thread to send it on: the view is dropped, as when the network is down.
    }
}

void CurlAnalytics::flush() {
    std::vector<std::thread> senders;
    {
        const std::lock_guard lock(mutex_);
        senders.swap(senders_);
    }
    for (std::thread& t : senders) t.join();
}

}  // namespace platform::net
