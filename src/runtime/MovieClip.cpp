/*
 * Moves a clip's playhead and keeps its placed children matched to the frame shown. Gotos, single
 * steps and the tick's advance all change frame through enterFrame(), which lets syncPlacements()
 * drop and build children, finishes the new clips, then runs the frame script or queues it with
 * the Player. slots_ holds, per placement, the live child or the fact that code removed it, and
 * entry_ numbers the frame entries so that an overtaken script can be told apart. Until
 * finishConstruction() is called, entering a frame places children but runs no script.
 */
#include "runtime/MovieClip.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "runtime/Player.h"
#include "runtime/Shape.h"
#include "runtime/TextField.h"

namespace runtime {

namespace {
// className() and currentLabel() return references, so the empty answer must be an object that
// outlives the call.
const std::string kNoName;
constexpr unsigned long kNotBuiltInAdvance = std::numeric_limits<unsigned long>::max();
}  // namespace

MovieClip::MovieClip(Player& player) : Sprite(player), scripts_(1) {
    // A clip built while tick 7 advances stores 7, so advanceTree(), which may still reach it in
    // that tick, leaves it on its first frame. A clip built at another time gets the largest
    // unsigned long and moves on at the next tick.
    builtOnTick_ = player.advancing() ? static_cast<unsigned long>(player.tickCount()) : kNotBuiltInAdvance;
}

// At least one script slot is made even for a totalFrames of 0, because finishConstruction() looks
// up the script of frame 1.
MovieClip::MovieClip(const ClipDef& def, Player& player)
    : Sprite(player), def_(&def), scripts_(static_cast<std::size_t>(std::max(1, def.totalFrames))),
      slots_(def.placements.size()) {
    builtOnTick_ = player.advancing() ? static_cast<unsigned long>(player.tickCount()) : kNotBuiltInAdvance;
    // Frame-1 children now; their frame-1 scripts wait for finishConstruction(), when the
    // derived class (which the scripts may call through their parent) is complete.
    syncPlacements();
}

MovieClip::~MovieClip() = default;

const std::string& MovieClip::className() const { return def_ ? def_->className : kNoName; }

const std::string& MovieClip::currentLabel() const { return def_ ? def_->labelAt(frame_) : kNoName; }

bool MovieClip::hasLabel(const std::string& label) const { return def_ && def_->frameOfLabel(label).has_value(); }

int MovieClip::frameOf(const std::string& label) const {
    if (def_)
        if (auto f = def_->frameOfLabel(label)) return *f;
    throw std::invalid_argument("clip \"" + className() + "\" (instance \"" + name() + "\") has no label \"" +
                                label + "\"");
}

void MovieClip::goTo(int frame) {
    frame = std::clamp(frame, 1, totalFrames());
    // Returning here also leaves entry_ alone, so a script already queued for this frame still
    // runs.
    if (frame == frame_) return;
    enterFrame(frame);
}

void MovieClip::gotoAndPlay(int frame) {
    // Set before the goto, because the new frame's script may run inside it: a stop() in that
    // script must have the last word.
    playing_ = true;
    goTo(frame);
}
void MovieClip::gotoAndPlay(const std::string& label) { gotoAndPlay(frameOf(label)); }
void MovieClip::gotoAndStop(int frame) {
    playing_ = false;
    goTo(frame);
}
void MovieClip::gotoAndStop(const std::string& label) { gotoAndStop(frameOf(label)); }

void MovieClip::nextFrame() {
    playing_ = false;
    if (frame_ < totalFrames()) enterFrame(frame_ + 1);
}

void MovieClip::prevFrame() {
    playing_ = false;
    if (frame_ > 1) enterFrame(frame_ - 1);
}

void MovieClip::addFrameScript(int frame, std::function<void()> script) {
    if (frame < 1 || frame > totalFrames())
        throw std::out_of_range("clip \"" + className() + "\": no frame " + std::to_string(frame));
    scripts_[static_cast<std::size_t>(frame - 1)] = std::move(script);
}

void MovieClip::finishConstruction() {
    if (constructed_) return;
    // Set before any script runs, so that a goto from a script gets past the early return in
    // enterFrame().
    constructed_ = true;
    auto keep = weak_from_this().lock();
    // Children first, bottom to top, as they were built with this clip.
    std::vector<std::shared_ptr<MovieClip>> pending;
    // The clips are collected first because their scripts may add or remove children, which would
    // upset a loop over children().
    for (const auto& c : children())
        if (c->kind() == Kind::Container)
            if (auto mc = std::dynamic_pointer_cast<MovieClip>(c); mc && !mc->constructed_) pending.push_back(mc);
    // An earlier sibling's script may have taken this one away; it is then left unfinished.
    for (auto& mc : pending)
        if (mc->parent() == this) mc->finishConstruction();
    if (player().advancing())
        player().queueFrameScript(*this, frame_, entry_);
    else
        runFrameScript(frame_, entry_);
}

void MovieClip::advanceOneFrame() {
    // A one-frame clip does not enter its frame again, so its script is not repeated on each tick.
    if (totalFrames() <= 1) return;
    enterFrame(frame_ == totalFrames() ? 1 : frame_ + 1);
}

void MovieClip::runFrameScript(int frame, unsigned long entry) {
    // Say a tick enters frame 5 as entry 8 and an EnterFrame listener then calls gotoAndStop(2):
    // that is entry 9, so the queued pair (5, 8) is dropped. The frame number alone would not do,
    // as the playhead may have left frame 5 and come back.
    if (entry != entry_ || frame != frame_) return;  // the playhead moved on meanwhile
    const auto& stored = scripts_[static_cast<std::size_t>(frame - 1)];
    if (!stored) return;
    // The script may drop this clip (a goto on its parent) or replace itself.
    auto keep = weak_from_this().lock();
    auto script = stored;
    script();
}

void MovieClip::enterFrame(int frame) {
    auto keep = weak_from_this().lock();
    frame_ = frame;
    // Kept in a local: a child's script below may send this clip elsewhere, and that nested call
    // raises entry_ and sees to its own frame's script.
    const unsigned long entry = ++entry_;
    const auto built = syncPlacements();
    if (!constructed_) return;  // still being built: finishConstruction() runs the script
    for (auto& mc : built)
        if (mc->parent() == this) mc->finishConstruction();
    if (entry != entry_) return;  // a child's script moved this clip on
    if (player().advancing())
        player().queueFrameScript(*this, frame_, entry_);
    else
        runFrameScript(frame_, entry_);
}

// The clips returned are not finished yet. enterFrame() finishes them after the whole walk, so
// their scripts meet a fully placed frame; the constructor ignores the list, and
// finishConstruction() finds them among the children.
std::vector<std::shared_ptr<MovieClip>> MovieClip::syncPlacements() {
    std::vector<std::shared_ptr<MovieClip>> built;
    if (!def_) return built;
    for (std::size_t i = 0; i < def_->placements.size(); ++i) {
        const Placement& p = def_->placements[i];
        Slot& slot = slots_[i];
        if (!p.spans(frame_)) {
            // A child placed on frames 3 to 6 and removed by code on 4 stays away on 5 and 6.
            // Reaching 7 clears the mark, so the next entry to the span builds it again.
            slot.removedByCode = false;
            if (DisplayObject* o = slot.object) {
                slot.object = nullptr;
                // With the slot emptied and syncing_ set, childRemoved() does not take this drop
                // for a removal by code.
                syncing_ = true;
                auto dropped = removeChild(*o);
                syncing_ = false;
                dropped->setPlacement(nullptr, -1);
            }
            continue;
        }
        if (slot.object) {
            // Only animated placements are posed again, so a position set by code on a still one
            // lasts for its whole span.
            if (p.animated()) slot.object->applyTimelineTransform(p.transformAt(frame_));
            continue;
        }
        if (slot.removedByCode) continue;
        auto obj = buildPlacement(static_cast<int>(i));
        if (!obj) continue;
        slot.object = obj.get();
        insertChild(obj, insertionIndexFor(static_cast<int>(i)));
        if (obj->kind() == Kind::Container)
            if (auto mc = std::dynamic_pointer_cast<MovieClip>(obj)) built.push_back(std::move(mc));
    }
    return built;
}

DisplayObjectPtr MovieClip::buildPlacement(int index) {
    const Placement& p = def_->placements[static_cast<std::size_t>(index)];
    DisplayObjectPtr obj;
    switch (p.kind) {
        case Placement::Kind::Clip: obj = player().instantiate(p.className); break;
        case Placement::Kind::Shape: obj = std::make_shared<Shape>(player(), p.graphic); break;
        case Placement::Kind::Text: obj = std::make_shared<TextField>(player(), p.text); break;
    }
    if (!obj) return obj;
    obj->setName(p.name);
    // Uses the frame shown, not the start of the span: a goto into the middle gives the child its
    // pose for that frame.
    obj->applyTimelineTransform(p.transformAt(frame_));
    obj->setVisible(p.visible);
    obj->setPlacement(this, index);
    return obj;
}

// With children [placement 0, code child, placement 3], placement 2 goes to index 2, just below
// placement 3, and placement 5 goes to index 3. With no timeline child present the result is 0,
// the bottom.
int MovieClip::insertionIndexFor(int placementIndex) const {
    // Timeline children keep their depth order among themselves; children added by code
    // stay where the code put them.
    const auto& kids = children();
    int afterLower = -1;
    for (std::size_t i = 0; i < kids.size(); ++i) {
        const DisplayObject& c = *kids[i];
        if (c.placementOwner() != this) continue;
        if (c.placementIndex() > placementIndex) return static_cast<int>(i);
        afterLower = static_cast<int>(i);
    }
    return afterLower + 1;
}

void MovieClip::childRemoved(DisplayObject& child) {
    if (syncing_ || child.placementOwner() != this) return;
    const int idx = child.placementIndex();
    // The slot must still point at this very child before it is marked as removed by code.
    if (idx >= 0 && static_cast<std::size_t>(idx) < slots_.size() && slots_[idx].object == &child) {
        slots_[idx].object = nullptr;
        slots_[idx].removedByCode = true;
    }
    child.setPlacement(nullptr, -1);
}

}  // namespace runtime
