// bmp_write.cpp — .BMP files in memory.
#include "image/bmp_write.h"

#include <cstdint>

namespace plat {
namespace {

void Put16(std::string& s, uint32_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}

void Put32(std::string& s, uint32_t v) {
    Put16(s, v & 0xFFFF);
    Put16(s, v >> 16);
}

std::string Headers(int width, int height, int bits, uint32_t tableEntries, uint32_t imageSize) {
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

int Stride(int width, int bits) { return (width * bits + 31) / 32 * 4; }

}  // namespace

std::string Bmp8(int width, int height, const std::vector<Rgb>& table, const std::vector<uint8_t>& pixels) {
    int stride = Stride(width, 8);
    std::string s = Headers(width, height, 8, static_cast<uint32_t>(table.size()), static_cast<uint32_t>(stride * height));
    for (const Rgb& c : table) {
        s += static_cast<char>(c.b);
        s += static_cast<char>(c.g);
        s += static_cast<char>(c.r);
        s += '\0';
    }
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) s += static_cast<char>(pixels[static_cast<size_t>(y) * width + x]);
        s.append(static_cast<size_t>(stride - width), '\0');
    }
    return s;
}

std::string Bmp24(const RgbImage& image) {
    int stride = Stride(image.width, 24);
    std::string s = Headers(image.width, image.height, 24, 0, static_cast<uint32_t>(stride * image.height));
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            const Rgb& c = image.pixels[static_cast<size_t>(y) * image.width + x];
            s += static_cast<char>(c.b);
            s += static_cast<char>(c.g);
            s += static_cast<char>(c.r);
        }
        s.append(static_cast<size_t>(stride - image.width * 3), '\0');
    }
    return s;
}

}  // namespace plat
