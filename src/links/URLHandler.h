// The link handler: which distribution portal the game was built for. Only the part the
// shell needs at start-up lives here so far: the portal code.
#pragma once

#include <string>

namespace links {

class URLHandler final {
public:
    URLHandler() = default;

    // The portal code decides which sites the link buttons open ("GP", "KQW", ...).
    void setPortal(std::string code) { portal_ = std::move(code); }
    [[nodiscard]] const std::string& portal() const { return portal_; }

private:
    std::string portal_;
};

}  // namespace links
