// Shared by the host and replay tests: the fixture manifests, a scratch folder, and a
// game setup that records what reached the stage so scripts can check it.
#pragma once

#include <gtest/gtest.h>

#include <cairo.h>

#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/GameHost.h"
#include "runtime/DisplayObjectContainer.h"
#include "runtime/Event.h"
#include "runtime/Stage.h"

namespace testscene {

inline std::filesystem::path data(const std::string& name) { return std::filesystem::path(TEST_DATA_DIR) / name; }

// A fresh folder per test, removed afterwards.
class ScratchDir {
public:
    ScratchDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("replay_") + (info ? info->test_suite_name() + std::string("_") + info->name() : "x");
        for (char& c : name)
            if (c == '/') c = '_';
        path_ = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// What the stage heard, as the state's "heard" key: the clicked objects as "parent.name",
// and the device events.
struct Recorder {
    std::vector<std::string> clicks;
    std::vector<std::string> device;
    bool takeBack = false;  // the game keeps the back key for itself
};

inline std::string parentDotName(const runtime::DisplayObject* o) {
    if (!o) return "(none)";
    const std::string parent = o->parent() ? o->parent()->name() : "";
    return parent + "." + o->name();
}

// Only the root class is needed; nothing of the real game is installed.
inline host::GameSetup recordingSetup(const std::shared_ptr<Recorder>& rec) {
    host::GameSetup setup;
    setup.needs = {{"MainClass", {}, {}}};
    setup.install = [rec](host::GameHost& game) {
        runtime::Stage& stage = game.player().stage();
        stage.addEventListener(runtime::EventType::Click, rec.get(),
                               [rec](runtime::Event& e) { rec->clicks.push_back(parentDotName(e.target)); });
        stage.addEventListener(runtime::EventType::Activate, rec.get(),
                               [rec](runtime::Event&) { rec->device.push_back("activate"); });
        stage.addEventListener(runtime::EventType::Deactivate, rec.get(),
                               [rec](runtime::Event&) { rec->device.push_back("deactivate"); });
        stage.addEventListener(runtime::EventType::KeyDown, rec.get(), [rec](runtime::Event& e) {
            rec->device.push_back(e.key == runtime::Key::Back ? "back" : "key");
            if (rec->takeBack) e.preventDefault();
        });
        game.addStateProvider("heard", [rec] {
            return nlohmann::json{{"clicks", rec->clicks}, {"device", rec->device}};
        });
        game.addStateProvider("label", [] { return nlohmann::json("hello world"); });
        game.addStateProvider("list", [] { return nlohmann::json::parse(R"([4, 5, {"x": true}])"); });
    };
    return setup;
}

// A PNG read back as Cairo ARGB32; width 0 when it cannot be read.
class Png {
public:
    explicit Png(const std::filesystem::path& file)
        : surface_(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy) {}
    [[nodiscard]] bool ok() const { return cairo_surface_status(surface_.get()) == CAIRO_STATUS_SUCCESS; }
    [[nodiscard]] int width() const { return ok() ? cairo_image_surface_get_width(surface_.get()) : 0; }
    [[nodiscard]] int height() const { return ok() ? cairo_image_surface_get_height(surface_.get()) : 0; }
    // 0xRRGGBB of an opaque pixel.
    [[nodiscard]] std::uint32_t rgb(int x, int y) const {
        cairo_surface_flush(surface_.get());
        const unsigned char* row = cairo_image_surface_get_data(surface_.get()) +
                                   static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface_.get());
        std::uint32_t px = 0;
        std::memcpy(&px, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
        return px & 0xffffffu;
    }

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
};

}  // namespace testscene
