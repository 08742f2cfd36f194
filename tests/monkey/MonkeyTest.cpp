// The whole game under seeded random input: presses, moves, releases, leaves, device
// deactivations and back keys on every screen and in level 1, with the game's invariants
// checked after every step. A failure names the seed and the step, and writes the input
// since the last launch as a replay script (`replay --seed N FILE` plays it again).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <fstream>
#include <map>
#include <ostream>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "host/GameHost.h"
#include "levels/common/Level.h"
#include "levels/level3/Step3.h"
#include "platform/headless/HeadlessCursor.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/headless/RecordingAudio.h"
#include "platform/headless/RecordingUrlOpener.h"
#include "platform/render/CairoRasterizer.h"
#include "runtime/DisplayObjectContainer.h"
#include "runtime/Player.h"
#include "runtime/Stage.h"
#include "shell/Container.h"
#include "shell/MainClass.h"
#include "shell/PauseScreen.h"
#include "shell/Screens.h"

namespace {

constexpr double kStageW = 800;
constexpr double kStageH = 480;

// One launch of the game as shipped, on the headless platform.
struct Game {
    platform::RecordingAudio audio;
    platform::HeadlessDevice device;
    platform::HeadlessCursor cursor;
    platform::RecordingUrlOpener urls;
    platform::CairoRasterizer rasterizer;
    host::GameHost host;
    std::vector<std::string> problems;

    explicit Game(std::uint64_t seed)
        : host(GAME_ASSET_DIR, platform::Services{audio, device, cursor, urls}, seed, host::gameSetup()) {
        problems = host.load();
        if (problems.empty()) host.start(&rasterizer);
    }
    [[nodiscard]] shell::MainClass* root() const { return dynamic_cast<shell::MainClass*>(host.root()); }
    [[nodiscard]] levels::Level* level() const {
        const shell::MainClass* r = root();
        const shell::Container* c = r ? r->container() : nullptr;
        return c ? dynamic_cast<levels::Level*>(c->step.get()) : nullptr;
    }
    void tick() {
        host.tick();
        audio.advance(1000.0 / 25.0);  // the recording audio's clock moves with the game's
    }
};

// The clock text as the player reads it.
std::string clockFor(int seconds) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", seconds / 60, seconds % 60);
    return buf;
}

void collectNamed(const runtime::DisplayObject& at, std::vector<const runtime::DisplayObject*>& out) {
    const auto* c = dynamic_cast<const runtime::DisplayObjectContainer*>(&at);
    if (!c) return;
    for (const auto& child : c->children()) {
        if (!child->visible()) continue;
        if (!child->name().empty()) out.push_back(child.get());
        collectNamed(*child, out);
    }
}

const runtime::DisplayObject* findNamed(const runtime::DisplayObject& at, const std::string& name) {
    const auto* c = dynamic_cast<const runtime::DisplayObjectContainer*>(&at);
    if (!c) return nullptr;
    for (const auto& child : c->children()) {
        if (!child->visible()) continue;
        if (child->name() == name) return child.get();
        if (const auto* found = findNamed(*child, name)) return found;
    }
    return nullptr;
}

std::optional<runtime::Point> centreOnStage(const runtime::DisplayObject& o) {
    const runtime::Rect b = o.getBounds(nullptr);
    if (b.empty()) return std::nullopt;
    const runtime::Point p = b.centre();
    if (p.x < 0 || p.y < 0 || p.x >= kStageW || p.y >= kStageH) return std::nullopt;
    return p;
}

// What a run went through, to show that the monkey really plays rather than idles.
struct Coverage {
    std::set<std::string> screens;
    int launches = 0;
    int pauses = 0;
    int answers = 0;
    int levelUps = 0;
    int timeOuts = 0;
    int wins = 0;  // visits of the win screen
    std::uint64_t ticks = 0;
    std::uint64_t levelTicks = 0;  // ticks that found a level host up
    std::map<std::string, int> exits;
};

