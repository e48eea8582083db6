// depth_input.cpp — reading the depth picture and converting it to levels.
#include "depth_input.h"

#include <algorithm>
#include <new>
#include <vector>

#include "image/bmp_file.h"
#include "image/bmp_write.h"
#include "image/dib_codec.h"
#include "image/image_io.h"
#include "image/png_format.h"
#include "input_file.h"
#include "options.h"
#include "win16/gdi.h"

namespace render {
namespace {

constexpr int kLevels = 16;
constexpr int kSumPerLevel = 48;  // (r + g + b) div 48 is the saver's level of a colour
constexpr size_t kBmpFileHeaderBytes = sizeof(BITMAPFILEHEADER);

// The 16 standard colours in the order of the 4-bit colour table.
constexpr plat::Rgb kStandardColours[kLevels] = {
    {0, 0, 0},     {128, 0, 0},   {0, 128, 0},   {128, 128, 0}, {0, 0, 128},   {128, 0, 128},
    {0, 128, 128}, {128, 128, 128}, {192, 192, 192}, {255, 0, 0}, {0, 255, 0},   {255, 255, 0},
    {0, 0, 255},   {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};

bool Fail(std::string* error, const std::string& reason) {
    *error = reason;
    return false;
}

uint32_t LittleEndian32(const std::string& b, size_t at) {
    const auto* p = reinterpret_cast<const uint8_t*>(b.data() + at);
    return (uint32_t{p[3]} << 24) | (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | p[0];
}

// The header of a .BMP as the DIB reader checks it; false when it cannot
// be read (the saver then says why).
bool BmpHeader(const std::string& bytes, plat::DibInfo* dib) {
    if (bytes.size() < kBmpFileHeaderBytes) return false;
    const auto* info = reinterpret_cast<const BITMAPINFO*>(bytes.data() + kBmpFileHeaderBytes);
    return static_cast<bool>(plat::ParseDib(info, bytes.size() - kBmpFileHeaderBytes, nullptr, 0, DIB_RGB_COLORS, dib));
}

// How a .BMP is cut short: inside its headers, or before the end of the rows
// they announce; empty when it is whole. Said before its size is looked at:
// the size a cut file announces is no size at all.
std::string CutShort(const std::string& bytes) {
    constexpr const char* kInHeaders = "the file is cut short: it ends inside its headers";
    if (bytes.size() < kBmpFileHeaderBytes + sizeof(DWORD)) return kInHeaders;
    plat::DibInfo dib;
    if (!BmpHeader(bytes, &dib))
        return bytes.size() < kBmpFileHeaderBytes + uint64_t{LittleEndian32(bytes, 14)} ? kInHeaders : "";
    const uint64_t end = uint64_t{LittleEndian32(bytes, 10)} + uint64_t{dib.stride} * uint64_t(dib.height);
    if (dib.compression != BI_RGB || end <= bytes.size()) return "";
    return "the file is cut short: it ends before the rows of the " + std::to_string(dib.width) + "x" +
           std::to_string(dib.height) + " picture its header announces";
}

// The size the header announces, before anything is decoded; 0 x 0 when
// there is no header to tell.
void DeclaredSize(const std::string& bytes, int64_t* width, int64_t* height) {
    *width = *height = 0;
    plat::DibInfo dib;
    if (StartsAsPng(bytes) && bytes.size() >= 24 && bytes.compare(12, 4, "IHDR") == 0) {
        const auto* ihdr = reinterpret_cast<const uint8_t*>(bytes.data());
        *width = plat::PngBigEndian32(ihdr + 16);
        *height = plat::PngBigEndian32(ihdr + 20);
    } else if (bytes.compare(0, 2, "BM") == 0 && BmpHeader(bytes, &dib)) {
        *width = dib.width;
        *height = dib.height;
    }
}

// The table of the level bitmap: each level in a colour the screen shows as
// that level: on 256 colours a grey in the middle of the level's sums, on 16
// colours the standard colour whose index is the level.
std::vector<plat::Rgb> LevelColours(int colours) {
    std::vector<plat::Rgb> table(kLevels);
    for (int k = 0; k < kLevels; ++k) {
        uint8_t grey = static_cast<uint8_t>(k * kLevels + kLevels / 2);
        table[k] = colours == 16 ? kStandardColours[k] : plat::Rgb{grey, grey, grey};
    }
    return table;
}

uint8_t LevelOf(const plat::Rgb& c) { return static_cast<uint8_t>((c.r + c.g + c.b) / kSumPerLevel); }


// The bitmap of sixteen levels, made as the rows are read.
class LevelBitmapMaker {
public:
    explicit LevelBitmapMaker(int colours) : colours_(colours) {}

    plat::ImageResult Start(int width, int height) {
        if (plat::ImageResult within = WithinMaxSide(width, height); !within) return within;
        width_ = width;
        height_ = height;
        file_ = plat::Bmp8Blank(width, height, LevelColours(colours_));
        return {};
    }
    void Colours(int y, const plat::Rgb* colours) {
        std::transform(colours, colours + width_, plat::Bmp8Row(file_, width_, height_, y), LevelOf);
    }
    // The level of a grey, (3 g) div 48, is g div 16.
    void Greys(int y, const uint8_t* greys) {
        uint8_t* levels = plat::Bmp8Row(file_, width_, height_, y);
        for (int x = 0; x < width_; ++x) levels[x] = static_cast<uint8_t>(greys[x] >> 4);
    }
    void Finish(DepthPicture* picture) {
        picture->bmpFile = std::move(file_);
        picture->width = width_;
        picture->height = height_;
    }

private:
    int colours_;
    int width_ = 0, height_ = 0;
    std::string file_;
};

plat::ImageResult LevelsOfPng(const std::string& bytes, LevelBitmapMaker& maker) {
    plat::PngSink sink{.start = [&](int w, int h) { return maker.Start(w, h); },
                       .row = [&](int y, const plat::Rgb* colours) { maker.Colours(y, colours); },
                       .greyRow = [&](int y, const uint8_t* greys) { maker.Greys(y, greys); },
                       .grey16Row = {}};
    return plat::ReadPngRows(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), sink);
}

plat::ImageResult LevelsOfBmp(const std::string& bytes, LevelBitmapMaker& maker) {
    plat::RgbImage image;
    plat::ImageResult read = plat::ReadBmpImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &image);
    if (!read) return read;
    if (plat::ImageResult started = maker.Start(image.width, image.height); !started) return started;
    for (int y = 0; y < image.height; ++y) maker.Colours(y, &image.pixels[static_cast<size_t>(y) * image.width]);
    return {};
}

// A PNG, or a .BMP from standard input, as a bitmap of sixteen levels.
plat::ImageResult LevelBitmap(const std::string& bytes, int colours, DepthPicture* picture) {
    LevelBitmapMaker maker(colours);
    plat::ImageResult read = plat::ImageResult::Refused("not a PNG or BMP picture");
    try {
        if (StartsAsPng(bytes)) read = LevelsOfPng(bytes, maker);
        else if (bytes.compare(0, 2, "BM") == 0) read = LevelsOfBmp(bytes, maker);
    } catch (const std::bad_alloc&) {
        return plat::ImageResult::Refused("not enough memory for the picture");
    }
    if (read) maker.Finish(picture);
    return read;
}

}  // namespace

bool ReadDepthPicture(const std::string& path, int colours, DepthPicture* picture, std::string* error) {
    const std::string name = InputName(path);
    std::string bytes;
    if (!ReadInputFile(path, name, &bytes, error)) return false;
    if (bytes.compare(0, 2, "BM") == 0) {
        if (std::string cut = CutShort(bytes); !cut.empty()) return Fail(error, name + ": " + cut);
    }
    int64_t width = 0, height = 0;
    DeclaredSize(bytes, &width, &height);
    if (plat::ImageResult within = WithinMaxSide(width, height); !within) return Fail(error, name + ": " + within.Reason());
    if (!StartsAsPng(bytes) && path != "-") {  // a .BMP goes to the saver as it is
        picture->bmpFile = std::move(bytes);
        picture->width = static_cast<int>(width);
        picture->height = static_cast<int>(height);
        return true;
    }
    if (plat::ImageResult made = LevelBitmap(bytes, colours, picture); !made) return Fail(error, name + ": " + made.Reason());
    return true;
}

}  // namespace render
