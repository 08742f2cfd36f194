/*
 * Probes one address from a worker thread and hands the results to the game thread through a
 * queue. start() launches run(), which stores each answer under mutex_ in available_ and
 * statuses_; pump() later empties the queue and calls the listener on the thread that called it.
 * The destructor ends and joins the worker before the members it uses go away.
 */
#include "platform/net/CurlReachability.h"

#include <system_error>
#include <vector>

#include "platform/UrlOpener.h"
#include "platform/net/Curl.h"

namespace platform::net {

CurlReachability::CurlReachability(long timeoutMs, std::chrono::milliseconds interval)
    : timeoutMs_(timeoutMs), interval_(interval) {}

CurlReachability::~CurlReachability() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    cancel_ = true;
    // Ends the wait between probes at once, so the join below need not sit out the interval.
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

bool CurlReachability::start(const std::string& probeUrl) {
    if (worker_.joinable() || !isWebAddress(probeUrl)) return false;
    try {
        worker_ = std::thread([this, probeUrl] { run(probeUrl); });
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

bool CurlReachability::available() const {
    const std::lock_guard lock(mutex_);
    return available_;
}

void CurlReachability::run(std::string url) {
    while (true) {
        const bool up = httpRequest(url, {}, timeoutMs_, &cancel_).answered;
        std::unique_lock lock(mutex_);
        // Checked before recording, so a probe given up by the destructor is not queued as a lost
        // connection.
        if (stopping_) return;
        available_ = up;
        statuses_.push_back(up);
        if (wake_.wait_for(lock, interval_, [this] { return stopping_; })) return;
    }
}

void CurlReachability::pump() {
    std::deque<bool> arrived;
    {
        const std::lock_guard lock(mutex_);
        // Taken out in one swap, so the listener runs without the mutex and may itself call
        // available().
        arrived.swap(statuses_);
    }
    for (const bool up : arrived) {
        // The listener may replace or drop itself while it runs.
        if (Listener l = listener_) l(up);
    }
}

}  // namespace platform::net
