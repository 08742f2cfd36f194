// The level machinery shared by the four levels: the per-tick loop, clock, happiness bar,
// request tracks with their bubbles and mood ladders, picking, carrying, dropping and
// snap-back, and the level end. A level fills its LevelTable and adds its scene's script.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "levels/common/LevelTable.h"
#include "runtime/Tween.h"
#include "shell/Step.h"

namespace runtime {
class TextField;
}

namespace levels {

// The state of one request track.
struct Track {
    std::string request;      // the request label ("" none)
    bool posted = false;      // waits for its bubble to open
    bool isWaiting = true;    // true while the ladder stands still
    int waitingTime = 0;
    int bubbleCnt = 0;        // own count (level 1)
    std::string current;      // the place clip where the character is ("" none)
};

class Level : public shell::Step {
public:
    static constexpr int kFirstRequestTicks = 8;
    static constexpr int kBubbleOpens = 5;
    static constexpr int kMoodStep = 60;
    static constexpr int kHappyPause = 20;
    static constexpr int kBarStepEvery = 8;
    static constexpr int kBarPenalty = 2;
    static constexpr int kPoints = 100;
    static constexpr double kSnapSeconds = 0.4;
    static constexpr int kTicksPerSecond = 25;
    static constexpr double kOffStage = -300;
    static constexpr double kPausedAway = -500;

    Level(const runtime::ClipDef& def, runtime::Player& player);
    ~Level() override;

    // --- Step ---
    void init() override;
    void onDown(runtime::Event& e) override;
    void onMove(runtime::Event& e) override;
    void onEnter(runtime::Event& e) override;
    void onOut(runtime::Event& e) override;

    // --- fields the clip scripts and the state report read and write ---
    int levelTime = 0;
    int tempTime = 0;
    int gameScore = 0;
    int bonusScore = 0;
    bool endGame = false;
    bool endFlag = false;
    bool levelPop = false;
    bool canPick = true;
    bool canShow = false;
    int orderWait = 0;
    std::array<bool, 3> isCan{};
    int loopCnt = 0;
    bool isHappy = false;
    int happyCnt = 0;
    bool babyHappy = false;
    bool barFilling = false;
    int timeCounter1 = 0;
    int happyCount = 0;
    bool showHand = true;
    bool isOnBtn = false;
    std::string str;
    int sharedBubbleCnt = 0;
    std::vector<Track> tracks;
    std::string dragObject;    // the carried clip's instance name ("" none)
    std::string targetObject;  // the source of the last item pick
    std::vector<std::string> drawn;  // the labels drawn at random so far, in order

    [[nodiscard]] const LevelTable& table() const { return table_; }

    // --- operations the scripts use ---
    void setScreen();
    void playEffects(const std::string& name);
    void post(int track, const std::string& request);
    void stopWaiting(int track);
    // A scale left unnamed stays as it was.
    void placeBubble(int track, double x, double y, std::optional<double> scaleX = std::nullopt,
                     std::optional<double> scaleY = std::nullopt);
    void closeBubble(int track);
    void actHint(int track);  // a bubble stands open on "canAct"
    void updateScoreBar();
    void hand1Position(const std::string& label);
    void setCurrent(int track, const std::string& place);  // "" none
    // A character comes to a place: it shows `label` there, waits there and takes presses as
    // itself (its parts report the place's name).
    void arriveAt(int track, const std::string& place, const std::string& label);
    void showEach(const std::vector<std::string>& places, const std::string& label);
    void lastLaugh();  // the last happy-pause case of every level
    void showLevelUp();
    void calculateStar();
    void gameOver(int result);
    void attachHand();
    void removeDragObject();
    void setBar(int frame);
    // Takes one label out of `pool` at random (the injected source) and records it in `drawn`.
    std::string draw(std::vector<std::string>& pool);
    // A music change inside the level (the sound service restarts nothing already playing).
    void playMusic(int music);
    // Stops an effect on the sound service directly, past the effect-name gate.
    void stopSound(int sound);

