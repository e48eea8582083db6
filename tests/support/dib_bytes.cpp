// dib_bytes.cpp — building DIB fixtures for the codec tests.
#include "dib_bytes.h"

#include <cstring>

namespace vtest {
namespace {

// A header followed by a grey colour table (entry i = i, i, i) of
// entryBytes an entry.
template <typename HeaderType>
DibBytes WithGreyTable(const HeaderType& h, int tableEntries, size_t entryBytes, std::vector<uint8_t> bits) {
    DibBytes dib;
    // The new bytes are zero, so the fourth byte of an RGBQUAD entry stays 0.
    dib.info.resize(sizeof h + entryBytes * static_cast<size_t>(tableEntries));
    std::memcpy(dib.info.data(), &h, sizeof h);
    for (int i = 0; i < tableEntries; ++i) {
        uint8_t* q = dib.info.data() + sizeof h + entryBytes * i;
        q[0] = q[1] = q[2] = static_cast<uint8_t>(i);
    }
    dib.bits = std::move(bits);
    return dib;
}

}  // namespace

DibBytes MakeDib(int32_t width, int32_t height, int bitCount, uint32_t compression, int tableEntries,
                 std::vector<uint8_t> bits) {
    // Fields not set below stay zero, biClrUsed among them, whatever tableEntries is; a test that
    // wants another value sets it through HeaderOf.
    BITMAPINFOHEADER h{};
    h.biSize = sizeof h;
    h.biWidth = width;
    h.biHeight = height;
    h.biPlanes = 1;
    h.biBitCount = static_cast<WORD>(bitCount);
    h.biCompression = compression;
    // This is the size of the bits actually given, not one worked out from width and height, so
    // the two can disagree.
    h.biSizeImage = static_cast<DWORD>(bits.size());
    return WithGreyTable(h, tableEntries, sizeof(RGBQUAD), std::move(bits));
}

DibBytes MakeMaskedDib(int32_t width, int32_t height, int bitCount, uint32_t headerSize, const uint32_t (&masks)[3],
                       std::vector<uint8_t> bits) {
    DibBytes dib = MakeDib(width, height, bitCount, BI_BITFIELDS, 0, std::move(bits));
    // The masks sit at offset 40 in both layouts. Growing the block afterwards leaves them in
    // place, and the larger biSize then makes them part of the header. A headerSize of 41 to 51
    // would cut them short.
    dib.info.resize(sizeof(BITMAPINFOHEADER) + sizeof masks);
    std::memcpy(dib.info.data() + sizeof(BITMAPINFOHEADER), masks, sizeof masks);
    if (headerSize > sizeof(BITMAPINFOHEADER)) {
        dib.info.resize(headerSize);
        HeaderOf(dib).biSize = headerSize;
    }
    return dib;
}

DibBytes MakeCoreDib(uint16_t width, uint16_t height, int bitCount, int tableEntries, std::vector<uint8_t> bits) {
    BITMAPCOREHEADER h{sizeof h, width, height, 1, static_cast<WORD>(bitCount)};
    return WithGreyTable(h, tableEntries, sizeof(RGBTRIPLE), std::move(bits));
}

// The size must be at least the present one, or the subtraction wraps round. Going from 40 to 108
// with 16 four-byte entries inserts 68 zeros, and the table moves from offset 40 to 108.
void LengthenHeader(DibBytes& dib, uint32_t size) {
    const size_t old = HeaderOf(dib).biSize;
    dib.info.insert(dib.info.begin() + static_cast<long>(old), size - old, 0);
    // The header is looked up afresh because the insertion may have moved the block.
    HeaderOf(dib).biSize = size;
}

// The offset assumes a 40-byte header and four-byte entries, so colours are set before
// LengthenHeader is called. Entry 2 starts at 40 + 8 = 48.
void SetColour(DibBytes& dib, int index, uint8_t red, uint8_t green, uint8_t blue) {
    uint8_t* q = dib.info.data() + sizeof(BITMAPINFOHEADER) + 4 * index;
    q[0] = blue;
    q[1] = green;
    q[2] = red;
}

// The reference points into info and is no longer valid once that vector reallocates.
BITMAPINFOHEADER& HeaderOf(DibBytes& dib) { return *reinterpret_cast<BITMAPINFOHEADER*>(dib.info.data()); }

ExactBlock::ExactBlock(const std::vector<uint8_t>& from) : bytes(new uint8_t[from.size()]), size(from.size()) {
    // An empty vector may give a null data pointer, which memcpy must not receive even for no
    // bytes.
    if (size) std::memcpy(bytes.get(), from.data(), size);
}

ParsedDib::ParsedDib(const DibBytes& b, UINT colourUse) : info(b.info), bits(b.bits) {
    plat::ImageResult parsed = plat::ParseDib(reinterpret_cast<const BITMAPINFO*>(info.bytes.get()), info.size,
                                              bits.bytes.get(), bits.size, colourUse, &dib);
    ok = static_cast<bool>(parsed);
    why = parsed.Reason();
}

std::vector<int64_t> Picture(const plat::DecodedDib& decoded) {
    std::vector<int64_t> values(decoded.pixels.size());
    // The value -1 keeps a pixel that was never decoded apart from one decoded as 0.
    for (size_t i = 0; i < values.size(); ++i) values[i] = decoded.present[i] ? int64_t{decoded.pixels[i]} : -1;
    return values;
}

std::string FormatName(plat::PixelFormat format) { return "Bpp" + std::to_string(static_cast<int>(format)); }

std::vector<uint8_t> BmpFile(const DibBytes& dib) {
    BITMAPFILEHEADER f{};
    f.bfType = 0x4D42;
    // The bits follow info directly, so info must already have its final size, masks and table
    // included.
    f.bfOffBits = static_cast<DWORD>(sizeof f + dib.info.size());
    f.bfSize = static_cast<DWORD>(f.bfOffBits + dib.bits.size());
    std::vector<uint8_t> file(sizeof f);
    std::memcpy(file.data(), &f, sizeof f);
    file.insert(file.end(), dib.info.begin(), dib.info.end());
    file.insert(file.end(), dib.bits.begin(), dib.bits.end());
    return file;
}

}  // namespace vtest
