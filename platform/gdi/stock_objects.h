// stock_objects.h — the stock objects: made once, before any other GDI object,
// never counted as live and never deleted.
#pragma once

#include <array>

#include "gdi/gdi_internal.h"
#include "kernel/handle_table.h"
#include "win16/gdi.h"

namespace plat {

struct StockObjects {
    std::array<HGDIOBJ, DEFAULT_PALETTE + 1> byIndex{};  // GetStockObject numbers; 0 where none
    HBITMAP bitmap = 0;                                  // the 1x1 bitmap a new memory DC holds
};

StockObjects MakeStockObjects(HandleTable<GdiObject>& table);
// The set made with the object table (gdi_objects.cpp).
const StockObjects& Stock();

// The stock 1x1 bitmap, in the screen's format.
HBITMAP StockBitmap();

}  // namespace plat
