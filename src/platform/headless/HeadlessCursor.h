// The system pointer for tests and the replay tool: its shape is only remembered.
#pragma once

#include "platform/Cursor.h"

namespace platform {

class HeadlessCursor final : public Cursor {
public:
    void setVisible(bool visible) override { visible_ = visible; }
    void setHand(bool hand) override { hand_ = hand; }
    [[nodiscard]] bool visible() const override { return visible_; }
    [[nodiscard]] bool hand() const override { return hand_; }

private:
    bool visible_ = true;
    bool hand_ = false;
};

}  // namespace platform
