// Opens web and store addresses in the system browser through SDL.
#pragma once

#include "platform/UrlOpener.h"

namespace platform {

class SdlUrlOpener final : public UrlOpener {
public:
    bool open(const std::string& url) override;
};

}  // namespace platform