// How one monkey plays: how often its aim in level 1 goes to the right answer (a child who
// follows the hint hand), how often per action the device sends the game away, and
// whether it leaves the pause and close buttons alone when it aims (a patient player, who
// stays in a level long enough to win it or to run out of time).
struct Temper {
    std::uint64_t seed = 1;
    double helpful = 0.4;
    double deactivate = 0.01;
    bool patient = false;
    bool toTheEnd = false;  // never presses the back key during a run, so a run can be won whole
};
std::ostream& operator<<(std::ostream& os, const Temper& t) {
    return os << "seed " << t.seed << ", helpful " << t.helpful << ", deactivate " << t.deactivate
              << (t.patient ? ", patient" : "") << (t.toTheEnd ? ", to the end" : "");
}

class Monkey final {
public:
    // The budget counts every tick, or with `levelTicksOnly` the ticks spent in a level.
    Monkey(Temper temper, std::uint64_t tickBudget, bool levelTicksOnly = false)
        : temper_(temper), seed_(temper.seed), budget_(tickBudget), levelTicksOnly_(levelTicksOnly),
          rng_(temper.seed) {}
    // Every visit of the title leads to this level (a stay in one level, not a run).
    void soakIn(int level) { soakLevel_ = level; }

    // Runs until the budget of ticks is spent; the first broken invariant or exception
    // ends the run and is returned.
    std::optional<std::string> run() {
        launch();
        if (!game_->problems.empty()) return "the shipped assets do not load: " + game_->problems.front();
        while ((levelTicksOnly_ ? coverage_.levelTicks : coverage_.ticks) < budget_) {
            std::optional<std::string> broken;
            try {
                broken = step();
            } catch (const std::exception& e) {
                broken = std::string("exception: ") + e.what();
            }
            // Debug and sanitizer builds record a scene name or label the levels lack.
            if (!broken && !levels::Level::namingFaults().empty()) {
                broken = "the scene lacks what the code shows: " + levels::Level::namingFaults().front();
                levels::Level::clearNamingFaults();
            }
            if (broken) return report(*broken);
            if (game_->host.exited()) {
                // What sent the game away, and from where (a close button is a press or a release).
                const std::string cause = script_.empty() ? "?" : script_.back().substr(0, script_.back().find(' '));
                ++coverage_.exits[cause + " on " + lastScreen_];
                launch();
            }
            lastScreen_ = screen();
        }
        return std::nullopt;
    }

    [[nodiscard]] const Coverage& coverage() const { return coverage_; }

private:
    void launch() {
        game_.reset();  // the old root clip goes before the new one resets the class fields
        game_ = std::make_unique<Game>(seed_);
        script_.clear();
        pendingTicks_ = 0;
        ++coverage_.launches;
        forgetLevel();
    }

    void forgetLevel() {
        levelTicks_ = 0;
        lastScore_.reset();
        lastTime_.reset();
        lastStep_ = nullptr;
    }

    double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
    bool chance(double p) { return uniform(0, 1) < p; }
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    void record(const std::string& line) {
        if (pendingTicks_ > 0) {
            script_.push_back("tick " + std::to_string(pendingTicks_));
            pendingTicks_ = 0;
        }
        script_.push_back(line);
    }

    static std::string at(runtime::Point p) {
        std::ostringstream s;
        s.precision(17);
        s << p.x << ' ' << p.y;
        return s.str();
    }

