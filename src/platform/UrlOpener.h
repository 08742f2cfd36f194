// Opening a web or store address outside the game.
#pragma once

#include <string>

namespace platform {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Only http and https addresses are opened; returns false for anything else or when
    // the system refuses.
    virtual bool open(const std::string& url) = 0;
};

// True for an absolute http:// or https:// address without spaces or control characters.
[[nodiscard]] bool isWebAddress(const std::string& url);

}  // namespace platform
