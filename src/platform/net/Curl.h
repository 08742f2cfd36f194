// The little HTTP the game does (the analytics screen view, the reachability probe), through
// libcurl. Blocking calls: run them off the game's thread.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>

namespace platform::net {

struct HttpResult {
    bool answered = false;  // a server answered, whatever its status
    long status = 0;
};

// The game needs only a response's status: this much of it (headers and body together) is
// read and dropped, and then the request is given up, however much the server would send.
inline constexpr std::size_t kMaxResponseBytes = 16 * 1024;

// Counts what a response has sent so far against kMaxResponseBytes.
class ResponseCap {
public:
    // Whether `bytes` more still fit; once one chunk does not, none does.
    bool take(std::size_t bytes);
    [[nodiscard]] bool full() const { return full_; }

private:
    std::size_t left_ = kMaxResponseBytes;
    bool full_ = false;
};

// `body` empty: a HEAD request; otherwise a POST of `body` as JSON. Setting `*cancel` gives
// up a request in flight within a few hundredths of a second, wherever it is (resolving,
// connecting, waiting for the answer), so shutting down never waits on the network.
[[nodiscard]] HttpResult httpRequest(const std::string& url, const std::string& body, long timeoutMs,
                                     const std::atomic<bool>* cancel = nullptr);

}  // namespace platform::net
