// The per-level table of the level machinery: everything in which the four levels differ,
// from the clock and the bar window to the ladders, the answers and the effect names.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace levels {

class Level;

// Which labels a rule or a keep-list takes: one exact label, or any label containing a text.
struct LabelMatch {
    enum class Kind { Exact, Contains };
    Kind kind = Kind::Exact;
    std::string text;
    [[nodiscard]] bool matches(const std::string& label) const {
        return kind == Kind::Exact ? label == text : label.find(text) != std::string::npos;
    }
};

[[nodiscard]] inline LabelMatch exactly(std::string text) { return {LabelMatch::Kind::Exact, std::move(text)}; }
[[nodiscard]] inline LabelMatch containing(std::string text) { return {LabelMatch::Kind::Contains, std::move(text)}; }
[[nodiscard]] inline bool anyMatches(const std::vector<LabelMatch>& set, const std::string& label) {
    for (const LabelMatch& m : set)
        if (m.matches(label)) return true;
    return false;
}

// One step of a mood or snap-back ladder.
struct LadderRule {
    enum class Go { Label, NextFrame, PrevFrame };
    LabelMatch when;
    Go go = Go::Label;
    std::string to;      // Go::Label
    std::string effect;  // effect name played after the step; empty: silent
};
using Ladder = std::vector<LadderRule>;

[[nodiscard]] inline LadderRule step(std::string from, std::string to, std::string effect = {}) {
    return {exactly(std::move(from)), LadderRule::Go::Label, std::move(to), std::move(effect)};
}
[[nodiscard]] inline LadderRule nextFrameOn(std::string contains, std::string effect = {}) {
    return {containing(std::move(contains)), LadderRule::Go::NextFrame, {}, std::move(effect)};
}
[[nodiscard]] inline LadderRule prevFrameOn(std::string contains, std::string effect = {}) {
    return {containing(std::move(contains)), LadderRule::Go::PrevFrame, {}, std::move(effect)};
}
[[nodiscard]] const LadderRule* firstRule(const Ladder& ladder, const std::string& label);

// A request track: one channel of requests with its bubble, waiting count and ladders.
struct TrackConfig {
    std::string bubble;              // the thought bubble's instance name
    bool waits = true;               // false: the bubble never starts a waiting count
    std::vector<LabelMatch> exempt;  // requests whose bubble starts no waiting count
    Ladder ladder;                   // one step every 60 ticks of waiting
    Ladder snapBack;                 // one step at a wrong drop while waiting
    // Place clips whose mood labels sit on an inner clip: place name -> inner clip name.
    std::map<std::string, std::string> moodInner;
    // Runs after every ladder step (matched or not) and after a snap-back step that matched:
    // the classmates' own mood sounds. Given the clip that shows the mood.
    std::function<void(Level&, const std::string& placeName)> moodSound;
};

// The heroine's loop-sound stopper: each sound is stopped unless the heroine shows a label
// of its keep-list; while a carried figure of hers is up, all of them are stopped.
struct LoopStop {
    std::string stopName;   // an effect name through the gate, or empty
    int directSound = -1;   // or a sound stopped directly on the service
    std::vector<LabelMatch> keep;
};
struct HeroineStopper {
    int track = 0;
    std::vector<std::string> carriedFigures;  // "Dbaby"
    std::vector<std::string> carriedStopNames;
    std::vector<int> carriedDirectStops;
    std::vector<LoopStop> stops;
};

enum class BarPenalty {
    OnceIfAnyWaits,          // level 1
    PerWaitingTrackWithClip  // levels 2 to 4
};

// A happy-pause ending: tested after 20 ticks of the pause, the first that holds runs.
struct HappyCase {
    std::function<bool(const Level&)> holds;
    std::function<void(Level&)> action;
    bool rearm = false;  // the pause goes on for another 20 ticks
};

// A delay on the shared counter, started by setting its flag.
struct FrameTimer {
    int threshold = 0;  // 0: the slot is unused
    std::function<void(Level&)> action;
};

// How the player answers one request, and what the level makes ready while it is live.
struct Answer {
    enum class Form {
        None,      // answers itself (a thought)
        Carry,     // a picked item (common pick) dropped on `dropOn`
        TapCarry,  // a press on `press` starts carrying `carried`, dropped on `dropOn`
        Figure,    // a press on `press` picks up the figure `carried`, put down on `dropOn`
        Tap        // a press on `press`
    };
    int track = 0;
    std::string request;
    std::string place;     // the track's current place clip the answer needs ("" any)
    Form form = Form::None;
    std::string press;     // TapCarry, Figure, Tap: the instance name pressed
    std::string carried;   // dragMc label (Carry, TapCarry) or the figure's instance name
    std::string dropOn;    // path of the drop target (a hit area or a clip)
    // The hint hand: at the bubble's opening, at the opening when the item is carried
    // already, after the pick, after a snap-back glide. Unset: left as it is.
    std::optional<std::string> liveHint, liveHintIfCarried, pickHint, glideHint;
    std::vector<std::string> enableOnLive;  // instance paths that take pointer input at the opening
    bool keepHint = false;                  // the answer leaves the hint hand alone
    std::function<void(Level&)> onPick;     // TapCarry: hides the tapped thing etc.
    std::function<void(Level&)> reaction;   // after the common bookkeeping of the answer
};

struct EffectName {
    int sound = -1;
    bool stop = false;
};

struct LevelTable {
    int number = 1;             // 1..4: the result field of the run
    int clockSeconds = 240;
    int bonusPerSecond = 7;
    int barWindow = 35;
    bool sharedBubbleCount = false;
    bool onDownStopsWhenEnded = true;  // level 1 ignores presses past the buttons once ended
    bool clickOnPick = true;
    BarPenalty barPenalty = BarPenalty::OnceIfAnyWaits;

    std::vector<TrackConfig> tracks;
    HeroineStopper stopper;
    std::vector<HappyCase> happyCases;
    std::array<FrameTimer, 3> timers{};
    std::set<std::string> noSnapBack;    // dragMc labels that stay on the pointer
    std::vector<std::string> figures;    // carried figures: never glide back
    std::vector<std::string> pickItems;  // names picked by the common pick
    std::vector<Answer> answers;
    std::map<std::string, EffectName> effects;
    std::vector<std::string> placeClips;  // for the state report
    std::vector<std::string> hitAreas;    // without input from init on
};

// The heroine's ladders of levels 1, 3 and 4 (plain, suffix-1 twin and Exp rules).
[[nodiscard]] Ladder heroineLadder();
[[nodiscard]] Ladder heroineSnapBack();

}  // namespace levels
