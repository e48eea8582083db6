// dib_place.cpp — decoded DIB pixels onto a surface. Uncompressed bands are
// decoded a strip of rows at a time, so a large picture never needs a decoded
// copy of itself; run-length pictures decode whole and are limited in size.
#include <algorithm>
#include <cstdint>

#include "gdi/dc_drawing.h"
#include "gdi/dib_draw.h"
#include "gdi/system_palette.h"
#include "win16/gdi.h"

namespace plat {
namespace {

constexpr size_t kStripPixels = size_t{1} << 20;
constexpr size_t kMaxRunLengthPixels = size_t{16} << 20;

// A decoded piece of the picture: its row 0 is picture row firstRow.
struct Piece {
    const DecodedDib& pixels;
    int firstRow;
};

uint32_t ValueOf(uint32_t decoded, bool indexed, const std::vector<uint32_t>& values, PixelFormat format) {
    if (indexed) return decoded < values.size() ? values[decoded] : 0;
    if (format == PixelFormat::Bpp24) return decoded;
    return RgbToPixel(
        Rgb{static_cast<uint8_t>(decoded >> 16), static_cast<uint8_t>(decoded >> 8), static_cast<uint8_t>(decoded)},
        format);
}

void PlacePart(const Piece& piece, const std::vector<uint32_t>& values, const StretchMapping& m, Surface& target,
               const Box& part) {
    const DecodedDib& d = piece.pixels;
    std::vector<int> columns = m.SourceColumns(part);
    for (int y = part.top; y < part.bottom; ++y) {
        int row = m.SourceY(y) - piece.firstRow;
        if (row < 0 || row >= d.height) continue;
        for (int x = part.left; x < part.right; ++x) {
            int column = columns[static_cast<size_t>(x - part.left)];
            if (column < 0 || column >= d.width) continue;
            size_t i = static_cast<size_t>(row) * d.width + column;
            if (d.present[i]) target.Set(x, y, ValueOf(d.pixels[i], d.indexed, values, target.Format()));
        }
    }
}

void Place(const Piece& piece, const std::vector<uint32_t>& values, const StretchMapping& m, Surface& target,
           const std::vector<RECT>& clip) {
    ForEachVisiblePart(clip, target, m.Dest(), [&](const Box& part) { PlacePart(piece, values, m, target, part); });
}

// The picture rows [top, bottom) that visible destination pixels show.
struct RowRange {
    int top = 0, bottom = 0;
};

RowRange RowsShown(const StretchMapping& m, const Surface& target, const std::vector<RECT>& clip) {
    RowRange shown{INT32_MAX, INT32_MIN};
    ForEachVisiblePart(clip, target, m.Dest(), [&](const Box& part) {
        int a = m.SourceY(part.top), b = m.SourceY(part.bottom - 1);
        shown.top = std::min({shown.top, a, b});
        shown.bottom = std::max({shown.bottom, a + 1, b + 1});
    });
    return shown;
}

// Strip of count scans from scan first (relative to the band's bits), decoded
// as a picture of its own when any of its rows shows.
void PlaceStrip(const DibInfo& band, DibInfo& strip, int firstScan, int first, int count, const RowRange& shown,
                const std::vector<uint32_t>& values, const StretchMapping& m, Surface& target,
                const std::vector<RECT>& clip) {
    int topRow = band.topDown ? firstScan + first : RowOfScan(band, firstScan + first + count - 1);
    if (topRow >= shown.bottom || topRow + count <= shown.top) return;
    strip.height = count;
    strip.bits = band.bits + static_cast<size_t>(first) * band.stride;
    strip.bitsSize = band.bitsSize - static_cast<size_t>(first) * band.stride;
    Place(Piece{DecodeDib(strip), topRow}, values, m, target, clip);
}

void DrawUncompressed(const DibInfo& dib, int firstScan, int scans, const std::vector<uint32_t>& values,
                      const StretchMapping& m, Surface& target, const std::vector<RECT>& clip) {
    int rowsPerStrip = static_cast<int>(std::max<size_t>(1, kStripPixels / static_cast<size_t>(dib.width)));
    RowRange shown = RowsShown(m, target, clip);
    DibInfo strip = dib;
    for (int first = 0; first < scans; first += rowsPerStrip) {
        if (static_cast<size_t>(first) * dib.stride >= dib.bitsSize) break;
        int count = std::min(rowsPerStrip, scans - first);
        PlaceStrip(dib, strip, firstScan, first, count, shown, values, m, target, clip);
    }
}

}  // namespace

bool DrawDibScans(const DibInfo& dib, int firstScan, int scans, const std::vector<uint32_t>& values,
                  const StretchMapping& m, Surface& target, const std::vector<RECT>& clip) {
    if (scans <= 0) return true;
    if (dib.compression == BI_RGB) {
        DrawUncompressed(dib, firstScan, scans, values, m, target, clip);
    } else if (static_cast<size_t>(dib.width) * static_cast<size_t>(dib.height) <= kMaxRunLengthPixels) {
        Place(Piece{DecodeDib(dib, firstScan, scans), 0}, values, m, target, clip);
    } else {
        return false;
    }
    ForEachVisiblePart(clip, target, m.Dest(), [&](const Box& part) { ReportDrawn(target, part); });
    return true;
}

}  // namespace plat
