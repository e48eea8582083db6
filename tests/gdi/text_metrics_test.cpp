// text_metrics_test.cpp — font sizes, metrics of the stock fonts, font choice.
#include <cstring>

#include "gdi/text_font_match.h"
#include "kernel/live_handles.h"
#include "text_screen.h"

namespace vtest {
namespace {

// Checks what the text calls report about fonts: heights, weights and widths, how a requested face
// and size become a real font, and what happens to font handles. Most tests select a stock font or
// call UseFont on the fixture's DC, then read Metrics or a text extent. The width of the 52
// letters serves as a fingerprint, since equal widths are taken as the same face and weight. The
// FontMatchTest cases need no DC and ask the matching functions directly.
constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

class TextMetricsTest : public TextScreen {
protected:
    // GetTextExtent packs the width into the low word and the height into the high word. The count
    // of 52 must match the length of kLetters.
    int LettersWidth() { return LOWORD(GetTextExtent(hdc, kLetters, 52)); }
};

TEST_F(TextMetricsTest, SystemFontIsABoldSixteenPixelCell) {
    SelectObject(hdc, GetStockObject(SYSTEM_FONT));
    TEXTMETRIC tm = Metrics();
    EXPECT_EQ(tm.tmHeight, 16);
    EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
    EXPECT_EQ(tm.tmWeight, FW_BOLD);
    EXPECT_GE(tm.tmAveCharWidth, 7);
    EXPECT_LE(tm.tmAveCharWidth, 10);
    EXPECT_GT(tm.tmMaxCharWidth, tm.tmAveCharWidth);
}

TEST_F(TextMetricsTest, AnsiVarFontIsEightPointSansSerif) {
    SelectObject(hdc, GetStockObject(ANSI_VAR_FONT));
    TEXTMETRIC tm = Metrics();
    // 8 points at 96 dots per inch: 11 pixels of character height.
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 11);
    EXPECT_GE(tm.tmHeight, 12);
    EXPECT_LE(tm.tmHeight, 14);
    EXPECT_EQ(tm.tmWeight, FW_NORMAL);
    EXPECT_GE(tm.tmAveCharWidth, 5);
    EXPECT_LE(tm.tmAveCharWidth, 8);
}

// The dialog manager's horizontal unit is this average.
TEST_F(TextMetricsTest, AverageWidthIsTheMeanAdvanceOfTheLetters) {
    for (int16_t stock : {SYSTEM_FONT, ANSI_VAR_FONT}) {
        SelectObject(hdc, GetStockObject(stock));
        int width = LettersWidth();
        // Adding 26, half of 52, before the division rounds to the nearest pixel: a width of 390
        // gives 416 / 52 = 8, where plain division would give 7.
        EXPECT_EQ(Metrics().tmAveCharWidth, (width + 26) / 52) << stock;
    }
}

TEST_F(TextMetricsTest, MetricsAreTheSameOnEveryDcAndCall) {
    SelectObject(hdc, GetStockObject(ANSI_VAR_FONT));
    TEXTMETRIC first = Metrics();
    HDC other = CreateCompatibleDC(0);
    SelectObject(other, GetStockObject(ANSI_VAR_FONT));
    TEXTMETRIC second{};
    ASSERT_TRUE(GetTextMetrics(other, &second));
    DeleteDC(other);
    // Comparing the bytes covers every field at once. Both structures start zeroed, so a field the
    // call left alone would not differ by chance.
    EXPECT_EQ(std::memcmp(&first, &second, sizeof first), 0);
}

TEST_F(TextMetricsTest, NewDcsStartWithTheSystemFont) {
    TEXTMETRIC tm = Metrics();
    EXPECT_EQ(tm.tmHeight, 16);
    EXPECT_EQ(tm.tmWeight, FW_BOLD);
}

struct HeightCase {
    int16_t lfHeight;
    int cell;       // expected tmHeight, 0: not checked
    int character;  // expected tmHeight - tmInternalLeading, 0: not checked
};

void PrintTo(const HeightCase& c, std::ostream* os) { *os << "lfHeight " << c.lfHeight; }

// TextScreen already derives from testing::Test, so only the parameter interface is added here;
// TestWithParam would bring in a second Test base.
class FontHeightTest : public TextScreen, public ::testing::WithParamInterface<HeightCase> {};

TEST_P(FontHeightTest, FollowsTheWindowsSizeRule) {
    const HeightCase& c = GetParam();
    UseFont("MS Sans Serif", c.lfHeight);
    TEXTMETRIC tm = Metrics();
    if (c.cell) {
        EXPECT_EQ(tm.tmHeight, c.cell);
    }
    if (c.character) {
        EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, c.character);
    }
    EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
    // A strict comparison, so even the one-pixel font must put its single row above the baseline.
    EXPECT_GT(tm.tmAscent, tm.tmDescent);
}

