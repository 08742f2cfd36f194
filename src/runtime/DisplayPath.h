// Dotted paths of instance names ("levelUp.scoreBox.levelScore"): the one place that splits
// them and follows them, through the objects on a stage or through the manifest's classes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace runtime {

class DisplayObject;
class DisplayObjectContainer;
class Library;
struct ClipDef;
struct Placement;

// The names between the dots, empty ones included ("a..b" gives "a", "", "b").
[[nodiscard]] std::vector<std::string_view> splitPath(std::string_view path);

// The strict walk: each name a direct child of the object before, by instance name,
// starting from the children of `from`. Null when a step is missing, empty or not a container.
[[nodiscard]] DisplayObject* childAt(const DisplayObjectContainer& from, std::string_view path);

// The strict walk over the manifest: each name placed in the class before (its first
// placement of that name), each but the last a clip whose class is in the library.
struct PlacementPath {
    const Placement* placement = nullptr;  // the last name's placement; null when missing
    const ClipDef* clip = nullptr;         // its class, when it is a clip of a known class
    std::string missing;                   // why a step is not there; empty when all are
};
[[nodiscard]] PlacementPath placementAt(const Library& library, const ClipDef& from, std::string_view path);

// The search for a name a person typed: the first name is the shallowest shown object of
// that name below `root` (fewest ancestors), each next name the shallowest shown object of
// that name below the one before (a direct child when there is one). Two at the same depth
// are an error. An invisible object hides its whole subtree. `where` names `root` in
// messages ("on the stage").
struct ShownLookup {
    DisplayObject* object = nullptr;
    std::string error;  // why nothing was found; empty when `object` is set
};
[[nodiscard]] ShownLookup findShown(const DisplayObjectContainer& root, std::string_view path,
                                    std::string_view where = "on the stage");

}  // namespace runtime
