// A level of the game on the shipped assets, hosted the way the level host does it (presses,
// ticks, moves and outs forwarded), with the ways the level tests drive and read it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "levels/Levels.h"
#include "levels/common/Level.h"
#include "platform/headless/HeadlessCursor.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/headless/RecordingAudio.h"
#include "platform/headless/RecordingUrlOpener.h"
#include "runtime/ManifestLoader.h"
#include "runtime/MovieClip.h"
#include "runtime/Player.h"
#include "runtime/Random.h"
#include "runtime/Stage.h"
#include "shell/MainClass.h"
#include "shell/Registration.h"
#include "sound/SoundController.h"

namespace leveltest {

// The first clip of a class at or below `root`, kept alive past its removal.
inline std::shared_ptr<runtime::MovieClip> findClass(const runtime::DisplayObjectContainer& root, const std::string& cls) {
    for (const auto& child : root.children()) {
        auto mc = std::dynamic_pointer_cast<runtime::MovieClip>(child);
        if (!mc) continue;
        if (mc->className() == cls) return mc;
        if (auto below = findClass(*mc, cls)) return below;
    }
    return nullptr;
}

// One arrival of the playhead at `frame` (a goto to the frame it stands on runs nothing).
inline void arrive(runtime::MovieClip& clip, int frame) {
    clip.gotoAndStop(frame > 1 ? frame - 1 : frame + 1);
    clip.gotoAndPlay(frame);
}

// The shipped manifest with the game's code classes.
struct ShippedAssets {
    runtime::Library lib;
    std::vector<std::string> problems;
    platform::RecordingAudio audio;
    platform::HeadlessDevice device;
    platform::HeadlessCursor cursor;
    platform::RecordingUrlOpener urls;
    ShippedAssets() {
        problems = runtime::loadManifest(GAME_ASSET_DIR, lib).errors;
        shell::registerClasses(lib, platform::Services{audio, device, cursor, urls});
        levels::registerClasses(lib);
    }
};

// A seeded source a test can start again on another seed.
class Reseedable final : public runtime::Random {
public:
    void seed(std::uint64_t s) { source_.emplace(s); }
    double next() override { return source_->next(); }

private:
    std::optional<runtime::SeededRandom> source_{std::in_place, 1};
};

template <class L>
class ShippedLevel : public ::testing::Test {
protected:
    using SC = sound::SoundController;

    // Without `hosted` no event reaches the level: its clip scripts run alone.
    explicit ShippedLevel(std::string className, bool hosted = true)
        : className_(std::move(className)), hosted_(hosted) {}

