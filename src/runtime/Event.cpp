/*
 * Holds one list of listeners, each known by its type and key, and runs those that match an event
 * on this object alone. Adding and removing report EnterFrame changes only once the list is
 * updated, so an override can query hasEventListener() for the new state.
 */
#include "runtime/Event.h"

#include <algorithm>

namespace runtime {

void EventDispatcher::addEventListener(EventType type, const void* key, Listener fn) {
    // The first function registered for a pair stays; a different one passed later is dropped.
    if (hasEventListener(type, key)) return;
    listeners_.push_back(Entry{type, key, std::make_shared<Listener>(std::move(fn))});
    if (type == EventType::EnterFrame) enterFrameListenersChanged();
}

void EventDispatcher::removeEventListener(EventType type, const void* key) {
    const auto it = std::find_if(listeners_.begin(), listeners_.end(),
                                 [&](const Entry& e) { return e.type == type && e.key == key; });
    if (it == listeners_.end()) return;
    listeners_.erase(it);
    if (type == EventType::EnterFrame) enterFrameListenersChanged();
}

bool EventDispatcher::hasEventListener(EventType type, const void* key) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const Entry& e) { return e.type == type && e.key == key; });
}

bool EventDispatcher::hasEventListener(EventType type) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [&](const Entry& e) { return e.type == type; });
}

// propagationStopped is not read here: a listener that sets it does not hold back the others on
// this object.
void EventDispatcher::dispatchHere(Event& e) {
    // Snapshot: listeners added meanwhile wait for the next dispatch; the shared function
    // objects stay alive even if a listener removes itself (or its owner) while running.
    std::vector<std::pair<const void*, std::shared_ptr<Listener>>> snapshot;
    for (const Entry& entry : listeners_)
        if (entry.type == e.type) snapshot.emplace_back(entry.key, entry.fn);
    for (auto& [key, fn] : snapshot) {
        // Comparing the function object too matters when a listener is removed and added again
        // under the same key during the dispatch: the old function no longer runs, and the new one
        // waits.
        const bool stillThere = std::any_of(listeners_.begin(), listeners_.end(), [&](const Entry& x) {
            return x.type == e.type && x.key == key && x.fn == fn;
        });
        if (!stillThere) continue;
        (*fn)(e);
    }
}

}  // namespace runtime
