/*
 * Turns a number into packed corner indices for a text entity. `SetIndex` splits it into digits,
 * picks the glyph of each in the given style and packs the glyph's four corners into one integer.
 * `CreateCombatText` records an entity with the result in a command buffer.
 */
#include "game/combat/DigitPacker.h"

#include "game/combat/components/Stats.h"

namespace FontMeshHelper {

using namespace QEL;

GlyphSlots SetIndex(int style, int text) {
    std::array<int, std::numeric_limits<int>::digits10 + 1> digits{};
    const int count = GetNumberDigits(text);
    PrintBits(text, std::span(digits).first(count));

    GlyphSlots slots;
    for (int i = 0; i < RENDER_CHAR_LENGTH; ++i) {
        const unsigned glyph = i < count ? style * kDigitCount + digits[i] : kBlankGlyph;
        // Slots run down the columns of a 3 by 3 grid: characters 0, 1, 2 and 3 land in slots 0,
        // 3, 6 and 1. Digit 7 in style 2 is glyph 27, with corners 108 to 111. The blank ends at
        // 163, so each corner fits in a byte.
        slots[i % 3 * 3 + i / 3] = PackUint4(glyph * kCornerCount + glm::uvec4(0, 1, 2, 3));
    }
    return slots;
}

int GetNumberDigits(int value) {
    int count = 1;
    for (; value >= 10; value /= 10)
        ++count;
    return count;
}

void PrintBits(int value, std::span<int> bits) {
    for (auto digit = bits.rbegin(); digit != bits.rend() && value > 0; ++digit, value /= 10)
        *digit = value % 10;
}

std::uint32_t PackUint4(glm::uvec4 v) {
    return v.x << 24 | v.y << 16 | v.z << 8 | v.w;
}

glm::uvec4 UnpackUint4(std::uint32_t u) {
    return {u >> 24, u >> 16 & 255, u >> 8 & 255, u & 255};
}

void CreateCombatText(CommandBuffer& ecb, Entity textTemplate, float2 wpos, double createTime, int text, int style) {
    constexpr float kLifetime = 1;
    ecb.Instantiate(textTemplate, TextRTS{SetIndex(style, text), float2(1), wpos}, Timer{createTime, kLifetime, 1});
}

} // namespace FontMeshHelper
