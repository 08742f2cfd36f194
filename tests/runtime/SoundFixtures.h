// Sound files made byte by byte: only their headers and framing are real, which is all the
// loader reads of them (nothing here is ever decoded).
#pragma once

#include <cstdint>
#include <string>

namespace runtime::test {

inline std::string le(std::uint64_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s += static_cast<char>(i < 8 ? (v >> (8 * i)) & 0xff : 0);
    return s;
}

// One Ogg page of `packets` packets of `size` bytes each (size < 255).
inline std::string oggPage(std::uint32_t serial, bool first, int packets, int size = 1) {
    std::string lacing, body;
    for (int i = 0; i < packets; ++i) {
        lacing += static_cast<char>(size);
        body += std::string(static_cast<std::size_t>(size), '\x55');
    }
    return "OggS" + std::string(1, '\0') + std::string(1, first ? '\x02' : '\0') + le(0, 8) + le(serial, 4) +
           le(0, 4) + le(0, 4) + std::string(1, static_cast<char>(packets)) + lacing + body;
}

// The first page of a Vorbis stream: its identification header, long blocks of 2^longBlock.
inline std::string vorbisStart(std::uint32_t serial, std::uint32_t rate, int longBlock = 13) {
    const std::string id = "\x01vorbis" + le(0, 4) + std::string(1, '\x01') + le(rate, 4) + le(0, 12) +
                           std::string(1, static_cast<char>(longBlock << 4 | 8)) + std::string(1, '\x01');
    return "OggS" + std::string(1, '\0') + std::string(1, '\x02') + le(0, 8) + le(serial, 4) + le(0, 4) + le(0, 4) +
           std::string(1, '\x01') + std::string(1, static_cast<char>(id.size())) + id;
}

// A Vorbis stream at 1000 Hz with long blocks of 8192: each audio packet may decode to
// 4.096 seconds. Its comment and setup headers come first, as two more packets.
inline std::string vorbisFile(int audioPackets, std::uint32_t serial = 7) {
    std::string file = vorbisStart(serial, 1000);
    int left = audioPackets + 2;
    while (left > 0) {
        const int n = left < 255 ? left : 255;
        file += oggPage(serial, false, n);
        left -= n;
    }
    return file;
}

// A PCM WAV whose data chunk says `claimed` bytes and holds `held`.
inline std::string wavFile(std::uint32_t rate, int channels, int bits, std::uint32_t claimed, std::uint32_t held,
                           int format = 1) {
    const auto block = static_cast<std::uint32_t>(channels * bits / 8);
    return "RIFF" + le(36 + held, 4) + "WAVE" + "fmt " + le(16, 4) + le(static_cast<std::uint64_t>(format), 2) +
           le(static_cast<std::uint64_t>(channels), 2) + le(rate, 4) + le(rate * block, 4) + le(block, 2) +
           le(static_cast<std::uint64_t>(bits), 2) + "data" + le(claimed, 4) + std::string(held, '\x10');
}

}  // namespace runtime::test
