// The sound service as the game hears it: what reaches the audio backend, how loud, and
// which plays restart, go on or stop.
#include "sound/SoundController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/headless/RecordingAudio.h"
#include "runtime/Library.h"

namespace sound {
namespace {

using platform::RecordingAudio;
using Kind = RecordingAudio::Kind;
using SC = SoundController;

constexpr double kPass = 1000;  // ms of one pass of every test sound

// Gives each test a recording backend and a library that lists the assets of both tables, with a
// service that is built on demand.
class SoundControllerTest : public testing::Test {
protected:
    SoundControllerTest() {
        // The paths registered below name no real files, so the backend must not look for them.
        audio.setCheckFiles(false);
        audio.setDefaultLength(kPass);
        for (const auto table : {SC::musicTable(), SC::soundTable()}) {
            for (const SC::Entry& e : table) {
                const std::string name(e.asset);
                library.addSound({name, "sounds/" + name + ".ogg"});
            }
        }
    }

    // The service is built on the first call and not in the constructor, because building it loads
    // the assets. A test can therefore change the library or mark files as missing beforehand, as
    // long as it does so before calling this.
    SoundController& service() {
        if (!service_) service_.emplace(audio, library);
        return *service_;
    }

    // The handle of the last play of an asset, -1 when it never played.
    [[nodiscard]] int lastChannel(const std::string& asset) const {
        const auto plays = audio.playsOf(asset);
        return plays.empty() ? -1 : plays.back().channel;
    }
    [[nodiscard]] std::size_t count(Kind kind) const { return audio.recordsOf(kind).size(); }

