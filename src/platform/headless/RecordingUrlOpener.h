// Opens nothing: remembers the addresses the game asked for, refusing what a real opener
// refuses.
#pragma once

#include <string>
#include <vector>

#include "platform/UrlOpener.h"

namespace platform {

class RecordingUrlOpener final : public UrlOpener {
public:
    bool open(const std::string& url) override;

    // Addresses that were opened, in order (refused ones are not listed).
    [[nodiscard]] const std::vector<std::string>& opened() const { return opened_; }
    // Every address asked for, opened or not.
    [[nodiscard]] const std::vector<std::string>& asked() const { return asked_; }
    // Lets a test play a system that refuses even web addresses (no browser).
    void setSystemRefuses(bool refuses) { systemRefuses_ = refuses; }

private:
    std::vector<std::string> opened_;
    std::vector<std::string> asked_;
    bool systemRefuses_ = false;
};

}  // namespace platform
