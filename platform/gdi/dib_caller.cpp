// dib_caller.cpp — a program's DIB, checked against the memory it really has.
#include <cstdint>
#include <optional>
#include <string>

#include "gdi/caller_memory.h"
#include "gdi/dib_draw.h"
#include "win16/gdi.h"

namespace plat {
namespace {

constexpr size_t kLargestTable = 256 * sizeof(RGBQUAD);

// Outside the platform's blocks the header is believed: its own size and at
// most a full colour table, of which ParseDib reads only what the header uses.
size_t InfoBytesAt(const BITMAPINFO* info) {
    if (std::optional<size_t> inBlock = BytesAvailableAt(info)) return *inBlock;
    return std::max<size_t>(info->bmiHeader.biSize, sizeof(BITMAPINFOHEADER)) + kLargestTable;
}

uint64_t ClaimedBitsSize(const BITMAPINFOHEADER& h, UINT scans) {
    if (h.biCompression != BI_RGB) return h.biSizeImage;
    uint64_t width = h.biWidth > 0 ? static_cast<uint64_t>(h.biWidth) : 0;
    uint64_t height = h.biHeight < 0 ? -static_cast<int64_t>(h.biHeight) : h.biHeight;
    uint64_t stride = (width * h.biBitCount + 31) / 32 * 4;
    return stride * std::min<uint64_t>(scans, height);
}

}  // namespace

bool ParseCallerDib(const BITMAPINFO* info, const void* bits, UINT scans, UINT colourUse, DibInfo* out) {
    if (info == nullptr || bits == nullptr) return false;
    size_t infoBytes = InfoBytesAt(info);
    if (infoBytes < sizeof(BITMAPINFOHEADER)) return false;
    uint64_t claimed = std::min<uint64_t>(ClaimedBitsSize(info->bmiHeader, scans), SIZE_MAX);
    size_t bitsBytes = BytesAt(bits, static_cast<size_t>(claimed));
    return static_cast<bool>(ParseDib(info, infoBytes, bits, bitsBytes, colourUse, out));
}

int ScansInBand(const DibInfo& dib, UINT firstScan, UINT scans) {
    if (firstScan >= static_cast<UINT>(dib.height)) return 0;
    return static_cast<int>(std::min<UINT>(scans, static_cast<UINT>(dib.height) - firstScan));
}

}  // namespace plat
