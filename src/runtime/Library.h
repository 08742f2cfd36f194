// The asset library: every clip class, art part and sound asset of the game, loaded from
// the manifest, plus the code classes registered for clip classes that have behaviour.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/ClipDef.h"
#include "runtime/Graphic.h"

namespace runtime {

class MovieClip;
class Player;

struct SoundAsset {
    std::string name;              // the asset name the sound tables use ("WelcomeMusic")
    std::filesystem::path file;    // absolute, resolved against the manifest folder
};

// What a piece of code relies on in the manifest: a clip class, some of its labels, and
// children by instance name. A child is a dotted path through placements
// ("scoreBox.levelScore": `scoreBox` placed in the class, `levelScore` placed in its class).
struct ClipNeeds {
    std::string className;
    std::vector<std::string> labels;
    std::vector<std::string> children;
};

// Builds the code object for a clip class. The default builds a plain MovieClip.
using ClipFactory = std::function<std::shared_ptr<MovieClip>(const ClipDef&, Player&)>;

class Library final {
public:
    // --- contents (filled by the manifest loader) ---
    void addClip(ClipDef def);
    void addPart(GraphicPtr part);
    void addSound(SoundAsset sound);

    [[nodiscard]] const ClipDef* findClip(const std::string& className) const;
    [[nodiscard]] const ClipDef& clip(const std::string& className) const;  // throws if missing
    [[nodiscard]] GraphicPtr findPart(const std::string& name) const;
    [[nodiscard]] const SoundAsset* findSound(const std::string& name) const;
    [[nodiscard]] const std::map<std::string, ClipDef>& clips() const { return clips_; }
    [[nodiscard]] const std::map<std::string, SoundAsset>& sounds() const { return sounds_; }
    // The manifest's index as messages name it ("assets/library.json"); empty for a library
    // filled by hand.
    void setManifestFile(std::string name) { manifestFile_ = std::move(name); }
    [[nodiscard]] const std::string& manifestFile() const { return manifestFile_; }

    // --- code classes ---
    void registerClass(const std::string& className, ClipFactory factory);
    [[nodiscard]] const ClipFactory* findFactory(const std::string& className) const;

    // --- needs of the code ---
    // Every missing class, label or child as one line naming it and the file that should
    // hold it (the class's own, or the manifest's index for a missing class), each line
    // once however many needs share it; empty when all are there.
    [[nodiscard]] std::vector<std::string> check(const std::vector<ClipNeeds>& needs) const;

private:
    std::map<std::string, ClipDef> clips_;
    std::map<std::string, GraphicPtr> parts_;
    std::map<std::string, SoundAsset> sounds_;
    std::map<std::string, ClipFactory> factories_;
    std::string manifestFile_;
};

}  // namespace runtime
