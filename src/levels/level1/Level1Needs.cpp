// What level 1's code looks up by name in the manifest.
#include "levels/level1/Step1.h"

namespace levels {

// Each entry gives a class, the labels its scripts or the level jump to, and the children reached
// by name inside it. Entries with two empty lists are there for the class name alone. A renamed
// clip class has to change both here and in registerLevel1Classes.
std::vector<runtime::ClipNeeds> level1Needs() {
    std::vector<runtime::ClipNeeds> n;
    // Named by the reactions and callbacks; the table's names are gathered from the table.
    n.push_back({"Step1", {},
                 {"dollTbl", "mobile", "cupboard.firstAidBox", "cupboard.towel", "cupboard.b1", "cupboard.b2",
                  "doorLeft", "doorRight", "packinglist", "packinglist.list", "packinglist.list1",
                  "baby.babyTalk.hint", "baby1.babyTalk.hint", "dad.dadTalk.hint", "mom.momTalk.hint"}});
    // The bubble's requests are labels of its inner "hint", which tableNeeds looks up as the
    // bubble's path plus ".hint".
    n.push_back({"hint_animation__1193", {"canAct"}, {"hint"}});
    n.push_back({"hint_animation_fordad_1199", {"canAct"}, {"hint"}});
    n.push_back({"toy_animation_1172", {"blank"}, {}});
    n.push_back({"Babystnd3_4nmo_1163", {}, {}});
    n.push_back({"Babystnd3_4openbag_1167", {}, {}});
    n.push_back({"Babystnd3_4nthikkk_1107", {}, {}});
    // playFromLabel does nothing when a label is absent, so without "middle" the talk would play
    // on instead of repeating, with no error at run time.
    n.push_back({"Babystnd3_4_talk_1093", {"middle"}, {"hint"}});
    n.push_back({"Babystnd3_4searching_1090", {}, {}});
    n.push_back({"Babystnd3_4searchingcopy_1092", {}, {}});
    n.push_back({"comee_1124", {}, {}});
    n.push_back({"dad_talk_001_1127", {"loop"}, {"hint"}});
    n.push_back({"mom_entry__1134", {}, {}});
    // Its counting frame plays on between passes, so this talk needs no "loop" label, unlike the
    // other talk of mom below.
    n.push_back({"mom_talk_go_talkingithnormal_1153", {}, {"hint"}});
    n.push_back({"momtalk_1141", {"loop"}, {"hint"}});
    // These are the two parts that the level reaches as packinglist.list and packinglist.list1.
    n.push_back({"all_packinglist__1178", {}, {"list", "list1"}});
    n.push_back({"packinglist__1179", {"goBack"}, {}});
    n.push_back({"packinglist_done__1190", {"markGoback"}, {}});
    return n;
}

// Adds the labels that the level's code shows to those the table already names. Building the table
// needs no level, so this can run without a player.
SceneNeeds level1SceneNeeds() {
    SceneNeeds n = tableNeeds("Step1", level1Table());
    // These lists are kept by hand: a new label passed to show, speech or post in the level's code
    // has to be added here to be checked, unless the table names it. Repeating one that the table
    // names does no harm, as both go into the same set.
    const std::map<std::string, std::vector<std::string>> shown = {
        {"baby", {"normal", "watch", "tense", "sobbing", "crying", "normal1", "watch1", "tense1", "sobbing1",
                  "crying1", "blank", "playwithToy", "mobileTalking", "bagOpen", "thinkigList", "thinkigSwim",
                  "thinkingTikTacTo", "thinkigPowder", "lookUpMom", "thankuSayNew", "imReady", "endLaugh"}},
        {"baby1", {"blank", "searching", "noAnim", "tense1", "laugh", "thanksDadTalk", "lookUpside", "yesSay",
                   "normal", "watch1", "sobbing1", "crying1"}},
        {"dad", {"blank", "comeIn", "talkSwimDress", "talkForHelp", "normal", "tense"}},
        {"dad1", {"blank", "normal", "laugh", "tense"}},
        {"mom", {"blank", "comeInMom", "takingChoclate", "normal", "normal1", "takingCome", "lookAtBaby", "laugh"}},
        {"hand1", {"blank", "toyLbl", "toyTableLbl", "BagPackLbl", "bagDropLbl", "cupBoardLbl", "dropBaby1Lbl",
                   "dropBabyTblLbl", "picdadLbl", "dadTable1Lbl"}},
        {"dragMc", {"toy", "mobileDead", "mobile", "bagTbl", "swimBagTbl", "tikTacMc", "bottle", "ball",
                    "firstAidBox", "towel", "powder", "packets"}},
        {"bubble.hint", {"wantToy", "wantMobile", "wantPackBag", "ThinkList", "wantList", "ThinkSwimDress",
                         "wantCupBoard", "pickMeFrmTable", "babyWantTable", "ThinkTikTac", "wantTikTac",
                         "wantBottle", "ThinkPowder", "wantPowder", "wantBall", "wantPackets", "wantList1"}},
        {"bubble1.hint", {"wantTable", "wantSwimBag", "wantRedBox", "wantTowel", "wantOpenBag"}},
        {"baby.babyTalk.hint", {"thsnkuLbl", "yesLbl", "thakuLbl", "readySay"}},
        {"dad.dadTalk.hint", {"swimTalk", "helpTalk"}},
        {"mom.momTalk.hint", {"chocoLbl", "letsGo"}},
    };
    // Each path listed is also required as a child of the scene.
    for (const auto& [path, labels] : shown) n.labelsOn(path, labels);
    return n;
}

}  // namespace levels