    RecordingAudio audio;
    runtime::Library library;

private:
    // Declared after audio and library, which it is built from, so it is destroyed before them.
    std::optional<SoundController> service_;
};

// --- the tables ---

struct Row {
    bool music;
    // Written as a plain number so that a renumbered constant shows up against it.
    int index;        // the constant's value as the tables give it
    int constant;     // the constant itself
    const char* name;
    const char* asset;
    // The entry's own volume times 0.6. WelcomeSound has 0.4, which gives 0.24, and SelectionSound
    // has 4, which gives 2.4.
    double volume;    // at the start factor 0.6
    bool looped;
};

TEST_F(SoundControllerTest, RepresentativeRowsPlayTheirAssetAtTheirVolumeAndLoopFlag) {
    // The rows include assets used by two entries. MusicboxSound is asked for at 0.42 as music and
    // at 0.18 as an effect, so the volume belongs to the entry and not to the asset.
    const Row rows[] = {
        {true, 0, SC::MUSIC_WELCOME, "MUSIC_WELCOME", "WelcomeSound", 0.24, true},
        {true, 2, SC::MUSIC_INGAME2, "MUSIC_INGAME2", "IngameSound2", 0.30, true},
        {true, 7, SC::MUSIC_MUSICBOX, "MUSIC_MUSICBOX", "MusicboxSound", 0.42, true},
        {true, 10, SC::MUSIC_MUSICPLAYER3, "MUSIC_MUSICPLAYER3", "PartyMusicThreeLoop", 0.6, true},
        {false, 0, SC::SOUND_WATCH, "SOUND_WATCH", "WatchSound", 1.2, false},
        {false, 5, SC::SOUND_SOB, "SOUND_SOB", "sobbingSound", 1.2, true},
        {false, 8, SC::SOUND_LEVELUP, "SOUND_LEVELUP", "LevelUp", 0.3, false},
        {false, 10, SC::SOUND_SELECTION, "SOUND_SELECTION", "SelectionSound", 2.4, false},
        {false, 15, SC::SOUND_LIAMTENSE, "SOUND_LIAMTENSE", "AkitoTense", 0.6, false},
        {false, 38, SC::SOUND_OKSAY, "SOUND_OKSAY", "OkSound", 1.8, false},
        {false, 39, SC::SOUND_HEADCREAM, "SOUND_HEADCREAM", "GlueDrop", 0.42, true},
        {false, 40, SC::SOUND_BODYCREAM, "SOUND_BODYCREAM", "GlueDrop", 0.42, false},
        {false, 41, SC::SOUND_MUSICBOX, "SOUND_MUSICBOX", "MusicboxSound", 0.18, true},
        {false, 60, SC::SOUND_RAIN, "SOUND_RAIN", "RainSound", 0.42, true},
        {false, 66, SC::SOUND_MUSICPLAYER3, "SOUND_MUSICPLAYER3", "PartyMusicThreeLoop", 0.6, true},
        {false, 69, SC::SOUND_TWINKEL, "SOUND_TWINKEL", "TwinkleSong", 1.2, true},
        {false, 76, SC::SOUND_PIMSYNO, "SOUND_PIMSYNO", "NoSound", 1.2, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.constant, row.index);
        EXPECT_EQ(row.music ? SC::musicName(row.index) : SC::soundName(row.index), row.name);
        // Clearing before each row makes the count of one play below refer to this row alone.
        // Starting a music also stops the one from an earlier row, but that is recorded under
        // another kind.
        audio.clearRecords();
        if (row.music) {
            service().playMusic(row.index);
        } else {
            service().playSound(row.index);
        }
        const auto plays = audio.recordsOf(Kind::Play);
        ASSERT_EQ(plays.size(), 1u);
        EXPECT_EQ(plays[0].name, row.asset);
        // The first value is what the service asked for and the second what the backend applied.
        // Their being equal at 2.4 shows that nothing cuts volumes off at 1.
        EXPECT_DOUBLE_EQ(plays[0].askedVolume, row.volume);
        EXPECT_DOUBLE_EQ(plays[0].volume, row.volume) << "heard as asked, above 1 too";
        EXPECT_EQ(plays[0].loops, row.looped ? CustomSound::kLoopCount : 0);
    }
}

TEST_F(SoundControllerTest, TablesHold11LoopedMusicsAnd77EffectsOf22Loop) {
    // Each music replaces the one before it, yet every start leaves a play record, so all eleven
    // can be counted afterwards.
    for (int i = 0; i < SC::kMusicCount; ++i) service().playMusic(i);
    const auto musicPlays = audio.recordsOf(Kind::Play);
    ASSERT_EQ(musicPlays.size(), 11u);
    // A channel of zero or more means that the backend accepted the play.
    EXPECT_TRUE(std::all_of(musicPlays.begin(), musicPlays.end(),
                            [](const auto& r) { return r.loops == 9999 && r.channel >= 0; }));

    audio.clearRecords();
    for (int i = 0; i < SC::kSoundCount; ++i) service().playSound(i);
    const auto soundPlays = audio.recordsOf(Kind::Play);
    ASSERT_EQ(soundPlays.size(), 77u);
    EXPECT_EQ(std::count_if(soundPlays.begin(), soundPlays.end(),
                            [](const auto& r) { return r.loops == 9999; }),
              22);
    // No time has passed since the plays, so even the one-shots still hold their channels and all
    // 77 effects are active together.
    EXPECT_EQ(service().activeSounds().size(), 77u);
    // The count is the first index past the end of the table. Names outside a table are empty
    // strings.
    EXPECT_EQ(SC::soundName(SC::kSoundCount), "");
    EXPECT_EQ(SC::musicName(-1), "");
}

TEST_F(SoundControllerTest, EachAssetLoadsOnceAtConstruction) {
    // The call is made for its effect alone: it builds the service, and with it come the load
    // records.
    service();
    const auto loads = audio.recordsOf(Kind::Load);
    // The set drops repeated names, so its size matching the number of loads proves that no asset
    // was loaded twice.
    std::set<std::string> names;
    for (const auto& r : loads) names.insert(r.name);
    // 88 entries over 82 assets: 13/15, 39/40, music 7/effect 41, musics 8-10/effects 64-66.
    EXPECT_EQ(loads.size(), 82u);
    EXPECT_EQ(names.size(), 82u);
    EXPECT_TRUE(service().missingAssets().empty());

    service().playSound(SC::SOUND_CLAP);
    service().playMusic(SC::MUSIC_WELCOME);
    // Playing an effect and a music adds no load, so both start from what was loaded at
    // construction.
    EXPECT_EQ(count(Kind::Load), 82u);
}

TEST_F(SoundControllerTest, EntriesSharingAnAssetHaveTheirOwnChannels) {
    // Two entries, 13 and 15, play the same asset. Each keeps its own channel, so starting,
    // stopping or restarting one must leave the other alone.
    service().playSound(SC::SOUND_AKITOTENSE);
    service().playSound(SC::SOUND_LIAMTENSE);
    ASSERT_EQ(audio.playsOf("AkitoTense").size(), 2u);
    EXPECT_EQ(count(Kind::Stop), 0u) << "the second voice must not cut off the first";

    service().stopSound(SC::SOUND_LIAMTENSE);
    EXPECT_TRUE(service().sound(SC::SOUND_AKITOTENSE)->hasChannel());
    EXPECT_FALSE(service().sound(SC::SOUND_LIAMTENSE)->hasChannel());
    // The backend lists names, not entries, so the two hasChannel() checks above are what tell
    // which of the voices is left.
    EXPECT_EQ(audio.playing(), std::vector<std::string>{"AkitoTense"});

    // A party music and its twin effect: stopping every effect leaves the music.
    service().playMusic(SC::MUSIC_MUSICPLAYER1);
    service().playSound(SC::SOUND_MUSICPLAYER1);
    EXPECT_EQ(audio.playsOf("PartyMusicOneLoop").size(), 2u);
    // This also ends the AkitoTense voice still sounding from above, which leaves a single name in
    // the list.
    service().stopAllSoundEffects();
    EXPECT_EQ(audio.playing(), std::vector<std::string>{"PartyMusicOneLoop"});
    // The music and its twin effect have the same asset name, so the list alone could not say that
    // the survivor is the music.
    EXPECT_TRUE(service().music(SC::MUSIC_MUSICPLAYER1)->hasChannel());
}

// --- replay rules ---

TEST_F(SoundControllerTest, OneShotPlayedAgainWhileSoundingRestartsFromItsBeginning) {
    service().playSound(SC::SOUND_SELECTION);
    const int first = lastChannel("SelectionSound");
    // 300 ms is well inside the 1000 ms pass, so the effect is still sounding when it is played
    // again.
    audio.advance(300);
    service().playSound(SC::SOUND_SELECTION);
    const int second = lastChannel("SelectionSound");

    const auto stops = audio.recordsOf(Kind::Stop);
    // Exactly one stop, on the old channel: the service ends the first voice itself and then
    // starts a new one, so the two never overlap.
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].channel, first);
    EXPECT_FALSE(audio.isPlaying(first));
    EXPECT_TRUE(audio.isPlaying(second));
    EXPECT_DOUBLE_EQ(audio.position(second), 0.0);

