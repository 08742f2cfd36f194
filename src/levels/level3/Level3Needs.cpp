// What level 3's code looks up by name in the manifest.
#include "levels/level3/Step3.h"

namespace levels {

// The last list of an entry holds child paths, dotted where one clip lies inside another, as in
// clockMc.clock1.
std::vector<runtime::ClipNeeds> level3Needs() {
    std::vector<runtime::ClipNeeds> n;
    // Named by the start, the rubbing, the reactions and the callbacks.
    n.push_back({"Step3", {}, {"clockMc", "clockMc.clock1", "door", "swim1", "swim2", "bodyLotionMc", "hairLotionMc"}});
    // These two class names are the ones registerLevel3Classes gives to registerBubble, so a
    // rename has to be made in both places.
    for (const char* bubble : {"hint_animation_3_792", "hint_animation_forothers_782"})
        n.push_back({bubble, {"canAct"}, {"hint"}});
    return n;
}

// Starts from the same table the Step3 constructor installs, so names listed there need no second
// entry. The map adds labels that code shows directly: a new label in a show call of a callback
// belongs here too.
SceneNeeds level3SceneNeeds() {
    SceneNeeds n = tableNeeds("Step3", level3Table());
    // The labels the start, the reactions and the callbacks show.
    const std::map<std::string, std::vector<std::string>> shown = {
        {"akito", {"normal", "readingBook", "thinkingAbt"}},
        {"akito1", {"capSorry", "laughCap", "missCapGive", "normal", "normalWithMask", "takeCap"}},
        {"akito2", {"comeInParkAkito", "normal"}},
        {"akito3", {"blank", "flashingAkito", "normal", "slideRideAkito"}},
        {"andrew", {"andrewCome", "normal"}},
        {"andrew1", {"normal", "slideRide"}},
        {"andrew2.andrew", {"blank", "normal"}},
        {"baby", {"drinkWater", "normal", "okSay"}},
        {"baby1", {"ExpNormalCap", "ExpNormalGog", "ExpNormalSD", "blank", "cathCap", "laughCap", "noFearSay", "normal", "normal1", "normalPose", "nothingSay", "sliderShaking", "sobbing1", "tense1"}},
        {"baby2", {"ExpNormalUp", "blank", "goPimsySlideRide", "shaking"}},
        {"baby3", {"EndLaugh", "blank", "meHappy", "waterPlayPmy"}},
        {"baby4", {"ExpNormalSwim", "blank", "comeOut"}},
        {"layla", {"juiceDrinking", "normal", "talkSwimPool"}},
        {"layla1", {"ExpNormalCap", "ExpNormalGog", "ExpNormalLD", "ExpNormalSD", "blank", "listingPimsy", "lookAtPimsy", "lylaOkSay", "normal", "normalPose", "thinkSwim", "watHappnSay"}},
        {"layla2", {"ExpNormalLD", "ballPlayP"}},
        {"layla3", {"blank", "dntWrrySay", "goSlideRide", "normal", "pimsycalling"}},
        {"layla4", {"blank", "ending", "inWaterLayla", "waterPlayLayla", "youCanSay"}},
        {"layla5", {"ExpNormalSwim", "blank", "comeOutLayla"}},
        {"liam", {"comeInPark", "normal"}},
        {"liam1", {"blank", "juiceDrikNew", "normal"}},
        {"liam2", {"ballThanku", "ballplay", "flashingLiam", "normal", "playWithAkito", "slideRideLiam", "throwpmy"}},
        {"mam", {"normal", "teacherCome", "thumUpAnim"}},
        {"mia", {"miaCome", "normal"}},
        {"mia1.mia", {"blank", "normal"}},
    };
    for (const auto& [path, labels] : shown) n.labelsOn(path, labels);
    // Taken from the list levelMove works with, so a new rubbing spot is covered without a change
    // here. The four sets hold 2, 2, 3 and 3 spots, ten in all.
    for (const RubSet& set : Step3::rubSets())
        for (const auto& [hit, lotion] : set.spots) {
            n.child(hit);
            n.labelsOn(lotion, {"blank", "liq"});
            // levelMove takes a spot as rubbed only when this inner clip stands on "end"; without
            // that label the set could not be finished.
            n.labelsOn(lotion + ".mc", {"end"});
        }
    return n;
}

}  // namespace levels