    // Debug and sanitizer builds report a scene name or label the code uses and the art
    // lacks (level, path, label), here and on stderr; other builds skip it silently.
    [[nodiscard]] static const std::vector<std::string>& namingFaults();
    static void clearNamingFaults();
    static void noteNamingFault(std::string line);  // the same report from elsewhere (clip scripts)

    // --- the scene, by instance name or dotted path ---
    [[nodiscard]] runtime::MovieClip* clip(const std::string& path) const;
    [[nodiscard]] runtime::DisplayObject* object(const std::string& path) const;
    [[nodiscard]] std::string labelOf(const std::string& path) const;
    [[nodiscard]] bool showing(const std::string& path, const std::string& label) const;
    void show(const std::string& path, const std::string& label);  // gotoAndStop when the label exists
    void showFrame(const std::string& path, int frame);
    void playFrom(const std::string& path, const std::string& label);
    void playFrom(const std::string& path, int frame);
    void setVisible(const std::string& path, bool v);
    void setInput(const std::string& path, bool self, bool children);
    // The speech picture of a talking clip: `place`'s `talker` child's `hint` shows `label`.
    void speech(const std::string& place, const std::string& talker, const std::string& label);

    [[nodiscard]] bool live(int track) const;  // its bubble shows "canAct"
    [[nodiscard]] bool carrying(const std::string& dragLabel) const;  // dragMc carried on it
    [[nodiscard]] bool hitAtPointer(const std::string& path) const;
    [[nodiscard]] runtime::MovieClip* moodClip(int track) const;
    [[nodiscard]] bool snapBackPlaying() const;

protected:
    // The level fills this in its constructor, then runs setScreen.
    LevelTable table_;

    // What a level adds.
    virtual void setScreenExtra() {}
    virtual void initScene() {}
    virtual void decideFirstAction() {}
    // Hooks where a level departs from the machinery: a press before the snap-back guard,
    // every pointer move after the hover of the next button, the first thing of the level-up.
    virtual void earlyPress() {}
    virtual void levelMove(runtime::Event& /*e*/) {}
    virtual void beforeLevelUp() {}
    [[nodiscard]] virtual std::string pickLabel(const std::string& name) const { return name; }
    // The run: overridable so a level can be tried outside the game.
    [[nodiscard]] virtual bool hosted() const;
    virtual void callEndLevel(int result);
    virtual void callPauseGame();

    // The parts of the tick, in their order.
    void runStopper(const LoopStopper& s);
    void keepHintsUpright();
    void runTimers();
    void runClock();
    void runHappyPause();
    void countDown1();
    void barStep();
    void openBubbles();
    void ladderTick(int track);

    // Picking and dropping.
    void attachDragObject();
    void actProp();
    bool dropFigure();
    bool dropItem();
    void setTweenValue();
    void onMotionFinish();
    bool pressAnswer();
    void pickFigure(const Answer& a);
    void startCarry(const std::string& name, const std::string& label);
    void answered(const Answer& a);
    void snapStep(int track);
    void applyRule(runtime::MovieClip& mood, const LadderRule& rule);
    void moodSound(int track);
    [[nodiscard]] bool answerHolds(const Answer& a) const;
    void reportMissing(const std::string& path, const std::string& label) const;
    void getGameTime(int seconds);
    void setText(const std::string& name, const std::string& text);

private:
    std::shared_ptr<runtime::MovieClip> placeholder_;
    std::unique_ptr<runtime::Tween> t1_, t2_;
};

// The running level a scene clip belongs to, found up its parents; null outside a level.
[[nodiscard]] Level* levelOf(const runtime::DisplayObject& o);

// The clock text: two-digit minutes, ":" and two-digit seconds.
[[nodiscard]] std::string clockText(int seconds);

// The star of a win with that many seconds left (1 best).
[[nodiscard]] int starFor(int secondsLeft);

}  // namespace levels
