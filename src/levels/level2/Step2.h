// Level 2, the school bus: Pimsy, five classmates and the teacher on three request tracks.
// The scene's start state and table (Step2.cpp), the chain of requests in story order with
// the callbacks its clips make (Step2Ride.cpp: the water, the game, the snacks, the drinks,
// the plane and the hair; Step2Party.cpp: the parcel games, the song, the jolt, the funny
// faces and the dance), and the clips' frame scripts (Level2Clips.cpp).
#pragma once

#include <string>
#include <vector>

#include "levels/common/Level.h"
#include "levels/common/SceneNeeds.h"
#include "runtime/Library.h"

namespace levels {

// Track numbers of level 2.
inline constexpr int kPimsy = 0;
inline constexpr int kFriend = 1;
inline constexpr int kTeacher = 2;

class Step2 final : public Level {
public:
    Step2(const runtime::ClipDef& def, runtime::Player& player);

    // --- counters the clips count their passes on (loopCnt is the machinery's) ---
    int loopLaylaCnt = 0;
    int loopAkitoCnt = 0;
    int loopLiamCnt = 0;
    int loopAndrewCnt = 0;
    int loopVinaCnt = 0;
    int okCount = 0;
    int hurrayLiamCount = 0;
    int jurkCount = 0;

    // --- the ride: the game, the snacks and drinks, the plane and the hair ---
    bool firstFront = true;
    bool SecFrontChips = false;
    bool cross1 = false;
    bool cross2 = false;
    std::vector<std::string> itemArray1;
    std::string nextOrder;
    int m1 = 0;
    bool secTimeDrink = false;
    bool ponnyPull = false;

    // --- the parcel games ---
    bool firstTimeOn = true;
    bool SecTimeForLayla = false;
    bool ThirdTimeForAkito = false;
    bool FourthTimeForBaby = false;
    int loopPimsyCnt = 0;
    bool isLoopPimsy = false;
    bool laylaGotParcel = false;
    bool AkitoGotParcel = false;
    bool PimsyGotParcel = false;

    // Draws and posts the next drink (Akito's comes when the five others are drawn).
    void randomOrder2();

    // --- clip callbacks ---
    void drinkWaterDone();
    void comeFrontDone();
    void lookHereThereDone();
    void goBackSideDone();
    void touchFingerDone();
    void shakingDone();
    void wakeUpSayDone();
    void talkLookHereDone();
    void drawfirstCrossDone();
    void thinkingPenDone();
    void drawZeroMarkDone();
    void thinkingGameDone();
    void drawLastCrossTenseDone();
    void seeWatchDone();
    void giveToPimsyDone();
    void giveToLaylaDone();
    void akitoDrinkwaterDone();
    void thinkFrAiroplaneDone();
    void airplaneThrowDone();
    void airoplanInHandDone();
    void dropBackSideDone();
    void pullHairDone();
    void liamHideDone();
    void noSayDone();
    void srySayDone();
    void sayPassParcelDone();
    void okSayAllDone();
    void parcelGoBackSideDone();
    void redioOnDone();
    void redioOnForLoopDone();
    void catchParcelLaylaDone();
    void parcelCatchAkitoDone();
    void catchParcelLiamDone();
    void catchParcelBabyDone();
    void takeChatDone();
    void hurrayLiamDone();
    void twinkleSongDone();
    void ummSayDone();
    void busJurkDone();
    void dntWrrySayDone();
    void thinkganGumStyleDone();
    void dancingAnimDone();
    void amageingPimsyDone();

    void onDown(runtime::Event& e) override;

protected:
    void setScreenExtra() override;
    void initScene() override;
    void decideFirstAction() override;
    void beforeLevelUp() override;
};

// The running level as level 2, for the rows and the table's hooks.
[[nodiscard]] inline Step2& step2Of(Level& l) { return static_cast<Step2&>(l); }

// Level 2's table: tracks, ladders, stoppers, happy-pause endings, timers, effect names and
// the chain, one row a request in story order: steps 1 to 26, then 27 to 39.
[[nodiscard]] LevelTable level2Table();
[[nodiscard]] std::vector<Answer> rideChain();
[[nodiscard]] std::vector<Answer> partyChain();

// The code classes of level 2's scene (Step2 and its scripted clips).
void registerLevel2Classes(runtime::Library& library);

// What level 2 relies on in the manifest.
[[nodiscard]] std::vector<runtime::ClipNeeds> level2Needs();
[[nodiscard]] SceneNeeds level2SceneNeeds();

}  // namespace levels
