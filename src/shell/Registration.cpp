/*
 * Ties class names in the art library to the C++ types that run them, and lists the child clips
 * the code expects to find by name. registerClasses fills the library with factories, which the
 * player uses when it creates a clip of that name. assetNeeds is plain data and has to be kept in
 * step with the names the clip code looks up.
 */
#include "shell/Registration.h"

#include <memory>

#include "links/LinkClips.h"
#include "runtime/MovieClip.h"
#include "shell/MainClass.h"
#include "shell/ShellClips.h"
#include "shell/Step.h"

namespace shell {

namespace {
// Fits types whose constructor takes just the definition and the player. PauseScreen also needs
// the root clip, so it is made directly by MainClass and is not registered here.
template <class T>
void add(runtime::Library& library, const char* className) {
    library.registerClass(className, [](const runtime::ClipDef& def, runtime::Player& player) {
        return std::static_pointer_cast<runtime::MovieClip>(std::make_shared<T>(def, player));
    });
}
}  // namespace

void registerClasses(runtime::Library& library, platform::Services services,
                     std::optional<platform::MobileServices> mobile) {
    // Registered by hand because the root also takes the services. They are captured by value,
    // since the factory runs after this function has returned and its parameters are gone.
    library.registerClass("MainClass", [services, mobile](const runtime::ClipDef& def, runtime::Player& player) {
        return std::static_pointer_cast<runtime::MovieClip>(std::make_shared<MainClass>(def, player, services, mobile));
    });
    links::registerClasses(library);
    add<Mc_Allcharacteranimation_pr_1>(library, "Mc_Allcharacteranimation_pr_1");
    add<QRM_Brovenkitchen_preloader_animationpre_6>(library, "QRM_Brovenkitchen_preloader_animationpre_6");
    add<Vell_preloader_BarDisplay_sg_gfxprecopy_9>(library, "Vell_preloader_BarDisplay_sg_gfxprecopy_9");
    add<Symbol61_19>(library, "Symbol61_19");
    add<Mc_Laylawelcome_251>(library, "Mc_Laylawelcome_251");
    add<Laylabollthrowcopyforwelcome_252>(library, "Laylabollthrowcopyforwelcome_252");
    add<fooga_89>(library, "fooga_89");
    add<SoundSymbol>(library, "SoundSymbol");
    add<SoundSymbol1>(library, "SoundSymbol1");
    add<Levelup_520>(library, "Levelup_520");
    add<Mc_pausebuttoncopy_510>(library, "Mc_pausebuttoncopy_510");
    add<Babystnd3_4normalLfordragobject_806>(library, "Babystnd3_4normalLfordragobject_806");
    add<Banduk_249>(library, "Banduk_249");
    add<Symbol10811_1235>(library, "Symbol10811_1235");
    add<door_12_1084>(library, "door_12_1084");
    // Gives Container::buildLevel its fallback: a level number without a usable class of its own
    // gets a plain Step.
    add<Step>(library, kEmptyLevelClass);
}

std::vector<runtime::ClipNeeds> assetNeeds() {
    const std::vector<std::string> switches = {"soundBn", "soundBnEffects"};
    const std::vector<std::string> stores = {"googlePlayBtn", "applePlayBtn"};
    // Takes the list by value and appends the shared names to that copy. For the tutorial,
    // "btnStart" becomes five names: itself, two sound switches and two store buttons.
    auto with = [&](std::vector<std::string> own) {
        own.insert(own.end(), switches.begin(), switches.end());
        own.insert(own.end(), stores.begin(), stores.end());
        return own;
    };
    // A dot steps into a child clip: "bar.bar1" is the bar1 inside bar, which MainClass::playBar
    // looks up in two steps. An entry with an empty list names a class with no required children.
    return {
        {"MainClass", {}, {"bar", "bar.bar", "bar.bar1"}},
        {"Mc_Allcharacteranimation_pr_1", {}, {}},
        {"QRM_Brovenkitchen_preloader_animationpre_6", {}, {"bar", "bar1"}},
        {"Vell_preloader_BarDisplay_sg_gfxprecopy_9", {}, {"start1", "start2"}},
        {"Symbol61_19", {}, {}},
        {"Welcome",
         {},
         with({"BtnPlay", "BtnInstruction", "BtnCredit", "btnClose", "animBaby", "animBaby.baby", "fooga_89",
               "BtnMoreGame", "BtnMoreGame.BtnMoreGame", "BtnAddGame", "BtnAddGame.BtnAddGame"})},
        {"Mc_Laylawelcome_251", {}, {"baby"}},
        {"Laylabollthrowcopyforwelcome_252", {}, {}},
        {"fooga_89", {}, {}},
        {"Instruction", {}, with({"BtnBack"})},
        {"CreditScreen", {}, with({"BtnBack", "ourURL", "btnPYWUrl", "btnKQWUrl"})},
        {"Tutorial", {}, with({"btnStart"})},
        {"YouWin", {}, with({"BtnPlayAgain", "btnClose", "finalScore", "mySmiley", "BtnMoreGame"})},
        {"YouLose", {}, with({"BtnPlayAgain", "btnClose", "finalScore", "mySmiley", "BtnMoreGame"})},
        {"PauseScreen", {}, {"btnPlay", "btnClose", "bighand"}},
        {"SoundSymbol", {}, {"s1", "s2"}},
        {"SoundSymbol1", {}, {"s3", "s4"}},
        {"Levelup_520", {}, {"scoreBox", "scoreBox.levelScore", "scoreBox.bonusScore", "scoreBox.mySmiley",
                             "scoreBox.btnNext"}},
        {"Mc_pausebuttoncopy_510", {}, {"s1", "s2"}},
        {kEmptyLevelClass, {}, {}},
    };
}

}  // namespace shell