    // Where the right answer of a live level-1 request is pressed: the thing to pick, or
    // the place to put down what is carried. A child following the hint hand does this.
    std::optional<runtime::Point> helpfulPoint() const {
        const levels::Level* l = game_->level();
        if (!l || l->endGame) return std::nullopt;
        if (auto p = lotionPoint(*l)) return p;
        if (!l->canPick) return std::nullopt;
        for (const levels::Answer& a : l->table().answers) {
            if (a.form == levels::Answer::Form::None) continue;
            const auto track = static_cast<std::size_t>(a.track);
            if (track >= l->tracks.size() || l->tracks[track].request != a.request || !l->live(a.track)) continue;
            std::string name;
            if (!l->dragObject.empty() && a.form != levels::Answer::Form::Tap)
                name = a.dropOn;
            else if (a.form == levels::Answer::Form::Carry)
                name = a.carried == "mobileDead" ? "mobile" : a.carried;  // the phone is carried dead
            else
                name = a.press;
            const runtime::DisplayObject* o = nullptr;
            if (!l->tracks[track].current.empty()) o = l->object(l->tracks[track].current + "." + name);
            if (!o) o = l->object(name);
            if (!o) o = findNamed(*l, name);
            if (o && o->visible())
                if (auto p = centreOnStage(*o)) return p;
        }
        return std::nullopt;
    }

    // At the pool: the next spot a carried lotion drops on, or the next spot still to rub.
    std::optional<runtime::Point> lotionPoint(const levels::Level& l) const {
        if (!dynamic_cast<const levels::Step3*>(&l)) return std::nullopt;
        const bool carriesLotion =
            l.dragObject == "dragMc" && (l.labelOf("dragMc") == "bodyLotion" || l.labelOf("dragMc") == "hairLotion");
        for (const levels::RubSet& set : levels::Step3::rubSets()) {
            const bool rubbing = l.dragObject.empty() && l.live(set.track) &&
                                 l.tracks[static_cast<std::size_t>(set.track)].request == set.rubRequest;
            for (const auto& [hit, lotion] : set.spots) {
                const runtime::MovieClip* clip = l.clip(lotion);
                const runtime::MovieClip* mc = l.clip(lotion + ".mc");
                const bool ready = carriesLotion && clip && clip->currentFrame() == 1 && l.object(hit) &&
                                   l.object(hit)->mouseEnabled();
                const bool toRub = rubbing && mc && mc->currentLabel() != "end";
                if (ready || toRub)
                    if (const runtime::DisplayObject* o = l.object(hit)) return centreOnStage(*o);
            }
        }
        return std::nullopt;
    }

    // Half of the aims go to the centre of a shown named object (buttons, items), the rest
    // anywhere on the stage; in level 1 some follow the right answer.
    runtime::Point aim() {
        if (chance(temper_.helpful))
            if (auto p = helpfulPoint()) return *p;
        if (chance(0.5)) {
            // What can be seen: the pause screen covers everything else.
            const shell::MainClass* r = game_->root();
            const runtime::DisplayObject* top = &game_->host.player().stage();
            if (r && r->pauseScreenUp()) top = r->pauseScreen();
            std::vector<const runtime::DisplayObject*> named;
            collectNamed(*top, named);
            std::vector<runtime::Point> points;
            for (const auto* o : named) {
                if (temper_.patient && (o->name() == "btnClose" || o->name() == "btnPause")) continue;
                if (auto p = centreOnStage(*o)) points.push_back(*p);
            }
            if (!points.empty()) return points[static_cast<std::size_t>(between(0, static_cast<int>(points.size()) - 1))];
        }
        return {uniform(0, kStageW), uniform(0, kStageH)};
    }

    // The label of the heroine's place clip, "" while she has none.
    std::string heroineMood() const {
        const levels::Level* l = game_->level();
        if (!l || l->tracks.empty() || l->tracks[0].current.empty()) return "";
        return l->labelOf(l->tracks[0].current);
    }

    std::string screen() const {
        const shell::MainClass* r = game_->root();
        return r ? r->screenName() : "";
    }

