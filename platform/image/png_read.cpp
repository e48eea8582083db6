// png_read.cpp — PNG images of every colour type and depth to 8-bit RGB.
//
// Transparency is composited on black, the colour an empty screen shows.
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "image/image_io.h"
#include "image/png_errors.h"

namespace plat {
namespace {

constexpr size_t kSignatureSize = 8;

struct PngSource {
    PngErrorSink sink;
    const uint8_t* data;
    size_t size;
    size_t pos;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    if (source->size - source->pos < length) png_error(png, "file is truncated");
    std::memcpy(out, source->data + source->pos, length);
    source->pos += length;
}

// Owns libpng's read structures.
class PngReadHandle {
public:
    explicit PngReadHandle(PngSource* source) {
        png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source->sink, OnPngError, OnPngWarning);
        if (png_) info_ = png_create_info_struct(png_);
        if (info_) png_set_read_fn(png_, source, ReadFromMemory);
    }
    ~PngReadHandle() { png_destroy_read_struct(&png_, info_ ? &info_ : nullptr, nullptr); }
    PngReadHandle(const PngReadHandle&) = delete;
    PngReadHandle& operator=(const PngReadHandle&) = delete;

    bool Ok() const { return info_ != nullptr; }
    png_structp png() const { return png_; }
    png_infop info() const { return info_; }

private:
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

struct PngLayout {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int channels = 0;  // 3 (RGB) or 4 (RGBA) after the transformations
};

// Reads the header and asks for 8-bit RGB or RGBA whatever the file holds.
bool ReadHeader(png_structp png, png_infop info, PngLayout* layout) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    png_set_expand(png);  // palette -> RGB, grey below 8 bits -> 8, tRNS -> alpha
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    layout->width = png_get_image_width(png, info);
    layout->height = png_get_image_height(png, info);
    layout->channels = png_get_channels(png, info);
    return true;
}

bool ReadRows(png_structp png, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    return true;
}

uint8_t OnBlack(uint8_t value, uint8_t alpha) { return static_cast<uint8_t>((value * alpha + 127) / 255); }

void CompositeOnBlack(const std::vector<uint8_t>& rgba, std::vector<Rgb>& out) {
    for (size_t i = 0; i < out.size(); ++i) {
        const uint8_t* p = &rgba[4 * i];
        out[i] = Rgb{OnBlack(p[0], p[3]), OnBlack(p[1], p[3]), OnBlack(p[2], p[3])};
    }
}

static_assert(sizeof(Rgb) == 3, "RgbImage rows are handed to libpng as RGB bytes");

// Rows straight into the RGB pixels, or through an RGBA copy to composite.
bool ReadPixels(const PngReadHandle& handle, const PngLayout& layout, std::vector<Rgb>* pixels) {
    size_t rowBytes = static_cast<size_t>(layout.width) * layout.channels;
    pixels->resize(static_cast<size_t>(layout.width) * layout.height);
    std::vector<uint8_t> rgba(layout.channels == 4 ? rowBytes * layout.height : 0);
    uint8_t* base = layout.channels == 4 ? rgba.data() : reinterpret_cast<uint8_t*>(pixels->data());
    std::vector<png_bytep> rows(layout.height);
    for (size_t y = 0; y < rows.size(); ++y) rows[y] = base + y * rowBytes;
    if (!ReadRows(handle.png(), rows.data())) return false;
    if (layout.channels == 4) CompositeOnBlack(rgba, *pixels);
    return true;
}

// Deflate expands at most 1032 to 1, and no row holds less than one bit a
// pixel after its filter byte: a tiny file declaring a huge picture is
// refused before anything is allocated for it.
bool DataCanHold(const PngLayout& layout, size_t size) {
    uint64_t leastRaw = uint64_t{layout.height} * (1 + (uint64_t{layout.width} + 7) / 8);
    return leastRaw <= uint64_t{1032} * size + 4096;
}

ImageResult DecodePng(const uint8_t* data, size_t size, RgbImage* image) {
    if (size < kSignatureSize || png_sig_cmp(data, 0, kSignatureSize) != 0)
        return ImageResult::Refused("not a PNG image");
    PngSource source{{}, data, size, 0};
    PngReadHandle handle(&source);
    if (!handle.Ok()) return ImageResult::Refused("not enough memory for the image");
    PngLayout layout;
    if (!ReadHeader(handle.png(), handle.info(), &layout))
        return ImageResult::Refused(std::string("PNG: ") + source.sink.message);
    if (layout.width > static_cast<png_uint_32>(kMaxImageSide) ||
        layout.height > static_cast<png_uint_32>(kMaxImageSide))
        return ImageResult::Refused("image is " + std::to_string(layout.width) + " x " + std::to_string(layout.height) +
                                    ", more than " + std::to_string(kMaxImageSide) + " pixels a side");
    if (!DataCanHold(layout, size))
        return ImageResult::Refused("PNG: the image declares more pixels than its data can hold");
    if (layout.channels != 3 && layout.channels != 4) return ImageResult::Refused("PNG: unexpected pixel layout");
    std::vector<Rgb> pixels;
    if (!ReadPixels(handle, layout, &pixels)) return ImageResult::Refused(std::string("PNG: ") + source.sink.message);
    image->width = static_cast<int>(layout.width);
    image->height = static_cast<int>(layout.height);
    image->pixels = std::move(pixels);
    return {};
}

}  // namespace

ImageResult ReadPngMemory(const uint8_t* data, size_t size, RgbImage* image) {
    try {
        return DecodePng(data, size, image);
    } catch (const std::bad_alloc&) {
        return ImageResult::Refused("not enough memory for the image");
    }
}

}  // namespace plat
