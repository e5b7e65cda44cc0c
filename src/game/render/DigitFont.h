// The font of the damage numbers: forty characters, each of which stands for one digit in one of four styles.
#pragma once

#include "engine/gfx/SpriteAtlas.h"
#include "game/services/Prelude.h"

namespace QEL::inline Renderer {

/// Lengths are font pixels, of which there are 1 / `FontMeshHelper::TextScale` to a world unit.
struct CharacterInfo {
    Rect bounds, uv;
    float advance = 0;
};

class DigitFont {
public:
    /// The row is the style, and the column the digit.
    static constexpr std::string_view Chars[] = {"0123456789", "qwertyuiop", "asdfghjklL", "zxcvbnmMNB"};

    /// Takes the strips "style0" to "style3". Raises an error when one lacks a digit.
    explicit DigitFont(const SpriteAtlas& atlas);

    /// The space is empty and as wide as a digit; any other character that the font lacks is all zeros.
    CharacterInfo GetCharacterInfo(char character) const;
    const Texture& GetTexture() const { return texture_; }

private:
    const Texture& texture_;
    std::map<char, CharacterInfo> characters_;
};

} // namespace QEL::inline Renderer