    // One random action (an input, or a run of a few ticks), then the checks.
    std::optional<std::string> step() {
        runtime::Player& player = game_->host.player();
        const std::string now = screen();
        if (soakLevel_ > 1 && now == "Welcome") shell::MainClass::currentLevel = soakLevel_;
        const bool playing = now == "Level" && game_->level();
        // The back key leaves the game; a level gets the time to be won or lost.
        double back = playing ? 0.0002 : now == "Level" ? 0.02 : 0.0003;
        if (temper_.toTheEnd && now != "YouWin" && now != "YouLose") back = 0;
        const double r = uniform(0, 1);
        if (r < back) {
            record("back");
            if (!player.keyDown(runtime::Key::Back)) game_->device.exit();
            if (!game_->host.exited()) return "the back key did not leave the game (screen " + now + ")";
            return check(false);
        }
        if (r < 0.30) {
            const runtime::Point p = aim();
            record("press " + at(p));
            player.pointerDown(p.x, p.y);
            game_->host.syncCursor();
            return check(false);
        }
        if (r < 0.42) {
            const runtime::Point p = chance(0.7) ? player.pointer() : aim();
            record("release " + at(p));
            player.pointerUp(p.x, p.y);
            game_->host.syncCursor();
            return check(false);
        }
        if (r < 0.57) {
            const runtime::Point p = aim();
            record("move " + at(p));
            player.pointerMove(p.x, p.y);
            game_->host.syncCursor();
            return check(false);
        }
        if (r < 0.60) {
            record("leave");
            player.pointerLeave();
            game_->host.syncCursor();
            return check(false);
        }
        const double away = 0.60 + temper_.deactivate;
        if (r < away) {
            record("deactivate");
            player.deactivate();
            return check(false);
        }
        if (r < away + 0.015) {
            record("activate");
            player.activate();
            return check(false);
        }
        const int n = between(1, 8);
        for (int i = 0; i < n && !game_->host.exited(); ++i) {
            // The level's clock runs on every tick that finds it neither paused nor ended.
            const levels::Level* before = game_->level();
            if (before) ++coverage_.levelTicks;
            const bool runs = before && !shell::MainClass::Paused && !before->levelPop;
            moodBefore_ = heroineMood();
            game_->tick();
            if (runs && game_->level() == before) ++levelTicks_;
            ++pendingTicks_;
            ++coverage_.ticks;
        }
        return check(true);
    }

