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
constexpr size_t kLargestMasks = 4 * sizeof(DWORD);

// Outside the platform's blocks the header is believed: its own size, the
// masks that may follow it and at most a full colour table, of which ParseDib
// reads only what the header uses.
size_t InfoBytesAt(const BITMAPINFO* info) {
    if (std::optional<size_t> inBlock = BytesAvailableAt(info)) return *inBlock;
    return std::max<size_t>(info->bmiHeader.biSize, sizeof(BITMAPINFOHEADER)) + kLargestMasks + kLargestTable;
}

// What the header claims for the scans: whole rows, or the length of
// run-length data.
uint64_t ClaimedBitsSize(const DibInfo& dib, UINT scans) {
    if (dib.compression != BI_RGB) return dib.sizeImage;
    return uint64_t{dib.stride} * std::min<uint64_t>(scans, static_cast<uint64_t>(dib.height));
}

}  // namespace

bool ParseCallerDib(const BITMAPINFO* info, const void* bits, UINT scans, UINT colourUse, DibInfo* out) {
    if (info == nullptr || bits == nullptr) return false;
    size_t infoBytes = InfoBytesAt(info);
    if (!ParseDib(info, infoBytes, nullptr, 0, colourUse, out)) return false;
    out->bits = static_cast<const uint8_t*>(bits);
    out->bitsSize = BytesAt(bits, static_cast<size_t>(std::min<uint64_t>(ClaimedBitsSize(*out, scans), SIZE_MAX)));
    return true;
}

int ScansInBand(const DibInfo& dib, UINT firstScan, UINT scans) {
    if (firstScan >= static_cast<UINT>(dib.height)) return 0;
    return static_cast<int>(std::min<UINT>(scans, static_cast<UINT>(dib.height) - firstScan));
}

}  // namespace plat
