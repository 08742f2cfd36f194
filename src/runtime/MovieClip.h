// A sprite with a timeline: frames from 1, labels, frame scripts and children placed over
// spans of frames.
//
// Rules the game relies on:
// - Entering a frame runs its script: by advancing in a tick (queued, see Player.h), or at
//   once inside a goto called from code or from a script. A goto to the frame shown runs
//   nothing. Only the target frame's script runs, never the frames skipped.
// - A placed child lives while the playhead stays in its span (changes by code persist), is
//   dropped when the playhead leaves it, and is built anew on its frame 1 when the span is
//   entered again.
// - Building a clip builds its frame-1 children first (each running its own frame-1
//   script), then runs its own frame-1 script. A goto likewise builds the new frame's
//   children before running the frame's script, so the script can find them.
// - A label the clip does not have is a programming error: std::invalid_argument.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/ClipDef.h"
#include "runtime/DisplayObjectContainer.h"

namespace runtime {

class MovieClip : public Sprite {
public:
    // A clip with one empty frame, for code-made containers.
    explicit MovieClip(Player& player);
    // A clip of a manifest class; builds the children of frame 1. Frame scripts are added
    // by the constructors of derived classes and the frame-1 script runs in
    // finishConstruction(), which Library/Player builders call once the object is complete.
    MovieClip(const ClipDef& def, Player& player);
    ~MovieClip() override;

    [[nodiscard]] const ClipDef* def() const { return def_; }
    [[nodiscard]] const std::string& className() const;
    [[nodiscard]] int currentFrame() const { return frame_; }
    [[nodiscard]] int totalFrames() const { return def_ ? def_->totalFrames : 1; }
    // The last label at or before the current frame ("" when none).
    [[nodiscard]] const std::string& currentLabel() const;
    [[nodiscard]] bool hasLabel(const std::string& label) const;
    [[nodiscard]] int frameOf(const std::string& label) const;  // throws if missing
    [[nodiscard]] bool isPlaying() const { return playing_; }

    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    // Frame numbers outside 1..totalFrames go to the nearest end.
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    void nextFrame();  // stops; nothing past the last frame
    void prevFrame();  // stops; nothing before frame 1

    // One script per frame; adding again replaces it. Frames outside 1..totalFrames throw.
    void addFrameScript(int frame, std::function<void()> script);

    // Runs the frame-1 script of a newly built clip (queued when built inside a tick's
    // advance). Called exactly once by whoever built the object.
    void finishConstruction();

    // --- driven by Player ---
    void advanceOneFrame();  // a playing clip's step in a tick; wraps from last to 1
    void runFrameScript(int frame, unsigned long entry);
    [[nodiscard]] unsigned long builtOnTick() const { return builtOnTick_; }

protected:
    void childRemoved(DisplayObject& child) override;

private:
    void goTo(int frame);
    void enterFrame(int frame);
    // Drops and builds placed children for the current frame; returns the clips built.
    std::vector<std::shared_ptr<MovieClip>> syncPlacements();
    DisplayObjectPtr buildPlacement(int index);
    int insertionIndexFor(int placementIndex) const;

    const ClipDef* def_ = nullptr;
    int frame_ = 1;
    bool playing_ = true;
    bool constructed_ = false;
    unsigned long entry_ = 0;         // counts frame entries; stale queued scripts are skipped
    unsigned long builtOnTick_ = 0;
    std::vector<std::function<void()>> scripts_;  // index frame-1
    struct Slot {
        DisplayObject* object = nullptr;  // owned through children()
        bool removedByCode = false;       // stays away until the span is entered anew
    };
    std::vector<Slot> slots_;  // one per placement
    bool syncing_ = false;
};

using MovieClipPtr = std::shared_ptr<MovieClip>;

}  // namespace runtime
