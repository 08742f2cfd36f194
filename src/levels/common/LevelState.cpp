/*
 * Turns a running level into a JSON snapshot by reading its public fields and looking up scene
 * clips by name, changing nothing. Scene lookups that find no clip fall back to a plain value, so
 * the keys stay the same.
 */
#include "levels/common/LevelState.h"

#include "levels/common/Level.h"
#include "runtime/TextField.h"

namespace levels {

nlohmann::json levelState(const shell::Step& step) {
    const auto* level = dynamic_cast<const Level*>(&step);
    if (!level) return nullptr;
    nlohmann::json j;
    j["gameScore"] = level->gameScore;
    j["bonusScore"] = level->bonusScore;
    // A null or non-text object also fails the cast; the text is then built from levelTime, so 75
    // gives "01:15".
    const auto* clock = dynamic_cast<const runtime::TextField*>(level->object("txtTime"));
    j["clock"] = clock ? clock->text() : clockText(level->levelTime);
    j["levelTime"] = level->levelTime;
    // Starts as an explicit array so that a level without tracks reports [] and not null.
    nlohmann::json tracks = nlohmann::json::array();
    for (std::size_t i = 0; i < level->tracks.size(); ++i) {
        const Track& t = level->tracks[i];
        // isWaiting is true while the ladder stands still, so it is negated: "waiting" true means
        // the mood ladder is running.
        tracks.push_back({{"request", t.request},
                          {"live", level->live(static_cast<int>(i))},
                          {"waiting", !t.isWaiting},
                          {"current", t.current.empty() ? nlohmann::json(nullptr) : nlohmann::json(t.current)}});
    }
    j["tracks"] = tracks;
    if (level->dragObject.empty())
        j["dragging"] = nullptr;
    else
        j["dragging"] = {{"name", level->dragObject}, {"label", level->labelOf(level->dragObject)}};
    const runtime::MovieClip* bar = level->clip("gameBar");
    // 0 stands for no bar clip.
    j["bar"] = bar ? bar->currentFrame() : 0;
    j["hint"] = level->labelOf("hand1");
    j["canPick"] = level->canPick;
    j["endGame"] = level->endGame;
    j["endFlag"] = level->endFlag;
    j["levelPop"] = level->levelPop;
    const runtime::MovieClip* panel = level->clip("levelUp");
    j["levelUpFrame"] = panel ? panel->currentFrame() : 0;
    nlohmann::json labels = nlohmann::json::object();
    for (const std::string& p : level->table().placeClips) labels[p] = level->labelOf(p);
    j["labels"] = labels;
    j["drawn"] = level->drawn;
    // A level with frames of its own (level 2's bus jolt) reports which one it shows.
    if (level->totalFrames() > 1) j["frame"] = level->currentFrame();
    return j;
}

}  // namespace levels
