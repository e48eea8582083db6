// png_fixture.cpp — writing fixture PNGs into memory with libpng.
#include "png_fixture.h"

#include <png.h>

#include <stdexcept>

namespace vtest {
namespace {

// Encodes a PngFixture into a PNG held in memory. EncodePng prepares colours and row pointers and
// registers its output vector, Write issues the libpng calls in the order libpng needs, and Append
// extends the vector as bytes arrive. A libpng error comes back as false and leaves as an
// exception.
void Append(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void NoFlush(png_structp) {}

bool Write(png_structp png, png_infop info, const PngFixture& fixture, std::vector<png_color>& colours,
           std::vector<png_bytep>& rows) {
    // libpng errors jump back here. The vectors live in the caller because a jump runs no
    // destructors.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, fixture.width, fixture.height, fixture.bitDepth, fixture.colourType,
                 fixture.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (fixture.filters) png_set_filter(png, PNG_FILTER_TYPE_BASE, fixture.filters);
    if (fixture.idatBytes) png_set_compression_buffer_size(png, fixture.idatBytes);
    if (!colours.empty()) png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
    if (!fixture.paletteAlpha.empty())
        png_set_tRNS(png, info, fixture.paletteAlpha.data(), static_cast<int>(fixture.paletteAlpha.size()), nullptr);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

std::vector<uint8_t> EncodePng(const PngFixture& fixture) {
    std::vector<uint8_t> out;
    std::vector<png_color> colours;
    // An incomplete last triple is dropped: 7 bytes give two colours.
    for (size_t i = 0; i + 2 < fixture.palette.size(); i += 3)
        colours.push_back(png_color{fixture.palette[i], fixture.palette[i + 1], fixture.palette[i + 2]});
    std::vector<png_bytep> rows;
    // Only pointers are taken, so the fixture must outlive the writing.
    for (const auto& row : fixture.rows) rows.push_back(const_cast<png_bytep>(row.data()));
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, Append, NoFlush);
    bool ok = Write(png, info, fixture, colours, rows);
    // Freed before the throw, so failure releases the structs too.
    png_destroy_write_struct(&png, &info);
    if (!ok) throw std::runtime_error("cannot write the PNG fixture");
    return out;
}

}  // namespace vtest