    void SetUp() override {
        ASSERT_TRUE(assets.problems.empty()) << assets.problems.front();
        shell::MainClass::resetClassFields();
        levels::Level::clearNamingFaults();
        assets.audio.setCheckFiles(false);
        assets.audio.setDefaultLength(platform::RecordingAudio::kEndless);
        shell::MainClass::soundController = std::make_shared<SC>(assets.audio, assets.lib);
        beforeLevel();
        if (HasFatalFailure()) return;
        player = std::make_unique<runtime::Player>(assets.lib, random);
        level = std::dynamic_pointer_cast<L>(player->create(className_));
        ASSERT_NE(level, nullptr);
        player->stage().addChild(level);
        level->gotoAndStop(1);
        level->init();
        if (!hosted_) return;
        using runtime::EventType;
        level->addEventListener(EventType::MouseDown, this, [this](runtime::Event& e) { level->onDown(e); });
        level->addEventListener(EventType::EnterFrame, this, [this](runtime::Event& e) { level->onEnter(e); });
        level->addEventListener(EventType::MouseMove, this, [this](runtime::Event& e) { level->onMove(e); });
        level->addEventListener(EventType::MouseOut, this, [this](runtime::Event& e) { level->onOut(e); });
    }
    // What a test readies or checks before the level is made.
    virtual void beforeLevel() {}
    void TearDown() override {
        // Debug and sanitizer builds record every name or label the code asks for in vain.
        const auto& faults = levels::Level::namingFaults();
        EXPECT_TRUE(faults.empty()) << faults.size() << " naming faults, the first: " << faults.front();
        levels::Level::clearNamingFaults();
        level.reset();
        player.reset();
        shell::MainClass::soundController.reset();
        shell::MainClass::resetClassFields();
    }

    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            player->tick();
            assets.audio.advance(40);
            afterTick();
        }
    }
    // What a test watches tick by tick.
    virtual void afterTick() {}
    void pressAt(double x, double y) {
        player->pointerMove(x, y);
        player->pointerDown(x, y);
        player->pointerUp(x, y);
    }
    [[nodiscard]] bool reaches(const runtime::DisplayObject* o, double x, double y) const {
        for (const runtime::DisplayObject* t = player->targetAt({x, y}); t; t = t->parent())
            if (t == o) return true;
        return false;
    }
    // A point inside an instance where a press reaches it (its centre when that does).
    [[nodiscard]] std::optional<runtime::Point> reachable(const std::string& path) const {
        const runtime::DisplayObject* o = level->object(path);
        if (!o) return std::nullopt;
        const runtime::Rect b = o->getBounds(nullptr);
        const runtime::Point centre{b.x + b.width / 2, b.y + b.height / 2};
        if (reaches(o, centre.x, centre.y)) return centre;
        for (double y = b.y + 1; y < b.y + b.height; y += 3)
            for (double x = b.x + 1; x < b.x + b.width; x += 3)
                if (reaches(o, x, y)) return runtime::Point{x, y};
        return std::nullopt;
    }
    // Presses where a press reaches the instance, as a player aiming at what she sees.
    void pressReached(const std::string& path) {
        const auto p = reachable(path);
        ASSERT_TRUE(p) << "no press reaches " << path;
        pressAt(p->x, p->y);
        afterPress();
    }
    // A drop needs only the pointer inside the target's bounds.
    void pressInside(const std::string& path) {
        const runtime::DisplayObject* o = level->object(path);
        ASSERT_NE(o, nullptr) << path;
        const runtime::Rect b = o->getBounds(nullptr);
        pressAt(b.x + b.width / 2, b.y + b.height / 2);
        afterPress();
    }
    // What a test watches after each of those presses.
    virtual void afterPress() {}
    // Presses at the centre of an instance of the scene (a dotted path from the level).
    void pressOn(const std::string& path) {
        const runtime::DisplayObject* o = level->object(path);
        ASSERT_NE(o, nullptr) << path;
        const runtime::Rect b = o->getBounds(nullptr);
        pressAt(b.x + b.width / 2, b.y + b.height / 2);
    }
    bool until(const std::function<bool()>& cond, int limit) {
        for (int i = 0; i < limit && !cond(); ++i) tick();
        return cond();
    }
    // The open request of every track, in track order.
    [[nodiscard]] std::string requests() const {
        std::string all;
        for (std::size_t i = 0; i < level->tracks.size(); ++i) all += (i > 0 ? " / " : "") + level->tracks[i].request;
        return all;
    }
    int bar() const { return level->clip("gameBar")->currentFrame(); }
    std::string label(const std::string& path) const { return level->labelOf(path); }
    int plays(int sound) const {
        return static_cast<int>(
            assets.audio.playsOf(std::string(SC::soundTable()[static_cast<std::size_t>(sound)].asset)).size());
    }
    bool sounding(int sound) const {
        const std::string name(SC::soundTable()[static_cast<std::size_t>(sound)].asset);
        for (const auto& p : assets.audio.playing())
            if (p == name) return true;
        return false;
    }
    void startSound(int sound) { shell::MainClass::soundController->playSound(sound); }

    ShippedAssets assets;
    Reseedable random;
    std::unique_ptr<runtime::Player> player;
    std::shared_ptr<L> level;

private:
    std::string className_;
    bool hosted_;
};

}  // namespace leveltest
