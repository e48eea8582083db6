// png_read.cpp — PNG images of every colour type and depth to 8-bit RGB:
// plain ones decoded in one go (png_plain.h), the rest by libspng.
//
// Transparency is composited on black, the colour an empty screen shows.
// 16-bit samples are rounded to 8 bits as libpng's scaling does, so that a
// picture reads as it always did; 16-bit greys go whole to a sink that takes them.
#include <spng.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <new>
#include <string>
#include <vector>

#include "image/png_format.h"
#include "image/image_io.h"
#include "image/png_plain.h"

namespace plat {
namespace {

// Text, profiles and the like are of no use here: a chunk larger than this,
// or more of them in all, is refused rather than inflated.
constexpr size_t kMaxChunkBytes = size_t{8} << 20;
constexpr size_t kMaxChunkCache = size_t{64} << 20;

struct SpngFree {
    void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};
using SpngContext = std::unique_ptr<spng_ctx, SpngFree>;

// The end chunk and its checksum, which never vary.
constexpr uint8_t kEnd[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};

ImageResult Refusal(int error) { return ImageResult::Refused(std::string("PNG: ") + spng_strerror(error)); }

// Deflate expands at most 1032 to 1, and no row holds less than one bit a
// pixel after its filter byte: a tiny file declaring a huge picture is
// refused before anything is allocated for it.
bool DataCanHold(const spng_ihdr& ihdr, size_t size) {
    uint64_t leastRaw = uint64_t{ihdr.height} * (1 + (uint64_t{ihdr.width} + 7) / 8);
    return leastRaw <= uint64_t{1032} * size + 4096;
}

bool HasAlpha(spng_ctx* ctx, const spng_ihdr& ihdr) {
    spng_trns trns{};
    return ihdr.color_type == kPngGreyAlpha || ihdr.color_type == kPngRgba || spng_get_trns(ctx, &trns) == 0;
}

// libpng's png_set_scale_16: the high byte, corrected by the low one.
uint8_t Scale16(uint16_t sample) {
    int32_t high = sample >> 8, low = sample & 0xFF;
    return static_cast<uint8_t>(high + (((low - high + 128) * 65535) >> 24));
}

// libspng stops at the end chunk's name: a file cut within its checksum, or
// with that damaged, is still refused, chunk by chunk to there.
bool HoldsWholeEnd(const uint8_t* data, size_t size) {
    for (uint64_t at = sizeof kPngSignature; at + sizeof kEnd <= size;) {
        if (std::memcmp(data + at + 4, kEnd + 4, 4) == 0) return std::memcmp(data + at, kEnd, sizeof kEnd) == 0;
        at += 12 + uint64_t{PngBigEndian32(data + at)};
    }
    return false;
}

uint8_t OnBlack(uint8_t value, uint8_t alpha) { return static_cast<uint8_t>((value * alpha + 127) / 255); }

uint8_t Same8(uint8_t sample) { return sample; }

// What the decoder hands out a row at a time, and how it becomes RGB.
enum class RowForm : uint8_t { Rgb, Grey, Grey16, Rgba8, Rgba16 };

RowForm FormOf(spng_ctx* ctx, const spng_ihdr& ihdr, const PngSink& sink) {
    const bool alpha = HasAlpha(ctx, ihdr);
    if (ihdr.color_type == kPngGrey && ihdr.bit_depth == 16 && !alpha && sink.grey16Row) return RowForm::Grey16;
    if (ihdr.bit_depth == 16) return RowForm::Rgba16;
    if (alpha) return RowForm::Rgba8;
    if (ihdr.color_type == 0 && ihdr.bit_depth == 8) return RowForm::Grey;  // as stored: no conversion to do
    return RowForm::Rgb;
}

int SpngFormat(RowForm form) {
    switch (form) {
        case RowForm::Rgb:
            return SPNG_FMT_RGB8;
        case RowForm::Grey:
            return SPNG_FMT_G8;
        case RowForm::Grey16:
            return SPNG_FMT_PNG;  // the samples as stored, in the host's byte order
        case RowForm::Rgba8:
            return SPNG_FMT_RGBA8;
        case RowForm::Rgba16:
            break;
    }
    return SPNG_FMT_RGBA16;
}

template <typename Sample, uint8_t (*To8)(Sample)>
void CompositeOnBlack(const Sample* rgba, size_t count, Rgb* out) {
    for (size_t i = 0; i < count; ++i, rgba += 4) {
        const uint8_t alpha = To8(rgba[3]);
        out[i] = Rgb{OnBlack(To8(rgba[0]), alpha), OnBlack(To8(rgba[1]), alpha), OnBlack(To8(rgba[2]), alpha)};
    }
}

static_assert(sizeof(Rgb) == 3, "RGB rows are decoded into as RGB bytes");

// One decoded row as RGB colours.
void ToColours(RowForm form, const uint8_t* decoded, size_t width, Rgb* out) {
    switch (form) {
        case RowForm::Rgb:
            std::memcpy(out, decoded, width * sizeof(Rgb));
            break;
        case RowForm::Grey16:  // handed on as they are, never made colours
            break;
        case RowForm::Grey:
            for (size_t x = 0; x < width; ++x) out[x] = Rgb{decoded[x], decoded[x], decoded[x]};
            break;
        case RowForm::Rgba8:
            CompositeOnBlack<uint8_t, Same8>(decoded, width, out);
            break;
        case RowForm::Rgba16: {
            std::vector<uint16_t> samples(4 * width);  // the decoder's rows need not be aligned for them
            std::memcpy(samples.data(), decoded, samples.size() * sizeof(uint16_t));
            CompositeOnBlack<uint16_t, Scale16>(samples.data(), width, out);
            break;
        }
    }
}

// What a row is decoded into before the sink has it.
struct RowBuffers {
    std::vector<Rgb> colours;
    std::vector<uint16_t> greys16;  // the decoder's rows need not be aligned for them
};

RowBuffers BuffersFor(RowForm form, uint32_t width) {
    RowBuffers buffers;
    if (form == RowForm::Grey16) buffers.greys16.resize(width);
    else buffers.colours.resize(width);
    return buffers;
}

// Interlaced pictures come whole: their rows fill in over seven passes.
// One decoded row to the sink: greys as they are when it takes them.
void HandOn(RowForm form, const uint8_t* decoded, uint32_t y, RowBuffers& buffers, const PngSink& sink) {
    if (form == RowForm::Grey && sink.greyRow) {
        sink.greyRow(static_cast<int>(y), decoded);
        return;
    }
    if (form == RowForm::Grey16) {
        std::memcpy(buffers.greys16.data(), decoded, buffers.greys16.size() * sizeof(uint16_t));
        sink.grey16Row(static_cast<int>(y), buffers.greys16.data());
        return;
    }
    std::vector<Rgb>& colours = buffers.colours;
    ToColours(form, decoded, colours.size(), colours.data());
    sink.row(static_cast<int>(y), colours.data());
}

int DecodeWhole(spng_ctx* ctx, const spng_ihdr& ihdr, RowForm form, const PngSink& sink) {
    size_t bytes = 0;
    if (int error = spng_decoded_image_size(ctx, SpngFormat(form), &bytes)) return error;
    std::vector<uint8_t> decoded(bytes);
    if (int error = spng_decode_image(ctx, decoded.data(), bytes, SpngFormat(form), SPNG_DECODE_TRNS)) return error;
    const size_t rowBytes = bytes / ihdr.height;
    RowBuffers buffers = BuffersFor(form, ihdr.width);
    for (uint32_t y = 0; y < ihdr.height; ++y) HandOn(form, decoded.data() + y * rowBytes, y, buffers, sink);
    return 0;
}

int DecodeByRows(spng_ctx* ctx, const spng_ihdr& ihdr, RowForm form, const PngSink& sink) {
    size_t bytes = 0;
    if (int error = spng_decoded_image_size(ctx, SpngFormat(form), &bytes)) return error;
    if (int error = spng_decode_image(ctx, nullptr, 0, SpngFormat(form), SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE))
        return error;
    std::vector<uint8_t> decoded(bytes / ihdr.height);
    RowBuffers buffers = BuffersFor(form, ihdr.width);
    for (uint32_t y = 0; y < ihdr.height; ++y) {
        int error = spng_decode_row(ctx, decoded.data(), decoded.size());
        if (error != 0 && !(error == SPNG_EOI && y + 1 == ihdr.height)) return error;
        HandOn(form, decoded.data(), y, buffers, sink);
    }
    return 0;
}

int DecodeRows(spng_ctx* ctx, const spng_ihdr& ihdr, const PngSink& sink) {
    const RowForm form = FormOf(ctx, ihdr, sink);
    int error = ihdr.interlace_method != 0 ? DecodeWhole(ctx, ihdr, form, sink) : DecodeByRows(ctx, ihdr, form, sink);
    return error ? error : spng_decode_chunks(ctx);  // the rest of the file, to its end
}

ImageResult DecodePng(const uint8_t* data, size_t size, const PngSink& sink) {
    if (size < sizeof kPngSignature || std::memcmp(data, kPngSignature, sizeof kPngSignature) != 0)
        return ImageResult::Refused("not a PNG image");
    if (std::optional<ImageResult> plain = ReadPlainPng(data, size, sink)) return *plain;
    SpngContext ctx(spng_ctx_new(0));
    if (!ctx) return ImageResult::Refused("not enough memory for the image");
    spng_set_chunk_limits(ctx.get(), kMaxChunkBytes, kMaxChunkCache);
    spng_set_png_buffer(ctx.get(), data, size);
    spng_ihdr ihdr{};
    // The chunks before the image first: that checks the header's checksum.
    if (int error = spng_get_ihdr(ctx.get(), &ihdr)) return Refusal(error);
    if (int error = spng_decode_chunks(ctx.get())) return Refusal(error);
    if (ihdr.width > static_cast<uint32_t>(kMaxImageSide) || ihdr.height > static_cast<uint32_t>(kMaxImageSide))
        return ImageResult::Refused("image is " + std::to_string(ihdr.width) + " x " + std::to_string(ihdr.height) +
                                    ", more than " + std::to_string(kMaxImageSide) + " pixels a side");
    if (!DataCanHold(ihdr, size)) return ImageResult::Refused("PNG: the image declares more pixels than its data can hold");
    if (ImageResult begun = sink.start(static_cast<int>(ihdr.width), static_cast<int>(ihdr.height)); !begun) return begun;
    if (int error = DecodeRows(ctx.get(), ihdr, sink)) return Refusal(error);
    if (!HoldsWholeEnd(data, size)) return ImageResult::Refused("PNG: file is truncated");
    return {};
}

}  // namespace

ImageResult ReadPngRows(const uint8_t* data, size_t size, const PngSink& sink) {
    try {
        return DecodePng(data, size, sink);
    } catch (const std::bad_alloc&) {
        return ImageResult::Refused("not enough memory for the image");
    }
}

ImageResult ReadPngMemory(const uint8_t* data, size_t size, RgbImage* image) {
    RgbImage read;
    PngSink sink{.start = [&](int width, int height) {
                     read = RgbImage{width, height, std::vector<Rgb>(static_cast<size_t>(width) * height)};
                     return ImageResult{};
                 },
                 .row = [&](int y, const Rgb* colours) {
                     std::copy_n(colours, read.width, &read.pixels[static_cast<size_t>(y) * read.width]);
                 },
                 .greyRow = {},
                 .grey16Row = {}};
    ImageResult result = ReadPngRows(data, size, sink);
    if (result) *image = std::move(read);
    return result;
}

}  // namespace plat
