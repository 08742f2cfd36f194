// Reachability by probing one address with a short HEAD request on a worker thread: once
// at start, then every `interval`. A status is "reachable" when any server answered.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "platform/Reachability.h"

namespace platform::net {

class CurlReachability final : public Reachability {
public:
    explicit CurlReachability(long timeoutMs = 3000, std::chrono::milliseconds interval = std::chrono::seconds(30));
    ~CurlReachability() override;  // stops the worker, giving up a probe in flight
    CurlReachability(const CurlReachability&) = delete;
    CurlReachability& operator=(const CurlReachability&) = delete;

    void setListener(Listener listener) override { listener_ = std::move(listener); }
    bool start(const std::string& probeUrl) override;
    [[nodiscard]] bool available() const override;
    void pump() override;

private:
    void run(std::string url);

    long timeoutMs_;
    std::chrono::milliseconds interval_;
    Listener listener_;  // game thread only
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<bool> statuses_;
    bool available_ = false;
    bool stopping_ = false;
    std::atomic<bool> cancel_{false};  // tells a probe in flight to give up
    std::thread worker_;
};

}  // namespace platform::net
