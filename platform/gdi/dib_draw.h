// dib_draw.h — DIBs handed to the drawing calls (SetDIBitsToDevice,
// StretchDIBits, SetDIBits): how far their header and bits may be read, their
// colours as pixel values, and putting their scan lines onto a surface.
#pragma once

#include <vector>

#include "gdi/dib_pixels.h"
#include "gdi/gdi_internal.h"
#include "gdi/stretch_mapping.h"

namespace plat {

// Checks a program's DIB. The header and the bits are read no further than
// the memory blocks they lie in; outside the platform's blocks, as far as the
// header claims for scans scan lines.
bool ParseCallerDib(const BITMAPINFO* info, const void* bits, UINT scans, UINT colourUse, DibInfo* out);

// The scans of the band [firstScan, firstScan + scans) that the picture has.
int ScansInBand(const DibInfo& dib, UINT firstScan, UINT scans);

// A picture row (top row first) for a scan, and back.
inline int RowOfScan(const DibInfo& dib, int scan) { return dib.topDown ? scan : dib.height - 1 - scan; }

// Pixel values of format for the colour-table indices. DIB_RGB_COLORS matches
// the table's colours; DIB_PAL_COLORS takes them as indices into the DC's
// palette, through its realized mapping on the palette screen. Valid until
// the next call.
const std::vector<uint32_t>& DibPixelValues(const DibInfo& dib, UINT colourUse, const DeviceContext& dc,
                                            PixelFormat format);

// Draws the band of scans (whose bits begin at dib.bits) through m, which maps
// target pixels to picture pixels (top row first), within clip. Picture pixels
// the data never reached are left alone. False, with nothing drawn, for a
// run-length picture too large to decode.
bool DrawDibScans(const DibInfo& dib, int firstScan, int scans, const std::vector<uint32_t>& values,
                  const StretchMapping& m, Surface& target, const std::vector<RECT>& clip);

}  // namespace plat
