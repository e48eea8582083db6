// text_layout_test.cpp — prefixes and line breaking, with one pixel per character.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "gdi/text_layout.h"

namespace {

// Checks how text becomes cells, how cells are broken into lines and where tabs put them. ToCells
// turns a string into cells, and BreakLines and CellOffsets then work on those cells with
// kOnePixel as the measure. As every character is one pixel wide, widths and limits in the cases
// can be read as character counts. The case tables drive one test body each, and the remaining
// tests cover what does not fit a table.
const plat::AdvanceOf kOnePixel = [](uint8_t) { return 1; };

// A line names its text by first cell and count, so this turns such a range back into a string;
// first + count must not pass the end of cells.
std::string Text(const std::vector<plat::TextCell>& cells, size_t first, size_t count) {
    std::string s;
    for (size_t i = first; i < first + count; ++i) s += static_cast<char>(cells[i].ch);
    return s;
}

// Control characters written out, so that cases have readable names.
std::string Visible(std::string_view text) {
    std::string s;
    for (char c : text) s += c == '\n' ? std::string("\\n") : c == '\r' ? std::string("\\r") : std::string(1, c);
    return "\"" + s + "\"";
}

struct PrefixCase {
    const char* text;
    const char* shown;
    const char* mnemonics;  // '^' under each underlined character
};

void PrintTo(const PrefixCase& c, std::ostream* os) { *os << Visible(c.text); }

class PrefixTest : public ::testing::TestWithParam<PrefixCase> {};

TEST_P(PrefixTest, AmpersandsMarkMnemonics) {
    const PrefixCase& c = GetParam();
    std::vector<plat::TextCell> cells = plat::ToCells(c.text, true);
    std::string shown, marks;
    // One mark is added per cell, blanks included, so marks lines up with shown and a mnemonic on
    // the wrong character fails.
    for (const plat::TextCell& cell : cells) {
        shown += static_cast<char>(cell.ch);
        marks += cell.mnemonic ? '^' : ' ';
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(marks, c.mnemonics);
}

// A pair of ampersands gives one literal ampersand, and a single one vanishes and marks the next
// character. In "&&&x" the first two give "&" and the third underlines x. With nothing after it,
// as in "end&", the ampersand is dropped and marks nothing.
INSTANTIATE_TEST_SUITE_P(Cases, PrefixTest,
                         ::testing::Values(PrefixCase{"&OK", "OK", "^ "}, PrefixCase{"Ol&d", "Old", "  ^"},
                                           PrefixCase{"A&&B", "A&B", "   "}, PrefixCase{"&&&x", "&x", " ^"},
                                           PrefixCase{"end&", "end", "   "}, PrefixCase{"", "", ""},
                                           PrefixCase{"&a&b", "ab", "^^"}));

TEST(PrefixTest, WithoutPrefixesEveryByteIsKept) {
    std::vector<plat::TextCell> cells = plat::ToCells("&a&", false);
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0].ch, '&');
    EXPECT_FALSE(cells[0].mnemonic || cells[1].mnemonic || cells[2].mnemonic);
    // The explicit length carries the zero byte into the view; built from the bare literal it
    // would stop after the a.
    EXPECT_EQ(plat::ToCells(std::string_view("a\0b", 3), false).size(), 3u);
}

struct BreakCase {
    const char* text;
    bool singleLine;
    bool wordBreak;
    int maxWidth;
    std::vector<std::string> lines;
};

void PrintTo(const BreakCase& c, std::ostream* os) {
    *os << Visible(c.text) << (c.singleLine ? " single" : "") << (c.wordBreak ? " wrap " : " ") << c.maxWidth;
}

class BreakTest : public ::testing::TestWithParam<BreakCase> {};

TEST_P(BreakTest, SplitsAsWindowsDoes) {
    const BreakCase& c = GetParam();
    std::vector<plat::TextCell> cells = plat::ToCells(c.text, false);
    plat::LineRules rules{c.singleLine, c.wordBreak, c.maxWidth, 0};
    std::vector<std::string> lines;
    for (const plat::TextLine& line : plat::BreakLines(cells, rules, kOnePixel)) {
        lines.push_back(Text(cells, line.first, line.count));
        // At one pixel per character the width must equal the count, so blanks dropped at a break
        // may not be counted in the width either.
        EXPECT_EQ(line.width, static_cast<int>(line.count));
    }
    EXPECT_EQ(lines, c.lines);
}

// The limit is inclusive: "aa bb" fits in 5. A word wider than the limit stays whole on its own
// line. Blanks at a break or at the end are dropped however many there are, but leading ones stay,
// as in "  aa". CR, LF and CR LF each end one line; two LFs leave an empty line between, while a
// final LF adds none. singleLine overrides both the line ends and the wrapping.
INSTANTIATE_TEST_SUITE_P(
    Cases, BreakTest,
    ::testing::Values(BreakCase{"aa bb cc", false, true, 5, {"aa bb", "cc"}},
                      BreakCase{"aa bb cc", false, true, 8, {"aa bb cc"}},
                      BreakCase{"aa bb cc", false, true, 1, {"aa", "bb", "cc"}},
                      BreakCase{"aaaaaaaa bb", false, true, 4, {"aaaaaaaa", "bb"}},
                      BreakCase{"  aa bb", false, true, 4, {"  aa", "bb"}},
                      BreakCase{"aa    bb", false, true, 3, {"aa", "bb"}},
                      BreakCase{"aa bb   ", false, true, 10, {"aa bb"}},
                      BreakCase{"aa bb\ncc dd", false, true, 4, {"aa", "bb", "cc", "dd"}},
                      BreakCase{"aa bb cc", false, false, 3, {"aa bb cc"}},
                      BreakCase{"aa\nbb", false, false, 0, {"aa", "bb"}},
                      BreakCase{"aa\r\nbb", false, false, 0, {"aa", "bb"}},
                      BreakCase{"aa\rbb", false, false, 0, {"aa", "bb"}},
                      BreakCase{"aa\n\nbb", false, false, 0, {"aa", "", "bb"}},
                      BreakCase{"aa\n", false, false, 0, {"aa"}},
                      BreakCase{"", false, true, 10, {}},
                      BreakCase{"aa\nbb", true, false, 0, {"aa\nbb"}},
                      BreakCase{"aa bb", true, true, 2, {"aa bb"}}));

TEST(TabTest, TabsMoveToTheNextStop) {
    std::vector<plat::TextCell> cells = plat::ToCells("a\tb\t\tc", false);
    // There is one offset more than there are cells, the last being the total width. With stops
    // every 4 pixels the first tab goes from 1 to 4, the second from 5 to 8, and the third,
    // already on a stop, moves a full step to 12.
    std::vector<int> offsets = plat::CellOffsets(cells.data(), cells.size(), 4, kOnePixel);
    EXPECT_EQ(offsets, (std::vector<int>{0, 1, 4, 5, 8, 12, 13}));
    // With a tab width of 0 a tab advances like an ordinary character, so six cells end at 6.
    std::vector<int> plain = plat::CellOffsets(cells.data(), cells.size(), 0, kOnePixel);
    EXPECT_EQ(plain.back(), 6);
}

}  // namespace
