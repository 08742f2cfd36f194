/*
 * Gives banner kinds and alignments lower-case names; the results are string literals, so callers
 * must not free them.
 */
#include "platform/Advertising.h"

namespace platform {

const char* toString(BannerKind kind) { return kind == BannerKind::Smart ? "smart" : "standard"; }

const char* toString(BannerAlign align) {
    switch (align) {
        case BannerAlign::Left: return "left";
        case BannerAlign::Right: return "right";
        case BannerAlign::Centre: break;
    }
    return "centre";
}

}  // namespace platform
