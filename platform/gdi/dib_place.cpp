// dib_place.cpp — DIB pixels onto a surface. Uncompressed bands go from
// their bits straight into the target's rows, so a large picture never needs
// a decoded copy of itself; run-length pictures decode whole and are limited
// in size.
#include <algorithm>
#include <array>
#include <cstdint>

#include "gdi/dc_drawing.h"
#include "gdi/dib_draw.h"
#include "gdi/pixel_rows.h"
#include "gdi/system_palette.h"
#include "win16/gdi.h"

namespace plat {
namespace {

constexpr size_t kMaxRunLengthPixels = size_t{16} << 20;

// ---- run-length pictures, decoded whole --------------------------------------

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

// ---- uncompressed bands, row by row ----------------------------------------

// The value of every index a byte can hold; 0 past the colour table.
std::array<uint32_t, 256> IndexValues(const std::vector<uint32_t>& values) {
    std::array<uint32_t, 256> all{};
    std::copy_n(values.begin(), std::min(values.size(), all.size()), all.begin());
    return all;
}

// Pixel x of a scan: a table index, or a colour 0x00RRGGBB.
template <int Bits>
uint32_t BitsAt(const DibInfo& dib, const uint8_t* row, int x) {
    if constexpr (Bits == 1) return (row[x / 8] >> (7 - x % 8)) & 1;
    if constexpr (Bits == 4) return (x & 1) ? (row[x / 2] & 0x0F) : (row[x / 2] >> 4);
    if constexpr (Bits == 8) return row[x];
    if constexpr (Bits == 24) {
        const uint8_t* p = row + 3 * static_cast<size_t>(x);  // blue, green, red
        return (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[1]) << 8) | p[0];
    }
    return DibPixelAt(dib, row, x);  // 16 and 32 bits, through the colour masks
}

// One scan line's pixels under the destination columns, those its data
// reaches (`available` of them). 24-bit colours are matched once a run.
// consecutive: the columns are one run, left to right (a picture drawn at
// its own size).
template <int Bits, PixelFormat F>
void PlaceScan(const DibInfo& dib, const uint8_t* bits, int available, const std::array<uint32_t, 256>& indexValues,
               const std::vector<int>& columns, bool consecutive, uint8_t* out, int left) {
    if constexpr (Bits == 8 && F == PixelFormat::Bpp8) {
        const int first = columns.front(), count = static_cast<int>(columns.size());
        if (consecutive && first >= 0 && first + count <= available) {
            for (int i = 0; i < count; ++i) out[left + i] = static_cast<uint8_t>(indexValues[bits[first + i]]);
            return;
        }
    }
    uint32_t lastColour = 0, lastValue = 0;
    bool matched = false;
    for (size_t i = 0; i < columns.size(); ++i) {
        const int column = columns[i];
        if (column < 0 || column >= available) continue;
        const uint32_t decoded = BitsAt<Bits>(dib, bits, column);
        uint32_t value;
        if constexpr (Bits <= 8) {
            value = indexValues[decoded];
        } else if constexpr (F == PixelFormat::Bpp24) {
            value = decoded;
        } else {
            if (!matched || decoded != lastColour) {
                lastColour = decoded;
                lastValue = RgbToPixel(Rgb{static_cast<uint8_t>(decoded >> 16), static_cast<uint8_t>(decoded >> 8),
                                           static_cast<uint8_t>(decoded)},
                                       F);
                matched = true;
            }
            value = lastValue;
        }
        PutPixel<F>(out, left + static_cast<int>(i), value);
    }
}

// The band's scans shown in part, each destination row from the scan under
// it; a row showing the same scan as the one above is a copy of it.
template <int Bits, PixelFormat F>
void PlaceBandPart(const DibInfo& dib, int firstScan, int scans, const std::array<uint32_t, 256>& indexValues,
                   const StretchMapping& m, Surface& target, const Box& part) {
    const std::vector<int> columns = m.SourceColumns(part);
    const bool consecutive =
        std::adjacent_find(columns.begin(), columns.end(), [](int a, int b) { return b != a + 1; }) == columns.end();
    int lastScan = -1;
    for (int y = part.top; y < part.bottom; ++y) {
        const int row = m.SourceY(y);
        const int scan = dib.topDown ? row : dib.height - 1 - row;
        const size_t offset = static_cast<size_t>(scan - firstScan) * dib.stride;
        if (row < 0 || row >= dib.height || scan < firstScan || scan >= firstScan + scans || offset >= dib.bitsSize) {
            lastScan = -1;
            continue;
        }
        if (scan == lastScan) {
            CopyPixelRow(F, target.Row(y - 1), part.left, target.Row(y), part.left, part.Width());
            continue;
        }
        const size_t inRow = std::min(dib.stride, dib.bitsSize - offset);
        const int available = static_cast<int>(std::min<size_t>(dib.width, inRow * 8 / Bits));
        PlaceScan<Bits, F>(dib, dib.bits + offset, available, indexValues, columns, consecutive, target.Row(y), part.left);
        lastScan = scan;
    }
}

template <int Bits>
void DrawUncompressedAt(const DibInfo& dib, int firstScan, int scans, const std::array<uint32_t, 256>& indexValues,
                        const StretchMapping& m, Surface& target, const std::vector<RECT>& clip) {
    WithFormat(target.Format(), [&]<PixelFormat F>() {
        ForEachVisiblePart(clip, target, m.Dest(), [&](const Box& part) {
            PlaceBandPart<Bits, F>(dib, firstScan, scans, indexValues, m, target, part);
        });
    });
}

void DrawUncompressed(const DibInfo& dib, int firstScan, int scans, const std::vector<uint32_t>& values,
                      const StretchMapping& m, Surface& target, const std::vector<RECT>& clip) {
    const std::array<uint32_t, 256> indexValues = IndexValues(values);
    switch (dib.bitCount) {
        case 1:
            return DrawUncompressedAt<1>(dib, firstScan, scans, indexValues, m, target, clip);
        case 4:
            return DrawUncompressedAt<4>(dib, firstScan, scans, indexValues, m, target, clip);
        case 8:
            return DrawUncompressedAt<8>(dib, firstScan, scans, indexValues, m, target, clip);
        case 16:
            return DrawUncompressedAt<16>(dib, firstScan, scans, indexValues, m, target, clip);
        case 32:
            return DrawUncompressedAt<32>(dib, firstScan, scans, indexValues, m, target, clip);
        default:
            return DrawUncompressedAt<24>(dib, firstScan, scans, indexValues, m, target, clip);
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
