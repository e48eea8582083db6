// dib_device_test.cpp — SetDIBitsToDevice and StretchDIBits: placement,
// source origins, bands, stretching, clipping at every edge, colour matching,
// and DIBs whose headers claim more than their memory holds.
#include "dib_image.h"
#include "gdi_fixture.h"

namespace {

using vtest::Dib;
using vtest::MakeDib;
using plat::PixelFormat;

// Every picture pixel a colour of its own: red from x, green from y.
uint32_t Tag(int x, int y) { return static_cast<uint32_t>(((x * 8 + 3) << 16) | ((y * 8 + 5) << 8) | 0x77); }

Dib Tagged(int width, int height) { return MakeDib(width, height, 24, {}, Tag); }

// Expects picture pixel (x - left, y - top) wherever it lies in [0,w) x [0,h), background elsewhere.
void ExpectPlaced(const plat::Surface& s, int left, int top, int w, int h) {
    vtest::ExpectPixels(s, [&](int x, int y) {
        int px = x - left, py = y - top;
        return px >= 0 && px < w && py >= 0 && py < h ? Tag(px, py) : 0u;
    });
}

struct Placement {
    int16_t x, y;
};

class SetDIBitsToDeviceAt : public ::testing::TestWithParam<Placement> {};

// A 6 x 4 picture on a 20 x 16 screen, inside and across every edge.
TEST_P(SetDIBitsToDeviceAt, DrawsWhatFallsOnTheScreen) {
    vtest::Screen screen(20, 16, PixelFormat::Bpp24);
    Dib dib = Tagged(6, 4);
    Placement p = GetParam();
    EXPECT_EQ(SetDIBitsToDevice(screen.hdc, p.x, p.y, 6, 4, 0, 0, 0, 4, dib.Bits(), dib.Info(), DIB_RGB_COLORS), 4);
    ExpectPlaced(screen.Pixels(), p.x, p.y, 6, 4);
}

void PrintTo(const Placement& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }

std::string PlacementName(const ::testing::TestParamInfo<Placement>& info) {
    auto coordinate = [](int v) { return (v < 0 ? "minus" : "") + std::to_string(v < 0 ? -v : v); };
    return "at_" + coordinate(info.param.x) + "_" + coordinate(info.param.y);
}

INSTANTIATE_TEST_SUITE_P(Edges, SetDIBitsToDeviceAt,
                         ::testing::Values(Placement{7, 6}, Placement{-2, 6}, Placement{17, 6}, Placement{7, -3},
                                           Placement{7, 14}, Placement{-3, -2}, Placement{16, 13}, Placement{-6, 6},
                                           Placement{20, 0}, Placement{0, -4}, Placement{5, 16}),
                         PlacementName);

// The loader centres a picture larger than the screen at negative
// coordinates: the middle of the picture shows.
TEST(SetDIBitsToDevice, CentresALargePictureOnItsMiddle) {
    vtest::Screen screen(6, 4, PixelFormat::Bpp24);
    Dib dib = Tagged(10, 8);
    int16_t x = 6 / 2 - 10 / 2, y = 4 / 2 - 8 / 2;
    EXPECT_EQ(SetDIBitsToDevice(screen.hdc, x, y, 10, 8, 0, 0, 0, 8, dib.Bits(), dib.Info(), DIB_RGB_COLORS), 8);
    ExpectPlaced(screen.Pixels(), -2, -2, 10, 8);
}

// Wide pictures are decoded a strip of rows at a time; the rows still land
// where they belong, across the strips' edges.
TEST(SetDIBitsToDevice, DrawsWidePicturesStripByStrip) {
    vtest::Screen screen(40, 30, PixelFormat::Bpp24);
    std::vector<RGBQUAD> table(256);
    for (int i = 0; i < 256; ++i) table[i] = RGBQUAD{7, static_cast<BYTE>(255 - i), static_cast<BYTE>(i), 0};
    Dib dib = MakeDib(16384, 300, 8, table, [](int x, int y) { return static_cast<uint32_t>((x + y) & 0xFF); });
    EXPECT_EQ(
        SetDIBitsToDevice(screen.hdc, -8000, -140, 16384, 300, 0, 0, 0, 300, dib.Bits(), dib.Info(), DIB_RGB_COLORS),
        300);
    vtest::ExpectPixels(screen.Pixels(), [](int x, int y) {
        uint32_t i = static_cast<uint32_t>((x + 8000 + y + 140) & 0xFF);
        return (i << 16) | ((255 - i) << 8) | 7;
    });
}

// Bottom-up: YSrc counts from the bottom row; top-down: from the top.
TEST(SetDIBitsToDevice, SourceOriginsFollowTheScanOrder) {
    struct Case {
        int height;
        int16_t xSrc, ySrc;
        int pictureLeft, pictureTop;
    } cases[] = {
        {4, 0, 1, 0, 0},   // scans 1..3: the top three rows
        {4, 0, 0, 0, -1},  // scans 0..2: the bottom three rows
        {4, 2, 1, -2, 0},
        {-4, 0, 1, 0, -1},  // top-down: rows 1..3
    };
    for (const auto& c : cases) {
        vtest::Screen screen(3, 3, PixelFormat::Bpp24);
        Dib dib = Tagged(6, c.height);
        EXPECT_EQ(
            SetDIBitsToDevice(screen.hdc, 0, 0, 3, 3, c.xSrc, c.ySrc, 0, 4, dib.Bits(), dib.Info(), DIB_RGB_COLORS), 4);
        ExpectPlaced(screen.Pixels(), c.pictureLeft, c.pictureTop, 6, 4);
    }
}

// A band of scans 1 and 2, its bits beginning with scan 1: only those rows.
TEST(SetDIBitsToDevice, DrawsOneBandOfScans) {
    vtest::Screen screen(6, 4, PixelFormat::Bpp24);
    Dib dib = Tagged(6, 4);
    const uint8_t* band = dib.Bits() + dib.RowBytes();
    EXPECT_EQ(SetDIBitsToDevice(screen.hdc, 0, 0, 6, 4, 0, 0, 1, 2, band, dib.Info(), DIB_RGB_COLORS), 2);
    for (int x = 0; x < 6; ++x) {
        EXPECT_EQ(screen.Pixels().Get(x, 0), 0u);
        EXPECT_EQ(screen.Pixels().Get(x, 1), Tag(x, 1));
        EXPECT_EQ(screen.Pixels().Get(x, 2), Tag(x, 2));
        EXPECT_EQ(screen.Pixels().Get(x, 3), 0u);
    }
    EXPECT_EQ(SetDIBitsToDevice(screen.hdc, 0, 0, 6, 4, 0, 0, 4, 2, band, dib.Info(), DIB_RGB_COLORS), 0);
}

TEST(SetDIBitsToDevice, KeepsToTheClipRectangles) {
    vtest::Screen screen(8, 8, PixelFormat::Bpp24);
    HDC clipped = plat::CreateWindowDC(0, POINT{0, 0}, {RECT{0, 0, 3, 3}, RECT{5, 4, 8, 8}});
    Dib dib = Tagged(8, 8);
    SetDIBitsToDevice(clipped, 0, 0, 8, 8, 0, 0, 0, 8, dib.Bits(), dib.Info(), DIB_RGB_COLORS);
    vtest::ExpectPixels(screen.Pixels(), [](int x, int y) {
        bool inside = (x < 3 && y < 3) || (x >= 5 && y >= 4);
        return inside ? Tag(x, y) : 0u;
    });
    plat::DestroyWindowDC(clipped);
}

TEST(StretchDIBits, MagnifiesShrinksAndMirrors) {
    vtest::Screen screen(8, 8, PixelFormat::Bpp24);
    Dib small = Tagged(3, 2);
    EXPECT_EQ(StretchDIBits(screen.hdc, 1, 1, 6, 4, 0, 0, 3, 2, small.Bits(), small.Info(), DIB_RGB_COLORS, SRCCOPY),
              2);
    vtest::ExpectPixels(screen.Pixels(), [](int x, int y) {
        bool inside = x >= 1 && x < 7 && y >= 1 && y < 5;
        return inside ? Tag((x - 1) / 2, (y - 1) / 2) : 0u;
    });

    Dib big = Tagged(4, 4);
    StretchDIBits(screen.hdc, 0, 0, 2, 2, 0, 0, 4, 4, big.Bits(), big.Info(), DIB_RGB_COLORS, SRCCOPY);
    EXPECT_EQ(screen.Pixels().Get(0, 0), Tag(1, 1));  // the pixel under each centre
    EXPECT_EQ(screen.Pixels().Get(1, 1), Tag(3, 3));

    StretchDIBits(screen.hdc, 4, 4, -4, 4, 0, 0, 4, 4, big.Bits(), big.Info(), DIB_RGB_COLORS, SRCCOPY);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(screen.Pixels().Get(x, 5), Tag(3 - x, 1));
}

// Stretched across the top-left corner: the visible part is what a
// full-sized drawing would show there.
TEST(StretchDIBits, ClipsAtNegativeOrigins) {
    vtest::Screen screen(6, 5, PixelFormat::Bpp24);
    Dib dib = Tagged(4, 3);
    StretchDIBits(screen.hdc, -3, -1, 8, 6, 0, 0, 4, 3, dib.Bits(), dib.Info(), DIB_RGB_COLORS, SRCCOPY);
    vtest::ExpectPixels(screen.Pixels(), [](int x, int y) { return x + 3 < 8 ? Tag((x + 3) / 2, (y + 1) / 2) : 0u; });
}

TEST(StretchDIBits, RefusesWhatItCannotDraw) {
    vtest::Screen screen(4, 4, PixelFormat::Bpp24);
    Dib dib = Tagged(2, 2);
    EXPECT_EQ(StretchDIBits(screen.hdc, 0, 0, 4, 4, 0, 0, 2, 2, dib.Bits(), dib.Info(), DIB_RGB_COLORS, SRCPAINT), 0);
    EXPECT_EQ(StretchDIBits(screen.hdc, 0, 0, 0, 4, 0, 0, 2, 2, dib.Bits(), dib.Info(), DIB_RGB_COLORS, SRCCOPY), 0);
    EXPECT_EQ(StretchDIBits(screen.hdc, 0, 0, 4, 4, 0, 0, 2, 2, nullptr, dib.Info(), DIB_RGB_COLORS, SRCCOPY), 0);
    HBITMAP notADc = CreateBitmap(2, 2, 1, 24, nullptr);
    EXPECT_EQ(StretchDIBits(notADc, 0, 0, 4, 4, 0, 0, 2, 2, dib.Bits(), dib.Info(), DIB_RGB_COLORS, SRCCOPY), 0);
    DeleteObject(notADc);
    ExpectPlaced(screen.Pixels(), 0, 0, 0, 0);
}

// DIB_RGB_COLORS: the nearest system palette colour, the nearest standard
// colour, or the colour itself.
TEST(DibColours, AreMatchedInTheScreenFormat) {
    std::vector<RGBQUAD> table = {{0, 0, 255, 0}, {0, 255, 0, 0}, {255, 0, 0, 0}, {128, 128, 128, 0}, {40, 30, 200, 0}};
    Dib dib = MakeDib(5, 1, 4, table, [](int x, int) { return static_cast<uint32_t>(x); });
    struct Case {
        PixelFormat format;
        uint32_t want[5];
    } cases[] = {
        {PixelFormat::Bpp8, {}},  // the nearest system palette entries, below
        {PixelFormat::Bpp4, {9, 10, 12, 7, 9}},
        {PixelFormat::Bpp24, {0xFF0000, 0x00FF00, 0x0000FF, 0x808080, 0xC81E28}},
    };
    for (const auto& c : cases) {
        vtest::Screen screen(5, 1, c.format);
        ASSERT_EQ(SetDIBitsToDevice(screen.hdc, 0, 0, 5, 1, 0, 0, 0, 1, dib.Bits(), dib.Info(), DIB_RGB_COLORS), 1);
        for (int x = 0; x < 5; ++x) {
            const RGBQUAD& q = table[static_cast<size_t>(x)];
            uint32_t want =
                c.format == PixelFormat::Bpp8 ? vtest::Nearest8(RGB(q.rgbRed, q.rgbGreen, q.rgbBlue)) : c.want[x];
            EXPECT_EQ(screen.Pixels().Get(x, 0), want) << static_cast<int>(c.format) << " bits, x " << x;
        }
    }
}

TEST(SetDIBitsToDevice, DecodesRunLengthPictures) {
    vtest::Screen screen(4, 2, PixelFormat::Bpp24);
    Dib dib = MakeDib(4, 2, 8, {{0, 0, 255, 0}, {255, 0, 0, 0}}, [](int, int) { return 0u; });
    auto* h = reinterpret_cast<BITMAPINFOHEADER*>(dib.bytes.data());
    h->biCompression = BI_RLE8;
    const uint8_t runs[] = {4, 1, 0, 0, 2, 0, 2, 1, 0, 1};  // bottom: 4 blue; top: 2 red, 2 blue; end
    h->biSizeImage = sizeof runs;
    dib.bytes.resize(dib.bitsOffset);
    dib.bytes.insert(dib.bytes.end(), runs, runs + sizeof runs);
    EXPECT_EQ(SetDIBitsToDevice(screen.hdc, 0, 0, 4, 2, 0, 0, 0, 2, dib.Bits(), dib.Info(), DIB_RGB_COLORS), 2);
    EXPECT_EQ(screen.Pixels().Get(0, 1), 0x0000FFu);
    EXPECT_EQ(screen.Pixels().Get(0, 0), 0xFF0000u);
    EXPECT_EQ(screen.Pixels().Get(3, 0), 0x0000FFu);
}

// A file image in a global block, as the bitmap loader hands it over: rows
// cut short are drawn as far as they go; nothing past the block is read.
TEST(DibsInMemoryBlocks, DrawAtMostWhatExists) {
    vtest::Screen screen(4, 4, PixelFormat::Bpp24);
    std::vector<RGBQUAD> table = {{0, 0, 255, 0}};
    Dib dib = MakeDib(4, 4, 8, table, [](int, int) { return 0u; });
    vtest::DibBlock block(dib, dib.bitsOffset + 2 * dib.RowBytes() + 2);  // scans 0, 1 and half of 2
    EXPECT_EQ(SetDIBitsToDevice(screen.hdc, 0, 0, 4, 4, 0, 0, 0, 4, block.Bits(), block.Info(), DIB_RGB_COLORS), 4);
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(screen.Pixels().Get(x, 3), 0xFF0000u);
        EXPECT_EQ(screen.Pixels().Get(x, 2), 0xFF0000u);
        EXPECT_EQ(screen.Pixels().Get(x, 1), x < 2 ? 0xFF0000u : 0u) << x;
        EXPECT_EQ(screen.Pixels().Get(x, 0), 0u);
    }
}

