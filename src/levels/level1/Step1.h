// Level 1, at home: dad and mom pack Pimsy's bag. The scene's start state, the chain of
// requests in story order and the callbacks its clips make as their animations end.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "levels/common/Level.h"
#include "levels/common/SceneNeeds.h"
#include "runtime/Library.h"

namespace levels {

// Track numbers of level 1.
inline constexpr int kHeroine = 0;
inline constexpr int kDad = 1;

class Step1 final : public Level {
public:
    Step1(const runtime::ClipDef& def, runtime::Player& player);

    // Passes the next talking or thinking animation runs before its callback.
    int talkCount = 0;
    int thinkCount = 0;

    // --- clip callbacks ---
    void toyPlayDone();
    void mobileTalkingDone();
    void bagOpenDone();
    void thinkigListDone();
    void babyTalkingDone();
    void dadTalkingDone();
    void momTalkingDone();
    void searchingDone();
    void noAnimDone();
    void comeInDone();
    void comeInMomDone();
    void listDisplayDone();
    void listDisplayMarkDone();
    void goBackDone();
    void markGobackDone();

protected:
    void setScreenExtra() override;
    void initScene() override;
    void decideFirstAction() override;
    [[nodiscard]] std::string pickLabel(const std::string& name) const override;
};

// Level 1's table: effect names, tracks, ladders, answers (one row per request).
[[nodiscard]] LevelTable level1Table();

// The code classes of level 1's scene (Step1 and its scripted clips).
void registerLevel1Classes(runtime::Library& library);

// What level 1 relies on in the manifest.
[[nodiscard]] std::vector<runtime::ClipNeeds> level1Needs();
// What the scene must hold: the table's needs and the labels the reactions and callbacks show.
[[nodiscard]] SceneNeeds level1SceneNeeds();

}  // namespace levels