    // Once it has run out it has no channel, and the next play starts it without a stop.
    audio.advance(kPass);
    EXPECT_FALSE(service().sound(SC::SOUND_SELECTION)->hasChannel());
    EXPECT_TRUE(service().activeSounds().empty());
    service().playSound(SC::SOUND_SELECTION);
    // Still the one stop from the restart. A channel that ran out by itself has been given up, and
    // the service does not stop it again.
    EXPECT_EQ(count(Kind::Stop), 1u);
    EXPECT_EQ(audio.playsOf("SelectionSound").size(), 3u);
    EXPECT_TRUE(audio.isPlaying(lastChannel("SelectionSound")));
}

TEST_F(SoundControllerTest, LoopPlayedAgainGoesOnUndisturbedAndOneStopSilencesIt) {
    service().playSound(SC::SOUND_RAIN);
    // Two and a half passes, so the loop has already begun again twice when the second play is
    // asked for.
    audio.advance(2500);
    service().playSound(SC::SOUND_RAIN);
    ASSERT_EQ(audio.playsOf("RainSound").size(), 1u);
    EXPECT_EQ(count(Kind::Stop), 0u);
    // The position counts across passes, giving 2500 and not 500, and shows that the second play
    // left the running loop untouched.
    EXPECT_DOUBLE_EQ(audio.position(lastChannel("RainSound")), 2500.0);

    service().stopSound(SC::SOUND_RAIN);
    EXPECT_TRUE(audio.playing().empty());
    service().stopSound(SC::SOUND_RAIN);  // not playing: nothing happens
    // The second stop reached no channel and left no record.
    EXPECT_EQ(count(Kind::Stop), 1u);

    service().playSound(SC::SOUND_RAIN);
    // After a stop the loop has no channel, so the rule that leaves a sounding loop alone no
    // longer applies and it starts afresh.
    EXPECT_EQ(audio.playsOf("RainSound").size(), 2u);
    EXPECT_TRUE(audio.isPlaying(lastChannel("RainSound")));
}