    std::optional<std::string> check(bool afterTick) {
        const nlohmann::json s = game_->host.state();
        if (s.value("exited", false)) return std::nullopt;
        static const std::set<std::string> known = {"Preloader", "Welcome", "Instruction", "CreditScreen",
                                                    "Tutorial",  "Level",   "YouWin",      "YouLose"};
        const std::string screenName = s.value("screen", "");
        if (!known.count(screenName)) return "unknown screen \"" + screenName + "\"";
        coverage_.screens.insert(screenName);

        // Exactly one screen or the level host is up, and it is on the root clip.
        const shell::MainClass* root = game_->root();
        if (!root) return "the root clip is not a MainClass";
        const runtime::DisplayObject* up[] = {root->welcome(), root->instruction(), root->creditScreen(),
                                              root->tutorial(), root->youWin(),      root->youLose(),
                                              root->container()};
        int count = 0;
        for (const auto* u : up)
            if (u) {
                ++count;
                if (root->getChildIndex(*u) < 0) return "a screen that is up is not on the root clip";
            }
        if (count != (screenName == "Preloader" ? 0 : 1))
            return std::to_string(count) + " screens or level hosts are up on " + screenName;

        const bool paused = s.value("paused", false);
        if (paused && screenName != "Level") return "the pause screen is up over " + screenName;
        if (paused && !pausedBefore_) ++coverage_.pauses;
        pausedBefore_ = paused;

        const levels::Level* level = game_->level();
        if (level != lastStep_) {
            forgetLevel();
            lastStep_ = level;
        }
        const nlohmann::json& l = s["level"];
        if (level && l.is_null()) return "a level is up but the state has no level";
        if (!level && !l.is_null()) return "the state reports a level while none is up";
        if (level) {
            if (auto broken = checkLevel(s, afterTick)) return broken;
        }

        // Leaving a level on the clock: the lose screen shows the run's totals so far, the
        // level's points without bonus among them.
        if (screenName == "YouLose" && previousScreen_ == "Level" && levelScore_) {
            ++coverage_.timeOuts;
            const auto [number, points, before] = *levelScore_;
            const double total = s["totalScore"][static_cast<std::size_t>(number - 1)].get<double>();
            if (total != points)
                return "timed out with " + std::to_string(points) + " points, totalScore" + std::to_string(number) +
                       " is " + std::to_string(total);
            if (s["finalScore"] != std::to_string(before + points))
                return "the lose screen shows " + s["finalScore"].dump() + " after " + std::to_string(points) +
                       " points and " + std::to_string(before) + " from the levels before";
        }
        // Winning the run: the total of the four levels, and the smiley their stars give.
        if (screenName == "YouWin" && previousScreen_ == "Level") {
            ++coverage_.wins;
            double sum = 0;
            for (const auto& t : s["totalScore"]) sum += t.get<double>();
            if (s["finalScore"] != std::to_string(static_cast<long long>(sum)))
                return "the win screen shows " + s["finalScore"].dump() + " for totals " + s["totalScore"].dump();
            const int stars = s["starCount"].get<int>();
            // A stay in one level wins a run of that level alone.
            if (soakLevel_ == 1 && (stars < 4 || stars > 12)) return "starCount " + std::to_string(stars) + " after four levels";
            const int rating = (stars + 3) / 4;
            if (s["smiley"] != (rating == 1 ? 1 : rating == 2 ? 2 : 3))
                return "smiley " + s["smiley"].dump() + " for starCount " + std::to_string(stars);
        }
        if (screenName != "Level") levelScore_.reset();
        previousScreen_ = screenName;

        // The pointer, once a tick has settled it.
        if (afterTick) {
            const bool visible = s.value("pointerVisible", true);
            if (s["cursor"]["visible"] != visible) return "the platform cursor does not follow the game's pointer";
            if ((screenName == "Tutorial" || screenName == "YouWin" || screenName == "YouLose") && !visible)
                return "the pointer is hidden on " + screenName;
            if (screenName == "Level" && paused && visible) return "the pointer shows over the pause screen";
            if (screenName == "Level" && !paused && level && visible != level->levelPop)
                return std::string("the pointer is ") + (visible ? "shown" : "hidden") + " while the level " +
                       (level->levelPop ? "shows its level-up panel" : "runs");
            // With the system pointer hidden the child still sees where she points: the hand
            // cursor, or the carried thing, is at the pointer.
            if (screenName == "Level" && !paused && level && !level->levelPop && !visible && !level->snapBackPlaying()) {
                const runtime::Point p = level->globalToLocal(game_->host.player().pointer());
                const std::string shows = level->dragObject.empty() ? "bigHand" : level->dragObject;
                const runtime::DisplayObject* o = level->object(shows);
                if (!o || !o->visible() || std::abs(o->x() - p.x) > 0.5 || std::abs(o->y() - p.y) > 0.5)
                    return "the pointer is hidden and " + shows + " is not at it (" +
                           (o ? std::to_string(o->x()) + ", " + std::to_string(o->y()) + (o->visible() ? "" : ", hidden")
                              : std::string("missing")) +
                           "; the pointer at " + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
            }
        }
        if (paused && s["musicVolume"] != 0) return "music at " + s["musicVolume"].dump() + " under the pause screen";
        lastPaused_ = paused && level;
        lastPop_ = level && level->levelPop;
        return std::nullopt;
    }

