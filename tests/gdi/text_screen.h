// text_screen.h — a small 24-bit screen with a DC on it, for looking at the
// pixels that text calls draw.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "gdi/gdi_internal.h"
#include "win16/gdi.h"

namespace vtest {

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kBlue = 0x0000FF;

constexpr int kScreenWidth = 240;
constexpr int kScreenHeight = 120;

// The smallest rectangle holding every pixel of a colour; empty when none.
struct InkBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    int pixels = 0;
    bool Empty() const { return pixels == 0; }
};

class TextScreen : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Replaces the DC by one whose drawing is clipped to clip.
    void ClipTo(const RECT& clip);
    void Clear();

    uint32_t PixelAt(int x, int y) const { return plat::Screen().Get(x, y); }
    InkBox InkOf(uint32_t colour, const RECT& area = RECT{0, 0, kScreenWidth, kScreenHeight}) const;
    InkBox Ink() const { return InkOf(kBlack); }
    // Everything that is not the white the screen starts with.
    InkBox Drawn() const;
    // Count of pixels of none of the colours.
    int PixelsOtherThan(std::initializer_list<uint32_t> colours) const;
    // The screen's pixels, to compare two drawings.
    std::string Snapshot() const;

    // A font made with CreateFontIndirect and selected into the DC.
    void UseFont(const char* face, int16_t height, int16_t weight = FW_NORMAL);
    TEXTMETRIC Metrics() const;

    HDC hdc = 0;
    HFONT font = 0;
};

}  // namespace vtest
