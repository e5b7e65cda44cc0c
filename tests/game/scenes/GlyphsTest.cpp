/*
 * Gathers the characters that the game's source and data files can put on the screen and checks
 * that the default font has a glyph for each of them.
 */
#include "engine/assets/AssetStore.h"
#include "engine/canvas/RichText.h"
#include "engine/gfx/Font.h"
#include "support/Environment.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace Engine {

// Every text that the game can show is written in its source or its data, so those are what is searched.
TEST(ShippedTexts, HaveAllTheirGlyphsInTheFont) {
    const AssetStore assets(Testing::ShippedAssets());
    std::set<char32_t> seen;
    for (const char* folder : {"src/game", "assets/SO", "assets/Config"}) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(Testing::SourceDir() / folder)) {
            if (!std::set<std::string>{".h", ".cpp", ".asset"}.contains(file.path().extension()))
                continue;
            std::ifstream stream(file.path());
            for (std::string line; std::getline(stream, line);) {
                for (const TextSymbol& symbol : ParseRichText(line, 12)) {
                    // The insertion comes last so that only drawn characters are remembered, and a
                    // missing glyph is reported once, at the first line that uses it.
                    if (symbol.character > ' ' && symbol.sprite.empty() && seen.insert(symbol.character).second) {
                        EXPECT_TRUE(Font::Default().HasGlyph(symbol.character)) << file.path() << ": " << line;
                    }
                }
            }
        }
    }
    // Without this the test would pass even if no text had been found.
    EXPECT_TRUE(seen.contains(U'熔'));
}

} // namespace Engine
