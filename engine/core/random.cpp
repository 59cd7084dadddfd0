/*
 * Draws uniform numbers from a seeded generator held by each RandomSource; the Random functions
 * use the current engine's, so every draw advances that shared sequence.
 */
#include "engine/core/random.hpp"

#include "engine/core/engine.hpp"

#include <algorithm>
#include <cmath>
#include <random>

namespace jc {

struct RandomSource::Generator {
    std::mt19937_64 engine;
};

RandomSource::RandomSource(std::uint64_t seed) : gen_(std::make_unique<Generator>(Generator{std::mt19937_64(seed)})) {}
RandomSource::~RandomSource() = default;

void RandomSource::seed(std::uint64_t s) { gen_->engine.seed(s); }

int RandomSource::range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // This distribution includes both ends, hence the minus one: range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> d(min, maxExclusive - 1);
    return d(gen_->engine);
}

float RandomSource::range(float min, float maxInclusive) {
    if (maxInclusive <= min) return min;
    // The real distribution excludes its upper end, so the bound moves up one float to make
    // maxInclusive reachable; the min below catches a result rounded past it.
    std::uniform_real_distribution<float> d(min, std::nextafter(maxInclusive, maxInclusive + 1.0f));
    return std::min(d(gen_->engine), maxInclusive);
}

int Random::range(int min, int maxExclusive) { return Engine::current().random().range(min, maxExclusive); }
float Random::range(float min, float maxInclusive) { return Engine::current().random().range(min, maxInclusive); }

}  // namespace jc
