// test_resources.cpp — resources for the LoadBitmap and icon tests.
#include "test_resources.h"

#include <span>
#include <vector>

#include "dib_bytes.h"
#include "kernel/resources.h"

namespace vtest {
namespace {

// Builds the bitmap and icon files in memory and hands them to the platform's resource registry
// once per process. Each builder makes a DIB with MakeDib and wraps it with BmpFile; the pixel
// bytes run from the bottom scan line up, each line padded to four bytes. Table keeps the files
// and the entries pointing into them alive, and RegisterTestResources passes that table on.
// TileColour repeats the tile's formula so that tests can work out the expected colour without
// reading the file.
std::vector<uint8_t> SmallBitmap() {
    DibBytes dib = MakeDib(2, 2, 8, BI_RGB, 256, {2, 3, 0, 0, 0, 1, 0, 0});
    SetColour(dib, 0, 0xFF, 0x00, 0x00);
    SetColour(dib, 1, 0xC0, 0xDC, 0xC1);
    SetColour(dib, 2, 0x12, 0x34, 0x56);
    SetColour(dib, 3, 0xFF, 0xFF, 0xFF);
    return BmpFile(dib);
}

std::vector<uint8_t> Tile() {
    std::vector<uint8_t> bits;
    // Scan 0 is the bottom line, so 63 - scan is the picture's y. The first byte pushed is pixel
    // (0, 63), index 189.
    for (int scan = 0; scan < 64; ++scan)
        for (int x = 0; x < 64; ++x) bits.push_back(static_cast<uint8_t>((x + 3 * (63 - scan)) & 0xFF));
    DibBytes dib = MakeDib(64, 64, 8, BI_RGB, 256, bits);
    for (int i = 0; i < 256; ++i) SetColour(dib, i, static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), 0x80);
    return BmpFile(dib);
}

std::vector<uint8_t> Icon() {
    return BmpFile(MakeDib(3, 2, 24, BI_RGB, 0,
                           {0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0xFF, 0x00, 0xFF, 0, 0, 0,
                            0xFF, 0x00, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0xFF, 0, 0, 0}));
}

// The cut comes after BmpFile has built the file, so its headers still describe the full length.
// The file must hold at least four bytes.
std::vector<uint8_t> CutShort(std::vector<uint8_t> file) {
    file.erase(file.end() - 4, file.end());
    return file;
}

std::span<const plat::Resource> Table() {
    // The table stores bare pointers into these vectors, so both arrays are static and files is
    // built first.
    static const std::vector<uint8_t> files[] = {
        SmallBitmap(), Tile(), BmpFile(MakeDib(2, 1, 8, BI_RLE8, 256, {1, 7, 0, 1})), {'B', 'M'}, Icon(),
        CutShort(Icon())};
    static const plat::Resource table[] = {
        {plat::ResourceType::Bitmap, nullptr, 901, files[0].data(), files[0].size()},
        {plat::ResourceType::Bitmap, nullptr, 902, files[1].data(), files[1].size()},
        {plat::ResourceType::Bitmap, nullptr, 903, files[2].data(), files[2].size()},
        {plat::ResourceType::Bitmap, nullptr, 904, files[3].data(), files[3].size()},
        {plat::ResourceType::Icon, "ID_TEST", -1, files[4].data(), files[4].size()},
        {plat::ResourceType::Icon, "ID_BROKEN", -1, files[5].data(), files[5].size()},
    };
    return table;
}

}  // namespace

void RegisterTestResources() {
    // The initializer of a local static runs once, so later calls register nothing.
    static bool registered = [] {
        plat::RegisterResources(Table());
        return true;
    }();
    (void)registered;
}

// Tile pixel (x, y) holds index x + 3y (mod 256), whose colour is (i, 255 - i, 0x80).
plat::Rgb TileColour(int x, int y) {
    auto i = static_cast<uint8_t>((x + 3 * y) & 0xFF);
    return plat::Rgb{i, static_cast<uint8_t>(255 - i), 0x80};
}

}  // namespace vtest
