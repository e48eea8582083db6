// bitmap_objects.cpp — device-dependent bitmaps: creation and their raw bits.
#include <cstring>
#include <new>
#include <optional>

#include "device/screen.h"
#include "gdi/caller_memory.h"
#include "gdi/gdi_internal.h"
#include "win16/gdi.h"

namespace plat {
namespace {

// Larger requests are refused rather than allocated.
constexpr size_t kMaxBitmapBytes = size_t{256} << 20;

// Other depths give no value, which CreateBitmap turns into a null handle.
std::optional<PixelFormat> FormatForBits(UINT bits) {
    switch (bits) {
        case 4:
            return PixelFormat::Bpp4;
        case 8:
            return PixelFormat::Bpp8;
        case 24:
            return PixelFormat::Bpp24;
        default:
            return std::nullopt;
    }
}

HBITMAP NewBitmap(int width, int height, PixelFormat format) {
    if (width <= 0 || height <= 0) return 0;
    // Checked before anything is allocated: 32767 by 32767 pixels at 8 bits would need about 1 GB
    // and yields 0.
    if (static_cast<size_t>(Surface::StrideFor(width, format)) * static_cast<size_t>(height) > kMaxBitmapBytes)
        return 0;
    // Running out of memory is reported like a refused size, as a 0 handle, so no exception
    // reaches the calling program.
    try {
        auto bitmap = std::make_unique<BitmapObject>();
        bitmap->surface = Surface(width, height, format);
        return AddGdiObject(std::move(bitmap));
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

// A negative count becomes 0; cast directly it would turn into a huge size and pass as a request
// for the whole bitmap.
size_t ByteCount(LONG count) { return count > 0 ? static_cast<size_t>(count) : 0; }

}  // namespace

}  // namespace plat

// Every DC here has the screen's format.
HBITMAP CreateCompatibleBitmap(HDC hdc, int16_t nWidth, int16_t nHeight) {
    if (plat::GetDeviceContext(hdc) == nullptr) return 0;
    return plat::NewBitmap(nWidth, nHeight, plat::ScreenFormat());
}

HBITMAP CreateBitmap(int16_t nWidth, int16_t nHeight, UINT cbPlanes, UINT cbBits, LPCVOID lpvBits) {
    std::optional<plat::PixelFormat> format = plat::FormatForBits(cbBits);
    if (cbPlanes != 1 || !format) return 0;
    HBITMAP h = plat::NewBitmap(nWidth, nHeight, *format);
    // The size offered is the whole surface, so lpvBits must hold rows in its padded layout: 5 by
    // 2 pixels at 4 bits take 8 bytes. If the caller's memory block is known to end sooner, the
    // remaining pixels keep their initial 0.
    if (h != 0 && lpvBits != nullptr)
        SetBitmapBits(h, static_cast<DWORD>(plat::BitmapOf(h)->surface.SizeBytes()), lpvBits);
    return h;
}

// Rows top-down, each padded to a word: the surface's own layout.
LONG GetBitmapBits(HBITMAP hbm, LONG cbBuffer, LPVOID lpvBits) {
    plat::BitmapObject* bitmap = plat::BitmapOf(hbm);
    if (bitmap == nullptr) return 0;
    // The smallest of the caller's count, the surface's size and the room known at the pointer
    // wins. A null pointer gives 0, and nothing is copied.
    size_t n = plat::BytesAt(lpvBits, std::min(plat::ByteCount(cbBuffer), bitmap->surface.SizeBytes()));
    if (n) std::memcpy(lpvBits, bitmap->surface.Bits(), n);
    return static_cast<LONG>(n);
}

LONG SetBitmapBits(HBITMAP hbm, DWORD cBits, LPCVOID lpvBits) {
    plat::BitmapObject* bitmap = plat::BitmapOf(hbm);
    if (bitmap == nullptr) return 0;
    // The same limits hold for writing, so a short buffer changes just the first n bytes and a
    // long one stops at the surface's end.
    size_t n = plat::BytesAt(lpvBits, std::min<size_t>(cBits, bitmap->surface.SizeBytes()));
    if (n) std::memcpy(bitmap->surface.Bits(), lpvBits, n);
    return static_cast<LONG>(n);
}
