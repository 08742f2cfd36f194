// The game's one sound service: the 11 musics (at most one current) and the 77 effects,
// each addressed by an index constant. Muting is by volume only, so sounds keep starting
// while muted, silently.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Audio.h"
#include "runtime/Library.h"
#include "sound/CustomSound.h"

namespace sound {

class SoundController final {
public:
    // --- musics (every music loops) ---
    static constexpr int MUSIC_WELCOME = 0;
    static constexpr int MUSIC_INGAME1 = 1;
    static constexpr int MUSIC_INGAME2 = 2;
    static constexpr int MUSIC_INGAME3 = 3;
    static constexpr int MUSIC_INGAME4 = 4;
    static constexpr int MUSIC_YOUWIN = 5;
    static constexpr int MUSIC_GAMEOVER = 6;
    static constexpr int MUSIC_MUSICBOX = 7;
    static constexpr int MUSIC_MUSICPLAYER1 = 8;
    static constexpr int MUSIC_MUSICPLAYER2 = 9;
    static constexpr int MUSIC_MUSICPLAYER3 = 10;

    // --- effects ---
    static constexpr int SOUND_WATCH = 0;
    static constexpr int SOUND_TENSED = 1;
    static constexpr int SOUND_CRY = 2;
    static constexpr int SOUND_CLAP = 3;
    static constexpr int SOUND_LAUGH = 4;
    static constexpr int SOUND_SOB = 5;
    static constexpr int SOUND_CLICK = 6;
    static constexpr int SOUND_DROP = 7;
    static constexpr int SOUND_LEVELUP = 8;
    static constexpr int SOUND_MOUSEOVER = 9;
    static constexpr int SOUND_SELECTION = 10;
    static constexpr int SOUND_LAYLATENSE = 11;
    static constexpr int SOUND_LAYLASOB = 12;
    static constexpr int SOUND_AKITOTENSE = 13;
    static constexpr int SOUND_AKITOSOB = 14;
    static constexpr int SOUND_LIAMTENSE = 15;
    static constexpr int SOUND_LIAMSOB = 16;
    static constexpr int SOUND_ANDREWTENSE = 17;
    static constexpr int SOUND_ANDREWSOB = 18;
    static constexpr int SOUND_VINATENSE = 19;
    static constexpr int SOUND_VINASOB = 20;
    static constexpr int SOUND_MOBILERING = 21;
    static constexpr int SOUND_TALK = 22;
    static constexpr int SOUND_DOOROPEN = 23;
    static constexpr int SOUND_THANKS = 24;
    static constexpr int SOUND_DRINKWATER = 25;
    static constexpr int SOUND_EATING = 26;
    static constexpr int SOUND_UMMSOUND = 27;
    static constexpr int SOUND_LAUGHLAYLA = 28;
    static constexpr int SOUND_BUSBACKGROUND = 29;
    static constexpr int SOUND_PLANESOUND = 30;
    static constexpr int SOUND_TEACHERNO = 31;
    static constexpr int SOUND_LIAMSORRY = 32;
    static constexpr int SOUND_GROUPCLAP = 33;
    static constexpr int SOUND_CHEERS = 34;
    static constexpr int SOUND_SCAREDALL = 35;
    static constexpr int SOUND_SLIDESPLASH = 36;
    static constexpr int SOUND_WATERSPLASH = 37;
    static constexpr int SOUND_OKSAY = 38;
    static constexpr int SOUND_HEADCREAM = 39;
    static constexpr int SOUND_BODYCREAM = 40;
    static constexpr int SOUND_MUSICBOX = 41;
    static constexpr int SOUND_ONPIMSYFACE = 42;
    static constexpr int SOUND_GUNSHOT = 43;
    static constexpr int SOUND_LIAMFACEWATER = 44;
    static constexpr int SOUND_PULLHAIR = 45;
    static constexpr int SOUND_OK1SAY = 46;
    static constexpr int SOUND_OK2SAY = 47;
    static constexpr int SOUND_BALLTHROW3 = 48;
    static constexpr int SOUND_BALLTHROW4 = 49;
    static constexpr int SOUND_BALLBOUNCE = 50;
    static constexpr int SOUND_MUSICONBTN = 51;
    static constexpr int SOUND_BOYSHOCK = 52;
    static constexpr int SOUND_PILLOWSOUND = 53;
    static constexpr int SOUND_TOY = 54;
    static constexpr int SOUND_BG = 55;
    static constexpr int SOUND_ZIP = 56;
    static constexpr int SOUND_SHOCKBABY = 57;
    static constexpr int SOUND_APPEARSOUND = 58;
    static constexpr int SOUND_CLOCK = 59;
    static constexpr int SOUND_RAIN = 60;
    static constexpr int SOUND_MOMLAUGH = 61;
    static constexpr int SOUND_DADLAUGH = 62;
    static constexpr int SOUND_BUSJERK = 63;
    static constexpr int SOUND_MUSICPLAYER1 = 64;
    static constexpr int SOUND_MUSICPLAYER2 = 65;
    static constexpr int SOUND_MUSICPLAYER3 = 66;
    static constexpr int SOUND_AKITOTEASE = 67;
    static constexpr int SOUND_SLIDESLEEP = 68;
    static constexpr int SOUND_TWINKEL = 69;
    static constexpr int SOUND_DOORCLOSE = 70;
    static constexpr int SOUND_FRONTRIDE = 71;
    static constexpr int SOUND_THANKSLIAM = 72;
    static constexpr int SOUND_AKITOLAUGH = 73;
    static constexpr int SOUND_PIMSYYES = 74;
    static constexpr int SOUND_PIMSYHURRAY = 75;
    static constexpr int SOUND_PIMSYNO = 76;

