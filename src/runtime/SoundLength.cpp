// Play lengths of Ogg Vorbis and WAV files from their headers alone.
#include "runtime/SoundLength.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <vector>

namespace runtime {

namespace {

// Assembled byte by byte, so the host's byte order does not matter: 44 AC 00 00 (hex) gives 44100.
std::uint32_t le32(const unsigned char* p) {
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}
std::uint16_t le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

// A short read is reported as false and leaves the stream failed.
bool readExactly(std::istream& in, unsigned char* to, std::size_t n) {
    in.read(reinterpret_cast<char*>(to), static_cast<std::streamsize>(n));
    return static_cast<std::size_t>(in.gcount()) == n;
}

SoundLength failure(std::string why) { return SoundLength{0, std::move(why)}; }

struct VorbisStream {
    double rate = 0;
    double samplesPerPacket = 0;  // half the long block: the most one audio packet decodes to
    std::uint64_t packets = 0;    // every packet, the three headers included
};

// Pages are walked by their headers and segment tables; only a stream's first page, which
// holds its identification header, is read through.
SoundLength oggLength(std::istream& in) {
    std::map<std::uint32_t, VorbisStream> streams;
    std::set<std::uint32_t> others;  // streams of another codec, which the mixer skips
    std::array<unsigned char, 27> head{};
    std::array<unsigned char, 255> lacing{};
    // The largest page is 255 segments of 255 bytes, so reading any page's body fits.
    std::vector<unsigned char> body(255 * 255);
    double seconds = 0;  // of the streams that a later one with their serial ended
    // The three header packets hold no sound. With 103 packets, 1024 samples each and a rate of
    // 44100, the result is 100 * 1024 / 44100, about 2.32 s.
    const auto played = [](const VorbisStream& s) {
        return s.packets > 3 ? static_cast<double>(s.packets - 3) * s.samplesPerPacket / s.rate : 0.0;
    };
    for (;;) {
        in.read(reinterpret_cast<char*>(head.data()), head.size());
        // No bytes at all means the file ended between pages, which is the normal way out; a
        // partial header is damage.
        if (in.gcount() == 0) break;
        if (static_cast<std::size_t>(in.gcount()) != head.size() || std::memcmp(head.data(), "OggS", 4) != 0)
            return failure("a damaged Ogg file");
        const bool first = (head[5] & 0x02) != 0;
        const std::uint32_t serial = le32(&head[14]);
        const std::size_t segments = head[26];
        if (!readExactly(in, lacing.data(), segments)) return failure("a damaged Ogg file");
        std::size_t size = 0;
        std::uint64_t ends = 0;
        for (std::size_t i = 0; i < segments; ++i) {
            size += lacing[i];
            // A segment of 255 bytes means the packet goes on, a shorter one ends it: 600 bytes
            // are laced as 255, 255, 90 and count once. A packet that spans pages is counted on
            // the page where it ends.
            if (lacing[i] < 255) ++ends;
        }
        if (first) {
            if (!readExactly(in, body.data(), size)) return failure("a damaged Ogg file");
            const unsigned char* id = body.data();
            // The size test comes first because the fields below reach up to byte 29.
            if (size < 30 || id[0] != 1 || std::memcmp(id + 1, "vorbis", 6) != 0) {
                others.insert(serial);
                continue;
            }
            // One byte holds both block sizes as powers of two: 0xB8 means a short block of 256
            // and a long block of 2048.
            const unsigned shortBlock = id[28] & 0x0f, longBlock = id[28] >> 4;
            const std::uint32_t rate = le32(id + 12);
            // Refusing a zero rate here keeps played() from dividing by zero.
            if (le32(id + 7) != 0 || id[11] == 0 || rate == 0 || shortBlock < 6 || longBlock > 13 ||
                shortBlock > longBlock || (id[29] & 1) == 0)
                return failure("a damaged Ogg Vorbis header");
            // A chained stream may reuse a serial. Its predecessor's time is added before the
            // entry is overwritten, or that part would be lost.
            if (const auto it = streams.find(serial); it != streams.end()) seconds += played(it->second);
            streams[serial] = VorbisStream{static_cast<double>(rate), static_cast<double>(1u << longBlock) / 2, ends};
            continue;
        }
        // Bodies of later pages are skipped unread; the segment table has already given their
        // packet count.
        in.seekg(static_cast<std::streamoff>(size), std::ios::cur);
        if (const auto it = streams.find(serial); it != streams.end()) it->second.packets += ends;
    }
    if (streams.empty()) return failure(others.empty() ? "an empty Ogg file" : "an Ogg file without Vorbis sound");
    // Streams still in the map have not been added yet; lengths are summed, as chained streams
    // play one after another.
    for (const auto& [serial, s] : streams) seconds += played(s);
    return SoundLength{seconds, {}};
}

SoundLength wavLength(std::istream& in, std::uintmax_t fileSize) {
    std::array<unsigned char, 12> riff{};
    if (!readExactly(in, riff.data(), riff.size()) || std::memcmp(&riff[8], "WAVE", 4) != 0)
        return failure("a damaged WAV file");
    // Tracks the offset in the file, so that the bytes left after a chunk header can be worked
    // out.
    std::uintmax_t at = riff.size();
    std::array<unsigned char, 16> fmt{};
    bool haveFmt = false;
    std::uintmax_t dataBytes = 0;
    bool haveData = false;
    std::array<unsigned char, 8> chunk{};
    // Chunks may come in either order; the walk stops once both are found, or when no whole chunk
    // header is left.
    while (!(haveFmt && haveData) && readExactly(in, chunk.data(), chunk.size())) {
        at += chunk.size();
        const std::uintmax_t size = le32(&chunk[4]);
        const std::uintmax_t left = fileSize > at ? fileSize - at : 0;
        // A format chunk under 16 bytes is passed over like an unknown one, so haveFmt stays false
        // and the file is refused.
        if (std::memcmp(chunk.data(), "fmt ", 4) == 0 && size >= fmt.size()) {
            if (!readExactly(in, fmt.data(), fmt.size())) break;
            haveFmt = true;
            // Skips any extension of the format, plus the pad byte that follows a chunk of odd
            // size.
            in.seekg(static_cast<std::streamoff>(size - fmt.size() + (size & 1)), std::ios::cur);
        } else {
            // The data may claim more than the file holds; only what is there decodes.
            if (std::memcmp(chunk.data(), "data", 4) == 0) {
                // In a file of 1000 bytes with data starting at 44, a claim of 5000 is cut to 956.
                dataBytes = std::min(size, left);
                haveData = true;
            }
            in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
        }
        at += size + (size & 1);
    }
    if (!haveFmt || !haveData) return failure("a damaged WAV file");
    const std::uint16_t tag = le16(&fmt[0]), channels = le16(&fmt[2]), bits = le16(&fmt[14]);
    const std::uint32_t rate = le32(&fmt[4]);
    // The codes SDL decodes: PCM, float, A-law, mu-law, the two ADPCMs (4 bits a sample) and
    // the extensible header, whose sample size is in the same field.
    const bool adpcm = tag == 0x0002 || tag == 0x0011;
    const bool known = adpcm || tag == 0x0001 || tag == 0x0003 || tag == 0x0006 || tag == 0x0007 || tag == 0xfffe;
    if (!known) return failure("a WAV file in an encoding the game does not play");
    // ADPCM block headers get counted as samples too, which can only lengthen the result.
    const double sampleBits = adpcm ? 4.0 : bits;
    if (channels == 0 || rate == 0 || sampleBits < 4) return failure("a damaged WAV header");
    // Samples per channel: 176400 bytes of 16-bit stereo give 176400 * 8 / 32 = 44100, one second
    // at 44100 Hz.
    const double samples = static_cast<double>(dataBytes) * 8.0 / (sampleBits * channels);
    return SoundLength{samples / rate, {}};
}

}  // namespace

SoundLength soundLength(const std::filesystem::path& file) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    std::ifstream in(file, std::ios::binary);
    if (ec || !in) return failure("cannot be read");
    std::array<char, 4> magic{};
    in.read(magic.data(), magic.size());
    // The readers check the file from its first byte, so the magic is read again. With under four
    // bytes, the zeroed rest of magic matches neither format.
    in.seekg(0);
    if (std::memcmp(magic.data(), "OggS", 4) == 0) return oggLength(in);
    if (std::memcmp(magic.data(), "RIFF", 4) == 0) return wavLength(in, size);
    return failure("not an Ogg Vorbis or WAV file");
}

}  // namespace runtime
