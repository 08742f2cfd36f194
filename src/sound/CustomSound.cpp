#include "sound/CustomSound.h"

#include <utility>

namespace sound {

CustomSound::CustomSound(platform::Audio& audio, std::string assetName, int soundId)
    : audio_(&audio), assetName_(std::move(assetName)), soundId_(soundId) {}

bool CustomSound::hasChannel() const { return channel_ >= 0 && audio_->isPlaying(channel_); }

void CustomSound::playSound(double serviceFactor) {
    if (soundId_ < 0) return;
    const double volume = serviceFactor * customVolumeMax_;

    if (isLooping_ && hasChannel()) {
        // Already looping: it keeps its one channel, so a single stop always silences it.
        if (volume != volume_) audio_->setVolume(channel_, volume);
        volume_ = volume;
        return;
    }
    if (hasChannel()) audio_->stop(channel_);
    volume_ = volume;
    // A refused play leaves -1: silent, counted as stopped, and the next play tries again.
    channel_ = audio_->play(soundId_, isLooping_ ? kLoopCount : 0, volume_);
}

void CustomSound::stopSound() {
    if (hasChannel()) audio_->stop(channel_);
    channel_ = -1;
}

void CustomSound::setVolume(double volume) {
    if (!hasChannel()) return;
    volume_ = volume * customVolumeMax_ / 100.0;
    audio_->setVolume(channel_, volume_);
}

}  // namespace sound
