// How long a sound file plays, read from its headers without decoding it, so that the
// manifest loader can refuse a file whose decoded samples would not fit in memory. The
// mixer decodes each sound whole (at its first play), whatever its length.
#pragma once

#include <filesystem>
#include <string>

namespace runtime {

struct SoundLength {
    // Seconds of play, never less than the file really holds: Ogg Vorbis is counted from
    // its packets (each decodes to at most half a long block), not from the stream's own
    // claim of its length, and WAV from its data's size.
    double seconds = 0;
    std::string error;  // empty when `seconds` holds; otherwise why the length is unknown
};

// Understands Ogg Vorbis (chained streams too) and WAV; any other file is an error.
[[nodiscard]] SoundLength soundLength(const std::filesystem::path& file);

}  // namespace runtime
