/*
 * Checks rich text from its bytes to its lines: ParseRichText turns tags and characters into
 * symbols, and LayOutText places them as glyphs in a given width. Shown and Lines reduce the
 * results to characters and to glyph counts, which keeps the expectations short.
 */
#include "engine/canvas/TextLayout.h"
#include "engine/core/Random.h"
#include "support/Desk.h"

#include <gmock/gmock.h>

#include <map>

using namespace Engine;
using testing::ElementsAre;

namespace {

std::u32string Shown(std::string_view text) {
    std::u32string shown;
    for (const TextSymbol& symbol : ParseRichText(text, 12))
        shown += symbol.character;
    return shown;
}

TEST(RichText, TagsNestAndEnd) {
    const auto symbols =
        ParseRichText("a<color=#ff000080><size=14>木<color=white>b</color></size>c</color><sprite name=\"hp\">", 12);
    ASSERT_EQ(symbols.size(), 5u);
    EXPECT_FALSE(symbols[0].color || symbols[4].color);
    EXPECT_EQ(symbols[1].character, U'木');
    EXPECT_EQ(symbols[1].size, 14);
    // The inner white hides the red; closing it brings the red back for the next letter.
    EXPECT_EQ(symbols[2].color, Color{});
    EXPECT_EQ(symbols[3].color, Color::Hex(0xff0000, 128 / 255.0f));
    EXPECT_EQ(symbols[3].size, 12);
    EXPECT_EQ(symbols[4].sprite, "hp");
}

// Malformed tags are shown as written, while closing tags with nothing to close vanish. Broken
// UTF-8 becomes one replacement character for each bad sequence, not for each byte: the last case
// has six bytes and shows three.
TEST(RichText, WhatIsNotATagOrNotTextStillShows) {
    const std::pair<std::string_view, std::u32string> cases[] = {
        {"1 < 2 > 0", U"1 < 2 > 0"},
        {"<color=green>>  5</color>", U">  5"},
        {"<color=#12>x", U"<color=#12>x"},
        {"<size=>x<size=99999999999>", U"<size=>x<size=99999999999>"},
        {"</color></size>x<color", U"x<color"},
        {"\xE6\x9Cx\xFF", U"\uFFFDx\uFFFD"},
        {"\xC0\x80\xED\xA0\x80\xF0", U"\uFFFD\uFFFD\uFFFD"}};
    for (const auto& [text, shown] : cases)
        EXPECT_TRUE(Shown(text) == shown) << text;
}

TEST(RichText, AnyBytesCanBeSet) {
    const Testing::Desk desk;
    const std::string_view pieces[] = {"<", ">", "<size=", "<color=", "<sprite name=", "</size>", "\"", "#", "%",
                                       "-", "+", "9",      "\xE6",    "\x9C",          "\n",      "\t", " ", "。"};
    // A fixed seed makes a failure repeatable.
    Random::Seed(1);
    for (int i = 0; i < 2000; ++i) {
        std::string text;
        for (int count = Random::Range(0, 12); count > 0; --count)
            text += pieces[Random::Range(0, int(std::size(pieces)))];
        // A glyph takes at least one byte of text, so there can't be more glyphs than bytes. The
        // widths run from 0 to 39, which includes lines too narrow for a character.
        EXPECT_LE(LayOutText(text, {}, float(i % 40), Font::Default()).glyphs.size(), text.size());
    }
}

/// How many glyphs each line has.
std::vector<int> Lines(std::string_view text, float width) {
    std::vector<int> lines;
    for (const auto& glyph : LayOutText(text, {}, width, Font::Default()).glyphs) {
        const auto line = std::size_t(-glyph.rect.Center().y / Font::LineHeight(12));
        // Grows without shrinking, and leaves a 0 for a line that has no glyphs.
        lines.resize(std::max(lines.size(), line + 1));
        ++lines[line];
    }
    return lines;
}

TEST(TextLayout, LinesBreakWhereAReaderExpects) {
    const Testing::Desk desk;
    EXPECT_THAT(Lines("日出而作日入", 50), ElementsAre(4, 2));
    // Four characters fit, which would push the comma to the next line, so the character before it
    // moves down too.
    EXPECT_THAT(Lines("日出而作，日入", 50), ElementsAre(3, 4)) << "no line begins with a comma";
    EXPECT_THAT(Lines("日出而12345", 50), ElementsAre(3, 5)) << "a number stays whole";
    EXPECT_THAT(Lines("日\n\n出", 50), ElementsAre(1, 0, 1));
    // A character wider than the line still gets one to itself.
    EXPECT_THAT(Lines("日出", 1), ElementsAre(1, 1));
}

} // namespace
