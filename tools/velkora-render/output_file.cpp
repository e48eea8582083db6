// output_file.cpp — writing OUT straight from the picture's rows.
#include "output_file.h"

#include <strings.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "image/bmp_write.h"
#include "image/png_encode.h"
#include "interrupt_cleanup.h"
#include "kernel/posix_file.h"

namespace render {
namespace {

bool Fail(std::string* error, const std::string& reason) {
    *error = reason;
    return false;
}

bool EndsWith(const std::string& s, const char* suffix) {
    size_t n = std::strlen(suffix);
    return s.size() > n && strcasecmp(s.c_str() + s.size() - n, suffix) == 0;
}

// Rows go out through a buffer of this size: no copy of the whole file.
constexpr size_t kBufferBytes = size_t{1} << 18;

// The blue, green and red bytes of each index (of each grey, without a
// palette), in the low three bytes of a word: a pixel is one four-byte
// store, the next pixel's store overwriting the fourth byte.
std::array<uint32_t, 256> BgrWords(const plat::PngPicture& p) {
    std::array<uint32_t, 256> words{};
    for (uint32_t i = 0; i < words.size(); ++i) words[i] = i * 0x010101u;
    for (size_t i = 0; i < p.palette.size(); ++i)
        words[i] = p.palette[i].b | (uint32_t{p.palette[i].g} << 8) | (uint32_t{p.palette[i].r} << 16);
    return words;
}

// One row as blue, green and red bytes; bgr has a byte to spare at the end.
void BgrRow(const plat::PngPicture& p, const std::array<uint32_t, 256>& words, int y, uint8_t* bgr) {
    const uint8_t* row = p.rows + static_cast<size_t>(y) * p.stride;
    if (p.bitsPerPixel == 24) {
        for (int x = 0; x < p.width; ++x, row += 3, bgr += 3) {
            bgr[0] = row[2];
            bgr[1] = row[1];
            bgr[2] = row[0];
        }
    } else if (p.bitsPerPixel == 8) {
        for (int x = 0; x < p.width; ++x) std::memcpy(bgr + 3 * x, &words[row[x]], 4);
    } else {
        for (int x = 0; x < p.width; ++x) std::memcpy(bgr + 3 * x, &words[(row[x / 2] >> ((x & 1) ? 0 : 4)) & 15], 4);
    }
}

// The 24-bit file a paint program would write of these colours.
bool WriteBmp24(const plat::PngPicture& p, int fd) {
    const std::string headers = plat::Bmp24Headers(p.width, p.height);
    const size_t stride = plat::Bmp24Stride(p.width);
    const std::array<uint32_t, 256> words = BgrWords(p);
    std::vector<uint8_t> buffer(std::max(kBufferBytes, stride) + 1);
    size_t used = 0;
    auto flush = [&] { return plat::WriteFully(fd, reinterpret_cast<const char*>(buffer.data()), std::exchange(used, 0)); };
    if (!plat::WriteFully(fd, headers.data(), headers.size())) return false;
    for (int y = p.height - 1; y >= 0; --y) {
        if (used + stride + 1 > buffer.size() && !flush()) return false;
        BgrRow(p, words, y, buffer.data() + used);
        std::fill_n(buffer.data() + used + 3 * static_cast<size_t>(p.width), stride - 3 * static_cast<size_t>(p.width), 0);
        used += stride;
    }
    return flush();
}

bool PngOf(const plat::PngPicture& png, std::string* file, std::string* error) {
    plat::ImageResult encoded = plat::EncodePng(png, file);
    return encoded ? true : Fail(error, "cannot make the PNG: " + encoded.Reason());
}

// The file appears whole, or not at all, even when interrupted.
bool Replace(const std::string& path, const std::function<bool(int fd)>& write, std::string* error) {
    InterruptsHeld held;
    return plat::ReplaceFileWith(path, write, 0666, error);  // readable as the umask allows
}

bool WriteStandardOutput(const std::string& bytes, std::string* error) {
    if (!plat::WriteFully(STDOUT_FILENO, bytes.data(), bytes.size()))
        return Fail(error, std::string("cannot write standard output: ") + std::strerror(errno));
    return true;
}

}  // namespace

OutputKind OutputKindOf(const std::string& outPath) {
    if (outPath == "-") return OutputKind::StandardOutput;
    if (EndsWith(outPath, ".png")) return OutputKind::Png;
    if (EndsWith(outPath, ".bmp")) return OutputKind::Bmp;
    return OutputKind::Unknown;
}

bool WriteOutput(const IndexPicture& p, const std::string& outPath, std::string* error) {
    plat::PngPicture rows{.width = p.width, .height = p.height, .bitsPerPixel = p.bitsPerPixel, .palette = p.colours,
                          .rows = p.pixels.Data(), .stride = p.stride};
    return WriteOutput(rows, outPath, error);
}

bool WriteOutput(const plat::PngPicture& picture, const std::string& outPath, std::string* error) {
    std::string bytes;
    switch (OutputKindOf(outPath)) {
        case OutputKind::Png:
            return PngOf(picture, &bytes, error) &&
                   Replace(outPath, [&](int fd) { return plat::WriteFully(fd, bytes.data(), bytes.size()); }, error);
        case OutputKind::Bmp:
            return Replace(outPath, [&](int fd) { return WriteBmp24(picture, fd); }, error);
        case OutputKind::StandardOutput:
            return PngOf(picture, &bytes, error) && WriteStandardOutput(bytes, error);
        case OutputKind::Unknown:
            break;
    }
    return Fail(error, "cannot tell the format of " + outPath);
}

}  // namespace render
