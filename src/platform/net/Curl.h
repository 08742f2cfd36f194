// The little HTTP the game does (the analytics screen view, the reachability probe), through
// libcurl. Blocking calls: run them off the game's thread.
#pragma once

#include <string>

namespace platform::net {

struct HttpResult {
    bool answered = false;  // a server answered, whatever its status
    long status = 0;
};

// `body` empty: a HEAD request; otherwise a POST of `body` as JSON.
[[nodiscard]] HttpResult httpRequest(const std::string& url, const std::string& body, long timeoutMs);

}  // namespace platform::net
