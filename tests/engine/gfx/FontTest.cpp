/*
 * Checks the default font against the shipped assets: how a glyph scales, what becomes of it when
 * the glyph sheet grows, and how missing characters and families are reported. Both tests open an
 * asset store before they ask for a font.
 */
#include "engine/gfx/Font.h"

#include "engine/assets/AssetStore.h"
#include "support/Environment.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Testing;

namespace {

int InkOf(const Font& font, const Glyph& glyph) {
    int ink = 0;
    for (int y = 0; y < int(glyph.source.size.y); ++y)
        for (int x = 0; x < int(glyph.source.size.x); ++x)
            ink += font.GetTexture().Pixels().At(int2(glyph.source.min) + int2(x, y)).a == 255;
    return ink;
}

TEST(Font, GlyphsAreBitmapsThatEnlargeByWholeNumbersAndSurviveTheSheetsGrowth) {
    const AssetStore assets(ShippedAssets());
    Font& font = Font::Default();
    const Glyph small = font.GetGlyph(U'暮', 12), large = font.GetGlyph(U'暮', 24);
    const int ink = InkOf(font, small);
    EXPECT_GT(ink, 40);
    EXPECT_EQ(large.source, small.source);
    EXPECT_EQ(large.bounds.size, small.bounds.size * 2.0f);

    // `small` was fetched before the thousand lookups and is not fetched again, so growth must
    // leave older glyphs at the same pixels: a caller may keep a Glyph's source rectangle.
    const int2 sheet = font.GetTexture().Size();
    for (char32_t character = U'一'; character < U'一' + 1000; ++character)
        font.GetGlyph(character, 16);
    EXPECT_NE(font.GetTexture().Size(), sheet);
    EXPECT_EQ(InkOf(font, small), ink);
}

TEST(Font, TellsWhatIsMissing) {
    const AssetStore assets(ShippedAssets());
    EXPECT_TRUE(Font::Default().HasGlyph(U'野'));
    EXPECT_FALSE(Font::Default().HasGlyph(U'\U0001F600'));
    EXPECT_THAT(ErrorOf([] { Font::Load("No Such Family"); }), testing::HasSubstr("not installed"));
}

} // namespace