TEST_F(SoundControllerTest, RefusedPlayCountsAsStoppedAndTheNextPlayTriesAgain) {
    // With no channels to give, the backend refuses every play.
    audio.setChannelLimit(0);
    service().playSound(SC::SOUND_CLAP);
    service().playMusic(SC::MUSIC_WELCOME);
    EXPECT_FALSE(service().sound(SC::SOUND_CLAP)->hasChannel());
    // The index is set even though the music is silent. The current music and a sounding music are
    // therefore two different things, and playMusic() has to look at both.
    EXPECT_EQ(service().currentMusicIndex(), SC::MUSIC_WELCOME);

    audio.setChannelLimit(8);
    service().playSound(SC::SOUND_CLAP);
    service().playMusic(SC::MUSIC_WELCOME);  // current but silent: it starts now
    // Refused attempts are recorded as plays too, so the count is one refused play and one that
    // sounds.
    EXPECT_EQ(audio.playsOf("ClapSound").size(), 2u);
    EXPECT_EQ(audio.playsOf("WelcomeSound").size(), 2u);
    EXPECT_EQ(audio.playing(), (std::vector<std::string>{"ClapSound", "WelcomeSound"}));
}

TEST_F(SoundControllerTest, CurrentMusicGoesOnAndASwitchBackStartsFromTheBeginning) {
    // Before any music has been asked for, the index is -1.
    EXPECT_EQ(service().currentMusicIndex(), -1);
    service().playMusic(SC::MUSIC_WELCOME);
    audio.advance(500);
    // Asking for the music that is current and sounding does nothing, so screens can ask for their
    // music without making it jump back.
    service().playMusic(SC::MUSIC_WELCOME);
    EXPECT_EQ(audio.playsOf("WelcomeSound").size(), 1u);
    EXPECT_EQ(count(Kind::Stop), 0u);

    service().playMusic(SC::MUSIC_INGAME2);
    const int level = lastChannel("IngameSound2");
    audio.advance(500);
    service().playMusic(SC::MUSIC_MUSICPLAYER1);
    EXPECT_EQ(service().currentMusicIndex(), SC::MUSIC_MUSICPLAYER1);
    // Starting another music ends the current one, so at most one music sounds at a time.
    EXPECT_FALSE(audio.isPlaying(level));
    audio.advance(500);
    service().playMusic(SC::MUSIC_INGAME2);

    EXPECT_EQ(audio.playing(), std::vector<std::string>{"IngameSound2"});
    EXPECT_EQ(audio.playsOf("IngameSound2").size(), 2u);
    // The music had played 500 ms before the switch. Position 0 shows that it is not resumed from
    // there.
    EXPECT_DOUBLE_EQ(audio.position(lastChannel("IngameSound2")), 0.0);
    EXPECT_EQ(service().currentMusicIndex(), SC::MUSIC_INGAME2);
}

TEST_F(SoundControllerTest, StopAllSoundEffectsStopsLoopsAndOneShotsButNotTheMusic) {
    service().playMusic(SC::MUSIC_INGAME1);
    service().playSound(SC::SOUND_CRY);
    service().playSound(SC::SOUND_DROP);
    service().playSound(SC::SOUND_MUSICBOX);
    service().stopAllSoundEffects();
    EXPECT_EQ(audio.playing(), std::vector<std::string>{"IngameSound1"});
    // One stop for each of the three effects and none for the music, although all of them use the
    // same backend.
    EXPECT_EQ(count(Kind::Stop), 3u);
    EXPECT_TRUE(service().activeSounds().empty());
    EXPECT_EQ(service().currentMusicIndex(), SC::MUSIC_INGAME1);
}

// --- volumes ---

