/*
 * Moves one coordinate of a weakly held object, one step per tick. playing_ mirrors registration
 * with the Player, so start() on a running tween rewinds it without registering twice. If the
 * target is gone, ticks still count and the handler still runs.
 */
#include "runtime/Tween.h"

#include <algorithm>
#include <cmath>

#include "runtime/DisplayObject.h"
#include "runtime/Player.h"

namespace runtime {

// Rounded to whole ticks, at least one: 0.01 s is 0.25 ticks and becomes 1, so easeOut() never
// divides by zero.
Tween::Tween(Player& player, std::weak_ptr<DisplayObject> target, Property prop, double begin, double finish,
             double seconds)
    : player_(player), target_(std::move(target)), prop_(prop), begin_(begin), finish_(finish),
      duration_(std::max(1, static_cast<int>(std::lround(seconds * kTicksPerSecond)))) {}

Tween::~Tween() {
    if (playing_) player_.unregisterTween(*this);
}

// From 0 by 100 over 10 ticks, tick 5 gives 75.
double Tween::easeOut(double t, double b, double c, double d) { return -c * (t / d) * (t / d - 2) + b; }

void Tween::start() {
    elapsed_ = 0;
    apply(begin_);
    if (!playing_) player_.registerTween(*this);
    playing_ = true;
}

void Tween::stop() {
    if (!playing_) return;
    playing_ = false;
    player_.unregisterTween(*this);
}

void Tween::step() {
    if (!playing_) return;
    ++elapsed_;
    const bool done = elapsed_ >= duration_;
    apply(done ? finish_ : easeOut(elapsed_, begin_, finish_ - begin_, duration_));
    if (!done) return;
    // Stopping before the handler lets it call start() again.
    stop();
    // The handler may destroy this tween or start it again: touch nothing after it.
    auto handler = onFinish_;
    if (handler) handler();
}

void Tween::apply(double value) {
    auto target = target_.lock();
    if (!target) return;
    if (prop_ == Property::X)
        target->setX(value);
    else
        target->setY(value);
}

}  // namespace runtime