// A negative lfHeight asks for a character height, so -11 gives 11 without the internal leading. A
// positive one asks for the whole cell, so 12 gives a tmHeight of 12. Zero takes the default cell
// of 16, the height the system font has too.
INSTANTIATE_TEST_SUITE_P(Heights, FontHeightTest,
                         ::testing::Values(HeightCase{-11, 0, 11}, HeightCase{-13, 0, 13}, HeightCase{-24, 0, 24},
                                           HeightCase{12, 12, 0}, HeightCase{16, 16, 0}, HeightCase{40, 40, 0},
                                           HeightCase{0, 16, 0}, HeightCase{1, 1, 0}));

TEST_F(TextMetricsTest, HugeHeightsAreCapped) {
    UseFont("MS Sans Serif", 32000);
    EXPECT_EQ(Metrics().tmHeight, 256);
    // -32768 has no positive counterpart in 16 bits, so the sign must be dropped in a wider type.
    // The bound is looser than 256 because a negative height leaves out the internal leading,
    // which tmHeight includes.
    UseFont("MS Sans Serif", -32768);
    EXPECT_LE(Metrics().tmHeight, 300);
}

TEST_F(TextMetricsTest, BoldIsHeavierThanNormal) {
    UseFont("MS Sans Serif", -16, FW_NORMAL);
    int normal = LettersWidth();
    UseFont("MS Sans Serif", -16, FW_BOLD);
    EXPECT_EQ(Metrics().tmWeight, FW_BOLD);
    // The bold face has wider letters, which shows that another face was loaded and not just
    // another weight reported.
    EXPECT_GT(LettersWidth(), normal);
    // Weights below 700 are not bold.
    UseFont("MS Sans Serif", -16, 600);
    EXPECT_EQ(LettersWidth(), normal);
}

// Windows faces and unknown ones all become the same sans family.
TEST_F(TextMetricsTest, WindowsAndUnknownFacesMapToTheSameSans) {
    UseFont("MS Sans Serif", -11);
    int reference = LettersWidth();
    // One height for all faces keeps the widths comparable; only the face name varies.
    for (const char* face : {"System", "Helv", "helv", "", "No Such Face 123"}) {
        UseFont(face, -11);
        EXPECT_EQ(LettersWidth(), reference) << face;
    }
}

TEST(FontMatchTest, WindowsAliasesAreKnownWithoutRegardToCase) {
    for (const char* face : {"MS Sans Serif", "ms sans serif", "System", "SYSTEM", "Helv", ""})
        EXPECT_TRUE(plat::IsWindowsSansAlias(face)) << face;
    // "MS Sans" is only the beginning of an alias, so the whole name has to match.
    for (const char* face : {"Courier", "DejaVu Serif", "MS Sans"}) EXPECT_FALSE(plat::IsWindowsSansAlias(face)) << face;
}

