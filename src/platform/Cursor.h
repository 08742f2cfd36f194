// The system pointer: shown or hidden, arrow or hand (over objects in button mode).
#pragma once

namespace platform {

class Cursor {
public:
    virtual ~Cursor() = default;
    virtual void setVisible(bool visible) = 0;
    virtual void setHand(bool hand) = 0;
    [[nodiscard]] virtual bool visible() const = 0;
    [[nodiscard]] virtual bool hand() const = 0;
};

}  // namespace platform
