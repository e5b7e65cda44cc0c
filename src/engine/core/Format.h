// Lets vectors appear in formatted text, as "(x, y)".
#pragma once

#include "engine/core/Math.h"

#include <fmt/core.h>

// Writes the components in order, each as a plain `{}` would, so an `ivec3` of 1, 2 and 3 becomes
// "(1, 2, 3)"; `parse` consumes nothing, so format options are not accepted.
template <glm::length_t N, class T>
struct fmt::formatter<glm::vec<N, T>> {
    constexpr auto parse(format_parse_context& context) { return context.begin(); }

    auto format(const glm::vec<N, T>& v, format_context& context) const {
        auto out = context.out();
        for (glm::length_t i = 0; i < N; ++i)
            for (const char c : fmt::format("{}{}{}", i == 0 ? "(" : ", ", v[i], i == N - 1 ? ")" : ""))
                *out++ = c;
        return out;
    }
};
