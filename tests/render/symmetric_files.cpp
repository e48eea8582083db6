// symmetric_files.cpp — PNG and BMP files of depth maps and stereograms.
#include "symmetric_files.h"

#include <png.h>

#include <cmath>
#include <stdexcept>

#include "image/bmp_write.h"
#include "image/image_io.h"
#include "png_fixture.h"

namespace vtest {
namespace {

// Writes depth maps and colour pictures as image files for tests of the symmetric method, reads
// colour pictures back, and starts the program with that method chosen. WriteDepth first rounds
// the depths to whole samples, then passes those to the PNG or BMP writer for the form asked for.
// It returns a map rebuilt from the same samples, so a test compares against what the file holds
// and not against the unrounded depths.
std::vector<uint16_t> Samples(const sirds::DepthMap& depth, int maximum) {
    std::vector<uint16_t> samples(depth.z.size());
    // Depths are expected from 0 to 1. Halves round away from zero, so 0.5 becomes 128 with a
    // maximum of 255 and 32768 with 65535. A depth above 1 would not fit in 16 bits at the larger
    // maximum.
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<uint16_t>(std::lround(depth.z[i] * maximum));
    return samples;
}

void WriteGreyPng(const std::string& path, int width, int height, const std::vector<uint16_t>& samples, int bits) {
    PngFixture png;
    png.width = width;
    png.height = height;
    png.colourType = PNG_COLOR_TYPE_GRAY;
    png.bitDepth = bits;
    for (int y = 0; y < height; ++y) {
        std::vector<uint8_t>& row = png.rows.emplace_back();
        for (int x = 0; x < width; ++x) {
            uint16_t v = samples[static_cast<size_t>(y) * width + x];
            // PNG stores 16-bit samples high byte first, so 0x1234 is written as 12 34; at 8 bits
            // the low byte alone is the sample.
            if (bits == 16) row.push_back(static_cast<uint8_t>(v >> 8));
            row.push_back(static_cast<uint8_t>(v));
        }
    }
    std::vector<uint8_t> bytes = EncodePng(png);
    harness::WriteFile(path, std::string(bytes.begin(), bytes.end()));
}

plat::RgbImage Greys(int width, int height, const std::vector<uint16_t>& samples) {
    plat::RgbImage image{width, height, {}};
    // Keeps only the low byte, so samples must not exceed 255. WriteDepth ensures this by sending
    // the 16-bit form elsewhere.
    for (uint16_t v : samples) image.pixels.push_back({uint8_t(v), uint8_t(v), uint8_t(v)});
    return image;
}

void WriteRgbPng(const std::string& path, const plat::RgbImage& image) {
    if (plat::ImageResult written = plat::WritePngFile(path, image); !written) throw std::runtime_error(written.Reason());
}

}  // namespace

sirds::DepthMap WriteDepth(const std::string& path, const sirds::DepthMap& depth, DepthForm form) {
    const bool wide = form == DepthForm::Grey16Png;
    const std::vector<uint16_t> samples = Samples(depth, wide ? 65535 : 255);
    // The final branch takes every form not named before it, so a form added later would be
    // written as a BMP until it gets a branch.
    if (form == DepthForm::Grey16Png || form == DepthForm::Grey8Png)
        WriteGreyPng(path, depth.width, depth.height, samples, wide ? 16 : 8);
    else if (form == DepthForm::RgbPng)
        WriteRgbPng(path, Greys(depth.width, depth.height, samples));
    else
        harness::WriteFile(path, plat::Bmp24(Greys(depth.width, depth.height, samples)));
    if (wide) return sirds::DepthFromGrey16(depth.width, depth.height, samples);
    // Nothing is lost in the narrowing, because these samples were scaled to 255.
    return sirds::DepthFromGrey8(depth.width, depth.height, std::vector<uint8_t>(samples.begin(), samples.end()));
}

void WriteColours(const std::string& path, const sirds::RgbImage& picture) {
    plat::RgbImage image{picture.width, picture.height, {}};
    // The two libraries have separate colour types, so the channels are copied one by one.
    for (sirds::Rgb c : picture.pixels) image.pixels.push_back({c.r, c.g, c.b});
    WriteRgbPng(path, image);
}

sirds::RgbImage ReadColours(const std::string& path) {
    plat::RgbImage image;
    if (plat::ImageResult read = plat::ReadImageFile(path, &image); !read) throw std::runtime_error(path + ": " + read.Reason());
    sirds::RgbImage picture{image.width, image.height, {}};
    for (plat::Rgb c : image.pixels) picture.pixels.push_back({c.r, c.g, c.b});
    return picture;
}

harness::RunResult RenderSymmetric(const std::vector<std::string>& args, const std::string& depthPath,
                                   const std::string& outPath) {
    std::vector<std::string> all = {"--method", "symmetric"};
    all.insert(all.end(), args.begin(), args.end());
    // An empty depthPath means that args already name their files; outPath is then left out too.
    if (!depthPath.empty()) all.insert(all.end(), {depthPath, outPath});
    return harness::RunProgram(harness::ProgramPath("velkora-render"), all, {});
}

}  // namespace vtest
