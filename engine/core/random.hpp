#pragma once
// The seeded random generator every draw of the game goes through, so a seed replays a run.
#include <cstdint>
#include <memory>

namespace jc {

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 1);
    ~RandomSource();
    void seed(std::uint64_t s);
    // Uniform in [min, maxExclusive); min when the range is empty.
    int range(int min, int maxExclusive);
    // Uniform in [min, maxInclusive].
    float range(float min, float maxInclusive);

private:
    // The generator (a 64-bit Mersenne twister) lives in the .cpp, so that every file including
    // the engine does not parse <random>.
    struct Generator;
    std::unique_ptr<Generator> gen_;
};

// A well-mixed 32-bit hash: repeatable noise (snow flakes, stars, texture grain) drawn from a
// seed and an index, with no generator's state to carry.
constexpr std::uint32_t mixBits(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// Game-code access to the running engine's generator.
struct Random {
    static int range(int min, int maxExclusive);
    static float range(float min, float maxInclusive);
};

}  // namespace jc
