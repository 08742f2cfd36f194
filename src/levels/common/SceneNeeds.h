// What a level relies on in its scene class: the children it names, by dotted path, and the
// labels it shows on them. The machinery's own part and everything its table names are
// gathered from the table; a level adds what its reactions and clip scripts show. A test
// checks the shipped manifest against it, so a missing label fails there and not in play.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "levels/common/LevelTable.h"

namespace runtime {
class Library;
}

namespace levels {

struct SceneNeeds {
    std::string levelClass;
    std::set<std::string> children;
    std::set<std::string> pressed;  // instance names a press reports: placed anywhere in the scene
    std::map<std::string, std::set<std::string>> labels;

    void child(const std::string& path) { children.insert(path); }
    void labelsOn(const std::string& path, const std::vector<std::string>& names);
};

// The machinery's instances and everything the table names: bubbles with their requests,
// place clips, pressed things, drop places, figures, items, the hint hand's and the
// carried item's labels.
[[nodiscard]] SceneNeeds tableNeeds(const std::string& levelClass, const LevelTable& table);

// Every problem as one line: a missing child, a missing label, and a ladder step from a
// label a place clip has to a label it lacks.
[[nodiscard]] std::vector<std::string> checkScene(const runtime::Library& library, const SceneNeeds& needs,
                                                  const LevelTable& table);

}  // namespace levels
