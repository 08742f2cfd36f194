/*
 * Resolves dotted names in three ways: childAt() steps through direct children, placementAt()
 * through the placements of clip classes, and findShown() searches the visible objects depth by
 * depth. Each splits the path with splitPath() and carries the result of one name into the lookup
 * of the next. The first name that fails ends the walk, with null or with a message in the result.
 * An empty path counts as one empty name and fails in all three.
 */
#include "runtime/DisplayPath.h"

#include "runtime/ClipDef.h"
#include "runtime/DisplayObjectContainer.h"
#include "runtime/Library.h"

namespace runtime {

// The views point into the caller's text, which must outlive them. The result has at least one
// entry: "" gives one empty name, and "a." gives "a" and "".
std::vector<std::string_view> splitPath(std::string_view path) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (true) {
        const auto dot = path.find('.', start);
        if (dot == std::string_view::npos) {
            out.push_back(path.substr(start));
            return out;
        }
        out.push_back(path.substr(start, dot - start));
        // After a trailing dot this equals the path's length, which substr() accepts, giving an
        // empty view.
        start = dot + 1;
    }
}

namespace {

// Takes hidden children too. Of several with the same name, the one lowest in z-order wins.
DisplayObject* directChild(const DisplayObjectContainer& in, std::string_view name) {
    for (const auto& c : in.children())
        if (c->name() == name) return c.get();
    return nullptr;
}

// The result points into def.placements, so it holds only while that list stays unchanged.
const Placement* firstPlacement(const ClipDef& def, std::string_view name) {
    for (const Placement& p : def.placements)
        if (p.name == name) return &p;
    return nullptr;
}

// The shown objects named `name` nearest below `root`: breadth first, one depth at a time,
// stopping at the first depth that has any.
std::vector<DisplayObject*> shallowestShown(const DisplayObjectContainer& root, std::string_view name) {
    std::vector<const DisplayObjectContainer*> level{&root};
    std::vector<DisplayObject*> found;
    // Tested only between depths, so a depth is always searched to its end and each match on it is
    // collected. If two containers under the root both hold an "x", both are returned; an "x"
    // directly under the root would be returned alone.
    while (!level.empty() && found.empty()) {
        std::vector<const DisplayObjectContainer*> next;
        for (const DisplayObjectContainer* c : level)
            for (const auto& child : c->children()) {
                if (!child->visible()) continue;
                if (child->name() == name) found.push_back(child.get());
                if (const auto* inner = dynamic_cast<const DisplayObjectContainer*>(child.get())) next.push_back(inner);
            }
        level = std::move(next);
    }
    return found;
}

}  // namespace

DisplayObject* childAt(const DisplayObjectContainer& from, std::string_view path) {
    const DisplayObjectContainer* at = &from;
    DisplayObject* o = nullptr;
    for (const std::string_view name : splitPath(path)) {
        // A null `at` means the name before was no container. Testing it here, one step late, lets
        // the last name be an object of any kind.
        if (!at || name.empty()) return nullptr;
        o = directChild(*at, name);
        if (!o) return nullptr;
        at = dynamic_cast<const DisplayObjectContainer*>(o);
    }
    return o;
}

PlacementPath placementAt(const Library& library, const ClipDef& from, std::string_view path) {
    PlacementPath result;
    const ClipDef* def = &from;
    const auto names = splitPath(path);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string name(names[i]);
        const Placement* p = name.empty() ? nullptr : firstPlacement(*def, name);
        if (!p) {
            result.missing = "\"" + name + "\" is not placed in class \"" + def->className + "\"";
            return result;
        }
        // Looked up before the test for the last name because that one reports its class as well.
        // There an unknown class is no failure: clip stays null and placement is set.
        const ClipDef* cls = p->kind == Placement::Kind::Clip ? library.findClip(p->className) : nullptr;
        if (i + 1 == names.size()) {
            result.placement = p;
            result.clip = cls;
            return result;
        }
        if (p->kind != Placement::Kind::Clip) {
            result.missing = "\"" + name + "\" in class \"" + def->className + "\" is not a clip";
            return result;
        }
        if (!cls) {
            result.missing = "class \"" + p->className + "\" of \"" + name + "\" is missing";
            return result;
        }
        def = cls;
    }
    return result;
}

ShownLookup findShown(const DisplayObjectContainer& root, std::string_view path, std::string_view where) {
    ShownLookup result;
    const DisplayObjectContainer* scope = &root;
    DisplayObject* at = nullptr;
    std::string walked;
    for (const std::string_view name : splitPath(path)) {
        if (name.empty()) {
            result.error = "empty name in \"" + std::string(path) + "\"";
            return result;
        }
        // Built from the names found so far: if "a" is found but "b" is not, the message for "a.b"
        // ends in: below "a".
        const std::string place = walked.empty() ? std::string(where) : "below \"" + walked + "\"";
        // Without a scope, as after a text or shape, nothing can lie below, and the ordinary "no
        // shown object" message covers it.
        const std::vector<DisplayObject*> found =
            scope ? shallowestShown(*scope, name) : std::vector<DisplayObject*>{};
        if (found.empty()) {
            result.error = "no shown object named \"" + std::string(name) + "\" " + place;
            return result;
        }
        if (found.size() > 1) {
            result.error = std::to_string(found.size()) + " shown objects named \"" + std::string(name) + "\" " + place;
            return result;
        }
        at = found.front();
        // The search goes on below this match alone. It does not return to try a deeper object of
        // the same name when a later name fails.
        scope = dynamic_cast<const DisplayObjectContainer*>(at);
        if (!walked.empty()) walked += '.';
        walked += name;
    }
    result.object = at;
    return result;
}

}  // namespace runtime
