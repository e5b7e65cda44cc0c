/*
 * Decides chances and weighted picks, each with a single draw from the shared generator.
 */
#include "game/services/Chance.h"

#include "engine/core/Error.h"

#include <numeric>

namespace QEL::inline Other::Utils {

bool Roll(float value) {
    return Random::Value() <= value;
}

int Roll(std::span<const float> probabilities) {
    if (probabilities.empty())
        throw Error("Probabilities array cannot be null or empty.");
    const float drawn = std::accumulate(probabilities.begin(), probabilities.end(), 0.0f) * Random::Value();
    const int last = int(probabilities.size()) - 1;
    float sum = 0;
    // The last weight is not tested, so rounding cannot leave a draw without an index. Weights 1
    // and 3 with a draw of 0.5 give 2, which exceeds 1, hence index 1.
    for (int i = 0; i < last; ++i) {
        sum += probabilities[i];
        if (drawn <= sum)
            return i;
    }
    return last;
}

} // namespace QEL::inline Other::Utils
