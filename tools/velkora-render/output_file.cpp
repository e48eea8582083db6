// output_file.cpp — writing OUT straight from the picture's rows.
#include "output_file.h"

#include <strings.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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

// The 24-bit file a paint program would write of these colours.
std::string Bmp24Of(const IndexPicture& p) {
    return plat::Bmp24(p.width, p.height, [&](int y, uint8_t* bgr) {
        const uint8_t* row = p.Row(y);
        for (int x = 0; x < p.width; ++x, bgr += 3) {
            const uint8_t index = p.bitsPerPixel == 8 ? row[x] : (row[x / 2] >> ((x & 1) ? 0 : 4)) & 15;
            const plat::Rgb& c = p.colours[index];
            bgr[0] = c.b;
            bgr[1] = c.g;
            bgr[2] = c.r;
        }
    });
}

bool PngOf(const IndexPicture& p, std::string* file, std::string* error) {
    plat::PngPicture png{.width = p.width, .height = p.height, .bitsPerPixel = p.bitsPerPixel,
                         .palette = p.colours, .rows = p.pixels.Data(), .stride = p.stride};
    plat::ImageResult encoded = plat::EncodePng(png, file);
    return encoded ? true : Fail(error, "cannot make the PNG: " + encoded.Reason());
}

// Made in memory first; the file itself appears whole, even when interrupted.
bool Replace(const std::string& path, const std::string& bytes, std::string* error) {
    InterruptsHeld held;
    return plat::ReplaceFileWith(path, bytes, 0666, error);  // readable as the umask allows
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

bool WriteOutput(const IndexPicture& picture, const std::string& outPath, std::string* error) {
    std::string bytes;
    switch (OutputKindOf(outPath)) {
        case OutputKind::Png:
            return PngOf(picture, &bytes, error) && Replace(outPath, bytes, error);
        case OutputKind::Bmp:
            return Replace(outPath, Bmp24Of(picture), error);
        case OutputKind::StandardOutput:
            return PngOf(picture, &bytes, error) && WriteStandardOutput(bytes, error);
        case OutputKind::Unknown:
            break;
    }
    return Fail(error, "cannot tell the format of " + outPath);
}

}  // namespace render
