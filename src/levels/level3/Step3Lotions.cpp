// Level 3's lotions, Liam's chair and the caps: body lotion for Pimsy and Layla, Liam carried
// to his chair and given juice, Layla carried to the others and given the ball, hair lotion
// for Pimsy, her cap, and Akito teasing her with it until the player gives it back.
#include <string>
#include <vector>

#include "levels/common/Answers.h"
#include "levels/level3/Step3.h"
#include "runtime/MovieClip.h"
#include "runtime/Player.h"
#include "sound/SoundController.h"

namespace levels {

namespace {

using SC = sound::SoundController;

// One lotion application, by the set of rub spots it fills: with which bottle, for whom.
struct Application {
    std::string item;     // dragMc's label while the bottle is carried
    std::string request;  // the request the drops answer
    std::string place;    // the child's place clip, posed while the lotion is dropped
    std::string hitArea;  // where the bottle is taken from
    std::string bottle;   // the bottle on the shelf
};
const Application& application(std::size_t set) {
    static const Application apps[] = {
        {"bodyLotion", "wantBabyBodyLotion", "baby1", "hitBodyLotion", "bodyLotionMc"},
        {"bodyLotion", "wantLaylaBodyLotion", "layla1", "hitBodyLotion", "bodyLotionMc"},
        {"hairLotion", "wantHairSerum", "baby1", "hitHairLotion", "hairLotionMc"},
        {"hairLotion", "wantHairSerumLayla", "layla1", "hitHairLotion", "hairLotionMc"},
    };
    return apps[set];
}

// Where the classmates' cloud sits by the pool: the bubble's origin is the tip of its dots,
// beside the asker's head, the cloud up-left of it (up-right when mirrored), clear of what
// the request has pressed.
void bubbleOverLaylaOnHerTowel(Level& l) { l.placeBubble(kFriends, 434, 312, -1, 1); }
void bubbleOverLiamInThePool(Level& l) { l.placeBubble(kFriends, 584, 336, -1, 1); }
// Beside the heads on the back deck: the top bar leaves no room above them.
void bubbleOverLiamOnHisChair(Level& l) { l.placeBubble(kFriends, 450, 240, 1, 1); }
void bubbleOverLaylaWithTheOthers(Level& l) { l.placeBubble(kFriends, 354, 232, 1, 1); }
void bubbleOverAkitoByThePool(Level& l) { l.placeBubble(kFriends, 608, 228, -1, 1); }
void bubbleOverAkitoByPimsy(Level& l) { l.placeBubble(kFriends, 192, 320, 1, 1); }

// The character waits on this place clip as it stands, and presses on it report its name.
void waitOn(Level& l, int track, const std::string& place) {
    l.setCurrent(track, place);
    l.setInput(place, true, false);
}

// The bottle taken from the shelf: the child stands ready, the spots wait for their drops.
// The bottle is dropped by the lotion drop tests, never through the row: its bubble closes.

// The last drop of a set has landed: the lotion lies on the skin, ready to be rubbed in.
void readyToRub(Step3& l, std::size_t set) {
    const RubSet& rub = Step3::rubSets()[set];
    l.shmpCount = 0;
    l.setVisible(application(set).bottle, true);
    // The system pointer stays hidden: the hand cursor shows where the child points.
    l.canPick = true;
    l.closeBubble(rub.track);
    l.stopWaiting(rub.track);
    for (const auto& [hit, lotion] : rub.spots) {
        l.show(lotion, "liq");
        l.setInput(hit, true, false);
    }
    l.post(rub.track, rub.rubRequest);
}

}  // namespace

Answer lotionRow(std::size_t set) {
    const Application& app = application(set);
    return tapCarry(Step3::rubSets()[set].track, app.request, app.place, app.hitArea, app.item, {})
        .enables({app.hitArea})
        .picked([set](Level& l) {
            const Application& a = application(set);
            const RubSet& rub = Step3::rubSets()[set];
            l.setInput(a.hitArea, false, false);
            for (const auto& [hit, lotion] : rub.spots) {
                l.showFrame(lotion, 1);
                l.setInput(hit, true, false);
            }
            l.show(a.place, "normalPose");
            l.closeBubble(rub.track);
            l.setVisible(a.bottle, false);
        });
}

std::vector<Answer> lotionsChain() {
    // The rub requests answer themselves: pointer moves rub the lotion in (Step3::levelMove).
    return {
        // 17: body lotion for Pimsy, two drops, then rubbed in.
        lotionRow(0),
        thought(kPool, "wantHandRub"),

        // 18: body lotion for Layla.
        lotionRow(1),
        thought(kFriends, "wantHandRubLayla"),

        // 19: Liam from the pool to his chair.
        figure(kFriends, "wantLiamChair", "liam2", "liam2", "Dliam", "chairHit", "liam1DropLbl")
            .hint("liam2ArwLbl")
            .then([](Level& l) {
                bubbleOverLiamOnHisChair(l);
                l.arriveAt(kFriends, "liam1", "normal");
                l.post(kFriends, "wantLiamJuice");
            }),

        // 20: the juice to Liam on his chair.
        carry(kFriends, "wantLiamJuice", "liam1", "juice", "liam1")
            .hint("juiceLbl")
            .enables({"juice"})
            .hintAfterPick("blank")
            .hintAfterGlide("juiceLbl")
            .then([](Level& l) {
                l.show("liam1", "juiceDrikNew");
                bubbleOverLaylaOnHerTowel(l);
                waitOn(l, kFriends, "layla1");
                l.post(kFriends, "wantSeeOthers");
            }),

        // 21: Layla over to the others.
        figure(kFriends, "wantSeeOthers", "layla1", "layla1", "Dlayla", "hitlayla2Place", "droplayla2Lbl")
            .onFrame(2)
            .then([](Level& l) {
                l.arriveAt(kFriends, "layla2", "ExpNormalLD");
                bubbleOverLaylaWithTheOthers(l);
                l.post(kFriends, "wantLaylaBall");
            }),

        // 22: the ball to Layla; Pimsy wants her hair done.
        carry(kFriends, "wantLaylaBall", "layla2", "ball", "layla2").then([](Level& l) {
            l.show("layla2", "ballPlayP");
            l.post(kPool, "wantHairSerum");
        }),

        // 23: hair lotion for Pimsy, three drops, then rubbed in.
        lotionRow(2),
        thought(kPool, "wantHandRubOnHead"),

        // 24: Pimsy's cap; Akito by the pool thinks of taking it.
        carry(kPool, "wantPimsyCap", "baby1", "pimsyCap", "baby1").then([](Level& l) {
            l.show("baby1", "ExpNormalCap");
            l.setVisible("book", true);
            l.setInput("book", false, false);
            l.show("akito", "thinkingAbt");
            bubbleOverAkitoByThePool(l);
            l.post(kFriends, "wantPimsyCapAkitoThink");
        }),
        thought(kFriends, "wantPimsyCapAkitoThink"),

        // 25: Akito next to Pimsy, where he takes her cap.
        figure(kFriends, "wantPimsyCapAkito", "akito", "akito", "Dakito", "hitNearPimsyPlace", "pimsyimsyAkitoLbl")
            .then([](Level& l) {
                l.show("akito1", "takeCap");
                l.show("baby1", "blank");
            }),

        // 26: the cap taken back from Akito and given to Pimsy; both laugh.
        tapCarry(kPool, "wantAkitoCap", "baby1", "hitAkitoCapPlace", "capAkito", "baby1")
            .hint("akitocapLbl")
            .enables({"hitAkitoCapPlace"})
            .hintAfterPick("blank")
            .picked([](Level& l) {
                l.setInput("hitAkitoCapPlace", false, false);
                l.show("akito1", "normal");
            })
            .then([](Level& l) {
                l.show("akito1", "laughCap");
                l.playEffects("akitoLaughSound");
                l.show("baby1", "laughCap");
                l.playEffects("laugh");
                l.isHappy = true;
            }),
    };
}

void Step3::lotionDropTests() {
    for (std::size_t set = 0; set < rubSets().size(); ++set) {
        const Application& app = application(set);
        const RubSet& rub = rubSets()[set];
        if (!carrying(app.item) || tracks[static_cast<std::size_t>(rub.track)].request != app.request ||
            !showing(app.place, "normalPose"))
            continue;
        for (const auto& [hit, lotion] : rub.spots) {
            const runtime::MovieClip* drop = clip(lotion);
            if (str != hit || !hitAtPointer(hit) || !drop || drop->currentFrame() != 1) continue;
            ++shmpCount;
            showFrame(lotion, 2);
            setInput(hit, false, false);
            canPick = false;
            player().hidePointer();
            stopWaiting(rub.track);
            removeDragObject();
            updateScoreBar();
            return;
        }
    }
}

// The drop animation of a body lotion's drop has ended with drops still to make.
void Step3::attachObjectDone() {
    isFirstAttachHand = true;
    startCarry("dragMc", "bodyLotion");
}

void Step3::bodyLotionDone() {
    const std::size_t set = isFirstShampoo ? 1 : 0;
    isFirstShampoo = true;
    readyToRub(*this, set);
}

void Step3::attachObjectDone1() {
    isFirstAttachHair = true;
    startCarry("dragMc", "hairLotion");
}

void Step3::hairLotionDone() {
    const std::size_t set = isFirstHiarShampoo ? 3 : 2;
    isFirstHiarShampoo = true;
    readyToRub(*this, set);
}

void Step3::afterRub(std::size_t set) {
    switch (set) {
        case 0:  // Pimsy's body
            show("baby1", "normal1");
            bubbleOverLaylaOnHerTowel(*this);
            setCurrent(kFriends, "layla1");
            post(kFriends, "wantLaylaBodyLotion");
            break;
        case 1:  // Layla's body
            show("layla1", "ExpNormalLD");
            stopSound(SC::SOUND_WATERSPLASH);
            setVisible("ball", true);
            setInput("ball", true, false);
            bubbleOverLiamInThePool(*this);
            arriveAt(kFriends, "liam2", "normal");
            post(kFriends, "wantLiamChair");
            break;
        case 2:  // Pimsy's hair
            show("baby1", "normal1");
            post(kPool, "wantPimsyCap");
            break;
        case 3:  // Layla's hair
            arriveAt(kFriends, "layla1", "ExpNormalLD");
            post(kFriends, "wantLaylaCap");
            break;
        default: break;
    }
}

void Step3::thinkingAbtDone() {
    closeBubble(kFriends);
    stopWaiting(kFriends);
    arriveAt(kFriends, "akito", "normal");
    bubbleOverAkitoByThePool(*this);
    post(kFriends, "wantPimsyCapAkito");
}

void Step3::takeCapDone() {
    show("baby1", "sobbing1");
    playEffects("sob");
    show("akito1", "capSorry");
}

void Step3::capSorryDone() {
    show("baby1", "cathCap");
    stopSound(SC::SOUND_SOB);
    loopCnt = 0;
    show("akito1", "missCapGive");
}

void Step3::missCapGiveDone() {
    show("baby1", "tense1");
    playEffects("tense");
    show("akito1", "normalWithMask");
    post(kPool, "wantAkitoCap");
}

void Step3::capLaughEnds() {
    playEffects("stopLaugh");
    stopSound(SC::SOUND_CLAP);
    stopWaiting(kPool);
    stopWaiting(kFriends);
    show("baby1", "ExpNormalCap");
    arriveAt(kFriends, "akito1", "normal");
    bubbleOverAkitoByPimsy(*this);
    post(kFriends, "wantAkitoPoolPlace");
}

}  // namespace levels
