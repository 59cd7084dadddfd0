#pragma once
// The seeded random generator every draw of the game goes through, so a seed replays a run.
#include <cstdint>
#include <random>

namespace jc {

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 1) : gen_(seed) {}
    void seed(std::uint64_t s) { gen_.seed(s); }
    // Uniform in [min, maxExclusive); min when the range is empty.
    int range(int min, int maxExclusive);
    // Uniform in [min, maxInclusive].
    float range(float min, float maxInclusive);

private:
    std::mt19937_64 gen_;
};

// Game-code access to the running engine's generator.
struct Random {
    static int range(int min, int maxExclusive);
    static float range(float min, float maxInclusive);
};

} // namespace jc
