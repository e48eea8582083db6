// dc_selection.h — what a DC draws with. A selected brush, pen or font may be
// deleted while selected (Windows 3.x lets programs do so); the stock default
// then stands in rather than a dangling handle.
#pragma once

#include "gdi/gdi_internal.h"

namespace plat {

const BrushObject& BrushOf(const DeviceContext& dc);
const PenObject& PenOf(const DeviceContext& dc);
PaletteObject& PaletteOf(const DeviceContext& dc);

// Whether any DC has the palette selected (a selected palette is not deleted).
bool IsPaletteSelected(HPALETTE h);

}  // namespace plat
