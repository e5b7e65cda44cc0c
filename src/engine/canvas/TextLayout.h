// Sets rich text in lines. Chinese breaks between any two characters, other scripts at spaces, and no line begins with
// a closing mark.
#pragma once

#include "engine/canvas/RichText.h"
#include "engine/gfx/Font.h"
#include "engine/gfx/SpriteAtlas.h"

namespace Engine {

struct TextStyle {
    int size = 12;
    /// The point of the label that the text keeps to: one of the `Anchor` values.
    float2 align{0, 1};
    bool wraps = true;
    /// Added between lines.
    float lineGap = 0;
    /// Where sprite tags find their pictures. An unknown name shows nothing.
    const SpriteAtlas* icons = nullptr;

    bool operator==(const TextStyle&) const = default;
};

/// Positions are relative to the upper-left corner of the label, so y is negative.
struct TextLayout {
    struct Mark {
        Rect source, rect;
        std::optional<Color> color;
    };
    struct Icon {
        const Sprite* sprite;
        Rect rect;
    };

    std::vector<Mark> glyphs;
    std::vector<Icon> icons;
    /// Round all the glyphs.
    Rect ink;
    /// Of the widest line, and of all lines together.
    float2 size{};
};

TextLayout LayOutText(std::string_view text, const TextStyle& style, float width, Font& font);

} // namespace Engine