TEST_F(SoundControllerTest, MusicVolumeIsClampedTo0To100AndSetsTheCurrentMusicAtOnce) {
    EXPECT_DOUBLE_EQ(service().musicFactor(), 0.6);
    service().playMusic(SC::MUSIC_WELCOME);
    // WelcomeSound has its own volume of 0.4, and 0.4 times 0.6 is 0.24.
    EXPECT_DOUBLE_EQ(service().currentMusicVolume(), 0.24);
    const int channel = lastChannel("WelcomeSound");

    const struct {
        int asked;
        double factor;
    } cases[] = {{150, 1.0}, {-5, 0.0}, {40, 0.4}, {100, 1.0}, {0, 0.0}};
    // The cases run one after another on the same service while the same music plays. Asking for
    // 150 gives factor 1.0 and a heard volume of 0.4; asking for -5 gives 0 for both.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        audio.clearRecords();
        service().setMusicVolume(c.asked);
        EXPECT_DOUBLE_EQ(service().musicFactor(), c.factor);
        EXPECT_DOUBLE_EQ(service().currentMusicVolume(), c.factor * 0.4);
        const auto sets = audio.recordsOf(Kind::SetVolume);
        // One volume change on the channel already in use: the music is adjusted while it plays
        // and is not restarted.
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_EQ(sets[0].channel, channel);
        EXPECT_DOUBLE_EQ(sets[0].askedVolume, c.factor * 0.4);
    }
    EXPECT_DOUBLE_EQ(service().soundFactor(), 0.6) << "the music volume leaves the effects alone";

    service().setMusicVolume(40);
    service().playMusic(SC::MUSIC_INGAME2);
    // The factor also holds for music started later: 0.5 for IngameSound2 times 0.4 is 0.2.
    EXPECT_DOUBLE_EQ(audio.playsOf("IngameSound2").back().askedVolume, 0.2);
}

TEST_F(SoundControllerTest, SoundVolumeHasNoUpperBoundAndIsPlayedAsAsked) {
    service().playSound(SC::SOUND_CLAP);
    service().playSound(SC::SOUND_DROP);
    const int clap = lastChannel("ClapSound");
    // The volumes set while starting are dropped so that the count below holds what
    // setSoundVolume() alone sends.
    audio.clearRecords();

    service().setSoundVolume(300);
    // Unlike the music volume, 300 is not cut to 100, so the factor becomes 3.0.
    EXPECT_DOUBLE_EQ(service().soundFactor(), 3.0);
    const auto sets = audio.recordsOf(Kind::SetVolume);
    ASSERT_EQ(sets.size(), 2u);  // every sounding effect, nothing else
    EXPECT_DOUBLE_EQ(sets[0].askedVolume, 3.0);
    EXPECT_DOUBLE_EQ(audio.volume(clap), 3.0);

    service().playSound(SC::SOUND_SELECTION);
    const auto selection = audio.playsOf("SelectionSound").back();
    // An effect started later takes the new factor as well: 4 times 3.0 is 12.
    EXPECT_DOUBLE_EQ(selection.askedVolume, 12.0);
    EXPECT_DOUBLE_EQ(selection.volume, 12.0);

    // The lower bound does apply to effects, so -20 becomes 0.
    service().setSoundVolume(-20);
    EXPECT_DOUBLE_EQ(service().soundFactor(), 0.0);
    EXPECT_DOUBLE_EQ(audio.volume(clap), 0.0);
    EXPECT_DOUBLE_EQ(service().musicFactor(), 0.6) << "the effects volume leaves the music alone";
}

