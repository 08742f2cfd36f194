// One music or effect of the sound service: a loaded sound asset with its own volume factor,
// loop flag and at most one playback channel.
#pragma once

#include <string>

#include "platform/Audio.h"

namespace sound {

class CustomSound final {
public:
    // Plays repeat this often; in practice a looped sound runs until it is stopped.
    static constexpr int kLoopCount = 9999;

    // `soundId` is what Audio::load returned; -1 makes a silent sound that never touches
    // the audio backend. The audio backend must outlive the sound.
    CustomSound(platform::Audio& audio, std::string assetName, int soundId);

    void setCustomVolume(double factor) { customVolumeMax_ = factor; }
    void setLoop(bool flag) { isLooping_ = flag; }

    // Plays at `serviceFactor` times the custom volume. A one-shot restarts from its
    // beginning; a looped sound that is already sounding goes on undisturbed.
    void playSound(double serviceFactor);
    // Stops the channel, if any, and forgets it.
    void stopSound();
    // `volume` on the service's 0..100 scale; only a sounding channel changes, the next
    // play takes its volume from the service again.
    void setVolume(double volume);

    [[nodiscard]] const std::string& assetName() const { return assetName_; }
    [[nodiscard]] bool loaded() const { return soundId_ >= 0; }
    [[nodiscard]] double customVolumeMax() const { return customVolumeMax_; }
    [[nodiscard]] bool isLooping() const { return isLooping_; }
    // True while the channel this object last started is still sounding; a one-shot that
    // ran to its end, a stopped or a refused play has none.
    [[nodiscard]] bool hasChannel() const;
    // The volume last given to the channel, before the backend clamps it (0 before the
    // first play).
    [[nodiscard]] double channelVolume() const { return volume_; }

private:
    platform::Audio* audio_;
    std::string assetName_;
    int soundId_;
    double customVolumeMax_ = 1.0;
    bool isLooping_ = false;
    int channel_ = -1;
    double volume_ = 0.0;
};

}  // namespace sound
