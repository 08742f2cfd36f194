// Analytics over HTTP: each screen view is one small JSON POST to the endpoint, made on a
// worker thread. The payload names the account and the screen, nothing about the device or
// the player. Without an endpoint the service is unsupported and sends nothing. Closing the
// game gives up views still being sent.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/Analytics.h"

namespace platform::net {

class CurlAnalytics final : public Analytics {
public:
    explicit CurlAnalytics(std::string endpoint, long timeoutMs = 3000);
    ~CurlAnalytics() override;  // gives up views still being sent
    CurlAnalytics(const CurlAnalytics&) = delete;
    CurlAnalytics& operator=(const CurlAnalytics&) = delete;

    [[nodiscard]] bool supported() const override;
    void createTracker(const std::string& account) override { account_ = account; hasTracker_ = true; }
    void sendScreenView(const std::string& screen) override;

    // The body a screen view sends.
    [[nodiscard]] static std::string payload(const std::string& account, const std::string& screen);
    // Waits for the views sent so far to be answered or to time out (tests).
    void flush();

private:
    std::string endpoint_;
    long timeoutMs_;
    std::string account_;
    bool hasTracker_ = false;
    std::atomic<bool> cancel_{false};  // tells views in flight to give up
    std::mutex mutex_;
    std::vector<std::thread> senders_;
};

}  // namespace platform::net
