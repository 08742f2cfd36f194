// The hover sound of the screens: one latch per screen, armed by the first move after it
// was cleared, cleared by the pointer leaving anything that is not a hover button.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "runtime/Event.h"

namespace shell {

class HoverLatch final {
public:
    explicit HoverLatch(std::vector<std::string> buttons) : buttons_(std::move(buttons)) {}

    void onMove(const runtime::Event& e);
    void onOut(const runtime::Event& e);
    [[nodiscard]] bool isOnBtn() const { return isOnBtn_; }
    [[nodiscard]] bool isButton(const runtime::DisplayObject* o) const;

private:
    std::vector<std::string> buttons_;
    bool isOnBtn_ = false;
};

}  // namespace shell
