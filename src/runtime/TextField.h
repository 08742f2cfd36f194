// A box of text with one format; the renderer lays it out with the game's typeface.
#pragma once

#include <string>

#include "runtime/ClipDef.h"
#include "runtime/DisplayObject.h"

namespace runtime {

class TextField final : public DisplayObject {
public:
    explicit TextField(Player& player, TextDef def = {});

    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(std::string t) {
        if (t == text_) return;
        text_ = std::move(t);
        changed();
    }
    [[nodiscard]] const TextFormat& format() const { return format_; }
    void setFormat(const TextFormat& f) {
        if (f == format_) return;
        format_ = f;
        changed();
    }
    [[nodiscard]] double boxWidth() const { return width_; }
    [[nodiscard]] double boxHeight() const { return height_; }
    void setBoxSize(double w, double h) {
        if (w == width_ && h == height_) return;
        width_ = w;
        height_ = h;
        changed();
    }

    [[nodiscard]] Rect contentBounds() const override { return Rect{0, 0, width_, height_}; }
    // A text field is hit anywhere in its box, as a player expects of a label.
    [[nodiscard]] bool hitShape(Point local) const override { return contentBounds().contains(local); }

private:
    std::string text_;
    TextFormat format_;
    double width_, height_;
};

}  // namespace runtime