TEST(DibsInMemoryBlocks, HeadersClaimingMoreThanTheBlockAreBounded) {
    vtest::Screen screen(4, 4, PixelFormat::Bpp24);
    std::vector<RGBQUAD> table = {{0, 0, 255, 0}};
    Dib tall = MakeDib(4, -2, 8, table, [](int, int) { return 0u; });
    reinterpret_cast<BITMAPINFOHEADER*>(tall.bytes.data())->biHeight = -16000;  // two rows really there
    vtest::DibBlock block(tall, tall.bytes.size());
    EXPECT_EQ(
        StretchDIBits(screen.hdc, 0, 0, 4, 16000, 0, 0, 4, 16000, block.Bits(), block.Info(), DIB_RGB_COLORS, SRCCOPY),
        16000);
    EXPECT_EQ(screen.Pixels().Get(0, 1), 0xFF0000u);
    EXPECT_EQ(screen.Pixels().Get(0, 2), 0u);

    Dib wide = MakeDib(4, 1, 8, table, [](int, int) { return 0u; });
    reinterpret_cast<BITMAPINFOHEADER*>(wide.bytes.data())->biClrUsed = 256;  // table past the block
    vtest::DibBlock shortTable(wide, wide.bytes.size());
    EXPECT_EQ(
        SetDIBitsToDevice(screen.hdc, 0, 3, 4, 1, 0, 0, 0, 1, shortTable.Bits(), shortTable.Info(), DIB_RGB_COLORS), 0);
    EXPECT_EQ(screen.Pixels().Get(0, 3), 0u);

    HGLOBAL tiny = GlobalAlloc(GMEM_FIXED, 20);  // not even a whole header
    auto* header = static_cast<BITMAPINFO*>(GlobalLock(tiny));
    EXPECT_EQ(SetDIBitsToDevice(screen.hdc, 0, 0, 4, 1, 0, 0, 0, 1, wide.Bits(), header, DIB_RGB_COLORS), 0);
    GlobalUnlock(tiny);
    GlobalFree(tiny);
}

TEST(DibDrawing, ReportsTheDrawnAreaToTheDisplay) {
    vtest::Screen screen(10, 10, PixelFormat::Bpp24);
    Dib dib = Tagged(4, 4);
    SetDIBitsToDevice(screen.hdc, 8, -2, 4, 4, 0, 0, 0, 4, dib.Bits(), dib.Info(), DIB_RGB_COLORS);
    std::vector<RECT> presented = screen.Flush();
    ASSERT_EQ(presented.size(), 1u);
    EXPECT_TRUE(vtest::SameRect(presented[0], RECT{8, 0, 10, 2}));
}

}  // namespace
