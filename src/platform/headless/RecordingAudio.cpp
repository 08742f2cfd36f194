/*
 * Simulates playback with a table of sounds, a map of voices and a clock that moves only when told
 * to. load() gives out indexes into the table, play() turns one into a voice with a computed end
 * time, and the queries compare that end with the clock. Nothing is updated when a sound runs out;
 * live() works it out on each question. Calls are recorded even when they are refused or name an
 * unknown handle.
 */
#include "platform/headless/RecordingAudio.h"

#include <algorithm>
#include <system_error>

namespace platform {

int RecordingAudio::load(const std::string& name, const std::filesystem::path& file) {
    // Like the mixer backend, a name loads once; later loads give the same answer.
    auto known = std::find_if(sounds_.begin(), sounds_.end(),
                              [&](const Sound& s) { return s.name == name && s.file == file; });
    if (known == sounds_.end()) {
        std::error_code ec;
        // The error_code overload does not throw; a path that cannot be examined counts as not on
        // disk.
        const bool onDisk = !checkFiles_ || std::filesystem::is_regular_file(file, ec);
        // A missing sound takes a slot too, so its failure is remembered: if the second of three
        // loads fails, the ids returned are 0, -1 and 2.
        sounds_.push_back(Sound{name, file, onDisk && !missing_.contains(file)});
        known = sounds_.end() - 1;
    }
    const int id = known->present ? static_cast<int>(known - sounds_.begin()) : -1;
    Record r;
    r.kind = Kind::Load;
    r.time = now_;
    r.name = name;
    r.id = id;
    records_.push_back(r);
    return id;
}

int RecordingAudio::play(int id, int loops, double volume) {
    Record r;
    r.kind = Kind::Play;
    r.time = now_;
    r.id = id;
    r.loops = loops;
    r.askedVolume = volume;
    r.volume = clampVolume(volume);

    // The -1 of a failed load ends here: the play is recorded without a name and returns channel
    // -1.
    const bool known = id >= 0 && id < static_cast<int>(sounds_.size()) && sounds_[id].present;
    if (known) r.name = sounds_[id].name;
    if (known && playingCount() < channelLimit_) {
        const auto length = lengths_.find(sounds_[id].name);
        const double pass = length != lengths_.end() ? length->second : defaultLength_;
        // loops counts the extra passes: a 1000 ms sound with loops 2 ends 3000 ms from now.
        // Negative loops count as 0, and a negative length never ends.
        const double end = pass < 0 ? kEndless : now_ + pass * (std::max(loops, 0) + 1);
        // Handles are not reused, so an old one cannot reach a later sound, and the map's key
        // order is the starting order.
        r.channel = nextChannel_++;
        voices_[r.channel] = Voice{id, now_, end, r.volume, false};
    }
    records_.push_back(r);
    return r.channel;
}

void RecordingAudio::stop(int channel) {
    Record r;
    r.kind = Kind::Stop;
    r.time = now_;
    r.channel = channel;
    r.name = nameOfChannel(channel);
    records_.push_back(r);
    if (const auto it = voices_.find(channel); it != voices_.end()) it->second.stopped = true;
}

void RecordingAudio::setVolume(int channel, double volume) {
    Record r;
    r.kind = Kind::SetVolume;
    r.time = now_;
    r.channel = channel;
    r.name = nameOfChannel(channel);
    r.askedVolume = volume;
    r.volume = clampVolume(volume);
    records_.push_back(r);
    // The check also keeps operator[] from creating a voice for an unknown handle.
    if (live(channel) != nullptr) voices_[channel].volume = r.volume;
}

bool RecordingAudio::isPlaying(int channel) const { return live(channel) != nullptr; }

double RecordingAudio::position(int channel) const {
    const Voice* v = live(channel);
    // Runs on across loops rather than restarting with each pass.
    return v != nullptr ? now_ - v->start : 0.0;
}

double RecordingAudio::volume(int channel) const {
    const Voice* v = live(channel);
    return v != nullptr ? v->volume : 0.0;
}

std::vector<RecordingAudio::Record> RecordingAudio::recordsOf(Kind kind) const {
    std::vector<Record> out;
    std::copy_if(records_.begin(), records_.end(), std::back_inserter(out),
                 [&](const Record& r) { return r.kind == kind; });
    return out;
}

std::vector<RecordingAudio::Record> RecordingAudio::playsOf(const std::string& name) const {
    std::vector<Record> out;
    std::copy_if(records_.begin(), records_.end(), std::back_inserter(out),
                 [&](const Record& r) { return r.kind == Kind::Play && r.name == name; });
    return out;
}

std::vector<std::string> RecordingAudio::playing() const {
    std::vector<std::string> out;
    for (const auto& [channel, v] : voices_) {
        if (live(channel) != nullptr) out.push_back(sounds_[v.sound].name);
    }
    return out;
}

const RecordingAudio::Voice* RecordingAudio::live(int channel) const {
    const auto it = voices_.find(channel);
    if (it == voices_.end()) return nullptr;
    const Voice& v = it->second;
    // The end itself is excluded: a voice from 0 to 1000 is live at 999 and over at 1000. kEndless
    // is tested first because, being negative, it would otherwise count as long past.
    const bool ended = v.stopped || (v.end != kEndless && now_ >= v.end);
    return ended ? nullptr : &v;
}

std::string RecordingAudio::nameOfChannel(int channel) const {
    const auto it = voices_.find(channel);
    // Finished voices stay in the map, so a late stop() still records the sound's name.
    return it != voices_.end() ? sounds_[it->second.sound].name : std::string();
}

int RecordingAudio::playingCount() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                          [&](const auto& kv) { return live(kv.first) != nullptr; }));
}

}  // namespace platform
