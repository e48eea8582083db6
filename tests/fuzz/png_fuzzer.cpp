// png_fuzzer.cpp — PNG files as velkora-render and the headless desktop
// read them: any bytes end in a picture of the size it claims, or in a
// reason, never in a crash. Each input is read as it is and once more with
// its chunk checksums made right, so that mutations get past the checksums
// into the decoding of the picture.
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
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string file(reinterpret_cast<const char*>(data), size);
    Read(file);
    const std::string repaired = WithRightChecksums(file);
    if (repaired != file) Read(repaired);
    return 0;
}
