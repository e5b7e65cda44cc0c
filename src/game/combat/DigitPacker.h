// The entity side of damage numbers: turns a number into glyph slots, and records the entity that shows them.
// The glyph tables hold four corners for each of ten digits in four styles, and then the four of the blank.
#pragma once

#include "engine/ecs/CommandBuffer.h"
#include "game/combat/components/TextRTS.h"

namespace FontMeshHelper {

constexpr int RENDER_CHAR_LENGTH = 9;
constexpr int kStyleCount = 4, kDigitCount = 10, kCornerCount = 4;
/// The place of the blank among the glyphs.
constexpr int kBlankGlyph = kStyleCount * kDigitCount;

/// Left-aligned. A number of ten digits shows its first nine, and a negative one shows 0.
QEL::GlyphSlots SetIndex(int style, int text);

int GetNumberDigits(int value);
/// Writes the decimal digits so that the last one lands on the end of `bits`.
void PrintBits(int value, std::span<int> bits);

/// x is the highest byte.
std::uint32_t PackUint4(glm::uvec4 v);
glm::uvec4 UnpackUint4(std::uint32_t u);

/// The number lives for one second from `createTime`.
void CreateCombatText(Engine::CommandBuffer& ecb, Engine::Entity textTemplate, Engine::float2 wpos, double createTime,
                      int text, int style);

} // namespace FontMeshHelper
