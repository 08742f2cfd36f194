// The root clip of the game: start-up and preloader, the run-wide fields every screen and
// level reads and writes, the screen flow, the level-end contract, pause and resume, and the
// device's back key, orientation and activation events.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/MobileServices.h"
#include "platform/Services.h"
#include "runtime/Event.h"
#include "runtime/MovieClip.h"
#include "runtime/Shape.h"
#include "sound/SoundController.h"

namespace links {
class MobileApps;
class URLHandler;
}  // namespace links

namespace shell {

class Container;
class CreditScreen;
class Instruction;
class PauseScreen;
class Step;
class Tutorial;
class Welcome;
class YouLose;
class YouWin;

// Fixed when the game is built.
namespace settings {
inline constexpr const char* kGameId = "PYWillowJaunt";
inline constexpr const char* kBannerUnit = "ca-app-pub-0000000000000000/1000000001";
inline constexpr const char* kInterstitialUnit = "ca-app-pub-0000000000000000/1000000002";
inline constexpr const char* kBannerPlacement = "SMART";
inline constexpr const char* kPortal = "GP";
}  // namespace settings

// Turning from landscape to portrait is refused: only from a rotated (landscape) device on
// a wide stage to the default or upside-down orientation.
[[nodiscard]] bool refusesOrientationChange(bool stageWiderThanTall, runtime::Orientation current,
                                            runtime::Orientation after);

class MainClass final : public runtime::MovieClip {
public:
    // --- run-wide fields, read and written directly by the screens and the levels ---
    static constexpr int maxLevel = 4;
    static constexpr int kMusicOn = 40;
    static constexpr int kEffectsOn = 100;
    inline static bool Paused = false;
    inline static bool isLevelUp = false;
    inline static double star = 0;
    inline static int starCount = 0;
    inline static double totalScore1 = 0;
    inline static double totalScore2 = 0;
    inline static double totalScore3 = 0;
    inline static double totalScore4 = 0;
    inline static int currentLevel = 1;
    inline static bool musicOff = false;
    inline static bool soundOff = false;
    inline static std::shared_ptr<sound::SoundController> soundController;

    // Back to the values of a fresh launch (a new root clip does this itself).
    static void resetClassFields();

    // Without mobile services the services object runs against headless ones of its own.
    MainClass(const runtime::ClipDef& def, runtime::Player& player, platform::Services services,
              std::optional<platform::MobileServices> mobile = std::nullopt);
    ~MainClass() override;

    // Set by every exit button just before the exit: later pause requests are ignored.
    bool goingToClose = false;

    // --- start-up ---
    void playBar();
    void playBar1();
    // The preloader's start button: the root timeline plays on to frame 4.
    void startFromPreloader();
    void Main();
    void initialise();

    // --- flow ---
    void createWelcome();
    void createInstruction();
    void createCreditScreen();
    void createTutorial();
    void decideSound();
    void startGame() { startLevel(); }
    void startLevel();
    void clearGraphics();
    void endLevel(int result);
    void createYouWin();
    void createYouLose();
    // Each named after the screen it opens (`Level`: the level host).
    enum class Transition { Welcome, Instruction, CreditScreen, Tutorial, Level, YouWin, YouLose };
    void playTransition(Transition to);
    void closeGame();
    static void resetScore();

    // --- pause ---
    void pauseGame();
    void unpauseGame();
    void handleActive();
    void handleDeactive();

    // --- what is up ---
    [[nodiscard]] Welcome* welcome() const { return welcome_.get(); }
    [[nodiscard]] Instruction* instruction() const { return instruction_.get(); }
    [[nodiscard]] CreditScreen* creditScreen() const { return creditScreen_.get(); }
    [[nodiscard]] Tutorial* tutorial() const { return tutorial_.get(); }
    [[nodiscard]] YouWin* youWin() const { return youWin_.get(); }
    [[nodiscard]] YouLose* youLose() const { return youLose_.get(); }
    [[nodiscard]] Container* container() const { return container_.get(); }
    [[nodiscard]] PauseScreen* pauseScreen() const { return pauseScreen_.get(); }
    [[nodiscard]] bool pauseScreenUp() const;
    [[nodiscard]] const runtime::Bitmap* snapshot() const { return snapshot_.get(); }
    [[nodiscard]] links::MobileApps& mobileApps() const { return *mobileApps_; }
    [[nodiscard]] links::URLHandler& urlHandler() const { return *urlHandler_; }
    [[nodiscard]] const platform::Services& services() const { return services_; }
    // "Preloader", "Welcome", "Instruction", "CreditScreen", "Tutorial", "Level", "YouWin"
    // or "YouLose".
    [[nodiscard]] std::string screenName() const;
    // While a tutorial card is up, the level it leads to as it first stands, built apart
    // (never on the stage, never run) so that the renderer can make its rasters while the
    // card is read; null on any other screen.
    [[nodiscard]] const runtime::DisplayObject* upcomingScene();

private:
    void onBackPressed(runtime::Event& e);
    void onOrientationChanging(runtime::Event& e);
    void registerOrientationVeto();
    void restoreVolumes();
    template <class T>
    void takeDown(std::shared_ptr<T>& screen);
    void takeDownContainer(bool stopEffects);
    void show(runtime::DisplayObject& screen);

    platform::Services services_;
    std::unique_ptr<links::URLHandler> urlHandler_;
    std::shared_ptr<links::MobileApps> mobileApps_;
    std::shared_ptr<Welcome> welcome_;
    std::shared_ptr<Instruction> instruction_;
    std::shared_ptr<CreditScreen> creditScreen_;
    std::shared_ptr<Tutorial> tutorial_;
    std::shared_ptr<YouWin> youWin_;
    std::shared_ptr<YouLose> youLose_;
    std::shared_ptr<Container> container_;
    std::shared_ptr<PauseScreen> pauseScreen_;
    std::shared_ptr<runtime::Bitmap> snapshot_;
    std::shared_ptr<Step> upcoming_;
    int upcomingLevel_ = 0;
    bool ownsSoundController_ = false;
};

// The root clip a display object belongs to (through its parents), or null.
[[nodiscard]] MainClass* rootOf(const runtime::DisplayObject& o);

}  // namespace shell
