// Level 3, the pool: Pimsy, five classmates and the teacher on two request tracks. The scene's
// start state, table and the rubbing of lotion (Step3.cpp), the chain of requests in story
// order with the callbacks its clips make (Step3Arrival.cpp: the drinks, the slides, the ball,
// the swimsuits and the changing room; Step3Lotions.cpp: the lotions, Liam's chair and the
// caps; Step3Slides.cpp: the goggles, the teacher's group and the last slides), and the clips'
// frame scripts (Level3Clips.cpp).
#pragma once

#include <string>
#include <vector>

#include "levels/common/Level.h"
#include "levels/common/SceneNeeds.h"
#include "runtime/Library.h"

namespace levels {

// Track numbers of level 3.
inline constexpr int kPool = 0;     // Pimsy's
inline constexpr int kFriends = 1;  // the classmates'

// A set of rub spots: the lotion on one child's body or hair, rubbed in by pointer moves.
struct RubSet {
    int track = 0;
    std::string rubRequest;
    std::vector<std::pair<std::string, std::string>> spots;  // hit area, lotion clip
};

class Step3 final : public Level {
public:
    Step3(const runtime::ClipDef& def, runtime::Player& player);

    // --- the lotions ---
    int shmpCount = 0;
    bool isFirstShampoo = false;
    bool isFirstHiarShampoo = false;
    bool isFirstAttachHand = false;
    bool isFirstAttachHair = false;

    // The four sets in the order a move examines them: Pimsy's body, Layla's body, Pimsy's
    // hair, Layla's hair.
    [[nodiscard]] static const std::vector<RubSet>& rubSets();

    // --- clip callbacks ---
    void okSayDone();
    void talkSwimPoolDone();
    void comeInParkAkitoDone();
    void slideRideAkitoDone();
    void slideRideLiamDone();
    void flashingLiamDone();
    void comeOutDone();
    void comeOutLaylaDone();
    void clockMcDone();
    void throwpmyDone();
    void ballThankuDone();
    void attachObjectDone();
    void bodyLotionDone();
    void attachObjectDone1();
    void hairLotionDone();
    void thinkingAbtDone();
    void takeCapDone();
    void capSorryDone();
    void missCapGiveDone();
    void teacherComeDone();
    void slideRideDone();
    void thumUpAnimDone();
    void lookAtPimsyDone();
    void watHappnSayDone();
    void nothingSayDone();
    void thinkSwimDone();
    void lylaOkSayDone();
    void pimsycallingDone();
    void noFearSayDone();
    void dntWrrySayDone();
    void goSlideRideDone();
    void youCanSayDone();
    void goPimsySlideRideDone();
    void meHappyDone();
    void waterPlayPmyDone();

    // --- the script's parts the machinery's hooks call (Step3Lotions.cpp) ---
    // The four lotion drop tests, before the snap-back guard of every press.
    void lotionDropTests();
    // A set of rub spots is done: the story's next step.
    void afterRub(std::size_t set);
    // The cap laugh's happy pause is over.
    void capLaughEnds();

protected:
    void setScreenExtra() override;
    void initScene() override;
    void decideFirstAction() override;
    void earlyPress() override;
    void levelMove(runtime::Event& e) override;
};

// Level 3's table: tracks, ladders, stoppers, happy pause, timer, effect names and the chain,
// one row a request in story order: steps 1 to 16, 17 to 26, 27 to 40.
[[nodiscard]] LevelTable level3Table();
[[nodiscard]] std::vector<Answer> arrivalChain();
[[nodiscard]] std::vector<Answer> lotionsChain();
[[nodiscard]] std::vector<Answer> slidesChain();
// The row of a lotion taken from its bottle for a set of rub spots (the set's index).
[[nodiscard]] Answer lotionRow(std::size_t set);

// The code classes of level 3's scene (Step3 and its scripted clips).
void registerLevel3Classes(runtime::Library& library);

// What level 3 relies on in the manifest.
[[nodiscard]] std::vector<runtime::ClipNeeds> level3Needs();
[[nodiscard]] SceneNeeds level3SceneNeeds();

}  // namespace levels
