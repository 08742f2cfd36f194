/*
 * Finds the root clip from a level by way of its host, or null when that chain breaks.
 */
#include "shell/Step.h"

#include "shell/MainClass.h"

namespace shell {

Step::Step(const runtime::ClipDef& def, runtime::Player& player) : runtime::MovieClip(def, player) {}

Step::~Step() = default;

MainClass* Step::root() const {
    auto* host = parent();
    return host ? dynamic_cast<MainClass*>(host->parent()) : nullptr;
}

}  // namespace shell
