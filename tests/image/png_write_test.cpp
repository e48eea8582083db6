// The PNG writer: RGB, grey and palette pictures that libpng reads back as
// the colours they were made of, and refusals of what is not a picture.
#include <gtest/gtest.h>
#include <png.h>

#include <string>
#include <vector>

#include "image_result_check.h"
#include "image/image_io.h"
#include "image/png_encode.h"

namespace {

using plat::Rgb;

// The file as libpng reads it, as 8-bit RGB.
std::vector<Rgb> ReadByLibpng(const std::string& file, int* width, int* height) {
    // libpng's simplified API checks the version before it reads anything, so it has to be set
    // first.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return {};
    // The begin call fills format in from the file. Setting it afterwards asks libpng to convert,
    // so grey and palette files come out as RGB too.
    image.format = PNG_FORMAT_RGB;
    std::vector<Rgb> pixels(static_cast<size_t>(image.width) * image.height);
    // A row stride of 0 means rows without gaps, which is how pixels is laid out. On failure the
    // caller's width and height stay as they were, so a caller that starts them at 0 notices.
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
    *width = static_cast<int>(image.width);
    *height = static_cast<int>(image.height);
    return pixels;
}

struct WriteCase {
    std::string name;
    int width, height, bitsPerPixel;
    std::vector<Rgb> palette;  // empty for 24 bits and greys
    size_t stride;             // bytes from row to row, padding included
    bool filterRows = true;
};

void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

// Rows of a pattern that the filters and the deflater all have work on.
std::vector<uint8_t> Rows(const WriteCase& c) {
    std::vector<uint8_t> rows(c.stride * c.height, 0xEE);  // padding that must not show
    // Rounded up to whole bytes: 33 pixels of 4 bits are 132 bits, which take 17 bytes.
    const size_t rowBytes = (static_cast<size_t>(c.width) * c.bitsPerPixel + 7) / 8;
    // Keeps the indices inside the palette. With 3 colours at 8 bits the bytes run from 0 to 2.
    // With 16 colours at 4 bits the limit is 272, so a byte may take any value, and both of its
    // halves are valid indices.
    const int limit = c.palette.empty() ? 256 : static_cast<int>(c.palette.size()) * (c.bitsPerPixel == 4 ? 17 : 1);
    // Within row y the bytes step by 7 + y before the remainder is taken, so neighbouring rows
    // have different slopes. Only rowBytes of each row are written; the rest of the stride keeps
    // its 0xEE.
    for (int y = 0; y < c.height; ++y)
        for (size_t i = 0; i < rowBytes; ++i) rows[y * c.stride + i] = static_cast<uint8_t>((i * 7 + y * 13 + i * y) % limit);
    return rows;
}

// Works the colour out from the input rows alone, so that neither reader is judged by the other or
// by the encoder.
Rgb Expected(const WriteCase& c, const std::vector<uint8_t>& rows, int x, int y) {
    const uint8_t* row = rows.data() + y * c.stride;
    if (c.bitsPerPixel == 24) return Rgb{row[3 * x], row[3 * x + 1], row[3 * x + 2]};
    if (c.palette.empty()) return Rgb{row[x], row[x], row[x]};
    // Two pixels share a byte at 4 bits, the left one in the high half: x = 4 is the high half of
    // byte 2, x = 5 its low half.
    const int index = c.bitsPerPixel == 8 ? row[x] : (x & 1) ? row[x / 2] & 15 : row[x / 2] >> 4;
    return c.palette[static_cast<size_t>(index)];
}

std::vector<Rgb> Colours(int n) {
    std::vector<Rgb> colours;
    // The casts keep the low 8 bits, so red repeats every 16 entries. Green differs for each i up
    // to 255, so a wrong index always shows as a wrong colour.
    for (int i = 0; i < n; ++i) colours.push_back(Rgb{uint8_t(i * 16), uint8_t(255 - i), uint8_t(i * 37)});
    return colours;
}

// No length goes with rows. The caller has to back height times stride with memory, unless the
// picture is one to be refused before its rows are read.
plat::PngPicture Picture(int width, int height, int bits, std::span<const Rgb> palette, const uint8_t* rows,
                         size_t stride, bool filterRows = true) {
    plat::PngPicture p;
    p.width = width;
    p.height = height;
    p.bitsPerPixel = bits;
    p.palette = palette;
    p.rows = rows;
    p.stride = stride;
    p.filterRows = filterRows;
    return p;
}

class PngWriteTest : public testing::TestWithParam<WriteCase> {};

TEST_P(PngWriteTest, LibpngAndOurReaderReadTheSameColours) {
    const WriteCase& c = GetParam();
    const std::vector<uint8_t> rows = Rows(c);
    std::string file;
    ASSERT_TRUE(vtest::Done(plat::EncodePng(
        Picture(c.width, c.height, c.bitsPerPixel, c.palette, rows.data(), c.stride, c.filterRows), &file)));
    // Zeros make a failed read show up in the size checks below, before the empty pixel vector is
    // indexed.
    int width = 0, height = 0;
    std::vector<Rgb> byLibpng = ReadByLibpng(file, &width, &height);
    ASSERT_EQ(width, c.width);
    ASSERT_EQ(height, c.height);
    plat::RgbImage ours;
    ASSERT_TRUE(vtest::Done(plat::ReadPngMemory(reinterpret_cast<const uint8_t*>(file.data()), file.size(), &ours)));
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            // ASSERT stops at the first wrong pixel; LargeRgb alone has 600,000 of them.
            ASSERT_EQ(byLibpng[y * c.width + x], Expected(c, rows, x, y)) << x << "," << y;
            ASSERT_EQ(ours.pixels[y * c.width + x], Expected(c, rows, x, y)) << x << "," << y;
        }
    }
}

