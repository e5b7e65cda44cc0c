#include "game/render/DigitFont.h"

#include "game/render/FontMeshHelper.h"

#include <fmt/core.h>

namespace QEL::inline Renderer {
namespace {

/// Neighbouring digits share their outline, in pixels of the art.
constexpr float kOverlap = 1;

} // namespace

DigitFont::DigitFont(const SpriteAtlas& atlas) : texture_(atlas.GetTexture()) {
    for (int style = 0; style < FontMeshHelper::kStyleCount; ++style)
        for (int digit = 0; digit < FontMeshHelper::kDigitCount; ++digit) {
            const Sprite& sprite = atlas.Get(fmt::format("style{}_{:02}", style, digit + 1));
            const float toFontPixels = 1 / (sprite.pixelsPerUnit * FontMeshHelper::TextScale);
            const float2 size = sprite.rect.size * toFontPixels;
            const float4 uv = sprite.Uv();
            // Centred on the baseline, so that a number swells upwards and downwards alike.
            characters_[Chars[style][digit]] = {
                {{0, -size.y / 2}, size}, {{uv.x, uv.y}, {uv.z, uv.w}}, size.x - kOverlap * toFontPixels};
        }
    characters_[' '].advance = characters_['0'].advance;
}

CharacterInfo DigitFont::GetCharacterInfo(char character) const {
    const auto found = characters_.find(character);
    return found == characters_.end() ? CharacterInfo{} : found->second;
}

} // namespace QEL::inline Renderer
