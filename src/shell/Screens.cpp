/*
 * Runs the title, help, credits, tutorial and end screens around the levels. A screen reacts to
 * the pointer only after init() has called listen(); a press then reaches its onPress(), which
 * picks an action by the name of the event's target. The root clip builds the next screen on
 * request, and the screen being left drops its handlers through unlisten(). Level, score and star
 * values are read from static fields of MainClass, so they outlast the screens that show them.
 */
#include "shell/Screens.h"

#include <cmath>
#include <string>

#include "links/LinkSettings.h"
#include "links/URLHandler.h"
#include "runtime/Player.h"
#include "runtime/TextField.h"
#include "shell/ClipScripts.h"
#include "shell/MainClass.h"
#include "sound/SoundController.h"

namespace shell {

using runtime::EventType;
using SC = sound::SoundController;

namespace {
// An event without a target gives a name that matches no button, so the comparisons in the
// onPress() methods simply fail. The fallback string is static because a reference to it is
// returned.
const std::string& targetName(const runtime::Event& e) {
    static const std::string none;
    return e.target ? e.target->name() : none;
}
}  // namespace

// ------------------------------------------------------------------------ ShellScreen

ShellScreen::ShellScreen(const runtime::ClipDef& def, runtime::Player& player, MainClass& root,
                         std::vector<std::string> hoverButtons)
    : runtime::MovieClip(def, player), root_(root), hover_(std::move(hoverButtons)) {}

ShellScreen::~ShellScreen() = default;

// The type is kept because unlisten() and listening() must name the one registered here: removing
// MouseDown after listening for Click would leave the click handler in place.
void ShellScreen::listen(EventType pressType) {
    pressType_ = pressType;
    addEventListener(pressType, this, [this](runtime::Event& e) { onPress(e); });
    addEventListener(EventType::MouseOut, this, [this](runtime::Event& e) { hover_.onOut(e); });
    addEventListener(EventType::MouseMove, this, [this](runtime::Event& e) { hover_.onMove(e); });
}

void ShellScreen::unlisten() {
    removeEventListener(pressType_, this);
    removeEventListener(EventType::MouseOut, this);
    removeEventListener(EventType::MouseMove, this);
}

// Asks for the press handler alone, as the two hover handlers come and go together with it.
bool ShellScreen::listening() const { return hasEventListener(pressType_, this); }

// ---------------------------------------------------------------------------- Welcome

Welcome::Welcome(const runtime::ClipDef& def, runtime::Player& player, MainClass& root)
    : ShellScreen(def, player, root, {"BtnPlay", "BtnInstruction", "BtnCredit", "BtnMoreGame", "BtnAddGame"}) {
    setName("welcome");
    for (const char* b : {"BtnPlay", "BtnInstruction", "BtnCredit", "btnClose"}) makeButton(*this, b);
}

void Welcome::init() { listen(EventType::Click); }

// Playing starts on frame 2 because remove() parks the clip on frame 1. Without an animBaby or
// baby child nothing happens.
void Welcome::startAnimation() {
    if (auto* anim = childClip(*this, "animBaby"))
        if (auto* baby = childClip(*anim, "baby")) baby->gotoAndPlay(2);
}

// The laugh and the rain are looped effects, so they would run on into the next screen if they
// were not stopped here.
void Welcome::remove() {
    if (auto* anim = childClip(*this, "animBaby"))
        if (auto* baby = childClip(*anim, "baby")) baby->gotoAndStop(1);
    stopSound(SC::SOUND_LAUGH);
    stopSound(SC::SOUND_BALLTHROW3);
    stopSound(SC::SOUND_BALLTHROW4);
    stopSound(SC::SOUND_RAIN);
    unlisten();
}

// The three menu buttons call remove() first, so its stops are done before the next screen is
// built and the selection sound starts. btnClose keeps the handlers and only hands the closing to
// the root.
void Welcome::onPress(runtime::Event& e) {
    const std::string& name = targetName(e);
    if (name == "BtnPlay") {
        remove();
        root_.createTutorial();
        playSound(SC::SOUND_SELECTION);
    } else if (name == "BtnInstruction") {
        remove();
        root_.createInstruction();
        playSound(SC::SOUND_SELECTION);
    } else if (name == "BtnCredit") {
        remove();
        root_.createCreditScreen();
        playSound(SC::SOUND_SELECTION);
    } else if (name == "btnClose") {
        root_.goingToClose = true;
        root_.closeGame();
    }
}

// ------------------------------------------------------------ Instruction, CreditScreen

Instruction::Instruction(const runtime::ClipDef& def, runtime::Player& player, MainClass& root)
    : ShellScreen(def, player, root, {"BtnBack"}) {
    setName("instruction");
    makeButton(*this, "BtnBack");
}

void Instruction::init() { listen(EventType::MouseDown); }

void Instruction::onPress(runtime::Event& e) {
    if (targetName(e) != "BtnBack") return;
    unlisten();
    root_.createWelcome();
    playSound(SC::SOUND_SELECTION);
}

CreditScreen::CreditScreen(const runtime::ClipDef& def, runtime::Player& player, MainClass& root)
    : ShellScreen(def, player, root, {"BtnBack"}) {
    setName("creditScreen");
    for (const char* b : {"BtnBack", "ourURL", "btnPYWUrl", "btnKQWUrl"}) makeButton(*this, b);
}

void CreditScreen::init() { listen(EventType::MouseDown); }

// Only BtnBack leaves the credits. The link buttons keep the handlers, so they can be pressed
// again.
void CreditScreen::onPress(runtime::Event& e) {
    const std::string& name = targetName(e);
    if (name == "BtnBack") {
        unlisten();
        root_.createWelcome();
        playSound(SC::SOUND_SELECTION);
    } else if (name == "ourURL") {
        root_.urlHandler().openSiteURL();
    } else if (name == "btnPYWUrl") {
        // A refused address is ignored: the credits stay as they are.
        (void)root_.urlHandler().open(links::settings::seriesSiteURL);
    } else if (name == "btnKQWUrl") {
        (void)root_.urlHandler().open(links::settings::babyGamesURL);
    }
}

// --------------------------------------------------------------------------- Tutorial

Tutorial::Tutorial(const runtime::ClipDef& def, runtime::Player& player, MainClass& root)
    : ShellScreen(def, player, root, {"btnStart"}) {
    setName("tutorial");
}

void Tutorial::init() {
    player().showPointer();
    listen(EventType::MouseDown);
    // The card's frame is the level number, so level 3 shows frame 3. The button is set up after
    // the jump, when that frame is the one showing.
    gotoAndStop(MainClass::currentLevel);
    makeButton(*this, "btnStart");
}

void Tutorial::onPress(runtime::Event& e) {
    if (targetName(e) != "btnStart") return;
    root_.startGame();
    playSound(SC::SOUND_SELECTION);
    unlisten();
}

// ------------------------------------------------------------------- YouWin, YouLose

EndScreen::EndScreen(const runtime::ClipDef& def, runtime::Player& player, MainClass& root)
    : ShellScreen(def, player, root, {"BtnPlayAgain", "BtnMoreGame", "BtnAddGame"}) {
    for (const char* b : {"BtnPlayAgain", "btnClose"}) makeButton(*this, b);
}

// Must run after construction, since updateScore() calls the virtual updateStar() of the derived
// screen. Setting currentLevel back to 1 makes the next run's tutorial open on its first card.
void EndScreen::init() {
    listen(EventType::MouseDown);
    player().showPointer();
    updateScore();
    stopAllSoundEffects();
    MainClass::currentLevel = 1;
}

// The fraction is cut after adding, not per level: 10.6 + 10.6 + 0 + 0 gives 21.2 and shows 21.
// Without a finalScore field scores_ keeps its value, but the stars are still updated.
void EndScreen::updateScore() {
    if (auto* field = child<runtime::TextField>("finalScore")) {
        const double sum =
            MainClass::totalScore1 + MainClass::totalScore2 + MainClass::totalScore3 + MainClass::totalScore4;
        scores_ = static_cast<int>(std::trunc(sum));
        field->setText(std::to_string(scores_));
    }
    updateStar();
}

void EndScreen::showSmiley(int frame) {
    if (auto* smiley = childClip(*this, "mySmiley")) smiley->gotoAndStop(frame);
}

void EndScreen::onPress(runtime::Event& e) {
    const std::string& name = targetName(e);
    if (name == "BtnPlayAgain") {
        root_.createWelcome();
        playSound(SC::SOUND_SELECTION);
        remove();
    } else if (name == "btnClose") {
        root_.goingToClose = true;
        root_.closeGame();
    }
}

// A starCount of 4 gives 1, 5 gives 1.25 and so 2, and 9 gives 3. Ratings other than 1 and 2 share
// smiley frame 3; frame 4 is the one YouLose shows.
void YouWin::updateStar() {
    MainClass::star = std::ceil(static_cast<double>(MainClass::starCount) / 4.0);
    const int rating = static_cast<int>(MainClass::star);
    showSmiley(rating == 1 ? 1 : rating == 2 ? 2 : 3);
}

}  // namespace shell
