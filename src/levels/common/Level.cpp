/*
 * Runs one level from its table: requests, bubbles, moods, carried items, clock, score bar and the
 * end panel. A posted request waits in its Track until openBubbles() plays the bubble; once the
 * bubble shows "canAct", presses and drops are matched against the table's answers, and a match
 * scores and runs the row's reaction. Meanwhile onEnter() advances the counters and lets waiting
 * characters grow sadder. The string dragObject names what is carried, empty for nothing, and most
 * input handling branches on it.
 */
#include "levels/common/Level.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>

#include "runtime/DisplayPath.h"
#include "runtime/Player.h"
#include "runtime/Random.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "shell/MainClass.h"
#include "sound/SoundController.h"

namespace levels {

using runtime::DisplayObject;
using runtime::MovieClip;
using SC = sound::SoundController;

namespace {

void playDirect(int index) {
    if (auto& s = shell::MainClass::soundController) s->playSound(index);
}
void stopDirect(int index) {
    if (auto& s = shell::MainClass::soundController) s->stopSound(index);
}
void stopAllDirect() {
    if (auto& s = shell::MainClass::soundController) s->stopAllSoundEffects();
}

const std::string kCanAct = "canAct";
const std::string kBlank = "blank";

// One list for the whole program, shared by all levels, so faults pile up across levels until
// clearNamingFaults() is called.
std::vector<std::string>& faults() {
    static std::vector<std::string> list;
    return list;
}

bool listed(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

}  // namespace

// The first voice whose nameContains occurs in the place name decides alone, even when it yields
// no effect. A voice with a byLabel map uses only that map; its tense and sob lists are then not
// looked at.
std::string MoodSounds::effectFor(const std::string& placeName, const std::string& label) const {
    for (const MoodVoice& v : voices) {
        if (placeName.find(v.nameContains) == std::string::npos) continue;
        if (!v.byLabel.empty()) {
            const auto it = v.byLabel.find(label);
            return it == v.byLabel.end() ? std::string{} : it->second;
        }
        if (anyMatches(tense, label)) return v.tense;
        if (anyMatches(sob, label)) return v.sob;
        return {};
    }
    return {};
}

const LadderRule* firstRule(const Ladder& ladder, const std::string& label) {
    for (const LadderRule& r : ladder)
        if (r.when.matches(label)) return &r;
    return nullptr;
}

// Left unanswered, "normal" goes to "watch", "tense", "sobbing" and "crying", then swings between
// the last two for as long as the wait lasts. The labels ending in 1 follow the same path apart.
Ladder heroineLadder() {
    return {step("normal", "watch", "watch"),   step("watch", "tense", "tense"),
            step("tense", "sobbing", "sob"),    step("sobbing", "crying", "cry"),
            step("crying", "sobbing", "sob"),   step("normal1", "watch1", "watch"),
            step("watch1", "tense1", "tense"),  step("tense1", "sobbing1", "sob"),
            step("sobbing1", "crying1", "cry"), step("crying1", "sobbing1", "sob"),
            nextFrameOn("ExpNormal", "tense"),  nextFrameOn("ExpTense", "sob"),
            prevFrameOn("ExpSobbing", "tense")};
}

// A wrong drop is harsher than waiting: "normal" jumps straight to "tense" without "watch".
// "crying" has no rule here, so firstRule() returns null and the mood stays as it is.
Ladder heroineSnapBack() {
    return {step("normal", "tense", "tense"),   step("watch", "tense", "tense"),
            step("tense", "sobbing", "sob"),    step("sobbing", "crying", "cry"),
            step("normal1", "tense1", "tense"), step("watch1", "tense1", "tense"),
            step("tense1", "sobbing1", "sob"),  step("sobbing1", "crying1", "cry"),
            nextFrameOn("ExpNormal", "tense"),  nextFrameOn("ExpTense", "sob")};
}

// The single group has no places, so it serves wherever the character is. On the label "sobbing"
// the sob loop is kept, while the cry loop and the watch and tense sounds are stopped.
LoopStopper heroineStopper(int track, bool stopsClap) {
    LoopStopper s;
    s.track = track;
    s.carriedFigures = {"Dbaby"};
    s.carriedStopNames = {"stopCry", "stopSob"};
    s.carriedDirectStops = {SC::SOUND_WATCH, SC::SOUND_TENSED};
    if (stopsClap) s.carriedDirectStops.push_back(SC::SOUND_CLAP);
    s.groups = {{{},
                 {{"stopCry", {}, {exactly("crying"), exactly("crying1")}},
                  {"stopSob", {}, {exactly("sobbing"), exactly("sobbing1"), containing("ExpSobbing")}},
                  {"", {SC::SOUND_WATCH}, {exactly("watch"), exactly("watch1")}},
                  {"", {SC::SOUND_TENSED}, {exactly("tense"), exactly("tense1"), containing("ExpTense")}}}}};
    return s;
}

// The five voices are treated as one: all sob sounds stop unless the label matches `sobbing`, and
// all tense sounds stop unless it matches `tense`. Carrying one of `figures` stops both sets.
LoopStopper classmatesStopper(int track, std::vector<std::string> figures, std::vector<LabelMatch> sobbing,
                              std::vector<LabelMatch> tense) {
    static const std::vector<int> sobs = {SC::SOUND_LAYLASOB, SC::SOUND_AKITOSOB, SC::SOUND_LIAMSOB,
                                          SC::SOUND_ANDREWSOB, SC::SOUND_VINASOB};
    static const std::vector<int> tenses = {SC::SOUND_LAYLATENSE, SC::SOUND_AKITOTENSE, SC::SOUND_LIAMTENSE,
                                            SC::SOUND_ANDREWTENSE, SC::SOUND_VINATENSE};
    LoopStopper s;
    s.track = track;
    s.carriedFigures = std::move(figures);
    s.carriedDirectStops = sobs;
    s.carriedDirectStops.insert(s.carriedDirectStops.end(), tenses.begin(), tenses.end());
    s.groups = {{{}, {{"", sobs, std::move(sobbing)}, {"", tenses, std::move(tense)}}}};
    return s;
}

// Negative seconds count as zero, and 125 gives "02:05".
std::string clockText(int seconds) {
    seconds = std::max(seconds, 0);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", seconds / 60, seconds % 60);
    return buf;
}

// Boundaries: 31 seconds left gives 1, 30 and 16 give 2, and 15 gives 3. The result also serves as
// the frame number of the smiley in calculateStar().
int starFor(int secondsLeft) {
    if (secondsLeft > 30) return 1;
    if (secondsLeft >= 16) return 2;
    return 3;
}

// The search begins at the parent, so a Level passed in is not returned as its own level.
Level* levelOf(const DisplayObject& o) {
    for (auto* p = o.parent(); p; p = p->parent())
        if (auto* l = dynamic_cast<Level*>(p)) return l;
    return nullptr;
}

Level::Level(const runtime::ClipDef& def, runtime::Player& player) : shell::Step(def, player) {}

Level::~Level() = default;

// --- the scene ---

DisplayObject* Level::object(const std::string& path) const { return runtime::childAt(*this, path); }

MovieClip* Level::clip(const std::string& path) const { return dynamic_cast<MovieClip*>(object(path)); }

std::string Level::labelOf(const std::string& path) const {
    const MovieClip* c = clip(path);
    return c ? c->currentLabel() : std::string{};
}

// A missing clip gives false even for an empty label, which a comparison with labelOf() could not
// tell apart.
bool Level::showing(const std::string& path, const std::string& label) const {
    const MovieClip* c = clip(path);
    return c && c->currentLabel() == label;
}

// An empty label reports that the clip is missing, otherwise that the clip lacks this label.
// Without GAME_CHECK_NAMES the body is empty, and the callers simply skip the change.
void Level::reportMissing([[maybe_unused]] const std::string& path, [[maybe_unused]] const std::string& label) const {
#if GAME_CHECK_NAMES
    std::string line = "level " + std::to_string(table_.number) + ": ";
    if (label.empty())
        line += "no clip \"" + path + "\" in the scene";
    else
        line += "\"" + path + "\" has no label \"" + label + "\"";
    noteNamingFault(std::move(line));
#endif
}

void Level::noteNamingFault([[maybe_unused]] std::string line) {
#if GAME_CHECK_NAMES
    std::cerr << line << '\n';
    faults().push_back(std::move(line));
#endif
}

const std::vector<std::string>& Level::namingFaults() { return faults(); }

void Level::clearNamingFaults() { faults().clear(); }

void Level::show(const std::string& path, const std::string& label) {
    MovieClip* c = clip(path);
    if (!c) return reportMissing(path, {});
    if (!c->hasLabel(label)) return reportMissing(path, label);
    c->gotoAndStop(label);
}

void Level::showFrame(const std::string& path, int frame) {
    if (MovieClip* c = clip(path))
        c->gotoAndStop(frame);
    else
        reportMissing(path, {});
}

void Level::playFrom(const std::string& path, const std::string& label) {
    MovieClip* c = clip(path);
    if (!c) return reportMissing(path, {});
    if (!c->hasLabel(label)) return reportMissing(path, label);
    c->gotoAndPlay(label);
}

void Level::playFrom(const std::string& path, int frame) {
    if (MovieClip* c = clip(path))
        c->gotoAndPlay(frame);
    else
        reportMissing(path, {});
}

void Level::setVisible(const std::string& path, bool v) {
    if (DisplayObject* o = object(path))
        o->setVisible(v);
    else
        reportMissing(path, {});
}

void Level::setInput(const std::string& path, bool self, bool children) {
    DisplayObject* o = object(path);
    if (!o) return reportMissing(path, {});
    o->setMouseEnabled(self);
    if (auto* c = dynamic_cast<runtime::DisplayObjectContainer*>(o)) c->setMouseChildren(children);
}

void Level::speech(const std::string& place, const std::string& talker, const std::string& label) {
    show(place + "." + talker + ".hint", label);
}

// Unlike show(), a missing text field is passed over without a report.
void Level::setText(const std::string& name, const std::string& text) {
    if (auto* t = dynamic_cast<runtime::TextField*>(object(name))) t->setText(text);
}

// A request can be answered only while its bubble rests on "canAct". An index out of range, such
// as a stopper's track of -1, is simply not live.
bool Level::live(int track) const {
    return track >= 0 && track < static_cast<int>(table_.tracks.size()) &&
           showing(table_.tracks[static_cast<std::size_t>(track)].bubble, kCanAct);
}

bool Level::carrying(const std::string& dragLabel) const {
    return dragObject == "dragMc" && showing("dragMc", dragLabel);
}

bool Level::hitAtPointer(const std::string& path) const {
    const DisplayObject* o = object(path);
    return o && o->hitTestPoint(player().mouseX(), player().mouseY());
}

// Some places wrap the character in a larger clip. For a current place "a" that moodInner maps to
// "b", the result is the clip "a.b"; otherwise it is the place itself. Null while the track has no
// place, as when its figure is being carried. The index is not checked, so callers must pass a
// valid one.
MovieClip* Level::moodClip(int track) const {
    const Track& t = tracks[static_cast<std::size_t>(track)];
    if (t.current.empty()) return nullptr;
    const auto& inner = table_.tracks[static_cast<std::size_t>(track)].moodInner;
    if (auto it = inner.find(t.current); it != inner.end()) return clip(t.current + "." + it->second);
    return clip(t.current);
}

// Both tweens run for the same time and are started together, so the first one stands for the
// pair.
bool Level::snapBackPlaying() const { return t1_ && t1_->isPlaying(); }

// --- construction and init ---

void Level::setScreen() {
    levelTime = table_.clockSeconds;
    // One Track per table entry: the loops here use the same index for tracks and table_.tracks.
    // Sized before setScreenExtra(), so that the level's own setup can already reach its tracks.
    tracks.resize(table_.tracks.size());
    setScreenExtra();
    getGameTime(levelTime);
}

void Level::init() {
    placeholder_ = std::make_shared<MovieClip>(player());
    using P = runtime::Tween::Property;
    t1_ = std::make_unique<runtime::Tween>(player(), placeholder_, P::X, 0, 0, kSnapSeconds);
    t2_ = std::make_unique<runtime::Tween>(player(), placeholder_, P::Y, 0, 0, kSnapSeconds);
    // Only one of the two reports the end, so that onMotionFinish() runs once per glide.
    t1_->onFinish([this] { onMotionFinish(); });
    // Editor clips play unless told otherwise; the bar and the hint hand rest at the start.
    setBar(1);
    hand1Position(kBlank);
    initScene();
    for (const std::string& h : table_.hitAreas) setInput(h, false, false);
    // The hint hand and the bubbles are drawn over the things they point at and are never
    // pressed themselves: a press on them belongs to what lies beneath.
    setInput("hand1", false, false);
    for (const TrackConfig& t : table_.tracks) setInput(t.bubble, false, false);
    // The panel lies over the sound switches and takes presses only during a carry (each
    // tick says which); until the first tick the switches must get them.
    if (DisplayObject* p = object("soundPannel")) p->setMouseEnabled(false);
    // Starts the count towards decideFirstAction() in onEnter().
    canShow = true;
}

// --- the tick ---

void Level::onEnter(runtime::Event& /*e*/) {
    setText("scoreText", std::to_string(gameScore));
    // Bubbles play on while paused, so their pictures are set upright before that return.
    keepHintsUpright();
    if (shell::MainClass::Paused) {
        // The early return freezes the clock, timers, moods and bubble openings together, so a
        // pause costs the player nothing.
        if (DisplayObject* h = object("bigHand")) h->setX(kPausedAway);
        return;
    }
    // Undoes frame 2, which onDown() shows when the pause begins.
    showFrame("btnPause", 1);
    // Set by lastLaugh(); from then on the level's counters stand still behind the end panel.
    if (levelPop) return;
    attachHand();
    // Runs before the ladders below. When a ladder changes a mood, the loop belonging to the old
    // label is therefore stopped on the next tick.
    for (const LoopStopper& s : table_.stoppers) runStopper(s);
    if (canShow && ++orderWait == kFirstRequestTicks) {
        decideFirstAction();
        orderWait = 0;
        canShow = false;
    }
    runTimers();
    // showHand is cleared as well as the clip hidden, otherwise attachHand() would bring the hand
    // back on the next tick. removeDragObject() sets it again when the carry ends.
    if (!dragObject.empty()) {
        setInput("soundPannel", true, true);
        setVisible("bigHand", false);
        showHand = false;
    } else if (DisplayObject* p = object("soundPannel")) {
        p->setMouseEnabled(false);
    }
    runClock();
    runHappyPause();
    if (barFilling) countDown1();
    barStep();
    openBubbles();
    keepHintsUpright();
    // Despite its name, isWaiting true means that the mood is at rest. The ladder runs only after
    // actHint() or an alsoWaits row has set it to false.
    for (int i = 0; i < static_cast<int>(tracks.size()); ++i)
        if (table_.tracks[static_cast<std::size_t>(i)].waits && !tracks[static_cast<std::size_t>(i)].isWaiting)
            ladderTick(i);
}

// Silences loops that no longer fit what is on show. A carried figure stops its own list first;
// then the mood label of the track decides which sounds may go on.
void Level::runStopper(const LoopStopper& s) {
    if (listed(s.carriedFigures, dragObject)) {
        for (const std::string& n : s.carriedStopNames) playEffects(n);
        for (int d : s.carriedDirectStops) stopDirect(d);
    }
    if (s.track < 0 || s.track >= static_cast<int>(tracks.size())) return;
    const MovieClip* mood = moodClip(s.track);
    if (!mood) return;
    const std::string& place = tracks[static_cast<std::size_t>(s.track)].current;
    // A group that names the current place comes before the general one with an empty place list.
    // If several name it, the last one is taken.
    const LoopStopGroup* group = nullptr;
    for (const LoopStopGroup& g : s.groups)
        if (listed(g.places, place)) group = &g;
    for (const LoopStopGroup& g : s.groups)
        if (!group && g.places.empty()) group = &g;
    if (!group) return;
    const std::string& label = mood->currentLabel();
    for (const LoopStop& stop : group->stops) {
        // A stop is skipped while the label still wants its sound; all other stops of the group
        // are repeated on each tick.
        if (anyMatches(stop.keep, label)) continue;
        if (!stop.stopName.empty()) playEffects(stop.stopName);
        for (int d : stop.directSounds) stopDirect(d);
    }
}

void Level::keepHintsUpright() {
    // The cloud may be mirrored to point at its character; the picture inside stays readable
    // (a mirror of its own, so the picture's keys go on animating it).
    for (const TrackConfig& t : table_.tracks) {
        const MovieClip* b = clip(t.bubble);
        DisplayObject* hint = b ? b->getChildByName("hint") : nullptr;
        // A cloud with scaleX -1 would flip its picture too; mirroring the picture once more
        // cancels that out.
        if (hint) hint->setMirror(b->scaleX() < 0, b->scaleY() < 0);
    }
}

void Level::runTimers() {
    for (std::size_t i = 0; i < table_.timers.size(); ++i) {
        const FrameTimer& t = table_.timers[i];
        if (!isCan[i] || t.threshold <= 0) continue;
        if (++loopCnt == t.threshold) {
            loopCnt = 0;
            // The timer is disarmed and the count reset before the action runs, so an action may
            // arm a timer again without having it undone.
            isCan[i] = false;
            if (t.action) t.action(*this);
        }
    }
}

void Level::runClock() {
    // Once the time is up the clock stays still, so the ending below cannot be reached twice.
    if (levelTime <= 0) return;
    // The count goes from 0 to kTicksPerSecond - 1 and the following tick takes off the second,
    // which makes exactly kTicksPerSecond ticks for each.
    if (tempTime < kTicksPerSecond - 1) {
        ++tempTime;
        return;
    }
    tempTime = 0;
    --levelTime;
    getGameTime(levelTime);
    if (levelTime <= 0 && !endGame && !endFlag) {
        // The carry has to end first: removeDragObject() brings the hand back and hides the
        // pointer while endGame is false. Moving the hand away and showing the pointer afterwards
        // reverses both.
        if (!dragObject.empty()) {
            removeDragObject();
            canPick = false;
        }
        if (DisplayObject* h = object("bigHand")) h->setX(kOffStage);
        player().showPointer();
        gameOver(0);
    }
}

void Level::runHappyPause() {
    if (!isHappy) return;
    // When the pause is over but no case holds, happyCnt stays past the limit and the cases are
    // tried again on each tick until one does.
    if (++happyCnt < kHappyPause) return;
    for (const HappyCase& c : table_.happyCases) {
        if (!c.holds || !c.holds(*this)) continue;
        happyCnt = 0;
        // Cleared before the action, so the action itself can set isHappy for a further pause.
        if (!c.rearm) isHappy = false;
        if (c.action) c.action(*this);
        return;
    }
}

void Level::countDown1() {
    // The window counts from the answer that opened it; another answer inside it scores but does
    // not restart the count. As this runs before barStep(), the tick that closes the window no
    // longer moves the bar.
    if (++timeCounter1 == table_.barWindow) {
        timeCounter1 = 0;
        barFilling = false;
        babyHappy = false;
    }
}

void Level::barStep() {
    if (!babyHappy) return;
    // Restarting at 1 makes the bar move once every kBarStepEvery ticks: with 5, one tick moves
    // it, four count from 1 to 5, and the next moves it again. The count is kept between answers,
    // so a part step is not lost.
    if (happyCount % kBarStepEvery == 0) {
        happyCount = 1;
        if (MovieClip* bar = clip("gameBar")) setBar(bar->currentFrame() + 1);
    } else {
        ++happyCount;
    }
}

void Level::setBar(int frame) {
    // The clamp lets penalties and gains be applied without checks: a penalty near the start stops
    // at frame 1 and a gain at the end stays on the last frame.
    if (MovieClip* bar = clip("gameBar")) bar->gotoAndStop(std::clamp(frame, 1, bar->totalFrames()));
}

void Level::openBubbles() {
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        Track& t = tracks[i];
        MovieClip* bubble = clip(table_.tracks[i].bubble);
        // Frame 1 is the closed bubble, so a new request waits until the previous bubble has been
        // closed.
        if (!t.posted || !bubble || bubble->currentFrame() != 1) continue;
        // With sharedBubbleCount, posted tracks advance one common counter, so two of them reach
        // kBubbleOpens in half the ticks; otherwise each track has its own delay.
        int& count = table_.sharedBubbleCount ? sharedBubbleCnt : t.bubbleCnt;
        if (++count < kBubbleOpens) continue;
        count = 0;
        t.posted = false;
        // The picture is set before the bubble starts to play, so it does not open on the previous
        // request.
        show(table_.tracks[i].bubble + ".hint", t.request);
        bubble->gotoAndPlay(2);
    }
}

void Level::ladderTick(int track) {
    Track& t = tracks[static_cast<std::size_t>(track)];
    const TrackConfig& cfg = table_.tracks[static_cast<std::size_t>(track)];
    MovieClip* mood = moodClip(track);
    if (!mood) return;
    // The test comes before the increment. With a kMoodStep of 3, ticks 1 to 3 count up, tick 4
    // makes the first step, and later steps follow every 3 ticks.
    if (t.waitingTime >= kMoodStep) {
        if (const LadderRule* r = firstRule(cfg.ladder, mood->currentLabel())) applyRule(*mood, *r);
        // Read after the rule was applied, so the voice fits the new label. It is also called when
        // no rule matched, which lets a character at the end of its ladder go on sounding.
        moodSound(track);
        t.waitingTime = 0;
    }
    ++t.waitingTime;
}

void Level::applyRule(MovieClip& mood, const LadderRule& rule) {
    switch (rule.go) {
        case LadderRule::Go::Label:
            // A clip without the target label keeps its frame, but the rule's effect below is
            // still played.
            if (mood.hasLabel(rule.to)) mood.gotoAndStop(rule.to);
            break;
        case LadderRule::Go::NextFrame: mood.nextFrame(); break;
        case LadderRule::Go::PrevFrame: mood.prevFrame(); break;
    }
    if (!rule.effect.empty()) playEffects(rule.effect);
}

void Level::moodSound(int track) {
    const TrackConfig& cfg = table_.tracks[static_cast<std::size_t>(track)];
    const MovieClip* mood = moodClip(track);
    if (!mood || cfg.moodSounds.voices.empty()) return;
    const std::string effect =
        cfg.moodSounds.effectFor(tracks[static_cast<std::size_t>(track)].current, mood->currentLabel());
    if (!effect.empty()) playEffects(effect);
}

void Level::getGameTime(int seconds) { setText("txtTime", clockText(seconds)); }

// --- effects, requests, bar ---

void Level::playEffects(const std::string& name) {
    // This also blocks the effects that stop a sound, so those must be played before endGame is
    // set. Names not in the table are ignored.
    if (endGame || levelTime <= 0) return;
    auto it = table_.effects.find(name);
    if (it == table_.effects.end()) return;
    if (it->second.stop)
        stopDirect(it->second.sound);
    else
        playDirect(it->second.sound);
}

// Only queues the request, replacing one not yet opened. openBubbles() shows it later, and the
// mood stays at rest until actHint() starts the wait.
void Level::post(int track, const std::string& request) {
    Track& t = tracks.at(static_cast<std::size_t>(track));
    t.request = request;
    t.posted = true;
    t.isWaiting = true;
    t.waitingTime = 0;
}

void Level::stopWaiting(int track) {
    Track& t = tracks.at(static_cast<std::size_t>(track));
    t.isWaiting = true;
    t.waitingTime = 0;
}

// A scale left out keeps its present value. The hint is set upright at once because a new sign of
// the scale may have mirrored it.
void Level::placeBubble(int track, double x, double y, std::optional<double> scaleX, std::optional<double> scaleY) {
    if (MovieClip* b = clip(table_.tracks.at(static_cast<std::size_t>(track)).bubble)) {
        b->setX(x);
        b->setY(y);
        if (scaleX) b->setScaleX(*scaleX);
        if (scaleY) b->setScaleY(*scaleY);
    }
    keepHintsUpright();
}

// Takes one entry out of the pool, so it is not drawn again unless it was listed twice. With 4
// entries and r = 0.6, floor(2.4) picks index 2; the min() guards the upper end. The label is also
// recorded in `drawn`, and an empty pool gives an empty string.
std::string Level::draw(std::vector<std::string>& pool) {
    if (pool.empty()) return {};
    const double r = player().random().next();
    const std::size_t i =
        std::min(pool.size() - 1, static_cast<std::size_t>(std::floor(r * static_cast<double>(pool.size()))));
    std::string label = pool[i];
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
    drawn.push_back(label);
    return label;
}

void Level::playMusic(int music) {
    if (auto& s = shell::MainClass::soundController) s->playMusic(music);
}

void Level::stopSound(int sound) { stopDirect(sound); }

void Level::closeBubble(int track) { showFrame(table_.tracks.at(static_cast<std::size_t>(track)).bubble, 1); }

void Level::setCurrent(int track, const std::string& place) { tracks.at(static_cast<std::size_t>(track)).current = place; }

// Makes the place take presses as a whole while the parts inside it take none.
void Level::arriveAt(int track, const std::string& place, const std::string& label) {
    show(place, label);
    setCurrent(track, place);
    setInput(place, true, false);
}

void Level::showEach(const std::vector<std::string>& places, const std::string& label) {
    for (const std::string& p : places) show(p, label);
}

// Starts the wait for the track's present request: the mood ladder begins to run, the places that
// answer it take presses and the hint hand points the way. Requests listed as exempt leave the
// mood at rest but still get their hints.
void Level::actHint(int track) {
    if (track < 0 || track >= static_cast<int>(tracks.size())) return;
    Track& t = tracks[static_cast<std::size_t>(track)];
    const TrackConfig& cfg = table_.tracks[static_cast<std::size_t>(track)];
    if (cfg.waits && !anyMatches(cfg.exempt, t.request)) {
        t.waitingTime = 0;
        t.isWaiting = false;
    }
    for (const Answer& a : table_.answers) {
        if (a.track != track || a.request != t.request) continue;
        // The row can make a second character wait as well; it gets its place here and starts at
        // zero like the first.
        if (a.alsoWaits) {
            const auto [other, place] = *a.alsoWaits;
            Track& o = tracks.at(static_cast<std::size_t>(other));
            o.current = place;
            o.isWaiting = false;
            o.waitingTime = 0;
        }
        for (const std::string& p : a.enableOnLive) setInput(p, true, false);
        // If the player already holds the wanted item, the hint can skip the pick and point at the
        // next step.
        if (a.liveHintIfCarried && a.form == Answer::Form::Carry && carrying(a.carried))
            hand1Position(*a.liveHintIfCarried);
        else if (a.liveHint)
            hand1Position(*a.liveHint);
        break;
    }
}

// Adds the points at once, while the bar fills gradually: the two flags open the window that
// countDown1() closes.
void Level::updateScoreBar() {
    gameScore += kPoints;
    babyHappy = true;
    barFilling = true;
}

void Level::hand1Position(const std::string& label) { show("hand1", label); }

// --- hand cursor ---

void Level::attachHand() {
    if (!showHand) return;
    if (DisplayObject* h = object("bigHand")) {
        // The pointer is turned into the level's own coordinates, since the hand is placed inside
        // the level.
        const runtime::Point p = globalToLocal(player().pointer());
        h->setX(p.x);
        h->setY(p.y);
        // The hand lies right under the pointer and would otherwise take the presses itself.
        h->setMouseEnabled(false);
        if (auto* c = dynamic_cast<runtime::DisplayObjectContainer*>(h)) c->setMouseChildren(false);
        h->setVisible(true);
    }
    player().hidePointer();
}

// --- presses ---

void Level::onDown(runtime::Event& e) {
    // Kept in a member because attachDragObject() and pressAnswer() read the name of the pressed
    // object from it.
    str = e.target ? e.target->name() : std::string{};
    if (str == "btnPause") {
        if (DisplayObject* h = object("bigHand")) {
            h->setVisible(false);
            h->setX(kPausedAway);
        }
        showHand = false;
        // No pause is possible during a carry or once the end panel is up.
        if (dragObject.empty() && !levelPop && !shell::MainClass::Paused) {
            showFrame("btnPause", 2);
            callPauseGame();
            shell::MainClass::Paused = true;
            showHand = true;
        }
    }
    if (str == "btnNext") {
        const MovieClip* panel = clip("levelUp");
        // Presses on the button count only while the panel is on frame 6. Input is switched off at
        // once, so a second press cannot end the level again.
        if (panel && panel->currentFrame() == 6) {
            playDirect(SC::SOUND_SELECTION);
            setMouseEnabled(false);
            setMouseChildren(false);
            shell::MainClass::isLevelUp = false;
            gameOver(1);
        }
    }
    earlyPress();
    if (endGame && table_.onDownStopsWhenEnded) return;
    // During a glide back dragObject is still set; another press must not drop or pick anything
    // until onMotionFinish() has cleaned up.
    if (snapBackPlaying()) return;
    // The order matters: first try to drop, then send back what is still held, then pick. An
    // accepted drop empties dragObject, so the same press goes on to the pick step if canPick is
    // set.
    if (!dragObject.empty() && dragObject != "dragMc") dropFigure();
    if (dragObject == "dragMc") dropItem();
    if (!dragObject.empty() && !targetObject.empty()) {
        // Figures and the labels in noSnapBack stay on the pointer after a miss, so the player can
        // try again.
        const bool figure = std::find(table_.figures.begin(), table_.figures.end(), dragObject) != table_.figures.end();
        const bool exempt = dragObject == "dragMc" && table_.noSnapBack.count(labelOf("dragMc")) > 0;
        if (!figure && !exempt) setTweenValue();
    }
    if (dragObject.empty() && canPick) {
        if (std::find(table_.pickItems.begin(), table_.pickItems.end(), str) != table_.pickItems.end())
            attachDragObject();
        else
            pressAnswer();
    }
}

// Does not ask for a live bubble, unlike dropItem(), because pickFigure() has already closed it.
// The track's request is still set and identifies the row.
bool Level::dropFigure() {
    for (const Answer& a : table_.answers) {
        if (a.form != Answer::Form::Figure || a.carried != dragObject) continue;
        if (tracks.at(static_cast<std::size_t>(a.track)).request != a.request) continue;
        if (a.guard && !a.guard(*this)) continue;
        // The first row that fits the request and guard decides; a miss of its target ends the
        // search.
        if (!hitAtPointer(a.dropOn)) return false;
        removeDragObject();
        setInput(a.dropOn, false, false);
        updateScoreBar();
        hand1Position(kBlank);
        closeBubble(a.track);
        stopWaiting(a.track);
        if (a.reaction) a.reaction(*this);
        return true;
    }
    return false;
}

bool Level::dropItem() {
    // Read before the search because the clip's label is the only record of which item is carried.
    const std::string label = labelOf("dragMc");
    for (const Answer& a : table_.answers) {
        if ((a.form != Answer::Form::Carry && a.form != Answer::Form::TapCarry) || a.carried != label) continue;
        const Track& t = tracks.at(static_cast<std::size_t>(a.track));
        if (t.request != a.request || !live(a.track)) continue;
        if (!answerHolds(a)) continue;
        // Goes on after a miss, as the same item may be wanted by another row with a different
        // target.
        if (!hitAtPointer(a.dropOn)) continue;
        // The hands are emptied before the reaction runs, so a reaction may start a new carry.
        removeDragObject();
        answered(a);
        return true;
    }
    return false;
}

// The row fits only if its request is live, the character stands at the row's place (an empty
// place fits anywhere) and the guard, when there is one, agrees.
bool Level::answerHolds(const Answer& a) const {
    const Track& t = tracks.at(static_cast<std::size_t>(a.track));
    if (t.request != a.request || !live(a.track)) return false;
    if (!a.place.empty() && t.current != a.place) return false;
    return !a.guard || a.guard(*this);
}

// The reaction comes last, so that a request it posts or a hint it shows is not wiped by the
// clean-up before it.
void Level::answered(const Answer& a) {
    stopWaiting(a.track);
    closeBubble(a.track);
    updateScoreBar();
    if (!a.keepHint) hand1Position(kBlank);
    if (a.reaction) a.reaction(*this);
}

bool Level::pressAnswer() {
    for (const Answer& a : table_.answers) {
        if (a.press != str || a.form == Answer::Form::Carry || a.form == Answer::Form::None) continue;
        if (!answerHolds(a)) continue;
        switch (a.form) {
            case Answer::Form::Tap: answered(a); break;
            case Answer::Form::Figure: pickFigure(a); break;
            case Answer::Form::TapCarry:
                // The request stays open here: its bubble remains and the mood goes on waiting
                // until dropItem() accepts the item.
                if (a.onPick) a.onPick(*this);
                startCarry("dragMc", a.carried);
                if (a.pickHint) hand1Position(*a.pickHint);
                break;
            default: break;
        }
        return true;
    }
    return false;
}

void Level::startCarry(const std::string& name, const std::string& label) {
    MovieClip* c = clip(name);
    if (!c) return;
    // An empty label keeps the frame the caller has set, which pickFigure() relies on.
    if (!label.empty()) show(name, label);
    dragObject = name;
    player().startDrag(*c);
    c->setMouseEnabled(false);
    c->setMouseChildren(false);
}

void Level::pickFigure(const Answer& a) {
    Track& t = tracks.at(static_cast<std::size_t>(a.track));
    if (MovieClip* fig = clip(a.carried)) {
        // A frame beyond the last is only reported; the pick goes on.
        if (a.carriedFrame > fig->totalFrames()) reportMissing(a.carried, "frame " + std::to_string(a.carriedFrame));
        fig->gotoAndStop(a.carriedFrame);
        startCarry(a.carried, {});
    }
    if (!t.current.empty()) {
        // A wrapper place (a boat, a swimmer) blanks the character inside it.
        if (MovieClip* mood = moodClip(a.track); mood && mood->hasLabel(kBlank))
            mood->gotoAndStop(kBlank);
        else
            show(t.current, kBlank);
        setInput(t.current, false, false);
    }
    closeBubble(a.track);
    stopWaiting(a.track);
    // Cleared only now, as moodClip() above needs the place. While it is empty the track has no
    // mood clip, so its ladder and mood voices rest during the carry.
    t.current.clear();
    if (a.pickHint) hand1Position(*a.pickHint);
    setInput(a.dropOn, true, false);
    if (a.onPick) a.onPick(*this);
}

void Level::attachDragObject() {
    if (!dragObject.empty() || endGame || !canPick) return;
    DisplayObject* source = object(str);
    if (!source) return;
    // Remembers where the item came from; a missed drop glides back to this object and shows it
    // again.
    targetObject = str;
    source->setVisible(false);
    show("dragMc", pickLabel(str));
    // Must be set before actProp(), whose carrying() test compares it with "dragMc".
    dragObject = "dragMc";
    if (table_.clickOnPick) playEffects("click");
    setVisible("bigHand", false);
    actProp();
    if (MovieClip* d = clip("dragMc")) {
        player().startDrag(*d);
        d->setMouseEnabled(false);
        d->setMouseChildren(false);
    }
    player().hidePointer();
}

// Points the hint hand at the target if the item just picked is the one a live request asks for;
// for a wrong item the hint stays as it was.
void Level::actProp() {
    for (const Answer& a : table_.answers) {
        if (a.form != Answer::Form::Carry || !a.pickHint) continue;
        if (tracks.at(static_cast<std::size_t>(a.track)).request != a.request) continue;
        if (carrying(a.carried) && live(a.track)) {
            hand1Position(*a.pickHint);
            return;
        }
    }
}

// Sends a wrongly dropped item back to its source and makes the waiting characters react.
// dragObject stays set during the glide; onMotionFinish() clears it.
void Level::setTweenValue() {
    MovieClip* carried = clip(dragObject);
    const DisplayObject* source = object(targetObject);
    if (!carried || !source || !t1_) return;
    player().stopDrag();
    const runtime::Point p = globalToLocal(player().pointer());
    const std::weak_ptr<DisplayObject> aim = carried->shared_from_this();
    t1_->setTarget(aim);
    // The glide starts at the pointer, where the item was let go, and ends at the source's own
    // position.
    t1_->setBegin(p.x);
    t1_->setFinish(source->x());
    t2_->setTarget(aim);
    t2_->setBegin(p.y);
    t2_->setFinish(source->y());
    t1_->start();
    t2_->start();
    playEffects("drop");
    // The moods take their step from snapStep() below, so the normal wait starts over rather than
    // adding another step right away.
    for (Track& t : tracks) t.waitingTime = 0;
    // With two waiting characters at their places, OnceIfAnyWaits takes kBarPenalty frames in
    // total, while PerWaitingTrackWithClip takes them twice, once in each snapStep().
    if (table_.barPenalty == BarPenalty::OnceIfAnyWaits) {
        bool any = false;
        for (std::size_t i = 0; i < tracks.size(); ++i)
            any = any || (table_.tracks[i].waits && !tracks[i].isWaiting);
        if (any)
            if (MovieClip* bar = clip("gameBar")) setBar(bar->currentFrame() - kBarPenalty);
    }
    for (int i = 0; i < static_cast<int>(tracks.size()); ++i) snapStep(i);
}

void Level::snapStep(int track) {
    const Track& t = tracks[static_cast<std::size_t>(track)];
    const TrackConfig& cfg = table_.tracks[static_cast<std::size_t>(track)];
    // Only characters that are really waiting mind the mistake; one at rest or without a place is
    // left alone.
    if (!cfg.waits || t.isWaiting || t.current.empty()) return;
    if (table_.barPenalty == BarPenalty::PerWaitingTrackWithClip)
        if (MovieClip* bar = clip("gameBar")) setBar(bar->currentFrame() - kBarPenalty);
    MovieClip* mood = moodClip(track);
    if (!mood) return;
    if (const LadderRule* r = firstRule(cfg.snapBack, mood->currentLabel())) {
        applyRule(*mood, *r);
        moodSound(track);
    }
}

void Level::onMotionFinish() {
    // Without both names there is no carry to finish.
    if (targetObject.empty() || dragObject.empty()) return;
    if (DisplayObject* source = object(targetObject)) {
        source->setMouseEnabled(true);
        if (auto* c = dynamic_cast<runtime::DisplayObjectContainer*>(source)) c->setMouseChildren(false);
        source->setVisible(true);
    }
    // The hint has to be chosen before the clean-up below, because carrying() and the label need
    // the item still in hand.
    for (const Answer& a : table_.answers) {
        if (a.form != Answer::Form::Carry || !a.glideHint) continue;
        if (tracks.at(static_cast<std::size_t>(a.track)).request != a.request) continue;
        if (carrying(a.carried) && live(a.track)) {
            hand1Position(*a.glideHint);
            break;
        }
    }
    targetObject.clear();
    removeDragObject();
}

// Ends a carry of either kind by parking the clip off the stage, not by removing it, so it can be
// used again. The drag is stopped only if the player holds this very clip.
void Level::removeDragObject() {
    if (!dragObject.empty()) {
        if (DisplayObject* d = object(dragObject)) {
            if (player().dragged() == d) player().stopDrag();
            d->setX(kOffStage);
        }
        dragObject.clear();
    }
    // After the end the hand must stay away and the system pointer visible, so neither is touched
    // then.
    if (!endGame) {
        showHand = true;
        attachHand();
    }
}

// --- hover of the next button ---

void Level::onMove(runtime::Event& e) {
    if (!isOnBtn) {
        isOnBtn = true;
        if (e.target && e.target->name() == "btnNext") playDirect(SC::SOUND_MOUSEOVER);
    }
    levelMove(e);
}

void Level::onOut(runtime::Event& e) {
    if (e.target && e.target->name() == "btnNext") return;
    stopDirect(SC::SOUND_MOUSEOVER);
    isOnBtn = false;
}

// --- the end ---

void Level::lastLaugh() {
    // Has to come before endGame is set, since playEffects() ignores names after that.
    playEffects("stopLaugh");
    isHappy = false;
    happyCnt = 0;
    levelPop = true;
    showHand = false;
    setVisible("bigHand", false);
    player().showPointer();
    showLevelUp();
    endGame = true;
    if (!tracks.empty()) stopWaiting(0);
}

void Level::showLevelUp() {
    beforeLevelUp();
    showHand = false;
    if (DisplayObject* h = object("bigHand")) h->setX(kOffStage);
    player().showPointer();
    endGame = true;
    // Seconds left turn into points: 40 seconds at 5 points each would give 200. With no time left
    // bonusScore keeps the value it had.
    if (levelTime > 0) bonusScore = levelTime * table_.bonusPerSecond;
    setText("levelUp.scoreBox.levelScore", std::to_string(gameScore));
    setText("levelUp.scoreBox.bonusScore", std::to_string(bonusScore));
    const double total = gameScore + bonusScore;
    // The total overwrites the level's earlier one rather than adding to it. Numbers other than 2,
    // 3 and 4 are stored as level 1.
    switch (table_.number) {
        case 2: shell::MainClass::totalScore2 = total; break;
        case 3: shell::MainClass::totalScore3 = total; break;
        case 4: shell::MainClass::totalScore4 = total; break;
        default: shell::MainClass::totalScore1 = total; break;
    }
    calculateStar();
    // Silence comes before the panel's own sound, which would otherwise be cut off at once.
    stopAllDirect();
    playFrom("levelUp", 2);
    shell::MainClass::isLevelUp = true;
    playDirect(SC::SOUND_LEVELUP);
}

void Level::calculateStar() {
    const int star = starFor(levelTime);
    shell::MainClass::star = star;
    showFrame("levelUp.scoreBox.mySmiley", star);
    // Adds to the sum over the levels, whereas star holds just this level's result, so this should
    // run once per finished level.
    shell::MainClass::starCount += star;
    stopAllDirect();
}

// Result 0 is the end by running out of time and stores the score without a bonus; for other
// results the total from showLevelUp() stands. A level without a root only gets its pointer back.
void Level::gameOver(int result) {
    player().showPointer();
    if (!hosted()) return;
    if (result == 0) {
        stopAllDirect();
        const double total = gameScore;
        switch (table_.number) {
            case 2: shell::MainClass::totalScore2 = total; break;
            case 3: shell::MainClass::totalScore3 = total; break;
            case 4: shell::MainClass::totalScore4 = total; break;
            default: shell::MainClass::totalScore1 = total; break;
        }
        endGame = true;
    }
    callEndLevel(result);
}

bool Level::hosted() const { return root() != nullptr; }

void Level::callEndLevel(int result) {
    if (shell::MainClass* m = root()) m->endLevel(result);
}

void Level::callPauseGame() {
    if (shell::MainClass* m = root()) m->pauseGame();
}

}  // namespace levels
