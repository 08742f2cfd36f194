// Timeline lookups of a clip class: where a placed child is on a frame, and labels.
#include "runtime/ClipDef.h"

#include <algorithm>

namespace runtime {

namespace {

using Field = std::optional<double> Keyframe::*;
struct FieldOf {
    Field key;
    double Transform::*value;
};
constexpr FieldOf kFields[] = {
    {&Keyframe::x, &Transform::x},           {&Keyframe::y, &Transform::y},
    {&Keyframe::scaleX, &Transform::scaleX}, {&Keyframe::scaleY, &Transform::scaleY},
    {&Keyframe::rotation, &Transform::rotation}, {&Keyframe::alpha, &Transform::alpha},
};

}  // namespace

Transform Placement::transformAt(int frame) const {
    Transform t = base;
    const Keyframe* last = nullptr;
    const Keyframe* next = nullptr;
    for (const Keyframe& k : keys) {
        if (k.frame > frame) {
            next = &k;
            break;
        }
        for (const FieldOf& f : kFields)
            if (k.*f.key) t.*f.value = *(k.*f.key);
        last = &k;
    }
    if (last && last->tween && next && next->frame > last->frame) {
        const double u = static_cast<double>(frame - last->frame) / (next->frame - last->frame);
        // A property the next key does not set holds its value through the tween.
        for (const FieldOf& f : kFields)
            if (next->*f.key) t.*f.value += (*(next->*f.key) - t.*f.value) * u;
    }
    return t;
}

std::optional<int> ClipDef::frameOfLabel(const std::string& label) const {
    const auto it = std::find_if(labels.begin(), labels.end(), [&](const FrameLabel& l) { return l.name == label; });
    if (it == labels.end()) return std::nullopt;
    return it->frame;
}

const std::string& ClipDef::labelAt(int frame) const {
    static const std::string kNone;
    // Does not rely on the order, so hand-made definitions behave the same.
    const FrameLabel* found = nullptr;
    for (const FrameLabel& l : labels)
        if (l.frame <= frame && (!found || l.frame >= found->frame)) found = &l;
    return found ? found->name : kNone;
}

}  // namespace runtime
