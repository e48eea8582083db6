// png_fuzzer.cpp — PNG files as velkora-render and the headless desktop
// read them: any bytes end in a picture of the size it claims, or in a
// reason, never in a crash.
#include "fuzz_input.h"
#include "gdi/image_io.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    plat::RgbImage image;
    std::string error;
    if (plat::ReadPngMemory(data, size, &image, &error)) {
        vfuzz::Require(image.width > 0 && image.height > 0 && image.width <= plat::kMaxImageSide &&
                           image.height <= plat::kMaxImageSide,
                       "a picture that was read has a size within the limits");
        vfuzz::Require(image.pixels.size() == static_cast<size_t>(image.width) * image.height,
                       "a picture that was read has a pixel for each place");
    } else {
        vfuzz::Require(!error.empty(), "a refusal gives its reason");
    }
    return 0;
}