TEST_F(SoundControllerTest, MutedSoundsStillStartAndBecomeAudibleWhenTheVolumeReturns) {
    // Volume 0 is no reason to skip a play. Each sound takes a channel at volume 0, which is what
    // allows the later volume calls to find it and make it heard.
    service().setMusicVolume(0);
    service().setSoundVolume(0);
    service().playMusic(SC::MUSIC_INGAME3);
    service().playSound(SC::SOUND_CLAP);
    service().playSound(SC::SOUND_SELECTION);
    EXPECT_EQ(audio.playing(), (std::vector<std::string>{"IngameSound3", "ClapSound", "SelectionSound"}));
    EXPECT_DOUBLE_EQ(audio.playsOf("ClapSound").back().askedVolume, 0.0);

    service().setSoundVolume(100);
    service().setMusicVolume(40);
    EXPECT_DOUBLE_EQ(audio.volume(lastChannel("ClapSound")), 1.0);
    // 0.4 for the entry times the factor 0.4.
    EXPECT_DOUBLE_EQ(audio.volume(lastChannel("IngameSound3")), 0.16);

    const auto active = service().activeSounds();
    // The music is sounding too but is not listed, since activeSounds() reports effects.
    ASSERT_EQ(active.size(), 2u);
    EXPECT_EQ(active[0].index, SC::SOUND_CLAP);
    EXPECT_DOUBLE_EQ(active[0].volume, 1.0);
    EXPECT_EQ(active[1].index, SC::SOUND_SELECTION);
    EXPECT_DOUBLE_EQ(active[1].volume, 4.0);
    EXPECT_DOUBLE_EQ(audio.volume(lastChannel("SelectionSound")), 4.0) << "four times the clapping";
}

// --- bad input ---

TEST_F(SoundControllerTest, MissingAssetsAreSilentAndTheRestPlays) {
    // The library filled by the fixture is replaced before the first service() call, so the
    // service is built from this one.
    library = runtime::Library();
    for (const SC::Entry& e : SC::soundTable()) {
        const std::string name(e.asset);
        // RainSound is left out, and assets used by the music table alone are never added.
        // Together with the line below this covers both ways an asset can be absent: not listed at
        // all, and listed but not loadable.
        if (name != "RainSound") library.addSound({name, "sounds/" + name + ".ogg"});
    }
    audio.markMissing("sounds/ClapSound.ogg");  // listed, but the file does not load

    service().playMusic(SC::MUSIC_WELCOME);  // no musics in this library
    service().playSound(SC::SOUND_RAIN);
    service().playSound(SC::SOUND_CLAP);
    service().playSound(SC::SOUND_RAIN);
    service().stopSound(SC::SOUND_CLAP);
    // Volume changes and stops are made as well, to show that they pass over entries with nothing
    // loaded.
    service().setSoundVolume(100);
    service().setMusicVolume(40);
    service().stopAllSoundEffects();
    // Not one request reaches the backend, since an entry without a loaded sound is dropped before
    // that point.
    EXPECT_EQ(count(Kind::Play) + count(Kind::Stop) + count(Kind::SetVolume), 0u);
    EXPECT_FALSE(service().sound(SC::SOUND_RAIN)->loaded());
    EXPECT_TRUE(service().activeSounds().empty());

    const auto& missing = service().missingAssets();
    EXPECT_NE(std::find(missing.begin(), missing.end(), "RainSound"), missing.end());
    EXPECT_NE(std::find(missing.begin(), missing.end(), "ClapSound"), missing.end());
    EXPECT_NE(std::find(missing.begin(), missing.end(), "WelcomeSound"), missing.end());

    service().playSound(SC::SOUND_DROP);
    // An asset that did load is unaffected by the others around it.
    EXPECT_EQ(audio.playing(), std::vector<std::string>{"DropSound"});
}

TEST_F(SoundControllerTest, IndicesOutsideTheTablesDoNothing) {
    // A valid music is started first, so that an index outside the table that stopped or replaced
    // it would be noticed.
    service().playMusic(SC::MUSIC_YOUWIN);
    audio.clearRecords();
    // The counts are the first values past the end and -1 the last before the start, so both edges
    // of each table are tried.
    service().playMusic(SC::kMusicCount);
    service().playMusic(-1);
    service().playSound(SC::kSoundCount);
    service().playSound(-1);
    service().stopSound(99);
    // No records of any kind, so the running music was neither stopped nor restarted.
    EXPECT_TRUE(audio.records().empty());
    EXPECT_EQ(service().currentMusicIndex(), SC::MUSIC_YOUWIN);
    // Callers receive a null pointer for an index outside the table and have to check for it
    // before using the result.
    EXPECT_EQ(service().sound(SC::kSoundCount), nullptr);
    EXPECT_EQ(service().music(-1), nullptr);
}

}  // namespace
}  // namespace sound
