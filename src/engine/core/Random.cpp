#include "engine/core/Random.h"

#include <random>

namespace Engine::Random {
namespace {

// The standard fixes this engine's output but not that of its distributions, so those are spelled out here.
std::mt19937_64 generator; // the application seeds it

} // namespace

void Seed(std::uint64_t seed) {
    generator.seed(seed);
}

float Value() {
    constexpr float kLargest24Bits = 0xFFFFFF;
    return float(generator() >> 40) / kLargest24Bits;
}

float Range(float min, float max) {
    return min + (max - min) * Value();
}

int Range(int min, int maxExclusive) {
    const std::int64_t span = std::int64_t(maxExclusive) - min;
    return span <= 0 ? min : int(min + std::int64_t(generator() % std::uint64_t(span)));
}

} // namespace Engine::Random
