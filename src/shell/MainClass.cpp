/*
 * Keeps an owning pointer for each screen and moves the game between them. The script on the main
 * frame calls Main, which sets up sound and pause and reaches createWelcome through initialise
 * once there is a stage. From there each create method builds its screen if none is held, calls
 * its init and hands over to playTransition, which drops the outgoing screens and shows the new
 * one. The static fields are shared with the screens and levels; currentLevel picks both the music
 * and the level. Deactivation mutes the sound and, during a level, lays the pause screen on top.
 */
#include "shell/MainClass.h"

#include <cstdint>

#include "links/MobileApps.h"
#include "links/URLHandler.h"
#include "runtime/Player.h"
#include "runtime/Stage.h"
#include "shell/ClipScripts.h"
#include "shell/Container.h"
#include "shell/PauseScreen.h"
#include "shell/Screens.h"

namespace shell {

using runtime::EventType;
using runtime::Orientation;
using SC = sound::SoundController;

namespace {
// The frame whose script calls Main; startFromPreloader also uses it to tell whether the art has
// that frame at all.
constexpr int kMainFrame = 4;
const runtime::Rect kStageRect{0, 0, runtime::Stage::kWidth, runtime::Stage::kHeight};
constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFFu;

bool isArm(const platform::Services& s) { return s.device.processorArchitecture() == "ARM"; }
}  // namespace

// On a wide stage, RotatedLeft to Default gives true and is refused; RotatedLeft to RotatedRight
// gives false, as does any change on a tall stage.
bool refusesOrientationChange(bool stageWiderThanTall, Orientation current, Orientation after) {
    const bool rotated = current == Orientation::RotatedLeft || current == Orientation::RotatedRight;
    const bool upright = after == Orientation::Default || after == Orientation::UpsideDown;
    return stageWiderThanTall && rotated && upright;
}

// The walk starts at the object itself, so the root clip passed in returns itself.
MainClass* rootOf(const runtime::DisplayObject& o) {
    for (auto* p = const_cast<runtime::DisplayObject*>(&o); p; p = p->parent())
        if (auto* root = dynamic_cast<MainClass*>(p)) return root;
    return nullptr;
}

// ------------------------------------------------------------------- sound helpers

void playSound(int index) {
    // The controller is null until Main has run, so a request made during the preloader is dropped
    // here. The other helpers below follow the same rule.
    if (auto& s = MainClass::soundController) s->playSound(index);
}
void stopSound(int index) {
    if (auto& s = MainClass::soundController) s->stopSound(index);
}
void playMusic(int index) {
    if (auto& s = MainClass::soundController) s->playMusic(index);
}
void stopAllSoundEffects() {
    if (auto& s = MainClass::soundController) s->stopAllSoundEffects();
}
void setMusicVolume(int volume) {
    if (auto& s = MainClass::soundController) s->setMusicVolume(volume);
}
void setSoundVolume(int volume) {
    if (auto& s = MainClass::soundController) s->setSoundVolume(volume);
}

// ------------------------------------------------------------------------- start-up

void MainClass::resetClassFields() {
    // These fields are static and outlast a root clip, so without this reset a second root would
    // start with the level, score and mute choices of the first.
    Paused = false;
    isLevelUp = false;
    currentLevel = 1;
    musicOff = false;
    soundOff = false;
    soundController.reset();
    resetScore();
}

MainClass::MainClass(const runtime::ClipDef& def, runtime::Player& player, platform::Services services,
                     std::optional<platform::MobileServices> mobile)
    : runtime::MovieClip(def, player), services_(services) {
    resetClassFields();
    setName("root");
    onFrame(*this, 1, [this] {
        urlHandler_->setPortal(settings::kPortal);
        stop();
    });
    onFrame(*this, kMainFrame, [this] {
        stop();
        Main();
    });
    // The frame 1 script dereferences this handler, so it has to exist before that script runs.
    urlHandler_ = std::make_unique<links::URLHandler>(services_.urls);
    stop();
    setClipRect(kStageRect);
    mobileApps_ = mobile ? std::make_shared<links::MobileApps>(player, settings::kGameId, settings::kBannerUnit,
                                                               settings::kInterstitialUnit,
                                                               settings::kBannerPlacement, *mobile)
                         : std::make_shared<links::MobileApps>(player, settings::kGameId, settings::kBannerUnit,
                                                               settings::kInterstitialUnit,
                                                               settings::kBannerPlacement);
    addChild(mobileApps_);
    mobileApps_->initApp();
    mobileApps_->showPopup();
    // Live from launch, through the preloader too.
    player.stage().addEventListener(EventType::KeyDown, this, [this](runtime::Event& e) { onBackPressed(e); });
    if (isArm(services_)) registerOrientationVeto();
}

MainClass::~MainClass() {
    // The stage listeners capture this root, so they must be gone before it is; one left behind
    // would call into a destroyed object.
    runtime::Stage& stage = player().stage();
    for (EventType t : {EventType::KeyDown, EventType::OrientationChanging, EventType::Activate, EventType::Deactivate})
        stage.removeEventListener(t, this);
    // The service plays through this game's audio backend, which may go with the game.
    if (ownsSoundController_) soundController.reset();
}

void MainClass::registerOrientationVeto() {
    player().stage().addEventListener(EventType::OrientationChanging, this,
                                      [this](runtime::Event& e) { onOrientationChanging(e); });
}

void MainClass::onBackPressed(runtime::Event& e) {
    // Other keys pass through untouched; only Back is consumed, and it exits the game from
    // whatever screen is up.
    if (e.key != runtime::Key::Back) return;
    e.preventDefault();
    e.stopPropagation();
    services_.device.exit();
}

void MainClass::onOrientationChanging(runtime::Event& e) {
    const runtime::Stage& stage = player().stage();
    if (refusesOrientationChange(stage.stageWidth() > stage.stageHeight(), e.beforeOrientation, e.afterOrientation))
        e.preventDefault();
}

// Rewinds and holds the two inner clips, then runs the outer bar from frame 2. playBar1 does the
// reverse: it leaves the outer bar alone and runs the inner clips.
void MainClass::playBar() {
    auto* bar = childClip(*this, "bar");
    if (!bar) return;
    for (const char* display : {"bar", "bar1"})
        if (auto* d = childClip(*bar, display)) d->gotoAndStop(1);
    bar->gotoAndPlay(2);
}

void MainClass::playBar1() {
    auto* bar = childClip(*this, "bar");
    if (!bar || !childClip(*bar, "bar")) return;
    for (const char* display : {"bar", "bar1"})
        if (auto* d = childClip(*bar, display)) d->gotoAndPlay(2);
}

void MainClass::startFromPreloader() {
    // Art without the later frames: start at once rather than wait for a frame that never comes.
    if (totalFrames() < kMainFrame) {
        // A controller that already exists shows that Main has run, so a second press does not
        // start the game twice.
        if (!soundController) Main();
        return;
    }
    play();
}

void MainClass::Main() {
    // Made before initialise, because createWelcome asks for music and rain, and the helpers drop
    // requests while this is null.
    soundController = std::make_shared<SC>(services_.audio, player().library());
    ownsSoundController_ = true;
    // A retry for the case where the root is not on a stage yet: the direct call at the end of
    // Main then does nothing, and each later frame tries again.
    addEventListener(EventType::EnterFrame, this, [this](runtime::Event&) { initialise(); });
    pauseScreen_ = player().make<PauseScreen>("PauseScreen", *this);
    setClipRect(kStageRect);
    runtime::Stage& stage = player().stage();
    stage.addEventListener(EventType::Activate, this, [this](runtime::Event&) { handleActive(); });
    stage.addEventListener(EventType::Deactivate, this, [this](runtime::Event&) { handleDeactive(); });
    initialise();
}

void MainClass::initialise() {
    runtime::Stage* s = stage();
    // Returning here keeps the frame listener, so the next tick calls this again.
    if (!s) return;
    s->setFocus(this);
    // Removed before the welcome screen opens; otherwise every frame would open it anew and reset
    // the score.
    removeEventListener(EventType::EnterFrame, this);
    createWelcome();
}

// ----------------------------------------------------------------------------- flow

void MainClass::resetScore() {
    totalScore1 = totalScore2 = totalScore3 = totalScore4 = 0;
    starCount = 0;
    star = 0;
}

void MainClass::createWelcome() {
    // takeDown empties the pointer when the screen is left, so coming back builds a new one, while
    // a repeated call with the screen still held reuses it.
    if (!welcome_) welcome_ = player().make<Welcome>("Welcome", *this);
    welcome_->init();
    resetScore();
    // Has to come before the rain starts, or it would cut the rain off as well. createYouWin keeps
    // the same order.
    stopAllSoundEffects();
    playTransition(Transition::Welcome);
    playMusic(SC::MUSIC_WELCOME);
    playSound(SC::SOUND_RAIN);
}

void MainClass::createInstruction() {
    if (!instruction_) instruction_ = player().make<Instruction>("Instruction", *this);
    instruction_->init();
    playTransition(Transition::Instruction);
}

void MainClass::createCreditScreen() {
    if (!creditScreen_) creditScreen_ = player().make<CreditScreen>("CreditScreen", *this);
    creditScreen_->init();
    playTransition(Transition::CreditScreen);
}

void MainClass::createTutorial() {
    mobileApps_->showPopup();
    if (!tutorial_) tutorial_ = player().make<Tutorial>("Tutorial", *this);
    tutorial_->init();
    playTransition(Transition::Tutorial);
    // The level's music starts while its card is still up. After a won level 2, endLevel has
    // already set currentLevel to 3, so MUSIC_INGAME3 plays.
    decideSound();
}

void MainClass::decideSound() {
    stopSound(SC::SOUND_RAIN);
    switch (currentLevel) {
        case 1: playMusic(SC::MUSIC_INGAME1); break;
        case 2: playMusic(SC::MUSIC_INGAME2); break;
        case 3: playMusic(SC::MUSIC_INGAME3); break;
        case 4: playMusic(SC::MUSIC_INGAME4); break;
        default: break;
    }
}

void MainClass::startLevel() {
    // The preview copy is never promoted to the real level; the host builds its own, which starts
    // from a fresh state.
    upcoming_.reset();
    // Must precede the assignment below, since clearGraphics looks at container_ first and would
    // take down the new host.
    clearGraphics();
    container_ = std::make_shared<Container>(player());
    container_->init();
    playTransition(Transition::Level);
}

// Removes at most one screen per call, the first one held in this order; playTransition takes down
// whatever else its target screen replaces.
void MainClass::clearGraphics() {
    if (container_)
        takeDownContainer(false);
    else if (welcome_)
        takeDown(welcome_);
    else if (tutorial_)
        takeDown(tutorial_);
    else if (youLose_)
        takeDown(youLose_);
    else if (youWin_)
        takeDown(youWin_);
}

// A result of 0 is a loss and any other value a win. Winning level 3 raises currentLevel to 4 and
// opens the tutorial; winning level 4 leaves it at 4 and opens the win screen.
void MainClass::endLevel(int result) {
    if (result == 0) {
        createYouLose();
    } else if (currentLevel < maxLevel) {
        ++currentLevel;
        createTutorial();
    } else {
        createYouWin();
    }
}

void MainClass::createYouWin() {
    clearGraphics();
    if (!youWin_) {
        youWin_ = player().make<YouWin>("YouWin", *this);
        youWin_->setName("youWin");
    }
    youWin_->init();
    playTransition(Transition::YouWin);
    stopAllSoundEffects();
    playSound(SC::SOUND_RAIN);
    playMusic(SC::MUSIC_YOUWIN);
}

void MainClass::createYouLose() {
    player().showPointer();
    clearGraphics();
    if (!youLose_) {
        youLose_ = player().make<YouLose>("YouLose", *this);
        youLose_->setName("youLose");
    }
    youLose_->init();
    playTransition(Transition::YouLose);
    stopAllSoundEffects();
    playMusic(SC::MUSIC_GAMEOVER);
}

// Takes the pointer by reference so that the member itself becomes null, which screenName and the
// create methods rely on. A screen that was built but not yet added is just released, and a null
// one is ignored.
template <class T>
void MainClass::takeDown(std::shared_ptr<T>& screen) {
    if (!screen) return;
    if (getChildIndex(*screen) >= 0) removeChild(*screen);
    screen.reset();
}

void MainClass::takeDownContainer(bool stopEffects) {
    if (!container_) return;
    // No tick or press may reach the level once it is on its way out.
    container_->removeListeners();
    if (stopEffects) stopAllSoundEffects();
    takeDown(container_);
}

// Index 0 puts the screen behind the root's other children, so the mobile apps clip added at
// launch stays in front of it.
void MainClass::show(runtime::DisplayObject& screen) {
    if (getChildIndex(screen) < 0) addChild(screen.shared_from_this());
    setChildIndex(screen, 0);
}

// Expects the create method to have filled the target's pointer already; a null target is not
// shown, though the old screens still go.
void MainClass::playTransition(Transition to) {
    // No default: a new transition without its case does not build.
    switch (to) {
        case Transition::Welcome:
            takeDown(instruction_);
            takeDown(creditScreen_);
            takeDown(youWin_);
            takeDown(youLose_);
            if (welcome_) {
                show(*welcome_);
                welcome_->startAnimation();
            }
            break;
        case Transition::Instruction:
            takeDown(welcome_);
            if (instruction_) show(*instruction_);
            break;
        case Transition::CreditScreen:
            takeDown(welcome_);
            if (creditScreen_) show(*creditScreen_);
            break;
        case Transition::Tutorial:
            takeDown(welcome_);
            // endLevel comes here straight from a won level without clearGraphics, so the level
            // host is removed at this point.
            takeDownContainer(false);
            if (tutorial_) show(*tutorial_);
            break;
        case Transition::Level:
            takeDown(welcome_);
            takeDown(tutorial_);
            if (container_) show(*container_);
            break;
        case Transition::YouWin:
            takeDown(tutorial_);
            takeDownContainer(false);
            if (youWin_) show(*youWin_);
            break;
        case Transition::YouLose:
            takeDown(tutorial_);
            takeDownContainer(true);
            if (youLose_) show(*youLose_);
            break;
    }
}

void MainClass::closeGame() { services_.device.exit(); }

// Judged by which pointers are held, not by what is on display. The pause screen is not among
// them, so a paused level still reports "Level".
std::string MainClass::screenName() const {
    if (container_) return "Level";
    if (welcome_) return "Welcome";
    if (instruction_) return "Instruction";
    if (creditScreen_) return "CreditScreen";
    if (tutorial_) return "Tutorial";
    if (youWin_) return "YouWin";
    if (youLose_) return "YouLose";
    return "Preloader";
}

const runtime::DisplayObject* MainClass::upcomingScene() {
    if (screenName() != "Tutorial" || currentLevel < 1 || currentLevel > maxLevel) {
        upcoming_.reset();
        return nullptr;
    }
    // Built once per level number, so repeated calls return the same clip. The caller does not own
    // it: it goes when startLevel runs or when this is called on another screen.
    if (!upcoming_ || upcomingLevel_ != currentLevel) {
        upcoming_ = Container::buildApart(player(), currentLevel);
        upcomingLevel_ = currentLevel;
    }
    return upcoming_.get();
}

// ---------------------------------------------------------------------------- pause

bool MainClass::pauseScreenUp() const { return pauseScreen_ && getChildIndex(*pauseScreen_) >= 0; }

// Gives 40 for music and 100 for effects, or 0 for whichever the player has switched off.
void MainClass::restoreVolumes() {
    setMusicVolume(musicOff ? 0 : kMusicOn);
    setSoundVolume(soundOff ? 0 : kEffectsOn);
}

// Outside a level, or while isLevelUp is set, only the muting at the end happens: no pause screen
// appears and Paused keeps its value.
void MainClass::pauseGame() {
    if (goingToClose) return;
    if (container_ && !isLevelUp && pauseScreen_) {
        addChild(pauseScreen_);  // on top, also when it already was a child
        pauseScreen_->init();
        if (!snapshot_)
            snapshot_ = std::make_shared<runtime::Bitmap>(
                player(), std::make_shared<runtime::BitmapData>(runtime::Stage::kWidth, runtime::Stage::kHeight,
                                                                kOpaqueWhite));
        // Draws the level host rather than the root, so the pause screen added just above is not
        // in its own backdrop.
        snapshot_->bitmapData()->draw(*container_);
        // At index 0 the picture lies beneath the buttons and the hand.
        if (pauseScreen_->getChildIndex(*snapshot_) < 0) pauseScreen_->addChildAt(snapshot_, 0);
        Paused = true;
    }
    setMusicVolume(0);
    setSoundVolume(0);
}

void MainClass::unpauseGame() {
    if (pauseScreenUp()) removeChild(*pauseScreen_);
    if (snapshot_) {
        if (auto* holder = snapshot_->parent()) holder->removeChild(*snapshot_);
        // Dropped so that the next pause starts from a blank bitmap instead of drawing over the
        // old picture.
        snapshot_.reset();
    }
    restoreVolumes();
}

void MainClass::handleDeactive() { pauseGame(); }

void MainClass::handleActive() {
    services_.device.keepAwake(true);
    if (isArm(services_)) registerOrientationVeto();
    // With the pause screen up the sound stays muted until unpauseGame; on other screens this
    // undoes the muting done by handleDeactive.
    if (!pauseScreenUp()) restoreVolumes();
}

}  // namespace shell