// The strides are chosen against the row bytes. RgbPaddedRows has 15 bytes in a stride of 20.
// Palette16OddWidth has 17 in 18, with the low half of byte 17 unused. In RowsFillingTwoWholeBands
// a row is 1023 bytes, 1024 with PNG's filter byte, so its 1024 rows make exactly 1 MiB.
INSTANTIATE_TEST_SUITE_P(
    Pictures, PngWriteTest,
    testing::Values(WriteCase{"Rgb", 37, 21, 24, {}, 37 * 3},
                    WriteCase{"RgbPaddedRows", 5, 9, 24, {}, 20},
                    WriteCase{"Grey", 64, 33, 8, {}, 64},
                    WriteCase{"Palette256", 50, 40, 8, Colours(256), 52},
                    WriteCase{"PaletteFew", 9, 4, 8, Colours(3), 10},
                    WriteCase{"Palette16OddWidth", 33, 17, 4, Colours(16), 18},
                    // More than one chunk of image data.
                    WriteCase{"LargeRgb", 1500, 400, 24, {}, 4500},
                    // Deflated in several bands: the last one full, or short.
                    WriteCase{"RowsFillingTwoWholeBands", 341, 1024, 24, {}, 1023},
                    WriteCase{"LargeGrey", 2000, 700, 8, {}, 2000},
                    WriteCase{"RgbUnfiltered", 37, 21, 24, {}, 37 * 3, false},
                    WriteCase{"LargeRgbUnfiltered", 1500, 400, 24, {}, 4500, false}),
    [](const testing::TestParamInfo<WriteCase>& info) { return info.param.name; });

TEST(PngWriteRefusalTest, WhatIsNotAPictureIsRefused) {
    const std::vector<uint8_t> rows(64, 0);
    // One colour more than a 4-bit index can reach.
    const std::vector<Rgb> tooMany = Colours(17);
    const uint8_t* r = rows.data();
    struct Refused {
        const char* name;
        plat::PngPicture picture;
    };
    // The too wide picture has a stride that fits its width, so the width is what is wrong with
    // it. Its rows point at 64 bytes only, so the refusal has to come before any row is read.
    for (const Refused& c : {Refused{"no width", Picture(0, 1, 24, {}, r, 8)},
                             Refused{"no rows", Picture(1, 1, 24, {}, nullptr, 8)},
                             Refused{"short stride", Picture(8, 1, 24, {}, r, 7)},
                             Refused{"too wide", Picture(plat::kMaxImageSide + 1, 1, 24, {}, r, 3u * (plat::kMaxImageSide + 1))},
                             Refused{"16 colours too few for 17", Picture(2, 1, 4, tooMany, r, 1)},
                             Refused{"4-bit greys", Picture(2, 1, 4, {}, r, 1)},
                             Refused{"2 bits", Picture(2, 1, 2, tooMany, r, 1)}}) {
        std::string file;
        EXPECT_FALSE(plat::EncodePng(c.picture, &file)) << c.name;
    }
}

}  // namespace
