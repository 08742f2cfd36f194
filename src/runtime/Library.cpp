// The asset library's tables and the check of what the code needs from the manifest.
#include "runtime/Library.h"

#include <set>
#include <stdexcept>

#include "runtime/DisplayPath.h"

namespace runtime {

void Library::addClip(ClipDef def) {
    // The name is copied out before the call because `def` is moved from inside it. A second clip
    // of the same class replaces the first.
    std::string name = def.className;
    clips_.insert_or_assign(std::move(name), std::move(def));
}

void Library::addPart(GraphicPtr part) {
    // A null part has no name to file it under, so it is dropped without a message.
    if (!part) return;
    std::string name = part->name;
    parts_.insert_or_assign(std::move(name), std::move(part));
}

void Library::addSound(SoundAsset sound) {
    std::string name = sound.name;
    sounds_.insert_or_assign(std::move(name), std::move(sound));
}

// Null means not found. Otherwise the pointer leads into the map, whose entries stay put when
// others are added; adding the same class again overwrites what it points to.
const ClipDef* Library::findClip(const std::string& className) const {
    const auto it = clips_.find(className);
    return it == clips_.end() ? nullptr : &it->second;
}

// For callers that cannot go on without the class; findClip() is the one to use where absence is a
// normal answer.
const ClipDef& Library::clip(const std::string& className) const {
    if (const ClipDef* def = findClip(className)) return *def;
    throw std::out_of_range("no clip class \"" + className + "\" in the asset library");
}

GraphicPtr Library::findPart(const std::string& name) const {
    const auto it = parts_.find(name);
    return it == parts_.end() ? nullptr : it->second;
}

const SoundAsset* Library::findSound(const std::string& name) const {
    const auto it = sounds_.find(name);
    return it == sounds_.end() ? nullptr : &it->second;
}

void Library::registerClass(const std::string& className, ClipFactory factory) {
    factories_.insert_or_assign(className, std::move(factory));
}

const ClipFactory* Library::findFactory(const std::string& className) const {
    const auto it = factories_.find(className);
    return it == factories_.end() ? nullptr : &it->second;
}

// Goes through the needs in their order, so the lines come out in that order too. It changes
// nothing in the library and throws nothing for a missing item.
std::vector<std::string> Library::check(const std::vector<ClipNeeds>& needs) const {
    std::vector<std::string> out;
    std::set<std::string> said;  // several layers may need one class
    const auto add = [&](std::string line) {
        // The set takes a copy first, and the line is moved into the result only if that copy was
        // new.
        if (said.insert(line).second) out.push_back(std::move(line));
    };
    // A library filled by hand has no file names; its lines then start at the class, without a
    // stray ": ".
    const auto in = [](const std::string& file) { return file.empty() ? std::string() : file + ": "; };
    for (const ClipNeeds& need : needs) {
        const ClipDef* def = findClip(need.className);
        const std::string cls = "class \"" + need.className + "\"";
        if (!def) {
            add(in(manifestFile_) + cls + " is missing");
            // Without the definition there is nowhere to look for labels or children, so a missing
            // class gives one line, not one for each thing needed from it.
            continue;
        }
        const std::string at = in(def->sourceFile) + cls;
        for (const std::string& label : need.labels)
            if (!def->frameOfLabel(label)) add(at + ": label \"" + label + "\" is missing");
        // placementAt() follows the dotted path and explains where it broke off; an empty
        // explanation counts as found.
        for (const std::string& child : need.children) {
            const std::string why = placementAt(*this, *def, child).missing;
            if (!why.empty()) add(at + ": child \"" + child + "\" is missing (" + why + ")");
        }
    }
    return out;
}

}  // namespace runtime
