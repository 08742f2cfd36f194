/*
 * Builds the display list's root container, which starts without focus.
 */
#include "runtime/Stage.h"

namespace runtime {

Stage::Stage(Player& player) : DisplayObjectContainer(player) {}

}  // namespace runtime
