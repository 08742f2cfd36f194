// The shell on the headless platform, for tests: a small manifest drawn for the tests (or
// the shipped one), the recording twins, and helpers that press named objects.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Services.h"
#include "platform/headless/HeadlessCursor.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/headless/RecordingAudio.h"
#include "platform/headless/RecordingUrlOpener.h"
#include "runtime/Library.h"
#include "runtime/MovieClip.h"
#include "runtime/Player.h"
#include "runtime/Random.h"
#include "runtime/Shape.h"
#include "shell/MainClass.h"

namespace shelltest {

// The test manifest with a sound table naming every asset of the sound service.
const std::filesystem::path& testAssets();

// Counts snapshot draws instead of drawing.
class CountingRasterizer final : public runtime::Rasterizer {
public:
    void draw(const runtime::DisplayObject& /*source*/, runtime::BitmapData& target) override {
        ++draws;
        target.touch();
    }
    int draws = 0;
};

class ShellGame {
public:
    explicit ShellGame(std::string architecture = "x64");
    ~ShellGame();
    ShellGame(const ShellGame&) = delete;
    ShellGame& operator=(const ShellGame&) = delete;

    // Loads the manifest, installs the shell and builds the root clip on the stage.
    // `registerExtra` may add or replace factories first.
    void launch(const std::filesystem::path& assets = testAssets());
    void tick(int n = 1);
    // From launch to the title screen through the preloader's start button.
    void toTitle();
    void toLevel();  // title, tutorial card, level of currentLevel

    // The object at a dotted path of instance names below the root clip; fails the test
    // when missing.
    runtime::DisplayObject& at(const std::string& path) const;
    [[nodiscard]] runtime::DisplayObject* find(const std::string& path) const;
    // Press, or press and release, at the centre of a named object, which must be the
    // press target there.
    void press(const std::string& path);
    void click(const std::string& path);
    void moveTo(const std::string& path);
    [[nodiscard]] runtime::Point centreOf(const std::string& path) const;

    [[nodiscard]] shell::MainClass& root() const { return *root_; }
    [[nodiscard]] sound::SoundController& sc() const { return *shell::MainClass::soundController; }
    [[nodiscard]] bool effectSounding(int index) const;
    [[nodiscard]] int playsOf(const std::string& asset) const;

    platform::RecordingAudio audio;
    platform::HeadlessDevice device;
    platform::HeadlessCursor cursor;
    platform::RecordingUrlOpener urls;
    runtime::Library library;
    runtime::SeededRandom random{7};
    runtime::Player player{library, random};
    CountingRasterizer rasterizer;

private:
    std::shared_ptr<shell::MainClass> root_;
};

}  // namespace shelltest
