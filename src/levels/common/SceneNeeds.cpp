/*
 * Gathers the names a level depends on and compares them with the clip definitions in a library,
 * without playing anything. tableNeeds walks the level table into sets of paths and labels, to
 * which a level can add its own; checkScene then resolves each path from the scene class and
 * returns the problems as text. Sets merge names that several answers share, so each is checked
 * once. An empty result means that no problem was found.
 */
#include "levels/common/SceneNeeds.h"

#include "runtime/DisplayPath.h"
#include "runtime/Library.h"

namespace levels {

void SceneNeeds::labelsOn(const std::string& path, const std::vector<std::string>& names) {
    // A path with labels is also a needed child, so a path that can't be resolved is reported by
    // the child check and the label check can pass over it.
    child(path);
    labels[path].insert(names.begin(), names.end());
}

SceneNeeds tableNeeds(const std::string& levelClass, const LevelTable& t) {
    SceneNeeds n;
    n.levelClass = levelClass;
    for (const char* m : {"bigHand", "btnPause", "levelUp", "levelUp.scoreBox.levelScore", "levelUp.scoreBox.bonusScore",
                          "levelUp.scoreBox.mySmiley", "gameBar", "scoreText", "txtTime", "soundPannel", "soundBn",
                          "soundBnEffects", "dragMc"})
        n.child(m);
    n.labelsOn("hand1", {"blank"});
    for (const TrackConfig& tr : t.tracks) n.child(tr.bubble + ".hint");
    for (const std::string& p : t.placeClips) n.child(p);
    for (const std::string& h : t.hitAreas) n.child(h);
    for (const std::string& f : t.figures) n.child(f);
    for (const std::string& i : t.pickItems) {
        n.child(i);
        // An item is needed twice: as a clip in the scene and as the label the carried clip shows
        // for it.
        n.labelsOn("dragMc", {i});
    }
    for (const Answer& a : t.answers) {
        // The track number indexes the table's tracks; at() throws for a number outside them.
        n.labelsOn(t.tracks.at(static_cast<std::size_t>(a.track)).bubble + ".hint", {a.request});
        if (!a.place.empty()) n.child(a.place);
        if (!a.press.empty()) n.pressed.insert(a.press);
        if (!a.dropOn.empty()) n.child(a.dropOn);
        for (const std::string& p : a.enableOnLive) n.child(p);
        if (a.alsoWaits) n.child(a.alsoWaits->second);
        for (const auto* h : {&a.liveHint, &a.liveHintIfCarried, &a.pickHint, &a.glideHint})
            if (*h) n.labelsOn("hand1", {**h});
        // For the two carry forms `carried` is a label on dragMc, but for a figure it is a clip of
        // its own.
        switch (a.form) {
            case Answer::Form::Carry:
            case Answer::Form::TapCarry: n.labelsOn("dragMc", {a.carried}); break;
            case Answer::Form::Figure: n.child(a.carried); break;
            default: break;
        }
    }
    return n;
}

namespace {

// The depth limit ends the search even if a clip class contains itself. Names are still compared
// at depth 0, so a start at 8 looks through nine levels of placements.
bool placedBelow(const runtime::Library& lib, const runtime::ClipDef& def, const std::string& name, int depth) {
    for (const runtime::Placement& p : def.placements) {
        if (p.name == name) return true;
        if (p.kind != runtime::Placement::Kind::Clip || depth == 0) continue;
        if (const runtime::ClipDef* c = lib.findClip(p.className); c && placedBelow(lib, *c, name, depth - 1))
            return true;
    }
    return false;
}

// The places a track's character waits on: where its answers want it, unless the request
// starts no waiting.
std::set<std::string> placesOf(const LevelTable& t, int track) {
    std::set<std::string> out;
    const TrackConfig& cfg = t.tracks.at(static_cast<std::size_t>(track));
    for (const Answer& a : t.answers) {
        const bool waits = cfg.waits && !anyMatches(cfg.exempt, a.request);
        if (a.track == track && !a.place.empty() && waits) out.insert(a.place);
        // A second waiting place counts even when the request itself is exempt.
        if (a.alsoWaits && a.alsoWaits->first == track) out.insert(a.alsoWaits->second);
    }
    return out;
}

}  // namespace

std::vector<std::string> checkScene(const runtime::Library& lib, const SceneNeeds& n, const LevelTable& t) {
    std::vector<std::string> out;
    const runtime::ClipDef* scene = lib.findClip(n.levelClass);
    if (!scene) return {"class \"" + n.levelClass + "\" is missing"};
    const std::string in = "class \"" + n.levelClass + "\": ";
    for (const std::string& path : n.children) {
        const runtime::PlacementPath p = runtime::placementAt(lib, *scene, path);
        if (!p.missing.empty()) out.push_back(in + "child \"" + path + "\": " + p.missing);
    }
    for (const std::string& name : n.pressed)
        if (!placedBelow(lib, *scene, name, 8)) out.push_back(in + "\"" + name + "\", pressed, is placed nowhere in it");
    for (const auto& [path, labels] : n.labels) {
        const runtime::PlacementPath p = runtime::placementAt(lib, *scene, path);
        if (!p.clip) continue;  // reported above
        for (const std::string& l : labels)
            if (!p.clip->frameOfLabel(l)) out.push_back(in + "\"" + path + "\" lacks the label \"" + l + "\"");
    }
    for (std::size_t i = 0; i < t.tracks.size(); ++i) {
        const TrackConfig& tr = t.tracks[i];
        for (const std::string& place : placesOf(t, static_cast<int>(i))) {
            // Where a place shows its moods on an inner clip, the ladder's labels are looked up on
            // that clip, as place.inner.
            const auto inner = tr.moodInner.find(place);
            const std::string path = inner == tr.moodInner.end() ? place : place + "." + inner->second;
            const runtime::PlacementPath p = runtime::placementAt(lib, *scene, path);
            if (!p.clip) continue;
            // Only exact rules whose starting label the clip has are tested. A step from "normal"
            // to "tense" is reported on a clip with "normal" alone, and ignored on a clip with
            // neither.
            for (const Ladder* ladder : {&tr.ladder, &tr.snapBack})
                for (const LadderRule& r : *ladder)
                    if (r.go == LadderRule::Go::Label && r.when.kind == LabelMatch::Kind::Exact &&
                        p.clip->frameOfLabel(r.when.text) && !p.clip->frameOfLabel(r.to))
                        out.push_back(in + "\"" + path + "\" steps from \"" + r.when.text + "\" to \"" + r.to +
                                      "\", a label it lacks");
        }
    }
    return out;
}

}  // namespace levels
