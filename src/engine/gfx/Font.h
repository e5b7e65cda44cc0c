// An installed typeface, whose glyphs are rendered without smoothing into one texture as they are asked for.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/gfx/Texture.h"

#include <unordered_map>

namespace Engine {

/// Draw it with `batch.Add(font.GetTexture(), glyph.source, {pen + glyph.bounds.min, glyph.bounds.size}, ...)`.
struct Glyph {
    /// Relative to the pen, which is on the baseline; y is up. Empty for a space.
    Rect bounds;
    /// Pixels of the font's texture; the glyph is white there.
    Rect source;
    float advance = 0;
};

/// Sizes are pixels. 12 to 16 are hand-drawn bitmaps, and their whole multiples (24, 28, 36...) the same enlarged.
class Font : public Asset {
public:
    /// The key of a font is the name of its family.
    static std::unique_ptr<Font> Load(const std::string& family);
    /// The interface's font, from the asset store.
    static Font& Default();

    ~Font() override;

    bool HasGlyph(char32_t character) const;
    /// A character that the font lacks gives its placeholder.
    const Glyph& GetGlyph(char32_t character, int size);

    /// From the top of a line to its baseline, and to the top of the next line.
    static float Ascent(int size) { return float(size); }
    static float LineHeight(int size) {
        const int leading = size / 6; // whole pixels
        return float(size + leading);
    }

    const Texture& GetTexture() const { return texture_; }

private:
    struct Face;

    explicit Font(std::unique_ptr<Face> face);
    Glyph Render(char32_t character, int size);
    int2 Reserve(int2 size);

    std::unique_ptr<Face> face_;
    Texture texture_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    int2 shelf_{};
    int shelfHeight_ = 0;
};

} // namespace Engine
