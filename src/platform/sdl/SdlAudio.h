// The game's sounds on SDL2_mixer: each sound is a chunk decoded on its first play, and
// each play gets a mixer channel of its own. The mixer's channel volume goes up to full scale; a
// volume above 1 also scales the channel's samples (an effect on the channel, saturating).
// Without an audio device everything still answers (the game runs silent) and nothing plays.
#pragma once

#include <SDL_mixer.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/sdl/SdlSubsystem.h"

namespace platform {

class SdlAudio final : public Audio {
public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    int load(const std::string& name, const std::filesystem::path& file) override;
    int play(int id, int loops, double volume) override;
    void stop(int channel) override;
    void setVolume(int channel, double volume) override;
    [[nodiscard]] bool isPlaying(int channel) const override;
    [[nodiscard]] double position(int channel) const override;

    [[nodiscard]] bool hasDevice() const { return open_; }
    // The mixer channel carrying a play, or -1 once it is over; and that channel's volume
    // at the mixer (0..MIX_MAX_VOLUME, -1 when over). For tests and diagnostics.
    [[nodiscard]] int mixerChannel(int channel) const;
    [[nodiscard]] int mixerVolume(int channel) const;
    // What that play's samples are scaled by before the mixer's volume (1 up to full
    // volume, -1 when over).
    [[nodiscard]] double sampleGain(int channel) const;

private:
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };
    struct Sound {
        std::string name;
        std::filesystem::path file;
        std::unique_ptr<Mix_Chunk, ChunkFree> chunk;  // null until first played, or without a device
        bool usable = false;
    };
    struct Slot {
        int handle = -1;  // the play on this mixer channel
        std::uint64_t startedAt = 0;
    };

    [[nodiscard]] int freeChannel();
    // Decodes a sound for its first play; false (silent from then on, with a message) when
    // it cannot be.
    bool decode(Sound& sound);

    SdlSubsystem audio_{SDL_INIT_AUDIO};
    bool open_ = false;
    std::vector<Sound> sounds_;  // index = id
    std::vector<Slot> slots_;    // index = mixer channel
    // The asked volume of each mixer channel's play, read by its effect on the audio
    // thread; boxed so that growing the list moves none of them.
    std::vector<std::unique_ptr<std::atomic<double>>> gains_;
    bool amplifies_ = false;  // the device takes 16-bit samples
    int nextHandle_ = 0;
};

}  // namespace platform
