#include "runtime/TextField.h"

namespace runtime {

// Text is a caption, not a button: a press on it goes to the clip it belongs to.
TextField::TextField(Player& player, TextDef def)
    : DisplayObject(Kind::Text, player),
      text_(std::move(def.text)),
      format_(def.format),
      width_(def.width),
      height_(def.height) {
    setMouseEnabled(false);
}

}  // namespace runtime
