// Audio for tests and the replay tool: plays nothing, records every call with the time of
// a clock the caller advances, and answers isPlaying/position from the recorded plays and
// a length per sound, so tests can check what the game played, how loud and when.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Audio.h"

namespace platform {

class RecordingAudio final : public Audio {
public:
    enum class Kind { Load, Play, Stop, SetVolume };

    struct Record {
        Kind kind = Kind::Load;
        double time = 0;           // ms on the recording clock
        std::string name;          // the sound concerned, when known
        int id = -1;               // Load: the id returned; Play: the id asked for
        int channel = -1;          // Play: the handle returned; Stop, SetVolume: the one asked for
        int loops = 0;             // Play, as asked
        double askedVolume = 0;    // Play, SetVolume: as the game asked
        double volume = 0;         // ... and as bounded by clampVolume(), what a listener would hear
    };

    // A length that never ends: the sound plays until it is stopped.
    static constexpr double kEndless = -1;

    // --- the clock; one display tick is 40 ms ---
    void advance(double ms) { now_ += ms; }
    [[nodiscard]] double now() const { return now_; }

    // --- how the pretend sounds behave ---
    // Length of one pass of a sound, by its load name; sounds without one use the default.
    void setLength(const std::string& name, double ms) { lengths_[name] = ms; }
    void setDefaultLength(double ms) { defaultLength_ = ms; }
    // At most this many sounds at once; plays beyond it are refused (-1), as the mixer does.
    void setChannelLimit(int channels) { channelLimit_ = channels; }
    // By default a file that is not on disk loads as -1, as with the real backend; without
    // the check any path loads, except those marked missing.
    void setCheckFiles(bool check) { checkFiles_ = check; }
    void markMissing(const std::filesystem::path& file) { missing_.insert(file); }

    // --- what happened ---
    [[nodiscard]] const std::vector<Record>& records() const { return records_; }
    [[nodiscard]] std::vector<Record> recordsOf(Kind kind) const;
    // Plays of one sound (refused ones included, with channel -1).
    [[nodiscard]] std::vector<Record> playsOf(const std::string& name) const;
    // Names of the sounds playing now, in the order they started.
    [[nodiscard]] std::vector<std::string> playing() const;
    // Current bounded volume of a playing handle (0 when it is not playing).
    [[nodiscard]] double volume(int channel) const;
    void clearRecords() { records_.clear(); }

    // --- Audio ---
    int load(const std::string& name, const std::filesystem::path& file) override;
    int play(int id, int loops, double volume) override;
    void stop(int channel) override;
    void setVolume(int channel, double volume) override;
    [[nodiscard]] bool isPlaying(int channel) const override;
    [[nodiscard]] double position(int channel) const override;

private:
    struct Sound {
        std::string name;
        std::filesystem::path file;
        bool present = false;
    };
    struct Voice {
        int sound = -1;
        double start = 0;
        double end = 0;  // kEndless: until stopped
        double volume = 0;
        bool stopped = false;
    };

    [[nodiscard]] const Voice* live(int channel) const;
    [[nodiscard]] std::string nameOfChannel(int channel) const;
    [[nodiscard]] int playingCount() const;

    double now_ = 0;
    double defaultLength_ = 1000;
    int channelLimit_ = kMaxChannels;
    bool checkFiles_ = true;
    std::map<std::string, double> lengths_;
    std::set<std::filesystem::path> missing_;
    std::vector<Sound> sounds_;   // index = id
    std::map<int, Voice> voices_; // by handle
    int nextChannel_ = 0;
    std::vector<Record> records_;
};

}  // namespace platform
