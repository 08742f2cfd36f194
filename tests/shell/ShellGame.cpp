/*
 * Runs the real shell on a headless player so that tests can act as a user would. launch() must
 * come first: it loads a manifest, binds the shell's classes to the recording services and puts
 * the root clip on the stage, and root() dereferences a pointer that is null until then. After
 * that tick() moves the player and the audio clock together, while the path helpers turn an
 * instance name into a point and send pointer input there. toTitle() and toLevel() chain these
 * helpers to reach a given screen.
 */
#include "ShellGame.h"

#include <fstream>

#include <unistd.h>

#include "runtime/DisplayObjectContainer.h"
#include "runtime/DisplayPath.h"
#include "runtime/ManifestLoader.h"
#include "runtime/Stage.h"
#include "shell/Registration.h"
#include "shell/Screens.h"
#include "shell/ShellClips.h"
#include "sound/SoundController.h"

namespace shelltest {

namespace {
std::filesystem::path makeTestAssets() {
    // The process id keeps test programs that run side by side out of each other's folder, and the
    // removal below clears what an earlier process with the same id may have left.
    const auto dir = std::filesystem::temp_directory_path() / ("shell_tests_assets_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "sounds");
    std::filesystem::copy_file(std::filesystem::path(SHELL_TEST_DATA) / "shell.json", dir / "shell.json");
    std::ofstream(dir / "library.json") << R"({"files": ["shell.json"], "sounds": "sounds.json"})";
    // The recording audio only needs the files to exist; the loader checks each is a sound.
    std::filesystem::copy_file(std::filesystem::path(GAME_ASSET_DIR) / "sounds" / "MouseOver.ogg",
                               dir / "sounds" / "tone.ogg");
    std::ofstream table(dir / "sounds.json");
    table << "{";
    bool first = true;
    std::vector<std::string> seen;
    auto addAll = [&](auto entries) {
        for (const auto& e : entries) {
            const std::string asset(e.asset);
            // Several entries share an asset, and writing it twice would repeat a key in the JSON
            // object.
            if (std::find(seen.begin(), seen.end(), asset) != seen.end()) continue;
            seen.push_back(asset);
            table << (first ? "" : ",") << "\"" << asset << "\": \"sounds/tone.ogg\"";
            first = false;
        }
    };
    addAll(sound::SoundController::musicTable());
    addAll(sound::SoundController::soundTable());
    table << "}";
    return dir;
}

struct AssetsCleanup {
    std::filesystem::path dir;
    ~AssetsCleanup() {
        // The overload with an error code does not throw for file system errors, which matters in
        // a destructor that runs at process exit.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};
}  // namespace

const std::filesystem::path& testAssets() {
    // Built on the first call and shared by every later one, so the folder is written once per
    // process and the returned reference stays valid until exit.
    static const AssetsCleanup assets{makeTestAssets()};
    return assets.dir;
}

ShellGame::ShellGame(std::string architecture) : device(std::move(architecture)) {
    // Sounds never run out by themselves, so effectSounding() turning false means that something
    // stopped the effect.
    audio.setDefaultLength(platform::RecordingAudio::kEndless);
    player.setRasterizer(&rasterizer);
}

ShellGame::~ShellGame() {
    // The root goes while the player and its stage still exist.
    if (root_ && player.stage().getChildIndex(*root_) >= 0) player.stage().removeChild(*root_);
    root_.reset();
    // These fields belong to the class and would otherwise carry the sound controller and other
    // state into the next test of the same process.
    shell::MainClass::resetClassFields();
}

void ShellGame::launch(const std::filesystem::path& assets) {
    const runtime::LoadResult loaded = runtime::loadManifest(assets, library);
    ASSERT_TRUE(loaded.ok) << (loaded.errors.empty() ? "" : loaded.errors.front());
    // Checked before any clip is created, so a gap in the manifest is reported by name.
    const auto missing = library.check(shell::assetNeeds());
    ASSERT_TRUE(missing.empty()) << missing.front();
    shell::registerClasses(library, platform::Services{audio, device, cursor, urls});
    root_ = std::dynamic_pointer_cast<shell::MainClass>(player.create("MainClass"));
    ASSERT_TRUE(root_);
    player.stage().addChild(root_);
}

void ShellGame::tick(int n) {
    for (int i = 0; i < n; ++i) {
        player.tick();
        // One frame counts as 40 ms, so 25 ticks are one second of sound.
        audio.advance(40);
    }
}

void ShellGame::toTitle() {
    auto* display = dynamic_cast<shell::Vell_preloader_BarDisplay_sg_gfxprecopy_9*>(find("bar.bar"));
    ASSERT_NE(display, nullptr);
    // The limit on ticks turns a preloader that never arms into a failed test and not an endless
    // loop.
    for (int i = 0; i < 200 && !display->armed(); ++i) tick();
    ASSERT_TRUE(display->armed());
    click("bar.bar.start2");
    for (int i = 0; i < 10 && root().screenName() != "Welcome"; ++i) tick();
    ASSERT_EQ(root().screenName(), "Welcome");
}

void ShellGame::toLevel() {
    // The steps fall through: from the preloader all of them run, from the title the second and
    // the third, and from the tutorial card just the last.
    if (root().screenName() == "Preloader") toTitle();
    if (root().screenName() == "Welcome") click("welcome.BtnPlay");
    ASSERT_EQ(root().screenName(), "Tutorial");
    press("tutorial.btnStart");
    ASSERT_EQ(root().screenName(), "Level");
}

runtime::DisplayObject* ShellGame::find(const std::string& path) const {
    return root_ ? runtime::childAt(*root_, path) : nullptr;
}

runtime::DisplayObject& ShellGame::at(const std::string& path) const {
    runtime::DisplayObject* o = find(path);
    if (!o) throw std::runtime_error("nothing at \"" + path + "\"");
    return *o;
}

runtime::Point ShellGame::centreOf(const std::string& path) const { return at(path).getBounds(nullptr).centre(); }

void ShellGame::press(const std::string& path) {
    const runtime::Point p = centreOf(path);
    player.pointerMove(p.x, p.y);
    // Addresses are compared, so an object lying over the named one fails the test here and does
    // not quietly receive the press.
    ASSERT_EQ(player.targetAt(p), &at(path)) << path << " is not the press target at its centre";
    player.pointerDown(p.x, p.y);
}

void ShellGame::click(const std::string& path) {
    const runtime::Point p = centreOf(path);
    player.pointerMove(p.x, p.y);
    ASSERT_EQ(player.targetAt(p), &at(path)) << path << " is not the press target at its centre";
    player.pointerDown(p.x, p.y);
    player.pointerUp(p.x, p.y);
}

void ShellGame::moveTo(const std::string& path) {
    const runtime::Point p = centreOf(path);
    player.pointerMove(p.x, p.y);
}

bool ShellGame::effectSounding(int index) const {
    // sound() gives null for an index outside the table, which counts as not sounding.
    const sound::CustomSound* s = sc().sound(index);
    return s && s->hasChannel();
}

int ShellGame::playsOf(const std::string& asset) const { return static_cast<int>(audio.playsOf(asset).size()); }

}  // namespace shelltest
