// dib_band.h — where the scan lines of one band of a DIB land in the decoded
// picture; shared by the uncompressed and the run-length decoders.
#pragma once

#include <cstddef>
#include <cstdint>

#include "image/dib_codec.h"

namespace plat {

struct DibBand {
    DecodedDib& out;
    bool topDown;
    int firstScan;  // the scan the data begins with
    int scanCount;  // scans of the band, all inside the picture

    // scan counts from the band's first, x from the left edge; both inside.
    void Put(int scan, int x, uint32_t value) {
        int absolute = firstScan + scan;
        int row = topDown ? absolute : out.height - 1 - absolute;
        size_t i = static_cast<size_t>(row) * out.width + x;
        out.pixels[i] = value;
        out.present[i] = 1;
    }
};

// BI_RLE8 and BI_RLE4 data from dib.bits, clipped to the picture; stops at the
// end of the bitmap, at the end of the band or where the data ends.
void DecodeRle(const DibInfo& dib, DibBand& band);

}  // namespace plat
