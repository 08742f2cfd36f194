// The asset library's tables and the check of what the code needs from the manifest.
#include "runtime/Library.h"

#include <stdexcept>

namespace runtime {

void Library::addClip(ClipDef def) {
    std::string name = def.className;
    clips_.insert_or_assign(std::move(name), std::move(def));
}

void Library::addPart(GraphicPtr part) {
    if (!part) return;
    std::string name = part->name;
    parts_.insert_or_assign(std::move(name), std::move(part));
}

void Library::addSound(SoundAsset sound) {
    std::string name = sound.name;
    sounds_.insert_or_assign(std::move(name), std::move(sound));
}

const ClipDef* Library::findClip(const std::string& className) const {
    const auto it = clips_.find(className);
    return it == clips_.end() ? nullptr : &it->second;
}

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

namespace {

const Placement* findPlacement(const ClipDef& def, const std::string& name) {
    for (const Placement& p : def.placements)
        if (p.name == name) return &p;
    return nullptr;
}

// Follows a dotted child path; returns an empty string when every step is there.
std::string missingChild(const Library& lib, const ClipDef& root, const std::string& path) {
    const ClipDef* def = &root;
    std::size_t from = 0;
    while (true) {
        const std::size_t dot = path.find('.', from);
        const std::string step = path.substr(from, dot == std::string::npos ? std::string::npos : dot - from);
        const Placement* p = step.empty() ? nullptr : findPlacement(*def, step);
        if (!p) return "\"" + step + "\" is not placed in class \"" + def->className + "\"";
        if (dot == std::string::npos) return {};
        if (p->kind != Placement::Kind::Clip)
            return "\"" + step + "\" in class \"" + def->className + "\" is not a clip";
        def = lib.findClip(p->className);
        if (!def) return "class \"" + p->className + "\" of \"" + step + "\" is missing";
        from = dot + 1;
    }
}

}  // namespace

std::vector<std::string> Library::check(const std::vector<ClipNeeds>& needs) const {
    std::vector<std::string> out;
    for (const ClipNeeds& need : needs) {
        const ClipDef* def = findClip(need.className);
        const std::string cls = "class \"" + need.className + "\"";
        if (!def) {
            out.push_back(cls + " is missing");
            continue;
        }
        for (const std::string& label : need.labels)
            if (!def->frameOfLabel(label)) out.push_back(cls + ": label \"" + label + "\" is missing");
        for (const std::string& child : need.children) {
            const std::string why = missingChild(*this, *def, child);
            if (!why.empty()) out.push_back(cls + ": child \"" + child + "\" is missing (" + why + ")");
        }
    }
    return out;
}

}  // namespace runtime
