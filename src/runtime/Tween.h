// Property tweens of x or y with a quadratic ease-out, measured on the tick clock
// (25 ticks a second: 0.4 s is exactly 10 ticks).
#pragma once

#include <functional>
#include <memory>

namespace runtime {

class DisplayObject;
class Player;

class Tween final {
public:
    enum class Property { X, Y };
    static constexpr int kTicksPerSecond = 25;

    Tween(Player& player, std::weak_ptr<DisplayObject> target, Property prop, double begin,
          double finish, double seconds);
    ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    void setTarget(std::weak_ptr<DisplayObject> target) { target_ = std::move(target); }
    void setBegin(double v) { begin_ = v; }
    void setFinish(double v) { finish_ = v; }
    [[nodiscard]] double begin() const { return begin_; }
    [[nodiscard]] double finish() const { return finish_; }
    [[nodiscard]] int durationTicks() const { return duration_; }
    [[nodiscard]] bool isPlaying() const { return playing_; }

    // From the beginning: the target is set to `begin` at once, reaches `finish` on the
    // tick that completes the duration, and the finished handler runs on that tick.
    void start();
    void stop();
    void onFinish(std::function<void()> fn) { onFinish_ = std::move(fn); }

    // Quadratic ease-out from b by c over d at time t.
    static double easeOut(double t, double b, double c, double d);

    // One tick; called by Player.
    void step();

private:
    void apply(double value);

    Player& player_;
    std::weak_ptr<DisplayObject> target_;
    Property prop_;
    double begin_, finish_;
    int duration_;
    int elapsed_ = 0;
    bool playing_ = false;
    std::function<void()> onFinish_;
};

}  // namespace runtime
