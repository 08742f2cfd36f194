/*
 * Plays the game's music and effects by index, from two fixed tables that give each entry its
 * asset, volume factor and loop flag. The constructor turns every table row into a CustomSound at
 * the same position, so an index constant works for the table and for the sound alike. At most one
 * music is current, while effects sound side by side, one channel each. Volumes are kept as
 * factors that are applied to what is sounding now and to later plays. While hushes_ is above
 * zero, play and stop requests are dropped, not queued.
 */
#include "sound/SoundController.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>

namespace sound {

namespace {

using Entry = SoundController::Entry;

// Entries may share an asset (e.g. the two tense voices, the party musics that also exist
// as effects); each entry is still its own sound with its own channel.
constexpr std::array<Entry, SoundController::kMusicCount> kMusics{{
    {SoundController::MUSIC_WELCOME, "MUSIC_WELCOME", "WelcomeSound", 0.4, true},
    {SoundController::MUSIC_INGAME1, "MUSIC_INGAME1", "IngameSound1", 0.4, true},
    {SoundController::MUSIC_INGAME2, "MUSIC_INGAME2", "IngameSound2", 0.5, true},
    {SoundController::MUSIC_INGAME3, "MUSIC_INGAME3", "IngameSound3", 0.4, true},
    {SoundController::MUSIC_INGAME4, "MUSIC_INGAME4", "IngameSound4", 0.4, true},
    {SoundController::MUSIC_YOUWIN, "MUSIC_YOUWIN", "WinSound", 0.5, true},
    {SoundController::MUSIC_GAMEOVER, "MUSIC_GAMEOVER", "LoseSound", 0.4, true},
    {SoundController::MUSIC_MUSICBOX, "MUSIC_MUSICBOX", "MusicboxSound", 0.7, true},
    {SoundController::MUSIC_MUSICPLAYER1, "MUSIC_MUSICPLAYER1", "PartyMusicOneLoop", 1.0, true},
    {SoundController::MUSIC_MUSICPLAYER2, "MUSIC_MUSICPLAYER2", "PartyMusicTwoLoop", 1.0, true},
    {SoundController::MUSIC_MUSICPLAYER3, "MUSIC_MUSICPLAYER3", "PartyMusicThreeLoop", 1.0, true},
}};

// Rows must stand in the order of their constants, as checked below. Rows that share an asset may
// still differ in the rest: GlueDrop loops for SOUND_HEADCREAM but plays once for SOUND_BODYCREAM,
// and MusicboxSound has 0.3 here against 0.7 as a music. Factors above 1 make up for a low service
// volume: at 20 of 100, SOUND_SELECTION with 4.0 is played at 0.8.
constexpr std::array<Entry, SoundController::kSoundCount> kSounds{{
    {SoundController::SOUND_WATCH, "SOUND_WATCH", "WatchSound", 2.0, false},
    {SoundController::SOUND_TENSED, "SOUND_TENSED", "TensedSound", 2.0, false},
    {SoundController::SOUND_CRY, "SOUND_CRY", "CrySound", 2.0, true},
    {SoundController::SOUND_CLAP, "SOUND_CLAP", "ClapSound", 1.0, true},
    {SoundController::SOUND_LAUGH, "SOUND_LAUGH", "LaughSound", 1.0, true},
    {SoundController::SOUND_SOB, "SOUND_SOB", "sobbingSound", 2.0, true},
    {SoundController::SOUND_CLICK, "SOUND_CLICK", "ClickSound", 1.0, false},
    {SoundController::SOUND_DROP, "SOUND_DROP", "DropSound", 1.0, false},
    {SoundController::SOUND_LEVELUP, "SOUND_LEVELUP", "LevelUp", 0.5, false},
    {SoundController::SOUND_MOUSEOVER, "SOUND_MOUSEOVER", "MouseOver", 2.0, false},
    {SoundController::SOUND_SELECTION, "SOUND_SELECTION", "SelectionSound", 4.0, false},
    {SoundController::SOUND_LAYLATENSE, "SOUND_LAYLATENSE", "LaylaTense", 1.0, false},
    {SoundController::SOUND_LAYLASOB, "SOUND_LAYLASOB", "LaylaSob", 1.0, false},
    {SoundController::SOUND_AKITOTENSE, "SOUND_AKITOTENSE", "AkitoTense", 1.0, false},
    {SoundController::SOUND_AKITOSOB, "SOUND_AKITOSOB", "AkitoSob", 1.0, false},
    {SoundController::SOUND_LIAMTENSE, "SOUND_LIAMTENSE", "AkitoTense", 1.0, false},
    {SoundController::SOUND_LIAMSOB, "SOUND_LIAMSOB", "LiamSob", 1.0, false},
    {SoundController::SOUND_ANDREWTENSE, "SOUND_ANDREWTENSE", "andrewTense", 1.0, false},
    {SoundController::SOUND_ANDREWSOB, "SOUND_ANDREWSOB", "andrewSob", 1.0, false},
    {SoundController::SOUND_VINATENSE, "SOUND_VINATENSE", "VinaTense", 1.0, false},
    {SoundController::SOUND_VINASOB, "SOUND_VINASOB", "VinaSob", 1.0, false},
    {SoundController::SOUND_MOBILERING, "SOUND_MOBILERING", "RingSound", 2.0, true},
    {SoundController::SOUND_TALK, "SOUND_TALK", "PimsyTalk", 1.0, true},
    {SoundController::SOUND_DOOROPEN, "SOUND_DOOROPEN", "DoorOpen", 0.5, false},
    {SoundController::SOUND_THANKS, "SOUND_THANKS", "ThanksSound", 0.5, false},
    {SoundController::SOUND_DRINKWATER, "SOUND_DRINKWATER", "DrinkWater", 1.0, true},
    {SoundController::SOUND_EATING, "SOUND_EATING", "EatSound", 1.0, true},
    {SoundController::SOUND_UMMSOUND, "SOUND_UMMSOUND", "TeaseSound", 1.0, false},
    {SoundController::SOUND_LAUGHLAYLA, "SOUND_LAUGHLAYLA", "LaylaHappy", 2.0, false},
    {SoundController::SOUND_BUSBACKGROUND, "SOUND_BUSBACKGROUND", "BusBackground", 1.0, true},
    {SoundController::SOUND_PLANESOUND, "SOUND_PLANESOUND", "PaperPlane", 1.0, false},
    {SoundController::SOUND_TEACHERNO, "SOUND_TEACHERNO", "TeacherNo", 2.0, false},
    {SoundController::SOUND_LIAMSORRY, "SOUND_LIAMSORRY", "LiamSorry", 2.0, false},
    {SoundController::SOUND_GROUPCLAP, "SOUND_GROUPCLAP", "GroupClap", 2.0, true},
    {SoundController::SOUND_CHEERS, "SOUND_CHEERS", "CheerSound", 2.0, true},
    {SoundController::SOUND_SCAREDALL, "SOUND_SCAREDALL", "ScaredSound", 2.0, false},
    {SoundController::SOUND_SLIDESPLASH, "SOUND_SLIDESPLASH", "SlideSpalsh", 2.0, false},
    {SoundController::SOUND_WATERSPLASH, "SOUND_WATERSPLASH", "SplashWaterHand", 1.0, false},
    {SoundController::SOUND_OKSAY, "SOUND_OKSAY", "OkSound", 3.0, false},
    {SoundController::SOUND_HEADCREAM, "SOUND_HEADCREAM", "GlueDrop", 0.7, true},
    {SoundController::SOUND_BODYCREAM, "SOUND_BODYCREAM", "GlueDrop", 0.7, false},
    {SoundController::SOUND_MUSICBOX, "SOUND_MUSICBOX", "MusicboxSound", 0.3, true},
    {SoundController::SOUND_ONPIMSYFACE, "SOUND_ONPIMSYFACE", "PimsyFaceWater", 0.5, false},
    {SoundController::SOUND_GUNSHOT, "SOUND_GUNSHOT", "GunShot", 2.0, false},
    {SoundController::SOUND_LIAMFACEWATER, "SOUND_LIAMFACEWATER", "LiamFacewater", 2.0, false},
    {SoundController::SOUND_PULLHAIR, "SOUND_PULLHAIR", "QuarrelSound", 2.0, false},
    {SoundController::SOUND_OK1SAY, "SOUND_OK1SAY", "OkOneHalf", 1.0, false},
    {SoundController::SOUND_OK2SAY, "SOUND_OK2SAY", "OkTwoHalf", 1.0, false},
    {SoundController::SOUND_BALLTHROW3, "SOUND_BALLTHROW3", "BallThrowThree", 0.7, false},
    {SoundController::SOUND_BALLTHROW4, "SOUND_BALLTHROW4", "BallThrowFour", 0.7, false},
    {SoundController::SOUND_BALLBOUNCE, "SOUND_BALLBOUNCE", "BallBounce", 1.0, false},
    {SoundController::SOUND_MUSICONBTN, "SOUND_MUSICONBTN", "ACSound", 2.0, false},
    {SoundController::SOUND_BOYSHOCK, "SOUND_BOYSHOCK", "ShockSound2", 2.0, false},
    {SoundController::SOUND_PILLOWSOUND, "SOUND_PILLOWSOUND", "PillowThrow", 2.0, false},
    {SoundController::SOUND_TOY, "SOUND_TOY", "HandBellSound", 1.0, true},
    {SoundController::SOUND_BG, "SOUND_BG", "BGSound", 0.5, true},
    {SoundController::SOUND_ZIP, "SOUND_ZIP", "ZipSound", 0.5, false},
    {SoundController::SOUND_SHOCKBABY, "SOUND_SHOCKBABY", "BabyShock", 1.0, false},
    {SoundController::SOUND_APPEARSOUND, "SOUND_APPEARSOUND", "AppearSound", 1.0, false},
    {SoundController::SOUND_CLOCK, "SOUND_CLOCK", "ClockSound", 2.0, true},
    {SoundController::SOUND_RAIN, "SOUND_RAIN", "RainSound", 0.7, true},
    {SoundController::SOUND_MOMLAUGH, "SOUND_MOMLAUGH", "MomLaugh", 2.0, false},
    {SoundController::SOUND_DADLAUGH, "SOUND_DADLAUGH", "DadLaugh", 2.0, false},
    {SoundController::SOUND_BUSJERK, "SOUND_BUSJERK", "BusMovingJerk", 2.0, false},
    {SoundController::SOUND_MUSICPLAYER1, "SOUND_MUSICPLAYER1", "PartyMusicOneLoop", 1.0, true},
    {SoundController::SOUND_MUSICPLAYER2, "SOUND_MUSICPLAYER2", "PartyMusicTwoLoop", 1.0, true},
    {SoundController::SOUND_MUSICPLAYER3, "SOUND_MUSICPLAYER3", "PartyMusicThreeLoop", 1.0, true},
    {SoundController::SOUND_AKITOTEASE, "SOUND_AKITOTEASE", "TeaseOneAkito", 2.0, true},
    {SoundController::SOUND_SLIDESLEEP, "SOUND_SLIDESLEEP", "SlideSlip", 2.0, false},
    {SoundController::SOUND_TWINKEL, "SOUND_TWINKEL", "TwinkleSong", 2.0, true},
    {SoundController::SOUND_DOORCLOSE, "SOUND_DOORCLOSE", "CloseSound", 0.5, false},
    {SoundController::SOUND_FRONTRIDE, "SOUND_FRONTRIDE", "SlideOneSmallOne", 2.0, false},
    {SoundController::SOUND_THANKSLIAM, "SOUND_THANKSLIAM", "ThankLiamSound1", 2.0, false},
    {SoundController::SOUND_AKITOLAUGH, "SOUND_AKITOLAUGH", "LaughSoundB2", 2.0, false},
    {SoundController::SOUND_PIMSYYES, "SOUND_PIMSYYES", "YesSound", 2.0, false},
    {SoundController::SOUND_PIMSYHURRAY, "SOUND_PIMSYHURRAY", "HurraySound", 2.0, false},
    {SoundController::SOUND_PIMSYNO, "SOUND_PIMSYNO", "NoSound", 2.0, false},
}};

// Checks that each row's index equals its position, which lets lookups go straight to a row
// without searching. If the rows of SOUND_CRY (2) and SOUND_CLAP (3) were swapped, position 2
// would hold index 3 and the result would be false.
template <std::size_t N>
constexpr bool inIndexOrder(const std::array<Entry, N>& table) {
    for (std::size_t i = 0; i < N; ++i) {
        if (table[i].index != static_cast<int>(i)) return false;
    }
    return true;
}
// Evaluated while compiling, so a misplaced row stops the build instead of playing the wrong
// sound.
static_assert(inIndexOrder(kMusics) && inIndexOrder(kSounds), "a table row is out of place");
static_assert(std::all_of(kMusics.begin(), kMusics.end(), [](const Entry& e) { return e.looped; }),
              "every music loops");
// Setting or clearing a loop flag in the effect table means changing this number too.
static_assert(std::count_if(kSounds.begin(), kSounds.end(), [](const Entry& e) { return e.looped; }) == 22,
              "22 effects loop");

// An index outside the table, such as the -1 of no current music, gives an empty name, which
// shellState() takes as no music.
template <std::size_t N>
std::string_view nameIn(const std::array<Entry, N>& table, int index) {
    return index >= 0 && index < static_cast<int>(N) ? table[static_cast<std::size_t>(index)].constant
                                                     : std::string_view();
}

// The shared range check behind the index-based calls: a bad index gives null, which the callers
// treat as nothing to do. Sounds is deduced with its constness, so const methods get a pointer to
// const.
template <typename Sounds>
auto* entryIn(Sounds& sounds, int index) {
    return index >= 0 && index < static_cast<int>(sounds.size()) ? &sounds[static_cast<std::size_t>(index)]
                                                                 : nullptr;
}

}  // namespace

// Builds all sounds up front. An asset that cannot be had does not stop the construction: its
// entries become silent sounds, and its name goes into missing_.
SoundController::SoundController(platform::Audio& audio, const runtime::Library& library) {
    std::map<std::string_view, int> ids;  // each asset loads once, however many entries use it
    const auto build = [&](const Entry& entry) {
        // The entry starts at -1, the id of a silent sound, and keeps it when the library does not
        // know the asset. For a later row with the same asset, fresh is false and the id found the
        // first time is used again.
        auto [it, fresh] = ids.try_emplace(entry.asset, -1);
        if (fresh) {
            const std::string name(entry.asset);
            if (const runtime::SoundAsset* asset = library.findSound(name)) {
                it->second = audio.load(name, asset->file);
            }
            // Covers both an asset unknown to the library and a load that failed. Being inside the
            // fresh branch, it lists a name once even if several rows use it.
            if (it->second < 0) missing_.push_back(name);
        }
        // Rows with the same asset share the loaded id but get separate objects, so stopping one
        // leaves the other sounding.
        CustomSound sound(audio, std::string(entry.asset), it->second);
        sound.setCustomVolume(entry.customVolume);
        sound.setLoop(entry.looped);
        return sound;
    };
    musics_.reserve(kMusics.size());
    // Adding in table order is what makes a position in musics_ equal to the music's index; the
    // effects below follow the same rule.
    for (const Entry& entry : kMusics) musics_.push_back(build(entry));
    sounds_.reserve(kSounds.size());
    for (const Entry& entry : kSounds) sounds_.push_back(build(entry));
}

// Changes the current music, stopping the old one before the new one starts. Asking again for the
// music that is sounding changes nothing, so it does not jump back to its beginning.
void SoundController::playMusic(int index) {
    if (hushes_ > 0) return;
    CustomSound* const next = entryIn(musics_, index);
    // An unknown index returns before anything is stopped, so the current music plays on.
    if (next == nullptr) return;
    if (currentMusicIndex_ >= 0 && currentMusicIndex_ != index) {
        musics_[static_cast<std::size_t>(currentMusicIndex_)].stopSound();
    }
    // The current music is started again only when it is not sounding (e.g. a refused play).
    if (currentMusicIndex_ != index || !next->hasChannel()) next->playSound(musicFactor_);
    // Recorded even when the play was refused, so that a later call with the same index tries
    // again.
    currentMusicIndex_ = index;
}

// An effect that is already sounding is handled by CustomSound: a one-shot starts over, a looped
// one goes on with its single channel.
void SoundController::playSound(int index) {
    if (hushes_ > 0) return;
    if (CustomSound* const s = entryIn(sounds_, index)) s->playSound(soundFactor_);
}

// A hush holds back stops as well as plays, so an effect that is sounding at that time is left as
// it is.
void SoundController::stopSound(int index) {
    if (hushes_ > 0) return;
    if (CustomSound* const s = entryIn(sounds_, index)) s->stopSound();
}

// Only the effects are stopped; the music is left alone.
void SoundController::stopAllSoundEffects() {
    if (hushes_ > 0) return;
    for (CustomSound& s : sounds_) s.stopSound();
}

void SoundController::setMusicVolume(int volume) {
    // Values outside the scale are brought to its ends: 150 counts as 100 and -5 as 0.
    const int v = std::clamp(volume, 0, 100);
    // Dividing by 100.0 keeps the fraction; with whole numbers 40 / 100 would be 0.
    musicFactor_ = v / 100.0;
    // Only the current music can be sounding, so it alone is adjusted. With MUSIC_WELCOME (0.4) a
    // volume of 50 gives 0.2. The next music takes its volume from musicFactor_ when it starts.
    if (CustomSound* const current = entryIn(musics_, currentMusicIndex_)) current->setVolume(v);
}

void SoundController::setSoundVolume(int volume) {
    // Unlike the music volume, this one has no upper limit here: 150 is kept and gives a factor of
    // 1.5.
    const int v = std::max(volume, 0);
    soundFactor_ = v / 100.0;
    // Effects without a channel ignore this call and use the new factor on their next play.
    for (CustomSound& s : sounds_) s.setVolume(v);
}

// Worked out from the factors, not read from the channel, so it holds even if the play was
// refused. Volume 50 with MUSIC_INGAME2 (0.5) gives 0.25; with no current music it is 0.
double SoundController::currentMusicVolume() const {
    const CustomSound* const current = music(currentMusicIndex_);
    return current != nullptr ? musicFactor_ * current->customVolumeMax() : 0.0;
}

// Lists the effects that sound at this moment, in index order; music is not included. The position
// in sounds_ serves as the index, and the volume is the one last given to the channel, which may
// be above 1.
std::vector<SoundController::ActiveSound> SoundController::activeSounds() const {
    std::vector<ActiveSound> out;
    for (std::size_t i = 0; i < sounds_.size(); ++i) {
        if (sounds_[i].hasChannel()) out.push_back({static_cast<int>(i), sounds_[i].channelVolume()});
    }
    return out;
}

// Both lookups return null for an index outside their list, so callers must check the result.
const CustomSound* SoundController::music(int index) const { return entryIn(musics_, index); }
const CustomSound* SoundController::sound(int index) const { return entryIn(sounds_, index); }

std::span<const Entry> SoundController::musicTable() { return kMusics; }
std::span<const Entry> SoundController::soundTable() { return kSounds; }
std::string_view SoundController::musicName(int index) { return nameIn(kMusics, index); }
std::string_view SoundController::soundName(int index) { return nameIn(kSounds, index); }

}  // namespace sound
