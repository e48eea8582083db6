// palette_test.cpp — logical palettes, selection into DCs, realization into
// the system palette, and drawing through a realized palette.
#include "dib_image.h"
#include "gdi_fixture.h"

namespace {

using plat::PixelFormat;

// A LOGPALETTE with room for 256 entries.
struct LogPalette {
    // These members mirror LOGPALETTE: two WORDs, then the entries. Their order and types must
    // stay as they are, because get() reinterprets the whole struct.
    WORD version = 0x300;
    WORD count = 0;
    PALETTEENTRY entries[256]{};
    const LOGPALETTE* get() const { return reinterpret_cast<const LOGPALETTE*>(this); }
};

// Entry i is (i, 3, 255 - i), so the entries all differ and an index can be read back from the red
// value. The green of 3 keeps them apart from the static system colours. At most 256 entries fit.
LogPalette Ramp(int count) {
    LogPalette p;
    p.count = static_cast<WORD>(count);
    for (int i = 0; i < count; ++i) p.entries[i] = PALETTEENTRY{static_cast<BYTE>(i), 3, static_cast<BYTE>(255 - i), 0};
    return p;
}

TEST(CreatePalette, CopiesOneTo256Entries) {
    LogPalette p = Ramp(256);
    HPALETTE h = CreatePalette(p.get());
    ASSERT_NE(h, 0);
    p.entries[5].peRed = 99;  // the palette keeps its own copy
    PALETTEENTRY out[3];
    EXPECT_EQ(GetPaletteEntries(h, 4, 3, out), 3);
    EXPECT_EQ(out[1].peRed, 5);
    // Three entries are asked for from 255, but just one is left, so the count is cut to 1.
    EXPECT_EQ(GetPaletteEntries(h, 255, 3, out), 1);
    // With no buffer and a count of 0 the call reports the size of the palette.
    EXPECT_EQ(GetPaletteEntries(h, 0, 0, nullptr), 256);
    WORD count = 0;
    // For a palette GetObject gives the number of entries as a WORD, hence 2 bytes.
    EXPECT_EQ(GetObject(h, sizeof count, &count), 2);
    EXPECT_EQ(count, 256);
    DeleteObject(h);

    for (int bad : {0, 257}) {
        LogPalette q = Ramp(0);
        // The count is set after Ramp(0), so that Ramp never writes a 257th entry into the array.
        // 0 and 257 lie just outside the accepted range.
        q.count = static_cast<WORD>(bad);
        EXPECT_EQ(CreatePalette(q.get()), 0) << bad;
    }
    EXPECT_EQ(CreatePalette(nullptr), 0);
}

TEST(CreatePalette, ReadsNoFurtherThanTheBlockHoldingIt) {
    // 4 bytes of header and ten entries of 4 bytes each, 44 in all. A count of 11 would need 48.
    HLOCAL block = LocalAlloc(LMEM_FIXED, 4 + 4 * 10);
    auto* p = reinterpret_cast<LOGPALETTE*>(LocalLock(block));
    p->palVersion = 0x300;
    p->palNumEntries = 11;  // one more than the block holds
    EXPECT_EQ(CreatePalette(p), 0);
    p->palNumEntries = 10;
    HPALETTE h = CreatePalette(p);
    EXPECT_NE(h, 0);
    DeleteObject(h);
    LocalUnlock(block);
    LocalFree(block);
}

TEST(GetNearestPaletteIndex, TakesTheLowestIndexOnTies) {
    LogPalette p;
    p.count = 3;
    p.entries[0] = PALETTEENTRY{0, 0, 0, 0};
    p.entries[1] = PALETTEENTRY{100, 0, 0, 0};
    p.entries[2] = PALETTEENTRY{100, 0, 0, 0};
    HPALETTE h = CreatePalette(p.get());
    // Entries 1 and 2 are both 10 away in red and entry 0 is 90 away, so the tie is between 1 and
    // 2.
    EXPECT_EQ(GetNearestPaletteIndex(h, RGB(90, 0, 0)), 1);
    // 50 is equally far from 0 and 100, so all three entries tie and the first wins.
    EXPECT_EQ(GetNearestPaletteIndex(h, RGB(50, 0, 0)), 0);
    DeleteObject(h);
}

TEST(SelectPalette, AFreshDcHoldsTheDefaultPalette) {
    vtest::Screen screen(4, 4, PixelFormat::Bpp8);
    LogPalette p = Ramp(4);
    HPALETTE h = CreatePalette(p.get());
    // SelectPalette returns the palette it replaces, which is kept here to be put back before the
    // deletion.
    HPALETTE old = SelectPalette(screen.hdc, h, FALSE);
    EXPECT_EQ(old, GetStockObject(DEFAULT_PALETTE));
    EXPECT_FALSE(DeleteObject(h));  // selected
    EXPECT_EQ(SelectPalette(screen.hdc, old, FALSE), h);
    EXPECT_TRUE(DeleteObject(h));
    EXPECT_EQ(SelectPalette(screen.hdc, h, FALSE), 0);  // gone
    // A palette handle in the DC's place is refused.
    EXPECT_EQ(SelectPalette(h, old, FALSE), 0);
    WORD count = 0;
    GetObject(GetStockObject(DEFAULT_PALETTE), sizeof count, &count);
    EXPECT_EQ(count, 20);
}

// The free entries take the logical colours; the statics stay; the screen
// shows new colours everywhere, so all of it is presented again.
TEST(RealizePalette, MapsA256EntryPaletteIntoTheFreeEntries) {
    vtest::Screen screen(8, 6, PixelFormat::Bpp8);
    LogPalette p = Ramp(256);
    HPALETTE h = CreatePalette(p.get());
    SelectPalette(screen.hdc, h, FALSE);
    EXPECT_EQ(RealizePalette(screen.hdc), 256);
    std::vector<RECT> presented = screen.Flush();
    // Changing the system palette alters what the pixels already on the screen look like, so one
    // rectangle covering the whole 8 by 6 screen is expected although nothing was drawn.
    ASSERT_EQ(presented.size(), 1u);
    EXPECT_TRUE(vtest::SameRect(presented[0], RECT{0, 0, 8, 6}));

    PALETTEENTRY system[256];
    ASSERT_EQ(GetSystemPaletteEntries(screen.hdc, 0, 256, system), 256);
    EXPECT_EQ(system[0].peRed, 0);
    EXPECT_EQ(system[7].peRed, 0xC0);
    EXPECT_EQ(system[249].peRed, 0xFF);
    EXPECT_EQ(system[255].peBlue, 0xFF);
    int found = 0;
    for (int i = 0; i < 256; ++i) {
        // Entries 10 to 245 are the free ones. The break counts a logical colour once even if
        // several entries hold it. 236 of the 256 colours fit; the other 20 have to share a near
        // entry.
        for (int s = 10; s < 246; ++s) {
            if (system[s].peRed == i && system[s].peGreen == 3 && system[s].peBlue == 255 - i) {
                ++found;
                break;
            }
        }
    }
    EXPECT_EQ(found, 236);  // as many as there are free entries
    for (const PALETTEENTRY& e : system) EXPECT_EQ(e.peFlags, 0);
    // From 250 there are just 6 entries up to 255, so the 10 asked for are cut to 6.
    EXPECT_EQ(GetSystemPaletteEntries(screen.hdc, 250, 10, system), 6);

    // A selected palette cannot be deleted, so the default one is selected first. The tests below
    // end the same way.
    SelectPalette(screen.hdc, GetStockObject(DEFAULT_PALETTE), FALSE);
    DeleteObject(h);
}

TEST(RealizePalette, OnlyThePaletteScreenHasASystemPalette) {
    for (PixelFormat format : {PixelFormat::Bpp4, PixelFormat::Bpp24}) {
        vtest::Screen screen(4, 4, format);
        PALETTEENTRY system[16];
        EXPECT_EQ(RealizePalette(screen.hdc), 0);
        EXPECT_EQ(GetSystemPaletteEntries(screen.hdc, 0, 16, system), 0);
    }
}

// DIB_PAL_COLORS: the table's entries index the DC's palette, realized.
TEST(DibPaletteColours, GoThroughTheRealizedPalette) {
    for (PixelFormat format : vtest::kAllFormats) {
        vtest::Screen screen(3, 1, format);
        LogPalette p;
        p.count = 3;
        p.entries[0] = PALETTEENTRY{10, 20, 30, 0};
        p.entries[1] = PALETTEENTRY{255, 0, 0, 0};
        p.entries[2] = PALETTEENTRY{200, 100, 50, 0};
        HPALETTE h = CreatePalette(p.get());
        SelectPalette(screen.hdc, h, FALSE);
        RealizePalette(screen.hdc);
        // Pixel x holds the value x. The colour table is left empty here because a table of
        // palette indices is put in by hand below.
        vtest::Dib dib = vtest::MakeDib(3, 1, 8, {}, [](int x, int) { return static_cast<uint32_t>(x); });
        auto* header = reinterpret_cast<BITMAPINFOHEADER*>(dib.bytes.data());
        // Written before the insertion, which may move the vector's storage and leave this pointer
        // dangling.
        header->biClrUsed = 3;
        // Pixel 0 goes through indices[0] = 2 to entry 2 (200, 100, 50), pixel 1 to entry 0 and
        // pixel 2 to entry 1. The shuffled order shows up a lookup that skips the table.
        const uint16_t indices[3] = {2, 0, 1};
        dib.bytes.insert(dib.bytes.begin() + sizeof(BITMAPINFOHEADER), reinterpret_cast<const uint8_t*>(indices),
                         reinterpret_cast<const uint8_t*>(indices) + sizeof indices);
        // The table pushed the pixels back by 6 bytes, so the offset moves with them; otherwise
        // Bits() would point into the table.
        dib.bitsOffset += sizeof indices;
        ASSERT_EQ(SetDIBitsToDevice(screen.hdc, 0, 0, 3, 1, 0, 0, 0, 1, dib.Bits(), dib.Info(), DIB_PAL_COLORS), 1);
        // A reference into the palette object, filled by RealizePalette and good only until h is
        // deleted.
        const auto& mapping = plat::GetGdiObjectAs<plat::PaletteObject>(h, plat::GdiKind::Palette)->toSystem;
        for (int x = 0; x < 3; ++x) {
            const PALETTEENTRY& e = p.entries[indices[x]];
            // On the palette screen a pixel must be the system index that realization gave the
            // entry. On the others it is the entry's colour converted to the screen's format.
            uint32_t want = format == PixelFormat::Bpp8
                                ? mapping[indices[x]]
                                : plat::RgbToPixel(plat::Rgb{e.peRed, e.peGreen, e.peBlue}, format);
            EXPECT_EQ(screen.Pixels().Get(x, 0), want) << static_cast<int>(format) << " bits, x " << x;
        }
        if (format == PixelFormat::Bpp8) {
            EXPECT_EQ(mapping[1], 249);  // a static colour keeps its place
            EXPECT_EQ(plat::SystemPalette::Instance().At(mapping[2]), (plat::Rgb{200, 100, 50}));
        }
        SelectPalette(screen.hdc, GetStockObject(DEFAULT_PALETTE), FALSE);
        DeleteObject(h);
    }
}

TEST(PaletteIndexColours, FillThroughTheRealizedMapping) {
    vtest::Screen screen(2, 2, PixelFormat::Bpp8);
    LogPalette p;
    p.count = 1;
    p.entries[0] = PALETTEENTRY{17, 34, 51, 0};
    HPALETTE h = CreatePalette(p.get());
    SelectPalette(screen.hdc, h, FALSE);
    RealizePalette(screen.hdc);
    // The brush holds an index, not a colour. No DC is named here, so the index can only be
    // resolved when FillRect supplies the DC and its realized palette.
    HBRUSH brush = CreateSolidBrush(PALETTEINDEX(0));
    RECT all{0, 0, 2, 2};
    FillRect(screen.hdc, &all, brush);
    // The pixel is turned back into a colour through the system palette, so the test does not
    // depend on which entry the colour was given.
    EXPECT_EQ(plat::SystemPalette::Instance().At(static_cast<int>(screen.Pixels().Get(1, 1))), (plat::Rgb{17, 34, 51}));
    SelectPalette(screen.hdc, GetStockObject(DEFAULT_PALETTE), FALSE);
    DeleteObject(h);
    DeleteObject(brush);
}

}  // namespace
