// Text with tags: <color=red>, <color=#rrggbb> or <color=#rrggbbaa> ... </color>; <size=14>, <size=+2> or <size=150%>
// ... </size>; and <sprite name="hp">. Whatever is not one of these is shown as it stands.
#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One character or inline sprite.
struct TextSymbol {
    static constexpr char32_t kSprite = U'\uFFFC', kInvalid = U'\uFFFD';

    char32_t character;
    int size;
    /// Empty outside colour tags.
    std::optional<Color> color;
    std::string sprite;
};

/// Takes any bytes: what is not UTF-8 becomes `kInvalid`, and sizes are kept within reason.
std::vector<TextSymbol> ParseRichText(std::string_view text, int size);

} // namespace Engine
