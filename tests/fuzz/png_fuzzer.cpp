// png_fuzzer.cpp — PNG files as velkora-render and the headless desktop
// read them, as colours and as stored greys (8 or 16 bits): any bytes end in
// a picture of the size it claims, or in a reason, never in a crash. Each
// input is read as it is and once more with its chunk checksums made right,
// so that mutations get past the checksums into the decoding of the picture.
#include <zlib.h>

#include "fuzz_input.h"
#include "image/image_io.h"

namespace {

constexpr size_t kSignatureSize = 8;

uint32_t Be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

// Rewrites the CRC of every whole chunk after the signature.
std::string WithRightChecksums(std::string file) {
    auto* bytes = reinterpret_cast<uint8_t*>(file.data());
    size_t at = kSignatureSize;
    while (at + 12 <= file.size()) {
        const uint64_t length = Be32(bytes + at);
        if (at + 12 + length > file.size()) break;
        const uLong crc = crc32(0, bytes + at + 4, static_cast<uInt>(length + 4));
        for (int i = 0; i < 4; ++i) bytes[at + 8 + length + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
        at += 12 + length;
    }
    return file;
}

// Read again as a depth map is, its greys as they are stored: every row
// comes once, in order, whatever form it takes.
void ReadAsStored(const std::string& file) {
    int height = 0, next = 0;
    auto row = [&](int y) {
        vtest::Require(y == next++ && y < height, "each row comes once, in order, within the picture");
    };
    plat::PngSink sink{.start = [&](int, int h) { height = h; return plat::ImageResult{}; },
                       .row = [&](int y, const plat::Rgb*) { row(y); },
                       .greyRow = [&](int y, const uint8_t*) { row(y); },
                       .grey16Row = [&](int y, const uint16_t*) { row(y); }};
    plat::ImageResult read = plat::ReadPngRows(reinterpret_cast<const uint8_t*>(file.data()), file.size(), sink);
    vtest::Require(!read || next == height, "a picture that was read gave every row");
}

void Read(const std::string& file) {
    plat::RgbImage image;
    plat::ImageResult read = plat::ReadPngMemory(reinterpret_cast<const uint8_t*>(file.data()), file.size(), &image);
    if (read) {
        vtest::Require(image.width > 0 && image.height > 0 && image.width <= plat::kMaxImageSide &&
                           image.height <= plat::kMaxImageSide,
                       "a picture that was read has a size within the limits");
        vtest::Require(image.pixels.size() == static_cast<size_t>(image.width) * image.height,
                       "a picture that was read has a pixel for each place");
    } else {
        vtest::Require(!read.Reason().empty(), "a refusal gives its reason");
    }
    ReadAsStored(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string file(reinterpret_cast<const char*>(data), size);
    Read(file);
    const std::string repaired = WithRightChecksums(file);
    if (repaired != file) Read(repaired);
    return 0;
}
