// dib_bytes.h — DIBs built byte by byte for the codec tests, and copies in
// exactly sized heap blocks so that AddressSanitizer sees any read past them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "device/surface.h"
#include "image/dib_codec.h"
#include "win16/gdi.h"

namespace vtest {

struct DibBytes {
    std::vector<uint8_t> info;  // BITMAPINFOHEADER and colour table
    std::vector<uint8_t> bits;
};

// A 40-byte header followed by tableEntries grey entries (entry i = i, i, i).
DibBytes MakeDib(int32_t width, int32_t height, int bitCount, uint32_t compression, int tableEntries,
                 std::vector<uint8_t> bits);

// A header of size bytes (52 or more: one of the later Windows forms) for 16
// or 32 bits with BI_BITFIELDS and the given red, green and blue masks; the
// 40-byte form carries them right after itself.
DibBytes MakeMaskedDib(int32_t width, int32_t height, int bitCount, uint32_t headerSize, const uint32_t (&masks)[3],
                       std::vector<uint8_t> bits);

// The 12-byte OS/2 1.x header, with tableEntries three-byte grey entries.
DibBytes MakeCoreDib(uint16_t width, uint16_t height, int bitCount, int tableEntries, std::vector<uint8_t> bits);

// The header grown to size bytes (a later Windows form), its table moved after it.
void LengthenHeader(DibBytes& dib, uint32_t size);

// Sets colour-table entry index (which must exist) to red, green, blue.
void SetColour(DibBytes& dib, int index, uint8_t red, uint8_t green, uint8_t blue);

// The header of a DibBytes, to change fields in place.
BITMAPINFOHEADER& HeaderOf(DibBytes& dib);

// A block of exactly the bytes given.
struct ExactBlock {
    std::unique_ptr<uint8_t[]> bytes;
    size_t size = 0;
    explicit ExactBlock(const std::vector<uint8_t>& from);
};

// ParseDib over exact copies of info and bits; the blocks stay alive with the result.
struct ParsedDib {
    ExactBlock info, bits;
    plat::DibInfo dib;
    bool ok = false;
    std::string why;
    ParsedDib(const DibBytes& bytes, UINT colourUse = DIB_RGB_COLORS);
};

// The decoded picture as values, top row first, -1 where nothing was decoded.
std::vector<int64_t> Picture(const plat::DecodedDib& decoded);

// "Bpp4", "Bpp8", "Bpp24": names for cases that run once per pixel format.
std::string FormatName(plat::PixelFormat format);

// A .BMP file image: file header, then the DIB with its bits right after the table.
std::vector<uint8_t> BmpFile(const DibBytes& dib);

}  // namespace vtest

namespace plat {
// Test names and messages show formats by name.
inline void PrintTo(PixelFormat format, std::ostream* os) { *os << vtest::FormatName(format); }
}  // namespace plat
