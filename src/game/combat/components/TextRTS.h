// A damage number.
#pragma once

#include "game/services/Prelude.h"

#include <array>

namespace QEL::inline Battle {

/// Nine characters, as a 3 x 3 matrix stored column by column: the words hold characters 0, 3, 6, 1, 4, 7, 2, 5, 8.
/// A word's bytes, highest first, index the glyph tables for the top-left, top-right, bottom-left, bottom-right corner.
using GlyphSlots = std::array<std::uint32_t, 9>;

/// Goes to the GPU as it is.
struct TextRTS {
    GlyphSlots uvVexIdx{};
    float2 scale{};
    float2 wpos{};
};
static_assert(sizeof(TextRTS) == 52);

} // namespace QEL::inline Battle