TEST(FontMatchTest, TheSansFamilyIsDejaVuSans) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    LOGFONT lf{};
    std::strcpy(lf.lfFaceName, "MS Sans Serif");
    std::optional<plat::FontFile> file = plat::MatchFontFile(config, lf);
    ASSERT_TRUE(file.has_value());
    // The file name is checked and not the directory, so the fonts may be installed anywhere, but
    // fontconfig must be able to find DejaVu Sans.
    EXPECT_NE(file->path.find("DejaVuSans.ttf"), std::string::npos) << file->path;
    // Only the weight changes, so the different file comes from the weight alone.
    lf.lfWeight = FW_BOLD;
    file = plat::MatchFontFile(config, lf);
    ASSERT_TRUE(file.has_value());
    EXPECT_NE(file->path.find("DejaVuSans-Bold.ttf"), std::string::npos) << file->path;
    FcConfigDestroy(config);
}

TEST_F(TextMetricsTest, CreateFontIndirectKeepsTheLogicalFont) {
    LOGFONT lf{};
    lf.lfHeight = -13;
    lf.lfWeight = FW_BOLD;
    std::memset(lf.lfFaceName, 'x', LF_FACESIZE);  // no terminator: must not be read past
    HFONT h = CreateFontIndirect(&lf);
    ASSERT_NE(h, 0);
    LOGFONT back{};
    // GetObject returns the number of bytes it copied, here the whole structure.
    ASSERT_EQ(GetObject(h, sizeof back, &back), static_cast<int16_t>(sizeof back));
    EXPECT_EQ(back.lfHeight, -13);
    EXPECT_EQ(back.lfWeight, FW_BOLD);
    // The last character gives way to a terminator, so the stored name is one shorter than the
    // array.
    EXPECT_EQ(back.lfFaceName[LF_FACESIZE - 1], '\0');
    SelectObject(hdc, h);
    EXPECT_EQ(Metrics().tmHeight - Metrics().tmInternalLeading, 13);
    // The font must leave the DC before it is deleted. The test does this itself because h is not
    // in the fixture's font member, which TearDown deletes.
    SelectObject(hdc, GetStockObject(SYSTEM_FONT));
    EXPECT_TRUE(DeleteObject(h));
}

TEST_F(TextMetricsTest, FontsAreCountedAndGiveTheirHandlesBack) {
    // The total is compared with its earlier value, so handles that are already open do not
    // matter.
    size_t before = plat::LiveHandleTotal();
    LOGFONT lf{};
    HFONT h = CreateFontIndirect(&lf);
    EXPECT_EQ(plat::LiveHandleTotal(), before + 1);
    EXPECT_TRUE(DeleteObject(h));
    EXPECT_EQ(plat::LiveHandleTotal(), before);
}

TEST_F(TextMetricsTest, BadArgumentsFail) {
    EXPECT_EQ(CreateFontIndirect(nullptr), 0);
    TEXTMETRIC tm{};
    EXPECT_FALSE(GetTextMetrics(0, &tm));
    EXPECT_FALSE(GetTextMetrics(hdc, nullptr));
    // A failed extent is 0 in both words, which sets it apart from a real one, whose high word is
    // the font height.
    EXPECT_EQ(GetTextExtent(0, "abc", 3), 0u);
    EXPECT_EQ(GetTextExtent(hdc, "abc", -1), 0u);
    EXPECT_EQ(GetTextExtent(hdc, nullptr, 3), 0u);
}

TEST_F(TextMetricsTest, ExtentIsTheSumOfTheCharacters) {
    DWORD ab = GetTextExtent(hdc, "AB", 2);
    // The widths add up exactly, so no kerning is applied between a pair of characters.
    EXPECT_EQ(LOWORD(ab), LOWORD(GetTextExtent(hdc, "A", 1)) + LOWORD(GetTextExtent(hdc, "B", 1)));
    EXPECT_EQ(HIWORD(ab), Metrics().tmHeight);
    EXPECT_EQ(LOWORD(GetTextExtent(hdc, "", 0)), 0);
    // Only cbString characters count.
    EXPECT_EQ(GetTextExtent(hdc, "ABCDEF", 2), ab);
}

}  // namespace
}  // namespace vtest
