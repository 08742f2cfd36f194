#include "platform/headless/ScriptedReachability.h"

namespace platform {

// A failed start leaves the monitor silent, as pump() delivers nothing until started_ is set.
bool ScriptedReachability::start(const std::string& probeUrl) {
    if (failStart_) return false;
    probe_ = probeUrl;
    started_ = true;
    return true;
}

void ScriptedReachability::sendStatus(bool available) {
    // There is one slot: a second status before the next pump replaces the first.
    queued_ = true;
    queuedValue_ = available;
}

void ScriptedReachability::pump() {
    // Pumps before start() count too, so the first status comes only if the monitor is running by
    // pump firstOn_.
    ++pumps_;
    if (!started_) return;
    if (pumps_ == firstOn_) deliver(networkUp_);
    if (queued_) {
        queued_ = false;
        deliver(queuedValue_);
    }
}

void ScriptedReachability::deliver(bool available) {
    available_ = available;
    ++sent_;
    // The listener may drop itself while it runs.
    if (Listener l = listener_) l(available);
}

}  // namespace platform
