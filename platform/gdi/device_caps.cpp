// device_caps.cpp — GetDeviceCaps: what the display offers. Memory DCs answer
// for the screen they are compatible with.
#include "device/screen.h"
#include "gdi/gdi_internal.h"
#include "win16/gdi.h"

namespace plat {
namespace {

constexpr int16_t kPaletteSize = 256;
// Answers both NUMCOLORS on an 8-bit screen and NUMRESERVED; of the 256 palette entries, 256 - 20
// = 236 are then left for programs' own colours.
constexpr int16_t kStaticColours = 20;
constexpr int16_t kStandardColours = 16;

}  // namespace

}  // namespace plat

int16_t GetDeviceCaps(HDC hdc, int16_t iCapability) {
    // The handle is only checked, since every answer below comes from the screen; a bad handle
    // gives 0, just as an unknown capability does.
    if (plat::GetDeviceContext(hdc) == nullptr) return 0;
    bool palette = plat::ScreenFormat() == plat::PixelFormat::Bpp8;
    switch (iCapability) {
        case BITSPIXEL:
            // Relies on PixelFormat's enumerators being the bit counts themselves, so Bpp8 answers
            // 8.
            return static_cast<int16_t>(plat::ScreenFormat());
        case PLANES:
            return 1;
        case NUMCOLORS:
            return palette ? plat::kStaticColours : plat::kStandardColours;
        case SIZEPALETTE:
            return palette ? plat::kPaletteSize : 0;
        case NUMRESERVED:
            return plat::kStaticColours;
        case RASTERCAPS:
            return palette ? RC_PALETTE : 0;
        case HORZRES:
            return static_cast<int16_t>(plat::Screen().Width());
        case VERTRES:
            return static_cast<int16_t>(plat::Screen().Height());
        default:
            return 0;
    }
}
