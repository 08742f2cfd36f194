/*
 * Logs each address before deciding, so refused ones still show up in asked().
 */
#include "platform/headless/RecordingUrlOpener.h"

namespace platform {

bool RecordingUrlOpener::open(const std::string& url) {
    asked_.push_back(url);
    if (systemRefuses_ || !isWebAddress(url)) return false;
    opened_.push_back(url);
    return true;
}

}  // namespace platform
