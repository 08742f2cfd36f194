// The one source of random draws, injected so that tests can fix the sequence.
#pragma once

#include <cstdint>
#include <random>

namespace runtime {

class Random {
public:
    virtual ~Random() = default;
    // Uniform in [0, 1).
    virtual double next() = 0;
};

class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    double next() override {
        // 53 random bits: every double in [0, 1) that the draw can give is exact.
        return static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0);
    }

private:
    std::mt19937_64 engine_;
};

}  // namespace runtime
