// What level 4's code looks up by name in the manifest.
#include "levels/level4/Step4.h"

namespace levels {

std::vector<runtime::ClipNeeds> level4Needs() {
    std::vector<runtime::ClipNeeds> n;
    n.push_back({"Step4", {}, {"musicBox", "hBollBar", "LBollBar", "liam3.liam", "akito3.akito", "mia.mia", "andrew.andrew"}});
    n.push_back({"Babystnd3_4ngunshootlayla_474", {"middleStart"}, {}});
    for (const char* bubble : {"hint_animation_4_513", "hint_animation_forotherchar_516"})
        n.push_back({bubble, {"canAct"}, {"hint"}});
    return n;
}

SceneNeeds level4SceneNeeds() { return tableNeeds("Step4", level4Table()); }

}  // namespace levels