    std::optional<std::string> checkLevel(const nlohmann::json& state, bool afterTick) {
        const nlohmann::json& l = state["level"];
        const int score = l["gameScore"].get<int>();
        if (score < 0 || score % 100 != 0) return "gameScore " + std::to_string(score) + " is not a multiple of 100";
        if (lastScore_ && score < *lastScore_)
            return "gameScore went down from " + std::to_string(*lastScore_) + " to " + std::to_string(score);
        if (lastScore_ && score > *lastScore_) coverage_.answers += (score - *lastScore_) / 100;
        lastScore_ = score;
        const levels::Level* level = game_->level();
        {
            const int n = level->table().number;
            int before = 0;
            for (int i = 0; i + 1 < n; ++i) before += static_cast<int>(state["totalScore"][static_cast<std::size_t>(i)].get<double>());
            levelScore_ = std::make_tuple(n, score, before);
        }

        const int seconds = l["levelTime"].get<int>();
        if (seconds < 0) return "the clock is below 00:00: " + std::to_string(seconds);
        if (lastTime_ && seconds > *lastTime_)
            return "the clock went up from " + std::to_string(*lastTime_) + " to " + std::to_string(seconds);
        if (lastTime_ && seconds < *lastTime_) {
            if (!afterTick) return "the clock moved on an input, not on a tick";
            if (lastPaused_) return "the clock ran while the pause screen was up";
            if (lastPop_) return "the clock ran while the level-up panel was up";
        }
        lastTime_ = seconds;
        const int expected = std::max(0, level->table().clockSeconds - levelTicks_ / levels::Level::kTicksPerSecond);
        if (seconds != expected && !level->endFlag)
            return std::to_string(seconds) + " seconds left after " + std::to_string(levelTicks_) +
                   " running ticks, not " + std::to_string(expected);
        if (l["clock"] != clockFor(seconds))
            return "the clock shows " + l["clock"].dump() + " with " + std::to_string(seconds) + " seconds left";

        const int bar = l["bar"].get<int>();
        if (bar < 1 || bar > 100) return "the bar is on frame " + std::to_string(bar);

        // Running, won (panel up) or lost (and then the level is gone at once).
        const bool ended = l["endGame"].get<bool>(), pop = l["levelPop"].get<bool>();
        if (ended != pop) return std::string("endGame ") + (ended ? "set" : "clear") + " with levelPop " +
                                 (pop ? "set" : "clear") + " on the level's screen";
        if (pop) {
            if (!shell::MainClass::isLevelUp) return "the level-up panel is up without isLevelUp";
            if (!wasUp_) ++coverage_.levelUps;
            const int bonus = l["bonusScore"].get<int>();
            if (bonus != seconds * level->table().bonusPerSecond)
                return "bonus " + std::to_string(bonus) + " with " + std::to_string(seconds) + " seconds left";
            const int star = seconds > 30 ? 1 : seconds >= 16 ? 2 : 3;
            if (shell::MainClass::star != star)
                return "star " + std::to_string(shell::MainClass::star) + " with " + std::to_string(seconds) + " s left";
            const int n = level->table().number;
            const double total = state["totalScore"][static_cast<std::size_t>(n - 1)].get<double>();
            if (total != score + bonus)
                return "totalScore" + std::to_string(n) + " " + std::to_string(total) + " is not points plus bonus";
        }
        wasUp_ = pop;

        // A mood sound lasts only while the heroine shows that mood (the stoppers run early in
        // the tick, so a sound of the mood she left on this tick may still play), and none of
        // hers plays while she is carried.
        // (Level 1's labels; the later levels' stoppers have tests of their own.)
        if (afterTick && !ended && seconds > 0 && !shell::MainClass::Paused && level->table().number == 1) {
            const nlohmann::json& effects = state["effects"];
            const std::string place = level->tracks.empty() ? "" : level->tracks[0].current;
            const std::string mood = place.empty() ? "" : level->labelOf(place);
            const bool carried = level->dragObject == "Dbaby";
            const std::pair<const char*, const char*> moods[] = {
                {"SOUND_CRY", "crying"}, {"SOUND_SOB", "sobbing"}, {"SOUND_WATCH", "watch"}, {"SOUND_TENSED", "tense"}};
            for (const auto& [sound, label] : moods) {
                if (!effects.contains(sound) || (place.empty() && !carried)) continue;
                if (carried) return std::string(sound) + " plays while the heroine is carried";
                const auto shows = [&](const std::string& m) { return m == label || m == std::string(label) + "1"; };
                if (!shows(mood) && !shows(moodBefore_))
                    return std::string(sound) + " plays while " + place + " shows \"" + mood + "\"";
            }
            if (carried && effects.contains("SOUND_CLAP")) return "SOUND_CLAP plays while the heroine is carried";
        }

        // One thing at most is carried: what is not waits off stage.
        std::vector<std::string> carriable = level->table().figures;
        carriable.push_back("dragMc");
        for (const std::string& name : carriable) {
            const runtime::DisplayObject* o = level->object(name);
            if (o && name != level->dragObject && o->x() > levels::Level::kOffStage)
                return name + " is on the stage at x " + std::to_string(o->x()) + " while " +
                       (level->dragObject.empty() ? "nothing" : level->dragObject) + " is carried";
        }

        // The runtime drags exactly what the level says it carries.
        const runtime::DisplayObject* dragged = game_->host.player().dragged();
        if (dragged && (level->dragObject.empty() || dragged->name() != level->dragObject))
            return "the runtime drags \"" + dragged->name() + "\" while the level carries \"" + level->dragObject + "\"";
        if (afterTick && !level->dragObject.empty() && !dragged && !level->snapBackPlaying())
            return "the level carries \"" + level->dragObject + "\" but nothing follows the pointer";
        return std::nullopt;
    }

