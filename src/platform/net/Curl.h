// The little HTTP the game does (the analytics screen view, the reachability probe), through
// libcurl. Blocking calls: run them off the game's thread.
#pragma once

#include <atomic>
#include <string>

namespace platform::net {

struct HttpResult {
    bool answered = false;  // a server answered, whatever its status
    long status = 0;
};

// `body` empty: a HEAD request; otherwise a POST of `body` as JSON. Setting `*cancel` gives
// up a request in flight within about a second, so shutting down never waits out a timeout.
[[nodiscard]] HttpResult httpRequest(const std::string& url, const std::string& body, long timeoutMs,
                                     const std::atomic<bool>* cancel = nullptr);

}  // namespace platform::net
