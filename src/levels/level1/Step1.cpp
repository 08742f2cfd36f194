/*
 * Tells the level's story as a chain of requests on two tracks, the heroine's and dad's. An answer
 * changes the scene and then either posts the next request itself or shows an animation, whose
 * clip calls back into Step1 when it has played out. Those callbacks tell which animation ended by
 * the label still showing, so labels are state as well as pictures. talkCount and thinkCount set
 * how many passes the next talk or thought runs, and are given again for each one. Timers and
 * happy cases carry the story over the gaps between callbacks.
 */
#include "levels/level1/Step1.h"

#include "levels/common/Answers.h"

#include "shell/MainClass.h"
#include "sound/SoundController.h"

namespace levels {

using SC = sound::SoundController;

namespace {

// The cast is unchecked, so the table's actions may run only on a Step1; its constructor is what
// installs this table.
Step1& s1(Level& l) { return static_cast<Step1&>(l); }

// Bubble places of the story. At the table her bubble opens on her right, mirrored, so that
// it never hides seated dad's face on her left.
void heroineBubbleAtTable(Level& l) { l.placeBubble(kHeroine, 575, 138.7, -1); }
void dadBubbleMirrored(Level& l) { l.placeBubble(kDad, 524.25, 136.05, -1); }

// The packed things all go into the open bag on the table.
Answer intoBag(int track, std::string request, std::string place, std::string item) {
    return carry(track, std::move(request), std::move(place), std::move(item), "bagPackTbl")
        .hintIfCarried("bagDropLbl")
        .hintAfterPick("bagDropLbl")
        .hintAfterGlide("blank");
}
Answer tapIntoBag(int track, std::string request, std::string place, std::string press, std::string item) {
    // What is pressed and what is then carried can differ: a press on hitPowderPlace picks up
    // "powder".
    return tapCarry(track, std::move(request), std::move(place), std::move(press), std::move(item), "bagPackTbl")
        .hintAfterPick("bagDropLbl");
}

// The chain of requests, in story order.
std::vector<Answer> chain() {
    return {
        // 1: the doll on the table.
        carry(kHeroine, "wantToy", "baby", "toy", "hitTableDollPlace")
            .hint("toyLbl")
            .hintIfCarried("toyTableLbl")
            .hintAfterPick("toyTableLbl")
            .hintAfterGlide("toyLbl")
            .then([](Level& l) {
                // This area only takes the doll, so it is switched off again once the doll is
                // down.
                l.setInput("hitTableDollPlace", false, false);
                l.show("baby", "playwithToy");
                l.playEffects("clap");
                l.playEffects("toySound");
                l.setVisible("dollTbl", true);
                // Nothing is posted here. The doll's clip plays its four passes and toyPlayDone
                // asks for the phone.
                l.playFrom("dollTbl", 1);
            }),

        // 2: the phone to her ear.
        carry(kHeroine, "wantMobile", "baby", "mobileDead", "baby.hitBaby").then([](Level& l) {
            // Ends the ringing that toyPlayDone started.
            l.playEffects("mobileRingStop");
            l.show("baby", "mobileTalking");
        }),

        // 3: the closed bag onto the table.
        carry(kHeroine, "wantPackBag", "baby", "bagTbl", "hitBagPackPlace")
            .enables({"bagTbl", "hitBagPackPlace"})
            .hintAfterPick("BagPackLbl")
            .hintAfterGlide("blank")
            .then([](Level& l) {
                l.setInput("hitBagPackPlace", false, false);
                // The opening animation ends in bagOpenDone, which swaps in the open bag and
                // starts the next thought.
                l.show("baby", "bagOpen");
                l.playEffects("zipSound");
            }),

        // 4: she thinks of the list.
        thought(kHeroine, "ThinkList"),

        // 5: the packing list.
        tap(kHeroine, "wantList", "baby", "list").keepsHint().then([](Level& l) {
            l.setVisible("list", false);
            // Picking stays off while the large list is up; goBackDone turns it on again.
            l.canPick = false;
            l.setVisible("packinglist", true);
            l.showFrame("packinglist", 1);
            // Frame 1 of the list stops the clip, so it has to be started from frame 2.
            l.playFrom("packinglist.list", 2);
            l.show("baby", "normal");
        }),

        // 6: she thinks of her swimsuit.
        thought(kHeroine, "ThinkSwimDress"),

        // 7: the cupboard.
        tap(kHeroine, "wantCupBoard", "baby", "hitCupBoradPlace")
            .enables({"hitCupBoradPlace"})
            .hint("cupBoardLbl")
            .then([](Level& l) {
                l.setInput("hitCupBoradPlace", false, false);
                l.showFrame("doorRight", 2);
                l.showFrame("doorLeft", 2);
                l.playEffects("openDoor");
                l.show("baby", "normal");
                l.post(kHeroine, "pickMeFrmTable");
            }),

        // 8: carry her to the cupboard.
        figure(kHeroine, "pickMeFrmTable", "baby", "hitBaby", "Dbaby", "hitBaby1Place", "dropBaby1Lbl")
            .then([](Level& l) {
                // Starts a run of callbacks: four passes of "searching", three of "noAnim", then
                // dad comes in.
                l.show("baby1", "searching");
                // baby1 stands for her at the cupboard, and her track stays on it until she is
                // carried back to the table.
                l.setCurrent(kHeroine, "baby1");
                // Tapped to be carried back: she reports her own name, whatever her mood shows.
                l.setInput("baby1", true, false);
            }),

        // 9: dad to his place by the bag.
        figure(kDad, "wantTable", "dad", "dad", "Ddad", "hitDad1Place", "dadTable1Lbl")
            .hint("picdadLbl")
            .then([](Level& l) {
                l.show("dad1", "normal");
                l.setCurrent(kDad, "dad1");
                l.setInput("dad1", true, true);
                l.setVisible("swimBagTbl", true);
                l.setInput("swimBagTbl", true, false);
                // She is at the cupboard now, so her bubble moves there and opens unmirrored.
                l.placeBubble(kHeroine, 422.7, 141.95, 1);
                l.post(kHeroine, "babyWantTable");
            }),

        // 10: her back to the table.
        figure(kHeroine, "babyWantTable", "baby1", "baby1", "Dbaby", "hitBabyTblPlace", "dropBabyTblLbl")
            .hint("dropBaby1Lbl")
            .then([](Level& l) {
                l.show("baby", "normal");
                // Undoes the move to baby1, so that her later requests belong to the clip at the
                // table again.
                l.setCurrent(kHeroine, "baby");
                l.setInput("baby", true, true);
                dadBubbleMirrored(l);
                l.post(kDad, "wantSwimBag");
            }),

        // 11-13: dad packs the swim bag, the first-aid box and the towel.
        intoBag(kDad, "wantSwimBag", "dad1", "swimBagTbl").then([](Level& l) {
            // The bag's frame shows how full it is: 2 open and empty, 3 with the swim bag, then
            // one more for each thing packed, up to 10 with the snack packets. Frame 1 is the
            // closed bag. A step added or moved here shifts the frames of those after it.
            l.showFrame("bagPackTbl", 3);
            l.show("dad1", "normal");
            l.post(kDad, "wantRedBox");
        }),
        tapIntoBag(kDad, "wantRedBox", "dad1", "firstAidBox", "firstAidBox")
            .picked([](Level& l) { l.setVisible("cupboard.firstAidBox", false); })
            .then([](Level& l) {
                l.showFrame("bagPackTbl", 4);
                l.show("dad1", "normal");
                l.post(kDad, "wantTowel");
            }),
        tapIntoBag(kDad, "wantTowel", "dad1", "towel", "towel")
            .picked([](Level& l) { l.setVisible("cupboard.towel", false); })
            .then([](Level& l) {
                l.show("dad1", "normal");
                l.showFrame("bagPackTbl", 5);
                heroineBubbleAtTable(l);
                // Six passes of the thought; thinkigListDone then recognises "thinkingTikTacTo"
                // and posts "wantTikTac".
                s1(l).thinkCount = 6;
                l.show("baby", "thinkingTikTacTo");
                l.post(kHeroine, "ThinkTikTac");
            }),

        // 14: she thinks of the tic-tac box.
        thought(kHeroine, "ThinkTikTac"),

        // 15, 16: the tic-tac box and the bottle.
        intoBag(kHeroine, "wantTikTac", "baby", "tikTacMc").then([](Level& l) {
            l.showFrame("bagPackTbl", 6);
            l.show("baby", "normal");
            l.post(kHeroine, "wantBottle");
        }),
        intoBag(kHeroine, "wantBottle", "baby", "bottle").then([](Level& l) {
            l.showFrame("bagPackTbl", 7);
            s1(l).thinkCount = 4;
            l.show("baby", "thinkigPowder");
            l.post(kHeroine, "ThinkPowder");
        }),

        // 17: she thinks of the powder.
        thought(kHeroine, "ThinkPowder"),

        // 18: the powder from the cupboard.
        tapIntoBag(kHeroine, "wantPowder", "baby", "hitPowderPlace", "powder")
            .enables({"hitPowderPlace"})
            .picked([](Level& l) {
                l.setInput("hitPowderPlace", false, false);
                l.setVisible("cupboard.b1", false);
                l.setVisible("cupboard.b2", false);
            })
            .then([](Level& l) {
                l.showFrame("bagPackTbl", 8);
                // The powder is the last thing taken from the cupboard, so both doors go back to
                // frame 1.
                l.showFrame("doorRight", 1);
                l.showFrame("doorLeft", 1);
                l.playEffects("openDoor");
                l.show("baby", "normal");
                l.post(kHeroine, "wantBall");
            }),

        // 19: the ball; mom comes in.
        intoBag(kHeroine, "wantBall", "baby", "ball").then([](Level& l) {
            l.showFrame("bagPackTbl", 9);
            l.show("baby", "normal");
            // The next request waits for mom: her entry calls comeInMomDone, her talk follows, and
            // momTalkingDone posts "wantPackets".
            l.show("mom", "comeInMom");
            l.playEffects("appearingSound");
        }),

        // 20: mom's snack packets.
        tapIntoBag(kHeroine, "wantPackets", "baby", "hitPacketPlace", "packets")
            .enables({"hitPacketPlace"})
            .picked([](Level& l) {
                l.setInput("hitPacketPlace", false, false);
                l.show("mom", "normal1");
            })
            .then([](Level& l) {
                l.showFrame("bagPackTbl", 10);
                // Two passes of thanks, after which babyTalkingDone posts "wantList1".
                s1(l).talkCount = 2;
                l.show("baby", "thankuSayNew");
                l.speech("baby", "babyTalk", "thakuLbl");
            }),

        // 21: the list, marked.
        tap(kHeroine, "wantList1", "baby", "list").keepsHint().then([](Level& l) {
            l.setVisible("list", false);
            l.canPick = false;
            l.setVisible("packinglist", true);
            // Frame 2 brings up the marked list, list1. Its clip has no stop on its first frame,
            // so no playFrom is needed as it was for the plain list.
            l.showFrame("packinglist", 2);
            l.show("baby", "normal1");
        }),

        // 22: dad closes the bag.
        tap(kDad, "wantOpenBag", "dad1", "bagPackTbl").hint("bagDropLbl").then([](Level& l) {
            l.showFrame("bagPackTbl", 1);
            l.show("dad1", "normal");
            l.canPick = false;
            // Mom's call to leave takes three passes and leads through momTalkingDone to the
            // heroine's "imReady", and from there to the closing laugh.
            s1(l).talkCount = 3;
            l.show("mom", "takingCome");
            l.speech("mom", "momTalk", "letsGo");
            l.show("baby", "lookUpMom");
        }),
    };
}

}  // namespace

LevelTable level1Table() {
    LevelTable t;
    t.number = 1;
    t.clockSeconds = 240;
    t.bonusPerSecond = 7;
    t.barWindow = 35;
    t.sharedBubbleCount = false;
    t.onDownStopsWhenEnded = true;
    t.clickOnPick = true;
    t.barPenalty = BarPenalty::OnceIfAnyWaits;

    TrackConfig heroine;
    heroine.bubble = "bubble";
    // Her thoughts start no waiting: "ThinkList" is exempt, while "wantList" is not.
    heroine.exempt = {containing("Think")};
    heroine.ladder = heroineLadder();
    heroine.snapBack = heroineSnapBack();
    TrackConfig dad;
    dad.bubble = "bubble1";
    dad.ladder = {step("normal", "tense")};
    dad.snapBack = {step("normal", "tense")};
    // kHeroine and kDad index this list, so its order must match them.
    t.tracks = {heroine, dad};

    t.stoppers = {heroineStopper(kHeroine, true)};

    // The heroine thanks dad; the closing laugh ends the level.
    HappyCase thanksDad;
    // dadTalkingDone shows this laugh and sets isHappy; the action replaces the label, so the case
    // no longer holds afterwards.
    thanksDad.holds = [](const Level& l) { return l.showing("baby1", "laugh"); };
    thanksDad.action = [](Level& l) {
        l.playEffects("stopLaugh");
        l.stopSound(SC::SOUND_CLAP);
        l.stopWaiting(kHeroine);
        s1(l).talkCount = 3;
        l.show("baby1", "thanksDadTalk");
        l.speech("baby1", "babyTalk", "thsnkuLbl");
    };
    HappyCase end;
    // babyTalkingDone shows "endLaugh" once her "imReady" line is over.
    end.holds = [](const Level& l) { return l.showing("baby", "endLaugh"); };
    end.action = [](Level& l) { l.lastLaugh(); };
    t.happyCases = {thanksDad, end};

    // The plain list folds away from "goBack", and its last frame calls goBackDone.
    t.timers[0] = {75, [](Level& l) { l.playFrom("packinglist.list", "goBack"); }};
    t.timers[1] = {5, [](Level& l) {
                       // Three passes of the swimsuit thought, which thinkigListDone turns into
                       // "wantCupBoard".
                       s1(l).thinkCount = 3;
                       l.show("baby", "thinkigSwim");
                       l.post(kHeroine, "ThinkSwimDress");
                   }};
    t.timers[2] = {40, [](Level& l) { l.playFrom("packinglist.list1", "markGoback"); }};

    // These are the four things that tapIntoBag carries; none of them is in pickItems.
    t.noSnapBack = {"firstAidBox", "towel", "powder", "packets"};
    t.figures = {"Dbaby", "Ddad"};
    // The phone is listed under its clip's name, although its answer expects "mobileDead";
    // pickLabel makes the change.
    t.pickItems = {"mobile", "bottle", "toy", "bagTbl", "swimBagTbl", "tikTacMc", "ball"};
    t.answers = chain();

    // The flag tells starting from stopping: "talk" and "talkStop" name the same sound, the first
    // with false and the second with true.
    t.effects = {
        {"sob", {SC::SOUND_SOB, false}},
        {"stopSob", {SC::SOUND_SOB, true}},
        {"watch", {SC::SOUND_WATCH, false}},
        {"click", {SC::SOUND_CLICK, false}},
        {"laugh", {SC::SOUND_LAUGH, false}},
        {"stopLaugh", {SC::SOUND_LAUGH, true}},
        {"tense", {SC::SOUND_TENSED, false}},
        {"cry", {SC::SOUND_CRY, false}},
        {"stopCry", {SC::SOUND_CRY, true}},
        {"drop", {SC::SOUND_DROP, false}},
        {"clap", {SC::SOUND_CLAP, false}},
        {"mobileRing", {SC::SOUND_MOBILERING, false}},
        {"mobileRingStop", {SC::SOUND_MOBILERING, true}},
        {"talk", {SC::SOUND_TALK, false}},
        {"talkStop", {SC::SOUND_TALK, true}},
        {"openDoor", {SC::SOUND_DOOROPEN, false}},
        {"thanksSay", {SC::SOUND_THANKS, false}},
        {"toySound", {SC::SOUND_TOY, false}},
        {"toySoundStop", {SC::SOUND_TOY, true}},
        {"zipSound", {SC::SOUND_ZIP, false}},
        {"appearingSound", {SC::SOUND_APPEARSOUND, false}},
        {"laughMom", {SC::SOUND_MOMLAUGH, false}},
        {"laughDad", {SC::SOUND_DADLAUGH, false}},
        {"yesSayPimsy", {SC::SOUND_PIMSYYES, false}},
    };
    t.placeClips = {"baby", "baby1", "dad", "dad1", "mom"};
    t.hitAreas = {"hitTableDollPlace", "hitBagPackPlace", "hitCupBoradPlace", "hitBaby1Place",
                  "hitDad1Place",      "hitBabyTblPlace", "hitPowderPlace",   "hitPacketPlace"};
    return t;
}

Step1::Step1(const runtime::ClipDef& def, runtime::Player& player) : Level(def, player) {
    // The table is in place before the screen is set up. By this point virtual calls reach Step1's
    // own overrides, which they could not do from the base constructor.
    table_ = level1Table();
    addFrameScript(1, [this] { stop(); });
    setScreen();
}

// Only the heroine at the table starts visible and pressable. The other figures stay blank and
// deaf until the story brings them in.
void Step1::setScreenExtra() {
    for (const char* spare : {"baby1", "dad", "dad1", "mom"}) {
        show(spare, "blank");
        setInput(spare, false, false);
    }
    show("baby", "normal");
    setInput("baby", true, true);
}

void Step1::initScene() {
    setScreen();
    // The story moves her track to baby1 and back, so a start names the clip at the table
    // explicitly.
    setCurrent(kHeroine, "baby");
    // Every pickable or tapped thing reports its own name.
    for (const char* item : {"toy", "mobile", "bagTbl", "bagPackTbl", "swimBagTbl", "tikTacMc", "bottle", "ball", "list",
                             "dad", "baby1"})
        if (auto* c = clip(item)) c->setMouseChildren(false);
    // The carried figures wait off stage with input off, where they can't catch a press meant for
    // the scene.
    for (const char* figure : {"Dbaby", "Ddad", "dragMc"})
        if (auto* o = object(figure)) {
            o->setX(kOffStage);
            setInput(figure, false, false);
        }
    setVisible("toy", true);
    setInput("toy", true, false);
    show("dollTbl", "blank");
    setVisible("dollTbl", false);
    showFrame("mobile", 1);
    // The phone ignores presses until toyPlayDone makes it ring, and the bag until its own request
    // enables it.
    setInput("mobile", false, false);
    setVisible("bagTbl", true);
    setInput("bagTbl", false, false);
    setVisible("bagPackTbl", false);
    setVisible("swimBagTbl", false);
    // Unlike the phone and the bag, these take presses from the start, before anyone asks for
    // them.
    for (const char* item : {"tikTacMc", "bottle", "ball", "list"}) {
        setVisible(item, true);
        setInput(item, true, false);
    }
    showFrame("doorLeft", 1);
    showFrame("doorRight", 1);
    setVisible("packinglist", false);
    show("hand1", "blank");
    setBar(1);
}

void Step1::decideFirstAction() {
    heroineBubbleAtTable(*this);
    post(kHeroine, "wantToy");
    // The first answer enables nothing itself, so its drop area has to be opened here.
    setInput("hitTableDollPlace", true, false);
}

// While she waits for the phone, the carried picture is "mobileDead", the name her answer expects.
// At other times it is plain "mobile", which that answer doesn't name.
std::string Step1::pickLabel(const std::string& name) const {
    if (name == "mobile" && tracks[kHeroine].request == "wantMobile") return "mobileDead";
    return name;
}

// --- callbacks of the scene's clips ---

void Step1::toyPlayDone() {
    playEffects("toySoundStop");
    stopSound(SC::SOUND_CLAP);
    show("baby", "normal");
    show("dollTbl", "blank");
    setVisible("dollTbl", false);
    setVisible("toy", true);
    // The doll is back on view but can't be picked again.
    setInput("toy", false, false);
    // Frame 2 goes with the ringing; mobileTalkingDone puts the phone back on frame 1.
    showFrame("mobile", 2);
    playEffects("mobileRing");
    setInput("mobile", true, false);
    post(kHeroine, "wantMobile");
}

void Step1::mobileTalkingDone() {
    show("baby", "normal");
    showFrame("mobile", 1);
    setVisible("mobile", true);
    post(kHeroine, "wantPackBag");
}

void Step1::bagOpenDone() {
    setVisible("bagPackTbl", true);
    showFrame("bagPackTbl", 2);
    thinkCount = 4;
    show("baby", "thinkigList");
    post(kHeroine, "ThinkList");
}

// One callback serves all four thoughts and picks the request by the label she shows:
// "thinkigPowder", for example, leads to "wantPowder". The label is read first because showing
// "normal" below overwrites it.
void Step1::thinkigListDone() {
    const std::string label = labelOf("baby");
    const char* next = label == "thinkigList"        ? "wantList"
                       : label == "thinkigSwim"      ? "wantCupBoard"
                       : label == "thinkingTikTacTo" ? "wantTikTac"
                       : label == "thinkigPowder"    ? "wantPowder"
                                                     : nullptr;
    // With another label showing, the bubble and her pose are left alone and nothing is posted.
    if (!next) return;
    closeBubble(kHeroine);
    show("baby", "normal");
    post(kHeroine, next);
}

// Takes the next step after whichever line she has just finished. After her thanks dad asks for
// help, after her yes he asks for the table, after "imReady" everyone laughs, and after the snack
// thanks she asks for the list.
void Step1::babyTalkingDone() {
    if (showing("baby1", "thanksDadTalk")) {
        show("baby1", "lookUpside");
        // The counting frame clears talkCount before it calls the level, so a count set in a
        // callback survives for the next talk.
        talkCount = 3;
        show("dad", "talkForHelp");
        speech("dad", "dadTalk", "helpTalk");
    } else if (showing("baby1", "yesSay")) {
        show("baby1", "normal");
        placeBubble(kDad, 313.4, 135.05);
        post(kDad, "wantTable");
    } else if (showing("baby", "imReady")) {
        show("baby", "endLaugh");
        playEffects("laugh");
        show("dad1", "laugh");
        show("mom", "laugh");
        playEffects("laughMom");
        playEffects("laughDad");
        isHappy = true;
        setBar(100);
        // The laugh label set above is what the table's second happy case looks for, and that case
        // calls lastLaugh.
        endFlag = true;
    } else if (showing("baby", "thankuSayNew")) {
        show("baby", "normal1");
        post(kHeroine, "wantList1");
    }
}

// Dad speaks twice. His swimsuit line makes her laugh, which the first happy case turns into
// thanks; his plea for help, begun in babyTalkingDone, is answered by her two-pass "yesSay".
void Step1::dadTalkingDone() {
    if (showing("dad", "talkSwimDress")) {
        show("dad", "normal");
        show("baby1", "laugh");
        playEffects("laugh");
        isHappy = true;
    } else if (showing("dad", "talkForHelp")) {
        show("dad", "normal");
        talkCount = 2;
        show("baby1", "yesSay");
        speech("baby1", "babyTalk", "yesLbl");
    }
}

// Mom's first line ends in the request for her packets and her second in the heroine's "imReady",
// so the two labels must stay distinct.
void Step1::momTalkingDone() {
    if (showing("mom", "takingChoclate")) {
        show("mom", "normal");
        show("baby", "normal1");
        heroineBubbleAtTable(*this);
        post(kHeroine, "wantPackets");
    } else if (showing("mom", "takingCome")) {
        show("mom", "lookAtBaby");
        talkCount = 2;
        show("baby", "imReady");
        speech("baby", "babyTalk", "readySay");
    }
}

void Step1::searchingDone() { show("baby1", "noAnim"); }

void Step1::noAnimDone() {
    show("baby1", "tense1");
    // Dad's track gets its clip before his entry is shown; comeInDone then gives him five passes
    // of talk.
    setCurrent(kDad, "dad");
    setInput("dad", true, false);
    show("dad", "comeIn");
    playEffects("appearingSound");
}

void Step1::comeInDone() {
    talkCount = 5;
    show("dad", "talkSwimDress");
    speech("dad", "dadTalk", "swimTalk");
}

void Step1::comeInMomDone() {
    talkCount = 5;
    show("mom", "takingChoclate");
    speech("mom", "momTalk", "chocoLbl");
    // The heroine looks up while mom talks; momTalkingDone returns her to "normal1".
    show("baby", "lookUpMom");
}

// Index 0 matches the timer that folds the plain list away; the marked list uses index 2 in the
// same way.
void Step1::listDisplayDone() { isCan[0] = true; }

void Step1::listDisplayMarkDone() { isCan[2] = true; }

void Step1::goBackDone() {
    canPick = true;
    setVisible("list", true);
    setVisible("packinglist", false);
    showFrame("packinglist", 1);
    // Index 1 matches the timer that starts the swimsuit thought, so that thought follows only
    // after the list is gone.
    isCan[1] = true;
}

void Step1::markGobackDone() {
    canPick = true;
    setVisible("list", true);
    setVisible("packinglist", false);
    showFrame("packinglist", 1);
    // The last request is dad's, so his track and bubble are set to his place by the bag before it
    // is posted.
    setCurrent(kDad, "dad1");
    dadBubbleMirrored(*this);
    post(kDad, "wantOpenBag");
}

}  // namespace levels