    std::string report(const std::string& broken) {
        if (pendingTicks_ > 0) script_.push_back("tick " + std::to_string(pendingTicks_));
        const std::string file = std::string(MONKEY_OUT_DIR) + "/monkey_seed" + std::to_string(seed_) + ".replay";
        std::ofstream out(file);
        out << "# monkey seed " << seed_ << ": " << broken << "\n";
        for (const auto& line : script_) out << line << '\n';
        std::ostringstream msg;
        msg << "seed " << seed_ << ", launch " << coverage_.launches << ", tick " << game_->host.ticks() << " of it, "
            << script_.size() << " script lines since launch: " << broken << "\n  last input:";
        const std::size_t from = script_.size() > 8 ? script_.size() - 8 : 0;
        for (std::size_t i = from; i < script_.size(); ++i) msg << "\n    " << script_[i];
        msg << "\n  state: " << game_->host.state().dump() << "\n  replay it: replay --seed " << seed_ << ' ' << file;
        return msg.str();
    }

    Temper temper_;
    std::uint64_t seed_;
    std::uint64_t budget_;
    bool levelTicksOnly_ = false;
    std::mt19937_64 rng_;
    std::unique_ptr<Game> game_;
    std::vector<std::string> script_;
    int pendingTicks_ = 0;
    int levelTicks_ = 0;  // ticks on which the level's clock ran
    std::string moodBefore_;  // the heroine's mood as the last tick began
    Coverage coverage_;
    std::optional<int> lastScore_, lastTime_;
    std::optional<std::tuple<int, int, int>> levelScore_;  // level number, points, totals before it
    int soakLevel_ = 1;
    const levels::Level* lastStep_ = nullptr;
    std::string previousScreen_;
    bool pausedBefore_ = false;
    bool wasUp_ = false;
    std::string lastScreen_;
    bool lastPaused_ = false, lastPop_ = false;
};

class MonkeyRun : public ::testing::TestWithParam<Temper> {};

