// text_screen.cpp — the screen fixture of the text tests.
#include "text_screen.h"

#include <algorithm>
#include <cstring>

namespace vtest {

// Gives each text test a fresh white screen and a DC on it, and measures what was drawn by
// scanning the screen's pixels. ClipTo makes the DC and clears the screen, so SetUp uses it for
// the first DC and tests call it again for a narrower clip. A font made by UseFont belongs to the
// fixture, which selects it again into each new DC and deletes it at the end.
void TextScreen::SetUp() {
    plat::CreateScreen(kScreenWidth, kScreenHeight, plat::PixelFormat::Bpp24);
    ClipTo(RECT{0, 0, kScreenWidth, kScreenHeight});
}

void TextScreen::TearDown() {
    // The DC goes first, so the font is no longer selected anywhere when it is deleted.
    plat::DestroyWindowDC(hdc);
    if (font != 0) DeleteObject(font);
}

void TextScreen::ClipTo(const RECT& clip) {
    if (hdc != 0) plat::DestroyWindowDC(hdc);
    hdc = plat::CreateWindowDC(0, POINT{0, 0}, {clip});
    ASSERT_NE(hdc, 0);
    // A new DC starts with the system font, so a font from UseFont has to be selected again. Other
    // settings, such as colours and the background mode, are not carried over.
    if (font != 0) SelectObject(hdc, font);
    Clear();
}

void TextScreen::Clear() {
    plat::Surface& s = plat::Screen();
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) s.Set(x, y, kWhite);
}

namespace {

template <typename Wanted>
InkBox BoxOf(const RECT& area, Wanted wanted) {
    // The box starts inside out, so the first match sets all four sides. A single pixel at (5, 7)
    // gives left 5, top 7, right 6, bottom 8.
    InkBox box{area.right, area.bottom, area.left, area.top, 0};
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (!wanted(plat::Screen().Get(x, y))) continue;
            box.left = std::min(box.left, x);
            box.top = std::min(box.top, y);
            box.right = std::max(box.right, x + 1);
            box.bottom = std::max(box.bottom, y + 1);
            ++box.pixels;
        }
    }
    // Without a match the box is still inside out, so an all-zero one is returned instead.
    return box.pixels ? box : InkBox{};
}

}  // namespace

InkBox TextScreen::InkOf(uint32_t colour, const RECT& area) const {
    return BoxOf(area, [colour](uint32_t p) { return p == colour; });
}

InkBox TextScreen::Drawn() const {
    return BoxOf(RECT{0, 0, kScreenWidth, kScreenHeight}, [](uint32_t p) { return p != kWhite; });
}

int TextScreen::PixelsOtherThan(std::initializer_list<uint32_t> colours) const {
    int n = 0;
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x)
            n += std::find(colours.begin(), colours.end(), PixelAt(x, y)) == colours.end();
    return n;
}

std::string TextScreen::Snapshot() const {
    const plat::Surface& s = plat::Screen();
    return std::string(reinterpret_cast<const char*>(s.Bits()), s.SizeBytes());
}

void TextScreen::UseFont(const char* face, int16_t height, int16_t weight) {
    LOGFONT lf{};
    lf.lfHeight = height;
    lf.lfWeight = weight;
    // The structure is zeroed and the last byte is never copied to, so a long name is cut but
    // stays terminated.
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    HFONT made = CreateFontIndirect(&lf);
    ASSERT_NE(made, 0);
    // The new font replaces the old one in the DC first, since a selected font must not be
    // deleted.
    SelectObject(hdc, made);
    if (font != 0) DeleteObject(font);
    font = made;
}

TEXTMETRIC TextScreen::Metrics() const {
    TEXTMETRIC tm{};
    EXPECT_TRUE(GetTextMetrics(hdc, &tm));
    return tm;
}

}  // namespace vtest
