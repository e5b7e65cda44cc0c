// Rolls and shuffles on the shared generator.
#pragma once

#include "engine/core/Random.h"
#include "game/services/Prelude.h"

#include <span>
#include <vector>

namespace QEL::inline Other::Utils {

/// True with the probability `value`.
bool Roll(float value);

/// An index chosen by weight; the weights need not add up to 1.
int Roll(std::span<const float> probabilities);

/// Each element swaps with an earlier one, so in practice none stays in its place.
template <class T>
void Shuffle(std::vector<T>& list) {
    for (std::size_t i = list.size(); i-- > 1;)
        std::swap(list[i], list[std::size_t(Random::Value() * float(i))]);
}

} // namespace QEL::inline Other::Utils
