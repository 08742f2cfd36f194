// The per-level table of the level machinery: everything in which the four levels differ,
// from the clock and the bar window to the ladders, the answers and the effect names.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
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

// What a waiting character sounds like after a mood step, told by the instance name of the
// place clip it waits on ("layla1" is Layla). Labels are read on the track's mood clip.
struct MoodVoice {
    std::string nameContains;
    std::string tense, sob;                     // effect names
    std::map<std::string, std::string> byLabel;  // exact labels instead (a clip others wait on)
};
struct MoodSounds {
    std::vector<LabelMatch> tense, sob;  // which labels sound tense, which sobbing
    std::vector<MoodVoice> voices;       // tested in order, the first whose name matches speaks
    [[nodiscard]] std::string effectFor(const std::string& placeName, const std::string& label) const;
};

// A request track: one channel of requests with its bubble, waiting count and ladders.
struct TrackConfig {
    std::string bubble;              // the thought bubble's instance name
    bool waits = true;               // false: the bubble never starts a waiting count
    std::vector<LabelMatch> exempt;  // requests whose bubble starts no waiting count
    Ladder ladder;                   // one step every 60 ticks of waiting
    Ladder snapBack;                 // one step at a wrong drop while waiting
    // Place clips whose mood labels sit on an inner clip: place name -> inner clip name.
    std::map<std::string, std::string> moodInner;
    // Played after every ladder step (matched or not) and after a snap-back step that matched.
    MoodSounds moodSounds;
};

// A loop-sound stopper: each sound is stopped unless the waiting character shows a label of
// its keep-list; while one of the track's carried figures is up, all of them are stopped.
struct LoopStop {
    std::string stopName;           // an effect name through the gate, or empty
    std::vector<int> directSounds;  // or sounds stopped directly on the service
    std::vector<LabelMatch> keep;
};
// The stops for some place clips (`places` empty: any place no other group names).
struct LoopStopGroup {
    std::vector<std::string> places;
    std::vector<LoopStop> stops;
};
struct LoopStopper {
    int track = 0;
    std::vector<std::string> carriedFigures;  // "Dbaby"
    std::vector<std::string> carriedStopNames;
    std::vector<int> carriedDirectStops;
    std::vector<LoopStopGroup> groups;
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
// The rows are written with the vocabulary of levels/common/Answers.h.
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
    int carriedFrame = 1;  // Figure: the frame the carried figure shows
    // The hint hand: at the bubble's opening, at the opening when the item is carried
    // already, after the pick, after a snap-back glide. Unset: left as it is.
    std::optional<std::string> liveHint, liveHintIfCarried, pickHint, glideHint;
    std::vector<std::string> enableOnLive;  // instance paths that take pointer input at the opening
    bool keepHint = false;                  // the answer leaves the hint hand alone
    // The bubble also starts another track's waiting, on that place clip.
    std::optional<std::pair<int, std::string>> alsoWaits;
    // Besides the request being live: holds only while this is true (another track's place...).
    std::function<bool(const Level&)> guard;
    std::function<void(Level&)> onPick;    // TapCarry and Figure: after the pick
    std::function<void(Level&)> reaction;  // after the common bookkeeping of the answer

    // The parts a row adds to its form (see Answers.h), chained: carry(...).hint("toyLbl").
    Answer& hint(std::string label) { return liveHint = std::move(label), *this; }
    Answer& hintIfCarried(std::string label) { return liveHintIfCarried = std::move(label), *this; }
    Answer& hintAfterPick(std::string label) { return pickHint = std::move(label), *this; }
    Answer& hintAfterGlide(std::string label) { return glideHint = std::move(label), *this; }
    Answer& enables(std::vector<std::string> paths) { return enableOnLive = std::move(paths), *this; }
    Answer& onFrame(int frame) { return carriedFrame = frame, *this; }
    Answer& keepsHint() { return keepHint = true, *this; }
    Answer& alsoStartsWaiting(int otherTrack, std::string otherPlace) {
        return alsoWaits = std::make_pair(otherTrack, std::move(otherPlace)), *this;
    }
    Answer& only(std::function<bool(const Level&)> g) { return guard = std::move(g), *this; }
    Answer& picked(std::function<void(Level&)> f) { return onPick = std::move(f), *this; }
    Answer& then(std::function<void(Level&)> f) { return reaction = std::move(f), *this; }
};

struct EffectName {
    int sound = -1;
    bool stop = false;
};

// The effect names the machinery itself plays; every level's table maps them.
inline const std::vector<std::string> kMachineryEffects = {"drop", "click", "stopLaugh", "watch", "tense", "sob", "cry"};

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
    std::vector<LoopStopper> stoppers;  // run in order, every unpaused tick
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
// The heroine's loop-sound stopper of levels 1, 3 and 4; level 1's also stops the clap
// while she is carried.
[[nodiscard]] LoopStopper heroineStopper(int track, bool stopsClap);
// The classmates' stopper of levels 2 to 4: the ten classmate mood sounds stop while one of
// `figures` is carried, and each kind while no place of the track shows its labels.
[[nodiscard]] LoopStopper classmatesStopper(int track, std::vector<std::string> figures, std::vector<LabelMatch> sobbing,
                                            std::vector<LabelMatch> tense);

}  // namespace levels
