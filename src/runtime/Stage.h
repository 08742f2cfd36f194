// The root of the display list: the 800 x 480 logical stage.
#pragma once

#include "runtime/DisplayObjectContainer.h"

namespace runtime {

class Stage final : public DisplayObjectContainer {
public:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 480;

    explicit Stage(Player& player);

    [[nodiscard]] int stageWidth() const { return kWidth; }
    [[nodiscard]] int stageHeight() const { return kHeight; }

    // Keyboard focus; the game gives it to its root object and draws no focus rectangle.
    [[nodiscard]] DisplayObject* focus() const { return focus_; }
    void setFocus(DisplayObject* o) { focus_ = o; }

private:
    DisplayObject* focus_ = nullptr;
};

}  // namespace runtime
