// bmp_write.cpp — .BMP files in memory.
#include "image/bmp_write.h"

#include <algorithm>
#include <cstdint>

namespace plat {
namespace {

// Builds .BMP files as byte strings: the little-endian headers, then the colour table if there is
// one, then the rows, bottom one first. The 8-bit path makes a blank file at full size and copies
// rows into it, and the 24-bit path has a callback fill each row in place. Both rely on the zeros
// put there by the resize for the row padding.
void Put16(std::string& s, uint32_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}

void Put32(std::string& s, uint32_t v) {
    Put16(s, v & 0xFFFF);
    Put16(s, v >> 16);
}

std::string Headers(int width, int height, int bits, uint32_t tableEntries, uint32_t imageSize) {
    // The pixels follow 14 + 40 header bytes and four bytes per table entry: 256 entries put them
    // at 1078.
    uint32_t offBits = 54 + 4 * tableEntries;
    std::string s = "BM";
    Put32(s, offBits + imageSize);
    Put32(s, 0);
    Put32(s, offBits);
    Put32(s, 40);
    Put32(s, static_cast<uint32_t>(width));
    Put32(s, static_cast<uint32_t>(height));
    Put16(s, 1);
    Put16(s, static_cast<uint32_t>(bits));
    Put32(s, 0);
    Put32(s, imageSize);
    Put32(s, 2835);
    Put32(s, 2835);
    Put32(s, bits == 24 ? 0 : tableEntries);
    Put32(s, 0);
    return s;
}

// Rounds up to whole 32-bit units, so the division must come before the multiplication: 5 pixels
// of 24 bits give 151 / 32 * 4 = 16 bytes.
int Stride(int width, int bits) { return (width * bits + 31) / 32 * 4; }

// Rows bottom-up in a file made at its full size: each is filled in place.
std::string WithRows(std::string headers, int height, int stride, const std::function<void(int y, uint8_t* row)>& row) {
    const size_t rowsAt = headers.size();
    headers.resize(rowsAt + static_cast<size_t>(stride) * height, '\0');
    for (int y = 0; y < height; ++y)
        row(y, reinterpret_cast<uint8_t*>(headers.data() + rowsAt + static_cast<size_t>(height - 1 - y) * stride));
    return headers;
}

}  // namespace

std::string Bmp8(int width, int height, const std::vector<Rgb>& table, const std::vector<uint8_t>& pixels) {
    std::string s = Bmp8Blank(width, height, table);
    for (int y = 0; y < height; ++y) std::copy_n(&pixels[static_cast<size_t>(y) * width], width, Bmp8Row(s, width, height, y));
    return s;
}

std::string Bmp8Blank(int width, int height, const std::vector<Rgb>& table) {
    int stride = Stride(width, 8);
    std::string s = Headers(width, height, 8, static_cast<uint32_t>(table.size()), static_cast<uint32_t>(stride * height));
    for (const Rgb& c : table) {
        const char quad[4] = {static_cast<char>(c.b), static_cast<char>(c.g), static_cast<char>(c.r), '\0'};
        s.append(quad, sizeof quad);
    }
    s.resize(s.size() + static_cast<size_t>(stride) * height, '\0');
    return s;
}

// The rows end the file, the bottom one first.
uint8_t* Bmp8Row(std::string& file, int width, int height, int y) {
    const size_t stride = static_cast<size_t>(Stride(width, 8));
    // Counts back from the end, so the table size is not needed, but width and height must be
    // those the file was made with and nothing may be appended. The pointer lasts until the string
    // reallocates.
    const size_t rowsAt = file.size() - stride * height;
    return reinterpret_cast<uint8_t*>(file.data()) + rowsAt + static_cast<size_t>(height - 1 - y) * stride;
}

std::string Bmp24Headers(int width, int height) {
    // The size fields already count the rows, so the caller must write height rows of Bmp24Stride
    // bytes after these headers.
    return Headers(width, height, 24, 0, static_cast<uint32_t>(Stride(width, 24) * height));
}

size_t Bmp24Stride(int width) { return static_cast<size_t>(Stride(width, 24)); }

std::string Bmp24(const RgbImage& image) {
    return WithRows(Bmp24Headers(image.width, image.height), image.height, Stride(image.width, 24), [&](int y, uint8_t* bgr) {
        const Rgb* colours = &image.pixels[static_cast<size_t>(y) * image.width];
        for (int x = 0; x < image.width; ++x, bgr += 3) {
            bgr[0] = colours[x].b;
            bgr[1] = colours[x].g;
            bgr[2] = colours[x].r;
        }
    });
}

}  // namespace plat
