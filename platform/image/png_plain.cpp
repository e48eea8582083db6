// png_plain.cpp — walking the chunks, inflating, unfiltering.
#include "image/png_plain.h"

#include <libdeflate.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "image/png_format.h"
#include "image/png_grey_rows.h"

namespace plat {
namespace {

constexpr uint32_t kMaxChunkLength = 0x7FFFFFFF;

bool Named(const uint8_t* type, const char* name) { return std::memcmp(type, name, 4) == 0; }

bool IsLetter(uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

struct Plain {
    uint32_t width = 0, height = 0;
    size_t bpp = 0;  // bytes a pixel: 1 grey, 3 RGB
    std::vector<std::pair<const uint8_t*, size_t>> idat;
};

bool PlainHeader(const uint8_t* p, uint32_t length, Plain* plain) {
    if (length != 13) return false;
    plain->width = PngBigEndian32(p);
    plain->height = PngBigEndian32(p + 4);
    const uint8_t depth = p[8], colour = p[9];
    plain->bpp = colour == kPngGrey ? 1 : 3;
    return plain->width > 0 && plain->height > 0 && plain->width <= static_cast<uint32_t>(kMaxImageSide) &&
           plain->height <= static_cast<uint32_t>(kMaxImageSide) && depth == 8 && (colour == kPngGrey || colour == kPngRgb) &&
           p[10] == 0 && p[11] == 0 && p[12] == 0;
}

// Every chunk whole and its checksum right; the header first, the image
// data in one run, nothing critical but these, and the end.
bool WalkChunks(const uint8_t* data, size_t size, Plain* plain) {
    bool header = false, ended = false, dataDone = false;
    for (size_t at = sizeof kPngSignature; !ended;) {
        if (size - at < 12) return false;
        const uint32_t length = PngBigEndian32(data + at);
        const uint8_t* type = data + at + 4;
        if (length > kMaxChunkLength || size - at - 12 < length) return false;
        if (!IsLetter(type[0]) || !IsLetter(type[1]) || !IsLetter(type[2]) || !IsLetter(type[3])) return false;
        if (libdeflate_crc32(0, type, length + 4) != PngBigEndian32(type + 4 + length)) return false;
        const uint8_t* content = type + 4;
        const bool idat = Named(type, "IDAT");
        if (!plain->idat.empty() && !idat) dataDone = true;
        if (!header) {
            if (!Named(type, "IHDR") || !PlainHeader(content, length, plain)) return false;
            header = true;
        } else if (idat) {
            if (dataDone) return false;
            plain->idat.emplace_back(content, length);
        } else if (Named(type, "IEND")) {
            ended = length == 0;
            if (!ended) return false;
        } else if (!(type[0] & 0x20) || Named(type, "tRNS")) {
            return false;  // a palette, transparency or a chunk we do not know: the general decoder's part
        }
        at += 12 + size_t{length};
    }
    return !plain->idat.empty();
}

struct DecompressorFree {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

// The image data, exactly the rows it must hold, each with its filter byte.
bool Inflate(const Plain& plain, std::vector<uint8_t>* raw) {
    std::vector<uint8_t> joined;
    const uint8_t* in = plain.idat[0].first;
    size_t inSize = plain.idat[0].second;
    if (plain.idat.size() > 1) {
        for (const auto& [p, n] : plain.idat) joined.insert(joined.end(), p, p + n);
        in = joined.data();
        inSize = joined.size();
    }
    // Deflate expands at most 1032 to 1: a tiny file declaring a huge picture
    // gets nothing allocated for it here.
    const uint64_t rawSize = (uint64_t{plain.width} * plain.bpp + 1) * plain.height;
    if (rawSize > uint64_t{1032} * inSize + 4096) return false;
    std::unique_ptr<libdeflate_decompressor, DecompressorFree> d(libdeflate_alloc_decompressor());
    if (!d) return false;
    raw->resize(rawSize);
    size_t used = 0;
    return libdeflate_zlib_decompress_ex(d.get(), in, inSize, raw->data(), raw->size(), &used, nullptr) ==
               LIBDEFLATE_SUCCESS &&
           used == inSize;
}

// The filters that predict from the pixel to the left: the left bytes are
// kept in registers, since each byte waits for the one a pixel before it and
// a trip through memory would lengthen that wait.
template <PngFilter F, size_t Bpp>
void UnfilterFromLeft(uint8_t* row, const uint8_t* above, size_t bytes) {
    int left[Bpp] = {};
    int corner[Bpp] = {};
    for (size_t i = 0; i + Bpp <= bytes; i += Bpp) {
        for (size_t k = 0; k < Bpp; ++k) {
            const int up = above[i + k];
            int predicted = left[k];
            if constexpr (F == kPngAverage) predicted = (left[k] + up) >> 1;
            if constexpr (F == kPngPaeth) predicted = PngPaeth(left[k], up, corner[k]);
            left[k] = (row[i + k] + predicted) & 0xFF;
            row[i + k] = static_cast<uint8_t>(left[k]);
            corner[k] = up;
        }
    }
}

// A row whose filter byte is known to be one of the five.
template <size_t Bpp>
void UnfilterRow(uint8_t filter, uint8_t* row, const uint8_t* above, size_t bytes) {
    switch (filter) {
        case kPngSub:
            UnfilterFromLeft<kPngSub, Bpp>(row, above, bytes);
            break;
        case kPngUp:
            for (size_t i = 0; i < bytes; ++i) row[i] = static_cast<uint8_t>(row[i] + above[i]);
            break;
        case kPngAverage:
            UnfilterFromLeft<kPngAverage, Bpp>(row, above, bytes);
            break;
        case kPngPaeth:
            UnfilterFromLeft<kPngPaeth, Bpp>(row, above, bytes);
            break;
        default:
            break;
    }
}

// Every row's filter byte one of the five, then the rows in place, top down
// on one thread: a row waits for the one above it, and threads handing rows
// on cost more than they gain. Greys go eight rows at a time. The row above
// the first is zeros.
bool Unfilter(const Plain& plain, std::vector<uint8_t>& raw) {
    const size_t bytes = size_t{plain.width} * plain.bpp;
    for (uint32_t y = 0; y < plain.height; ++y) {
        if (raw[y * (bytes + 1)] > kPngPaeth) return false;
    }
    if (plain.bpp == 1) {
        UnfilterGreyRows(raw.data(), plain.width, plain.height);
        return true;
    }
    const std::vector<uint8_t> zeros(bytes);
    for (uint32_t y = 0; y < plain.height; ++y) {
        uint8_t* row = raw.data() + y * (bytes + 1) + 1;
        UnfilterRow<3>(row[-1], row, y ? row - (bytes + 1) : zeros.data(), bytes);
    }
    return true;
}

}  // namespace

std::optional<ImageResult> ReadPlainPng(const uint8_t* data, size_t size, const PngSink& sink) {
    Plain plain;
    std::vector<uint8_t> raw;
    if (size < sizeof kPngSignature || !WalkChunks(data, size, &plain) || !Inflate(plain, &raw) || !Unfilter(plain, raw))
        return std::nullopt;
    if (ImageResult begun = sink.start(static_cast<int>(plain.width), static_cast<int>(plain.height)); !begun)
        return begun;
    const size_t bytes = size_t{plain.width} * plain.bpp;
    std::vector<Rgb> colours(plain.width);
    for (uint32_t y = 0; y < plain.height; ++y) {
        const uint8_t* stored = raw.data() + y * (bytes + 1) + 1;
        if (plain.bpp == 1 && sink.greyRow) {
            sink.greyRow(static_cast<int>(y), stored);
            continue;
        }
        if (plain.bpp == 3) {
            std::memcpy(colours.data(), stored, bytes);
        } else {
            for (uint32_t x = 0; x < plain.width; ++x) colours[x] = Rgb{stored[x], stored[x], stored[x]};
        }
        sink.row(static_cast<int>(y), colours.data());
    }
    return ImageResult{};
}

}  // namespace plat