TEST_P(MonkeyRun, KeepsEveryInvariantOnEveryScreen) {
    Monkey monkey(GetParam(), 25'000);
    const auto broken = monkey.run();
    const Coverage& c = monkey.coverage();
    std::string screens;
    for (const auto& s : c.screens) screens += " " + s;
    std::printf("seed %llu: %llu ticks, %d launches, %d answers, %d level-ups, %d time-outs, %d pauses; screens%s\n",
                static_cast<unsigned long long>(GetParam().seed), static_cast<unsigned long long>(c.ticks), c.launches,
                c.answers, c.levelUps, c.timeOuts, c.pauses, screens.c_str());
    for (const auto& [k, v] : c.exits) std::printf("  exit %s: %d\n", k.c_str(), v);
    ASSERT_FALSE(broken) << *broken;
    // It must have played, not idled on the title screen.
    EXPECT_TRUE(c.screens.count("Level")) << "never reached a level";
    if (GetParam().helpful > 0) {
        EXPECT_GT(c.answers, 0) << "never answered a request";
    }
    // The patient ones reach the two ends of level 1: the panel, and the clock at 00:00.
    if (GetParam().patient && GetParam().helpful > 0.5) {
        EXPECT_GT(c.levelUps, 0) << "never won level 1";
    }
    if (GetParam().patient && GetParam().helpful == 0) {
        EXPECT_GT(c.timeOuts, 0) << "never ran out of time";
    }
}

// Helpful children who never press the back key play runs through the four levels to the
// win screen, and on to new runs from its play-again button.
TEST(MonkeyWholeRun, PlaysRunsToTheWinScreen) {
    int wins = 0;
    for (const Temper t : {Temper{21, 0.95, 0.0005, true, true}, Temper{22, 0.9, 0.002, true, true}}) {
        Monkey monkey(t, 60'000);
        const auto broken = monkey.run();
        ASSERT_FALSE(broken) << *broken;
        const Coverage& c = monkey.coverage();
        std::printf("seed %llu: %d answers, %d level-ups, %d time-outs, %d wins\n",
                    static_cast<unsigned long long>(t.seed), c.answers, c.levelUps, c.timeOuts, c.wins);
        EXPECT_GE(c.levelUps, 4) << "seed " << t.seed;
        wins += c.wins;
    }
    EXPECT_GT(wins, 0) << "no run reached the win screen";
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyRun,
                         ::testing::Values(Temper{1, 0.4, 0.01, false}, Temper{2, 0.3, 0.01, false},
                                           Temper{3, 0.9, 0.0005, true}, Temper{4, 0.0, 0.0005, true}),
                         [](const ::testing::TestParamInfo<Temper>& run) {
                             return "seed" + std::to_string(run.param.seed);
                         });

// A long stay in level 1 (two patient players: one who follows the hint hand, one who
// never does), for the sanitizer build above all: 100,000 level ticks each.
TEST(MonkeySoak, TwoHundredThousandTicksOfLevelOne) {
    std::uint64_t levelTicks = 0;
    for (const Temper t : {Temper{5, 0.9, 0.0005, true}, Temper{6, 0.0, 0.0005, true}}) {
        Monkey monkey(t, 100'000, true);
        const auto broken = monkey.run();
        ASSERT_FALSE(broken) << *broken;
        levelTicks += monkey.coverage().levelTicks;
        EXPECT_GT(monkey.coverage().launches, 0);
    }
    EXPECT_GE(levelTicks, 200'000u);
}

// The same in level 2, the busiest scene, with its three tracks and its jolt, in level 3,
// whose random moves also rub over the lotion spots, and in level 4 with its episode draws.
class MonkeyStay : public ::testing::TestWithParam<int> {};

TEST_P(MonkeyStay, TwoHundredThousandTicksInTheLevel) {
    std::uint64_t levelTicks = 0;
    int levelUps = 0;
    const int level = GetParam();
    for (const Temper t : {Temper{static_cast<std::uint64_t>(5 + 2 * level), 0.9, 0.0005, true},
                           Temper{static_cast<std::uint64_t>(6 + 2 * level), 0.0, 0.0005, true}}) {
        Monkey monkey(t, 100'000, true);
        monkey.soakIn(level);
        const auto broken = monkey.run();
        ASSERT_FALSE(broken) << *broken;
        levelTicks += monkey.coverage().levelTicks;
        levelUps += monkey.coverage().levelUps;
        EXPECT_TRUE(monkey.coverage().screens.count("Level"));
    }
    EXPECT_GE(levelTicks, 200'000u);
    EXPECT_GT(levelUps, 0) << "the helpful child never won level " << level;
}

INSTANTIATE_TEST_SUITE_P(Levels, MonkeyStay, ::testing::Values(2, 3, 4),
                         [](const ::testing::TestParamInfo<int>& run) { return "level" + std::to_string(run.param); });

}  // namespace
