// dib_bitmap_calls.cpp — GetDIBits and SetDIBits: a bitmap's rows to and from
// a DIB. DIB scan s is the bitmap's row height-1-s (row s for a top-down DIB);
// the width comes from the header.
#include <new>

#include "gdi/caller_memory.h"
#include "gdi/dib_draw.h"
#include "gdi/pixel_rows.h"
#include "win16/gdi.h"

namespace plat {
namespace {

int BitmapRowOfScan(const DibInfo& dib, const Surface& bitmap, int scan) {
    return dib.topDown ? scan : bitmap.Height() - 1 - scan;
}

// Rows whose DIB values are the bitmap's own pixel values are copied as bytes.
bool SameLayout(const DibInfo& dib, const std::vector<uint32_t>& values, const Surface& bitmap) {
    if (dib.compression != BI_RGB || dib.bitCount != bitmap.BitsPerPixel()) return false;
    if (dib.bitCount == 24) return true;
    if (values.size() != (size_t{1} << dib.bitCount)) return false;
    for (size_t i = 0; i < values.size(); ++i) {
        if (values[i] != i) return false;
    }
    return true;
}

// Copies the band's rows as they are, each as far as its bits exist.
void CopyRows(const DibInfo& dib, int firstScan, int scans, Surface& bitmap) {
    int width = std::min(dib.width, bitmap.Width());
    for (int s = 0; s < scans; ++s) {
        size_t offset = static_cast<size_t>(s) * dib.stride;
        if (offset >= dib.bitsSize) return;
        int y = BitmapRowOfScan(dib, bitmap, firstScan + s);
        if (y < 0 || y >= bitmap.Height()) continue;
        size_t available = std::min(dib.stride, dib.bitsSize - offset);
        int pixels = static_cast<int>(std::min<size_t>(width, available * 8 / dib.bitCount));
        CopyPixelRow(bitmap.Format(), dib.bits + offset, 0, bitmap.Row(y), 0, pixels);
    }
}

// The whole picture placed so that its scans land on the bitmap's rows.
bool DrawRows(const DibInfo& dib, int firstScan, int scans, const std::vector<uint32_t>& values, Surface& bitmap) {
    int top = dib.topDown ? 0 : bitmap.Height() - dib.height;
    auto m = StretchMapping::Make(0, top, dib.width, dib.height, 0, 0, dib.width, dib.height);
    std::vector<RECT> whole{RECT{0, 0, static_cast<int16_t>(bitmap.Width()), static_cast<int16_t>(bitmap.Height())}};
    return DrawDibScans(dib, firstScan, scans, values, *m, bitmap, whole);
}

// The header GetDIBits fills: 4, 8 or 24 bits, uncompressed, with room for the colour table.
bool WritableHeader(const BITMAPINFO* info, size_t infoBytes) {
    if (infoBytes < sizeof(BITMAPINFOHEADER)) return false;
    const BITMAPINFOHEADER& h = info->bmiHeader;
    if (h.biSize != sizeof(BITMAPINFOHEADER) || h.biCompression != BI_RGB) return false;
    if (h.biWidth <= 0 || h.biWidth > kMaxDibSide || h.biHeight == 0) return false;
    if (h.biBitCount != 4 && h.biBitCount != 8 && h.biBitCount != 24) return false;
    size_t table = h.biBitCount == 24 ? 0 : (size_t{1} << h.biBitCount) * sizeof(RGBQUAD);
    return infoBytes >= sizeof(BITMAPINFOHEADER) + table;
}

size_t StrideOf(const BITMAPINFOHEADER& h) { return (static_cast<size_t>(h.biWidth) * h.biBitCount + 31) / 32 * 4; }

}  // namespace

}  // namespace plat

// Rows out in the header's format, with the colours used written into its
// table (the 16 standard colours for 4 bits). Returns the scans written.
int16_t GetDIBits(HDC hdc, HBITMAP hbmp, UINT uStartScan, UINT cScanLines, LPVOID lpvBits, BITMAPINFO* lpbi,
                  UINT fuColorUse) {
    plat::BitmapObject* bitmap = plat::BitmapOf(hbmp);
    if (plat::GetDeviceContext(hdc) == nullptr || bitmap == nullptr || lpbi == nullptr) return 0;
    if (fuColorUse != DIB_RGB_COLORS || !plat::WritableHeader(lpbi, plat::BytesAt(lpbi, SIZE_MAX))) return 0;
    const plat::Surface& from = bitmap->surface;
    int first = uStartScan;
    if (first >= from.Height()) return 0;
    int scans = std::min<int>(cScanLines, from.Height() - first);
    size_t bitsBytes = plat::BytesAt(lpvBits, plat::StrideOf(lpbi->bmiHeader) * static_cast<size_t>(scans));
    return static_cast<int16_t>(
        plat::EncodeDibRows(from, first, scans, lpbi, static_cast<uint8_t*>(lpvBits), bitsBytes));
}

// Returns the scans of the band the picture has, 0 on failure.
int16_t SetDIBits(HDC hdc, HBITMAP hbmp, UINT uStartScan, UINT cScanLines, LPCVOID lpvBits, const BITMAPINFO* lpbmi,
                  UINT fuColorUse) {
    try {
        plat::DeviceContext* dc = plat::GetDeviceContext(hdc);
        plat::BitmapObject* bitmap = plat::BitmapOf(hbmp);
        plat::DibInfo dib;
        if (dc == nullptr || bitmap == nullptr || !plat::ParseCallerDib(lpbmi, lpvBits, cScanLines, fuColorUse, &dib))
            return 0;
        int scans = plat::ScansInBand(dib, uStartScan, cScanLines);
        const std::vector<uint32_t>& values = plat::DibPixelValues(dib, fuColorUse, *dc, bitmap->surface.Format());
        if (plat::SameLayout(dib, values, bitmap->surface)) {
            plat::CopyRows(dib, uStartScan, scans, bitmap->surface);
        } else if (!plat::DrawRows(dib, uStartScan, scans, values, bitmap->surface)) {
            return 0;
        }
        return static_cast<int16_t>(scans);
    } catch (const std::bad_alloc&) {
        return 0;
    }
}
