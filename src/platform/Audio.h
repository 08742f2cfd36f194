// Playback of the game's built-in sound assets. Game code sees only this interface; the
// SDL2_mixer backend and the recording twin for tests implement it.
#pragma once

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

namespace platform {

class Audio {
public:
    // Sounds beyond this many at once are refused (silent), so a runaway loop of plays
    // cannot take the mixer down.
    static constexpr int kMaxChannels = 256;

    virtual ~Audio() = default;

    // Loads a sound file once; returns an id for play(), or -1 when the file cannot be
    // read (the sound is then silent, which is not an error for the game).
    virtual int load(const std::string& name, const std::filesystem::path& file) = 0;

    // Starts a loaded sound. `loops` is the number of extra repeats (0: play once);
    // `volume` is passed as asked and bounded by clampVolume() in the backend: above 1 the
    // sound is amplified, clipping where it would pass full scale. Returns a channel
    // handle, or -1 when nothing plays (unknown id, no free channel, no device). A handle
    // belongs to one play: after that sound ends, it neither reports nor stops another one.
    // A negative `loops` plays once.
    virtual int play(int id, int loops, double volume) = 0;
    virtual void stop(int channel) = 0;
    virtual void setVolume(int channel, double volume) = 0;
    [[nodiscard]] virtual bool isPlaying(int channel) const = 0;
    // Milliseconds since the channel started (0 when it is not playing).
    [[nodiscard]] virtual double position(int channel) const = 0;
};

// The loudest a backend plays: far above the game's loudest effect (4), so the game's
// volumes are heard as asked, while a runaway factor cannot grow without end.
inline constexpr double kMaxVolume = 16;

// The volume a backend uses for an asked one: 0..kMaxVolume, and 0 for NaN.
[[nodiscard]] inline double clampVolume(double volume) {
    return std::isnan(volume) ? 0.0 : std::clamp(volume, 0.0, kMaxVolume);
}

}  // namespace platform
