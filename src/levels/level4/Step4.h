// Level 4, the water park, the last level: Pimsy and her classmates on two request tracks,
// with two episodes in an order drawn at random. The scene's start state and table
// (Step4.cpp), the chain of requests in story order with the callbacks its clips make
// (Step4Chain.cpp), and the clips' frame scripts (Level4Clips.cpp).
#pragma once

#include <string>
#include <vector>

#include "levels/common/Level.h"
#include "levels/common/SceneNeeds.h"
#include "runtime/Library.h"

namespace levels {

// Track numbers of level 4.
inline constexpr int kPark = 0;      // Pimsy's
inline constexpr int kPlayers = 1;   // the friends'

class Step4 final : public Level {
public:
    Step4(const runtime::ClipDef& def, runtime::Player& player);

    std::vector<std::string> itemArray1;  // the episodes still to come
    std::string nextOrder;
    int m1 = 0;
    bool liamEntry = false;
    bool isBallPlay = false;

    // Draws the next episode (the floor slider or the water guns) and posts its request.
    void randomOrder2();

    // --- clip callbacks ---
    void comeInpoolDone();
    void slideRideLiamDone();
    void slideRideAkitoDone();
    void letsGoSlideDone();
    void okLaylaDone();
    void slideRideFloorDone();
    void slideRideFloorLaylaDone();
    void flashingExtraDone();
    void lookAtShooterDone();
    void shootBallDone();
    void shootBallLDone();
    void thinkGunDOne();
    void shootOnLylaDone();
    void backToPlaceDone();
    void shootEachOtherDone();
    void waterOnPimsyDone();
    void miaComeFrPoolDone();
    void goInRainDanceDone();
    void okAkitoDone();
    void andrewComePoolDone();
    void slideRideDone();
    void slideRidePimsyDone();
    void lastBallPlayedDone();
    void playWithBallDone();

protected:
    void setScreenExtra() override;
    void initScene() override;
    void decideFirstAction() override;
};

[[nodiscard]] inline Step4& step4Of(Level& l) { return static_cast<Step4&>(l); }

// Level 4's table and its chain (one row a request, in story order).
[[nodiscard]] LevelTable level4Table();
[[nodiscard]] std::vector<Answer> level4Chain();

// The code classes of level 4's scene (Step4 and its scripted clips).
void registerLevel4Classes(runtime::Library& library);

// What level 4 relies on in the manifest.
[[nodiscard]] std::vector<runtime::ClipNeeds> level4Needs();
[[nodiscard]] SceneNeeds level4SceneNeeds();

}  // namespace levels
