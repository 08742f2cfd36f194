// Network reachability of one probe address. Statuses are produced wherever the monitor
// likes and handed to the listener only inside pump(), which the host calls on the game's
// thread between ticks.
#pragma once

#include <functional>
#include <string>

namespace platform {

class Reachability {
public:
    using Listener = std::function<void(bool available)>;

    virtual ~Reachability() = default;
    // An empty listener stops the statuses.
    virtual void setListener(Listener listener) = 0;
    // Starts probing; false when the monitor cannot start (then no status ever comes).
    virtual bool start(const std::string& probeUrl) = 0;
    [[nodiscard]] virtual bool available() const = 0;
    // Delivers the statuses that arrived since the last call.
    virtual void pump() = 0;
};

}  // namespace platform
