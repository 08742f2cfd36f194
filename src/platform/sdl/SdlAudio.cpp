#include "platform/sdl/SdlAudio.h"

#include "platform/sdl/Amplify.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string_view>
#include <system_error>

namespace platform {

namespace {

constexpr int kFirstChannels = 16;
int openInstances = 0;  // Mix_Init/Mix_Quit are process-wide

// A RIFF WAVE or an Ogg stream, by its first bytes.
bool looksLikeSound(const std::filesystem::path& file) {
    char head[12] = {};
    std::ifstream in(file, std::ios::binary);
    in.read(head, sizeof head);
    if (in.gcount() < 4) return false;
    const std::string_view h(head, static_cast<std::size_t>(in.gcount()));
    return h.substr(0, 4) == "OggS" || (h.size() == 12 && h.substr(0, 4) == "RIFF" && h.substr(8, 4) == "WAVE");
}

int mixerLevel(double volume) {
    return static_cast<int>(std::lround(std::min(clampVolume(volume), 1.0) * MIX_MAX_VOLUME));
}

// Runs on the audio thread with the channel's samples, before the mixer applies its volume.
void amplifyEffect(int /*channel*/, void* stream, int length, void* gain) {
    const double g = static_cast<const std::atomic<double>*>(gain)->load(std::memory_order_relaxed);
    if (g <= 1.0 || length <= 0) return;
    amplify({static_cast<std::int16_t*>(stream), static_cast<std::size_t>(length) / sizeof(std::int16_t)}, g);
}

}  // namespace

SdlAudio::SdlAudio() {
    if (!audio_.ok()) {
        std::fprintf(stderr, "audio: no audio device (%s); the game runs without sound\n", SDL_GetError());
        return;
    }
    // Decoders that are missing only make their files fail to load, each with a message.
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::fprintf(stderr, "audio: cannot open the audio device (%s); the game runs without sound\n",
                     Mix_GetError());
        if (openInstances == 0) Mix_Quit();
        return;
    }
    open_ = true;
    ++openInstances;
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    amplifies_ = Mix_QuerySpec(&frequency, &format, &channels) != 0 && format == AUDIO_S16SYS;
    slots_.resize(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannels)));
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    // Only our channels are halted: another instance may share the mixer.
    for (std::size_t c = 0; c < slots_.size(); ++c) Mix_HaltChannel(static_cast<int>(c));
    sounds_.clear();
    Mix_CloseAudio();
    if (--openInstances == 0) Mix_Quit();
}

int SdlAudio::load(const std::string& name, const std::filesystem::path& file) {
    const auto known = std::find_if(sounds_.begin(), sounds_.end(),
                                    [&](const Sound& s) { return s.name == name && s.file == file; });
    if (known != sounds_.end()) return known->usable ? static_cast<int>(known - sounds_.begin()) : -1;

    // Decoding waits for the first play: decoded, the game's sounds would take tens of
    // megabytes and hold up the first frame. A file that is no sound at all is told now.
    Sound sound{name, file, nullptr, false};
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        std::fprintf(stderr, "audio: sound %s is silent: no file %s\n", name.c_str(), file.string().c_str());
    } else if (open_ && !looksLikeSound(file)) {
        std::fprintf(stderr, "audio: sound %s is silent: %s is not a WAV or Ogg file\n", name.c_str(),
                     file.string().c_str());
    } else {
        sound.usable = true;
    }
    sounds_.push_back(std::move(sound));
    return sounds_.back().usable ? static_cast<int>(sounds_.size() - 1) : -1;
}

bool SdlAudio::decode(Sound& sound) {
    if (sound.chunk) return true;
    if (!open_ || !sound.usable) return false;
    sound.chunk.reset(Mix_LoadWAV(sound.file.string().c_str()));
    if (!sound.chunk) {
        sound.usable = false;
        std::fprintf(stderr, "audio: sound %s is silent: cannot load %s (%s)\n", sound.name.c_str(),
                     sound.file.string().c_str(), Mix_GetError());
    }
    return sound.usable;
}

int SdlAudio::freeChannel() {
    const auto idle = [](int c) { return Mix_Playing(c) == 0; };
    for (int c = 0; c < static_cast<int>(slots_.size()); ++c) {
        if (idle(c)) return c;
    }
    // All busy: grow. Only allocated channel numbers are ever passed to the mixer, since
    // it plays nothing (and says nothing) on any other.
    const int have = static_cast<int>(slots_.size());
    const int want = std::min(std::max(have * 2, kFirstChannels), kMaxChannels);
    if (want <= have) return -1;
    const int got = Mix_AllocateChannels(want);
    if (got <= have) return -1;
    slots_.resize(static_cast<std::size_t>(got));
    return have;
}

int SdlAudio::play(int id, int loops, double volume) {
    if (!open_ || id < 0 || id >= static_cast<int>(sounds_.size()) || !decode(sounds_[static_cast<std::size_t>(id)]))
        return -1;
    const int c = freeChannel();
    if (c < 0) return -1;
    // The level is set before the start so the first samples are not heard too loud, or
    // too soft. The mixer drops a channel's effects when its play ends, so each play gets
    // its own, on the idle channel (where none may linger from a play that never began).
    while (gains_.size() < slots_.size()) gains_.push_back(std::make_unique<std::atomic<double>>(1.0));
    gains_[c]->store(clampVolume(volume), std::memory_order_relaxed);
    Mix_Volume(c, mixerLevel(volume));
    (void)Mix_UnregisterEffect(c, &amplifyEffect);
    if (amplifies_) (void)Mix_RegisterEffect(c, &amplifyEffect, nullptr, gains_[c].get());
    if (Mix_PlayChannel(c, sounds_[id].chunk.get(), std::max(loops, 0)) != c) {
        (void)Mix_UnregisterEffect(c, &amplifyEffect);
        return -1;
    }
    slots_[c] = Slot{nextHandle_, SDL_GetTicks64()};
    return nextHandle_++;
}

int SdlAudio::mixerChannel(int channel) const {
    if (channel < 0) return -1;
    for (int c = 0; c < static_cast<int>(slots_.size()); ++c) {
        if (slots_[c].handle == channel) return Mix_Playing(c) != 0 ? c : -1;
    }
    return -1;
}

int SdlAudio::mixerVolume(int channel) const {
    const int c = mixerChannel(channel);
    return c < 0 ? -1 : Mix_Volume(c, -1);
}

void SdlAudio::stop(int channel) {
    // Never hand -1 on: to the mixer it means every channel.
    const int c = mixerChannel(channel);
    if (c < 0) return;
    Mix_HaltChannel(c);
    slots_[c].handle = -1;
}

double SdlAudio::sampleGain(int channel) const {
    const int c = mixerChannel(channel);
    if (c < 0) return -1;
    return amplifies_ ? std::max(1.0, gains_[static_cast<std::size_t>(c)]->load()) : 1.0;
}

void SdlAudio::setVolume(int channel, double volume) {
    const int c = mixerChannel(channel);
    if (c < 0) return;
    gains_[static_cast<std::size_t>(c)]->store(clampVolume(volume), std::memory_order_relaxed);
    Mix_Volume(c, mixerLevel(volume));
}

bool SdlAudio::isPlaying(int channel) const { return mixerChannel(channel) >= 0; }

double SdlAudio::position(int channel) const {
    const int c = mixerChannel(channel);
    return c < 0 ? 0.0 : static_cast<double>(SDL_GetTicks64() - slots_[c].startedAt);
}

}  // namespace platform
