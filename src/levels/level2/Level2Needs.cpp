// What level 2's code looks up by name in the manifest.
#include "levels/level2/Step2.h"

namespace levels {

// Gathers, as plain data, the names that level 2's scripts and callbacks look up by string. One
// function lists clip classes with what each must contain; the other starts from the level's table
// and adds labels by place and the paths of the game boards. Neither calls the other, and each
// builds its result afresh. The compiler can't tie these strings to the scripts, so a name changed
// there has to be changed here by hand.
std::vector<runtime::ClipNeeds> level2Needs() {
    std::vector<runtime::ClipNeeds> n;
    // Named by the start, the reactions and the callbacks; the table's names come from the table.
    n.push_back({"Step2", {},
                 {"jerkMcMain", "tree1", "tree2", "road1", "road2", "allCommentLeft.actAnimMc",
                  "allCommentRight.actAnimMc", "chpisBx1", "chpisBx2", "chips1", "chips2", "laylaBottle",
                  "akitoBottle", "liamBottle", "andrewBottle", "vinaBottle", "plane", "flightOut", "parcelMc",
                  "musicBox", "mam.talkMc.actAnimMc"}});
    // The same three class names are passed to registerBubble in registerLevel2Classes; all three
    // bubbles ask for the same two names, so one row serves for each.
    for (const char* bubble : {"hint_animation_2_1031", "hint_animation_2forothercharacter_1035",
                               "hint_animation_2formadam_1041"})
        n.push_back({bubble, {"canAct"}, {"hint"}});
    n.push_back({"Mc_jerkBus_1060", {}, {"innerMc"}});
    // From here on only the class name is asked for: the scripts on these clips stop the clip or
    // switch off its children's pointer input and look up nothing inside. L2FlightOut stops on
    // totalFrames(), so its length is free.
    n.push_back({"radio_857", {}, {}});
    n.push_back({"Bottle_2_190", {}, {}});
    n.push_back({"L2PimsyBoard", {}, {}});
    n.push_back({"L2FlightOut", {}, {}});
    return n;
}

SceneNeeds level2SceneNeeds() {
    SceneNeeds n = tableNeeds("Step2", level2Table());
    // The labels the start, the reactions and the callbacks show.
    const std::map<std::string, std::vector<std::string>> shown = {
        {"akito", {"airplaneThrow", "blank", "drinkWater", "eatChips", "laughPlane", "normal", "okSayAll", "thinkFrAiroplane"}},
        {"akito1", {"blank", "clap", "hurrayAkito", "laugh", "moveWithMusic", "normal", "normalParcel", "parcelCatchAkito", "tense"}},
        {"akito2", {"makeFunnyFaces", "normal"}},
        {"allCommentLeft.actAnimMc", {"laylaShoutL", "okAllSayL", "pimsyShoutL"}},
        {"allCommentRight.actAnimMc", {"laylaShout", "okAllSayR", "pimsyShout"}},
        {"andrew", {"clap", "drinkWater", "eatChips", "hurrayAndrew", "laugh", "lookAtMiddle", "moveWithMusic", "okSayAll", "tense"}},
        {"baby", {"ExpNormalPaper", "Music2", "airoplanInHand", "blank", "catchParcelBaby", "clap", "drinkWater", "dropBackSide", "hold", "humm", "hurrayPimsy", "laugh", "lookAtLalyla", "moveWithMusic", "normal", "normalParcel", "okSayAll", "pullHairbaby", "sobbing", "takeBiscuit", "tense", "tenseWithPlane", "thinkganGumStyle"}},
        {"baby1", {"ExpNormalPaper", "drawLastCrossTense", "drawfirstCross", "laughComplete", "laughWithPaper", "lookingPaper", "normal", "talkLookHere", "tenseLaugh", "thinkingGame", "touchFinger"}},
        {"baby2", {"dancingAnim", "endLaugh"}},
        {"layla", {"drawZeroMark", "laughForGame", "lookAtPimsyPaper", "normal", "normalWithPen", "shaking", "tenseAfterGame", "thinkingPen", "wakeUpSay"}},
        {"layla1", {"catchParcelLayla", "clap", "drinkWater", "eat", "hurrayLayla1", "laugh", "moveWithMusic", "normal", "normalParcel", "okSayAll", "takeBiscuit", "tense", "throwParcel"}},
        {"layla2", {"blank", "normal", "tense", "twinkleSong"}},
        {"liam", {"blank", "drinkWater", "eatChips", "hide", "normal", "okSayAll", "pullHair", "srySay"}},
        {"liam1", {"blank", "catchParcelLiam", "clap", "hurrayLiam", "laugh", "moveWithMusic", "normal", "sobbing"}},
        {"mam", {"amageingPimsy", "blank", "clap", "comeFront", "dntWrrySay", "goBackSide", "normal", "parcelGoBackSide", "readBook", "redioOn", "redioOnForLoop", "seeWatch", "takeChat"}},
        {"mam.talkMc.actAnimMc", {"akitoAct", "lalylaAct", "pimsyAct"}},
        {"mam1", {"blank", "giveToLayla", "giveToPimsy", "lookHereThere", "normal"}},
        {"mam2", {"blank", "no", "normal", "sayPassParcel"}},
        {"vina", {"clap", "drinkWater", "eatChips", "hurrayVina", "laugh", "lookAtMiddle", "moveWithMusic", "okSayAll", "tense"}},
    };
    // The map holds one row per path, and a second row with the same path would be dropped without
    // an error. A new label for "akito1" therefore goes into its existing row, which is separate
    // from "akito".
    for (const auto& [path, labels] : shown) n.labelsOn(path, labels);
    // boardFrame skips a board it can't find, so a missing one would leave the marks unchanged
    // with no error. The last part of a path is the name a script asks for: the first cross moves
    // "innertikTacMc" to frame 2 or 4.
    for (const char* board : {"baby1.normalWithPad.pad", "baby1.thinkWithPad.pad", "baby1.babyPadTense.pad",
                              "baby1.drawmc.innertikTacMc", "baby1.drawInTense.pad", "baby1.completeMc.pad"})
        n.child(board);
    return n;
}

}  // namespace levels
