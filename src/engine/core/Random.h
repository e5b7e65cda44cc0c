// The main thread's shared generator, and a four-byte one that jobs and entities carry for themselves.
#pragma once

#include "engine/core/Math.h"

#include <bit>

namespace Engine {

namespace Random {

void Seed(std::uint64_t seed);
/// Uniform in [0, 1], both ends included.
float Value();
/// Uniform in [min, max], both ends included.
float Range(float min, float max);
/// Uniform in [min, maxExclusive); `min` when that is empty.
int Range(int min, int maxExclusive);

} // namespace Random

struct Xorshift {
    std::uint32_t state = 0;

    /// Neighbouring indices give unrelated streams: the index goes through Wang's hash first.
    static constexpr Xorshift FromIndex(std::uint32_t index) {
        std::uint32_t s = index + 62;
        s = (s ^ 61) ^ (s >> 16);
        s *= 9;
        s ^= s >> 4;
        s *= 0x27D4EB2Du;
        Xorshift random{s ^ (s >> 15)};
        random.Advance();
        return random;
    }

    constexpr void Advance() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
    }

    /// The next value in [0, 1), without advancing.
    constexpr float PeekFloat() const { return std::bit_cast<float>(0x3F800000u | (state >> 9)) - 1; }

    constexpr float NextFloat() {
        const float value = PeekFloat();
        Advance();
        return value;
    }

    float2 NextFloat2() {
        const float x = NextFloat();
        return {x, NextFloat()};
    }
};

} // namespace Engine
