// A reachability monitor without a network: it gives its first status on a set pump (one
// pump a tick), saying whether the script has the network up; a test may send more.
#pragma once

#include <string>

#include "platform/Reachability.h"

namespace platform {

class ScriptedReachability final : public Reachability {
public:
    // `firstStatusOnPump` 0 never sends a status by itself.
    explicit ScriptedReachability(int firstStatusOnPump = 1) : firstOn_(firstStatusOnPump) {}

    void setListener(Listener listener) override { listener_ = std::move(listener); }
    bool start(const std::string& probeUrl) override;
    [[nodiscard]] bool available() const override { return available_; }
    void pump() override;

    void setNetworkUp(bool up) { networkUp_ = up; }
    void failToStart() { failStart_ = true; }
    // Queues one more status for the next pump.
    void sendStatus(bool available);

    [[nodiscard]] bool started() const { return started_; }
    [[nodiscard]] const std::string& probeUrl() const { return probe_; }
    [[nodiscard]] bool listening() const { return static_cast<bool>(listener_); }
    [[nodiscard]] int statusesSent() const { return sent_; }

private:
    void deliver(bool available);

    Listener listener_;
    std::string probe_;
    int firstOn_;
    int pumps_ = 0;
    int sent_ = 0;
    bool started_ = false;
    bool failStart_ = false;
    bool networkUp_ = false;
    bool available_ = false;
    bool queued_ = false;
    bool queuedValue_ = false;
};

}  // namespace platform