    static constexpr int kMusicCount = 11;
    static constexpr int kSoundCount = 77;
    // Both volume factors until the first call that sets them.
    static constexpr double kStartFactor = 0.6;

    // One row of the music or effect table.
    struct Entry {
        int index;
        std::string_view constant;  // "MUSIC_WELCOME", as the state report names it
        std::string_view asset;     // the asset name in the library
        double customVolume;
        bool looped;
    };

    // An effect that is sounding, for the state report.
    struct ActiveSound {
        int index;
        double volume;  // effects factor times custom volume, before the mixer's clamp
    };

    // Loads every asset of the tables once. An asset missing from the library or whose file
    // does not load leaves its entries silent. `audio` must outlive the service.
    SoundController(platform::Audio& audio, const runtime::Library& library);
    // One service owns the channels; a copy would stop the other's sounds.
    SoundController(const SoundController&) = delete;
    SoundController& operator=(const SoundController&) = delete;

    // Makes that music the current one; a music already current is not restarted.
    void playMusic(int index);
    void playSound(int index);
    void stopSound(int index);
    // Stops every effect; the current music goes on.
    void stopAllSoundEffects();
    // While one lives, requests to play or stop are not carried out: a scene built apart
    // (not to be shown yet) asks for sounds as its clips are made.
    class Hush {
    public:
        explicit Hush(SoundController& c) : c_(c) { ++c_.hushes_; }
        ~Hush() { --c_.hushes_; }
        Hush(const Hush&) = delete;
        Hush& operator=(const Hush&) = delete;

    private:
        SoundController& c_;
    };

    // 0..100 (clamped); sets the current music's channel at once.
    void setMusicVolume(int volume);
    // 0 and up, no upper bound (products above 1 are clamped only by the backend); sets
    // every sounding effect at once.
    void setSoundVolume(int volume);

    // --- state ---
    [[nodiscard]] int currentMusicIndex() const { return currentMusicIndex_; }
    // Music factor times the current music's custom volume; 0 without a current music.
    [[nodiscard]] double currentMusicVolume() const;
    [[nodiscard]] double musicFactor() const { return musicFactor_; }
    [[nodiscard]] double soundFactor() const { return soundFactor_; }
    // The effects with a sounding channel, by index.
    [[nodiscard]] std::vector<ActiveSound> activeSounds() const;
    // Asset names the library lacks or whose files did not load, each once.
    [[nodiscard]] const std::vector<std::string>& missingAssets() const { return missing_; }
    // nullptr for an index outside the table.
    [[nodiscard]] const CustomSound* music(int index) const;
    [[nodiscard]] const CustomSound* sound(int index) const;

    // --- the tables ---
    [[nodiscard]] static std::span<const Entry> musicTable();
    [[nodiscard]] static std::span<const Entry> soundTable();
    // The constant's name ("MUSIC_WELCOME"); empty for an index outside the table.
    [[nodiscard]] static std::string_view musicName(int index);
    [[nodiscard]] static std::string_view soundName(int index);

private:
    std::vector<CustomSound> musics_;
    std::vector<CustomSound> sounds_;
    double musicFactor_ = kStartFactor;
    double soundFactor_ = kStartFactor;
    int currentMusicIndex_ = -1;
    int hushes_ = 0;
    std::vector<std::string> missing_;
};

}  // namespace sound
