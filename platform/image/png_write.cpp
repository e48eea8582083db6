// png_write.cpp — PNG files made in memory, and RGB pictures written to disk.
//
// Index rows go unfiltered, as palette pictures compress best, and so do the
// rows of pictures that ask for it; each other grey or RGB row takes
// whichever of no filter, up and Paeth leaves the smallest residues, the
// rows of a large picture filtered on several threads. The
// filtered rows are deflated in bands on several threads too (each band
// seeing the one before it as its dictionary, as a single stream would), and
// the bands joined into one zlib stream: a band's end is a sync flush, which
// leaves the stream byte-aligned and open. Bands are of a fixed size, so the
// file is the same whatever the number of processors.
#include <libdeflate.h>
#include <zlib.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <thread>
#include <vector>

#include "image/picture_threads.h"
#include "image/png_format.h"
#include "image/image_io.h"
#include "image/png_encode.h"
#include "kernel/posix_file.h"
#include "kernel/processors.h"

namespace plat {
namespace {

constexpr int kCompressionLevel = 6;               // zlib's own default: most of the gain of 9 at a fraction
constexpr size_t kBandBytes = size_t{1} << 19;      // filtered rows deflated as one piece
constexpr size_t kWindowBytes = size_t{1} << 15;    // deflate's reach back: a band's dictionary
constexpr uint8_t kZlibHeader[2] = {0x78, 0x9C};    // deflate with a 32 KiB window, the default level
constexpr size_t kMaxIdatBytes = size_t{1} << 20;  // image data split into chunks of at most this

void Put32(std::string& s, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xFF);
}

void PutChunk(std::string& file, const char type[4], const uint8_t* data, size_t size) {
    Put32(file, static_cast<uint32_t>(size));
    const size_t typeAt = file.size();
    file.append(type, 4);
    file.append(reinterpret_cast<const char*>(data), size);
    Put32(file, libdeflate_crc32(0, file.data() + typeAt, size + 4));
}

// A residue's distance from zero as a signed byte: summed over a row, the
// usual measure of how well the row packs.
int Weight(int residue) { return std::abs(static_cast<int8_t>(residue)); }

// The Paeth residues of a row into out, their weight returned; the bytes
// left of the first pixel count as zeros.
uint64_t PaethRow(const uint8_t* row, const uint8_t* above, size_t bytes, size_t bpp, uint8_t* out) {
    uint64_t weight = 0;
    const size_t first = std::min(bpp, bytes);
    for (size_t i = 0; i < first; ++i) {
        out[i] = static_cast<uint8_t>(row[i] - PngPaeth(0, above[i], 0));
        weight += Weight(out[i]);
    }
    for (size_t i = first; i < bytes; ++i) {
        out[i] = static_cast<uint8_t>(row[i] - PngPaeth(row[i - bpp], above[i], above[i - bpp]));
        weight += Weight(out[i]);
    }
    return weight;
}

// The three filters weighed in one pass; the lightest is written, the
// earlier of no filter, up and Paeth on a tie. out gets the Paeth residues
// first, overwritten when another filter wins.
void FilterBestRow(const uint8_t* row, const uint8_t* above, size_t bytes, size_t bpp, uint8_t* out) {
    uint64_t none = 0, up = 0;
    for (size_t i = 0; i < bytes; ++i) {
        none += Weight(row[i]);
        up += Weight(row[i] - above[i]);
    }
    const uint64_t paeth = PaethRow(row, above, bytes, bpp, out + 1);
    if (paeth < none && paeth < up) {
        out[0] = kPngPaeth;
    } else if (up < none) {
        out[0] = kPngUp;
        for (size_t i = 0; i < bytes; ++i) out[1 + i] = static_cast<uint8_t>(row[i] - above[i]);
    } else {
        out[0] = kPngNoFilter;
        std::copy(row, row + bytes, out + 1);
    }
}

size_t RowBytes(const PngPicture& p) { return (static_cast<size_t>(p.width) * p.bitsPerPixel + 7) / 8; }

// Rows first .. end - 1 with their filter bytes into raw. A row's filter
// looks only at the picture's rows, so any rows can be filtered at once.
void FilterRows(const PngPicture& p, int first, int end, std::vector<uint8_t>& raw) {
    const size_t bytes = RowBytes(p);
    std::vector<uint8_t> zeros(bytes);
    for (int y = first; y < end; ++y) {
        const uint8_t* row = p.rows + static_cast<size_t>(y) * p.stride;
        uint8_t* out = &raw[static_cast<size_t>(y) * (bytes + 1)];
        if (p.filterRows && (p.bitsPerPixel == 24 || p.palette.empty())) {
            FilterBestRow(row, y ? row - p.stride : zeros.data(), bytes, p.bitsPerPixel / 8, out);
        } else {
            out[0] = kPngNoFilter;
            std::copy(row, row + bytes, out + 1);
        }
    }
}

// Every row with its filter byte, as the image data holds them before
// deflating; each thread takes a band of rows.
std::vector<uint8_t> FilteredRows(const PngPicture& p) {
    std::vector<uint8_t> raw((RowBytes(p) + 1) * static_cast<size_t>(p.height));
    const int threads = static_cast<int>(PictureThreads(raw.size()));
    auto band = [&](int k) { FilterRows(p, p.height * k / threads, p.height * (k + 1) / threads, raw); };
    std::vector<std::thread> workers;
    for (int k = 1; k < threads; ++k) workers.emplace_back(band, k);
    band(0);
    for (std::thread& worker : workers) worker.join();
    return raw;
}

// Band `band` of raw as raw deflate data; only the last band ends the stream.
bool DeflateBand(const std::vector<uint8_t>& raw, size_t band, size_t bands, std::vector<uint8_t>* out) {
    const size_t start = band * kBandBytes, size = std::min(kBandBytes, raw.size() - start);
    const bool last = band + 1 == bands;
    z_stream z{};
    if (deflateInit2(&z, kCompressionLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return false;
    const size_t dictionary = std::min(start, kWindowBytes);
    bool done = deflateSetDictionary(&z, raw.data() + start - dictionary, static_cast<uInt>(dictionary)) == Z_OK;
    out->resize(deflateBound(&z, size) + 16);  // room for the flush's marker too
    z.next_in = const_cast<Bytef*>(raw.data() + start);
    z.avail_in = static_cast<uInt>(size);
    z.next_out = out->data();
    z.avail_out = static_cast<uInt>(out->size());
    done = done && deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH) == (last ? Z_STREAM_END : Z_OK) && z.avail_in == 0;
    out->resize(z.total_out);
    deflateEnd(&z);
    return done;
}

// The zlib stream of raw: its header, the bands in order, the checksum.
bool Deflate(const std::vector<uint8_t>& raw, std::vector<uint8_t>* packed) {
    const size_t bands = (raw.size() + kBandBytes - 1) / kBandBytes;
    std::vector<std::vector<uint8_t>> parts(bands);
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    auto work = [&] {
        for (size_t band; (band = next++) < bands;)
            if (!DeflateBand(raw, band, bands, &parts[band])) failed = true;
    };
    std::vector<std::thread> workers;
    // A band is a thread's work: one for each, up to the processors.
    const size_t threads = std::min<size_t>(bands, static_cast<size_t>(UsableProcessors()));
    for (size_t k = 1; k < threads; ++k) workers.emplace_back(work);
    work();
    for (std::thread& worker : workers) worker.join();
    if (failed) return false;
    packed->assign(std::begin(kZlibHeader), std::end(kZlibHeader));
    for (const std::vector<uint8_t>& part : parts) packed->insert(packed->end(), part.begin(), part.end());
    const uint32_t adler = libdeflate_adler32(1, raw.data(), raw.size());
    for (int shift = 24; shift >= 0; shift -= 8) packed->push_back(static_cast<uint8_t>(adler >> shift));
    return true;
}

std::string Header(const PngPicture& p) {
    std::string ihdr;
    Put32(ihdr, static_cast<uint32_t>(p.width));
    Put32(ihdr, static_cast<uint32_t>(p.height));
    ihdr += static_cast<char>(p.bitsPerPixel == 24 ? 8 : p.bitsPerPixel);
    ihdr += static_cast<char>(p.bitsPerPixel == 24 ? kPngRgb : p.palette.empty() ? kPngGrey : kPngPalette);
    ihdr.append(3, '\0');  // deflate, adaptive filters, no interlace
    return ihdr;
}

bool Acceptable(const PngPicture& p) {
    if (p.width <= 0 || p.height <= 0 || p.width > kMaxImageSide || p.height > kMaxImageSide || !p.rows) return false;
    if (p.stride < RowBytes(p)) return false;
    if (p.bitsPerPixel == 24) return true;
    const size_t most = size_t{1} << p.bitsPerPixel;
    if (p.bitsPerPixel == 8 && p.palette.empty()) return true;  // greys
    return (p.bitsPerPixel == 8 || p.bitsPerPixel == 4) && !p.palette.empty() && p.palette.size() <= most;
}

}  // namespace

ImageResult EncodePng(const PngPicture& picture, std::string* file) {
    if (!Acceptable(picture)) return ImageResult::Refused("the picture is empty or malformed");
    std::vector<uint8_t> packed;
    if (!Deflate(FilteredRows(picture), &packed)) return ImageResult::Refused("PNG: out of memory");
    file->assign(reinterpret_cast<const char*>(kPngSignature), sizeof kPngSignature);
    const std::string ihdr = Header(picture);
    PutChunk(*file, "IHDR", reinterpret_cast<const uint8_t*>(ihdr.data()), ihdr.size());
    if (picture.bitsPerPixel != 24 && !picture.palette.empty()) {
        std::vector<uint8_t> plte;
        for (const Rgb& c : picture.palette) plte.insert(plte.end(), {c.r, c.g, c.b});
        PutChunk(*file, "PLTE", plte.data(), plte.size());
    }
    for (size_t at = 0; at < packed.size(); at += kMaxIdatBytes)
        PutChunk(*file, "IDAT", packed.data() + at, std::min(kMaxIdatBytes, packed.size() - at));
    PutChunk(*file, "IEND", nullptr, 0);
    return {};
}

ImageResult WritePngFile(const std::string& path, const RgbImage& image) {
    if (image.pixels.size() != static_cast<size_t>(image.width) * image.height)
        return ImageResult::Refused("cannot write " + path + ": the image is empty or malformed");
    static_assert(sizeof(Rgb) == 3, "RgbImage rows are RGB bytes");
    PngPicture picture{.width = image.width, .height = image.height, .bitsPerPixel = 24, .palette = {},
                       .rows = reinterpret_cast<const uint8_t*>(image.pixels.data()),
                       .stride = 3 * static_cast<size_t>(image.width)};
    std::string file, error;
    if (ImageResult encoded = EncodePng(picture, &file); !encoded)
        return ImageResult::Refused("cannot write " + path + ": " + encoded.Reason());
    if (!ReplaceFileWith(path, file, 0666, &error)) return ImageResult::Refused(error);  // readable as the umask allows
    return {};
}

}  // namespace plat
