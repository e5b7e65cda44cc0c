// The monkey's own luck, kept apart from the game's generator.
#pragma once

#include "engine/core/Random.h"

#include <iterator>

namespace Testing {

class Dice {
public:
    explicit Dice(std::uint32_t seed) : random_(Engine::Xorshift::FromIndex(seed)) {}

    bool Chance(float probability) { return random_.NextFloat() < probability; }
    float Below(float limit) { return random_.NextFloat() * limit; }
    /// Both ends included.
    int Between(int min, int max) { return min + int(Below(float(max - min + 1))); }
    Engine::float2 In(Engine::Rect area) { return area.min + area.size * random_.NextFloat2(); }
    const auto& OneOf(const auto& choices) { return choices[Between(0, int(std::size(choices)) - 1)]; }

private:
    Engine::Xorshift random_;
};

} // namespace Testing
