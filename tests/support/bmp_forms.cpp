// bmp_forms.cpp — writing a picture in each .BMP form, field by field as the
// programs that use the form write it.
#include "bmp_forms.h"

#include <algorithm>
#include <cstring>

namespace vtest {
namespace {

// Builds the same picture as bytes in each of several .BMP forms, driven by one table of layouts.
// A form is looked up in the table, its row decides the header bytes, and the pixel rows follow,
// each padded to a multiple of four bytes. The packed DIB is made first; the whole file is that
// DIB behind a 14-byte file header. Numbers go in low byte first, whatever the byte order of the
// machine.
constexpr uint32_t kBitFields = 3;
constexpr uint32_t kSrgbColourSpace = 0x73524742;  // 'sRGB'
constexpr uint32_t kIntentImages = 4;

struct FormLayout {
    BmpForm form;
    const char* name;
    uint32_t headerSize;
    int bitCount;
    bool topDown;
    bool masks;  // BI_BITFIELDS
    uint32_t red, green, blue, alpha;
};

// The masks of Rgb555 and Rgb32 only steer how pixels are packed: with the masks flag false they
// are not written to the header. The 24-bit rows leave them zero because their pixels are stored
// as plain bytes.
constexpr FormLayout kForms[] = {
    {BmpForm::Info24, "Info24", 40, 24, false, false, 0, 0, 0, 0},
    {BmpForm::TopDown24, "TopDown24", 40, 24, true, false, 0, 0, 0, 0},
    {BmpForm::V4Rgb24, "V4Rgb24", 108, 24, false, false, 0, 0, 0, 0},
    {BmpForm::V5Rgb24, "V5Rgb24", 124, 24, false, false, 0, 0, 0, 0},
    {BmpForm::V5Masks32, "V5Masks32", 124, 32, false, true, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000},
    {BmpForm::Masks32, "Masks32", 40, 32, false, true, 0x00FF0000, 0x0000FF00, 0x000000FF, 0},
    {BmpForm::Masks565, "Masks565", 40, 16, false, true, 0xF800, 0x07E0, 0x001F, 0},
    {BmpForm::V5Masks565, "V5Masks565", 124, 16, false, true, 0xF800, 0x07E0, 0x001F, 0},
    {BmpForm::Rgb555, "Rgb555", 40, 16, false, false, 0x7C00, 0x03E0, 0x001F, 0},
    {BmpForm::Rgb32, "Rgb32", 40, 32, false, false, 0x00FF0000, 0x0000FF00, 0x000000FF, 0},
    {BmpForm::Core24, "Core24", 12, 24, false, false, 0, 0, 0, 0},
};

const FormLayout& LayoutOf(BmpForm form) {
    for (const FormLayout& s : kForms) {
        if (s.form == form) return s;
    }
    // A form without a row in the table falls back to Info24, so a new form needs its row here as
    // well as its enumerator.
    return kForms[0];
}

// The vector must already reach at + bytes, as nothing grows here. For example, 2835 (0x0B13) in
// four bytes becomes 13 0B 00 00.
void Put(std::vector<uint8_t>& v, size_t at, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) v[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// A channel put into its mask, keeping its top bits as writers do.
uint32_t IntoMask(uint8_t channel, uint32_t mask) {
    // The loop below looks for the lowest set bit and would not end on an empty mask.
    if (mask == 0) return 0;
    int shift = 0, bits = 0;
    while (!((mask >> shift) & 1)) ++shift;
    while ((mask >> (shift + bits)) & 1) ++bits;
    // The mask must be one unbroken run of at most 8 bits that ends below bit 31. With 0xF800,
    // shift is 11 and bits is 5, so channel 200 becomes 200 >> 3 = 25, then 25 << 11 = 0xC800.
    return (static_cast<uint32_t>(channel) >> (8 - bits)) << shift;
}

std::vector<uint8_t> Header(const FormLayout& s, int width, int height, size_t imageBytes) {
    // After a 40-byte header the three masks need 12 bytes of their own, 52 in all, while the size
    // field still says 40. The longer headers have room for them inside.
    std::vector<uint8_t> h(s.headerSize + (s.masks && s.headerSize == 40 ? 12 : 0), 0);
    Put(h, 0, s.headerSize, 4);
    if (s.headerSize == 12) {
        Put(h, 4, static_cast<uint32_t>(width), 2);
        Put(h, 6, static_cast<uint32_t>(height), 2);
        Put(h, 8, 1, 2);
        Put(h, 10, static_cast<uint32_t>(s.bitCount), 2);
        return h;
    }
    Put(h, 4, static_cast<uint32_t>(width), 4);
    // A negative height marks rows stored top first; -2 is written as FE FF FF FF.
    Put(h, 8, static_cast<uint32_t>(s.topDown ? -height : height), 4);
    Put(h, 12, 1, 2);
    Put(h, 14, static_cast<uint32_t>(s.bitCount), 2);
    Put(h, 16, s.masks ? kBitFields : 0, 4);
    Put(h, 20, static_cast<uint32_t>(imageBytes), 4);
    Put(h, 24, 2835, 4);  // 72 dots per inch
    Put(h, 28, 2835, 4);
    if (s.masks) {
        Put(h, 40, s.red, 4);
        Put(h, 44, s.green, 4);
        Put(h, 48, s.blue, 4);
    }
    if (s.headerSize >= 108) {
        Put(h, 52, s.alpha, 4);
        Put(h, 56, kSrgbColourSpace, 4);
    }
    // Offset 108 is just past the end of the 108-byte header, so only the 124-byte one has this
    // field.
    if (s.headerSize >= 124) Put(h, 108, kIntentImages, 4);
    return h;
}

void PutPixel(const FormLayout& s, const plat::Rgb& c, uint8_t* at) {
    if (s.bitCount == 24) {
        at[0] = c.b, at[1] = c.g, at[2] = c.r;
        return;
    }
    // The whole alpha mask is set, which makes each pixel opaque where the form has alpha.
    uint32_t value = IntoMask(c.r, s.red) | IntoMask(c.g, s.green) | IntoMask(c.b, s.blue) | s.alpha;
    for (int i = 0; i < s.bitCount / 8; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace

std::string FormName(BmpForm form) { return LayoutOf(form).name; }

std::vector<BmpForm> AllBmpForms() {
    std::vector<BmpForm> all;
    for (const FormLayout& s : kForms) all.push_back(s.form);
    return all;
}

bool SixteenBits(BmpForm form) { return LayoutOf(form).bitCount == 16; }

std::vector<uint8_t> PackedDibOf(const plat::RgbImage& picture, BmpForm form, size_t* bitsOffset) {
    const FormLayout& s = LayoutOf(form);
    // Rows are rounded up to whole 32-bit units: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 =
    // 3 units, so 12 bytes with 3 of padding.
    const size_t stride = (static_cast<size_t>(picture.width) * s.bitCount + 31) / 32 * 4;
    std::vector<uint8_t> dib = Header(s, picture.width, picture.height, stride * picture.height);
    *bitsOffset = dib.size();
    // The offset is taken before this growth, while the size is still that of the header and
    // masks. The zeros also serve as row padding.
    dib.resize(dib.size() + stride * picture.height, 0);
    for (int scan = 0; scan < picture.height; ++scan) {
        const int y = s.topDown ? scan : picture.height - 1 - scan;
        uint8_t* row = dib.data() + *bitsOffset + scan * stride;
        for (int x = 0; x < picture.width; ++x)
            PutPixel(s, picture.pixels[static_cast<size_t>(y) * picture.width + x], row + x * s.bitCount / 8);
    }
    return dib;
}

std::vector<uint8_t> BmpFileOf(const plat::RgbImage& picture, BmpForm form) {
    size_t bitsOffset = 0;
    std::vector<uint8_t> dib = PackedDibOf(picture, form, &bitsOffset);
    std::vector<uint8_t> file(14 + dib.size(), 0);
    file[0] = 'B', file[1] = 'M';
    Put(file, 2, static_cast<uint32_t>(file.size()), 4);
    // Rows are counted from the start of the file: 14 + 40 = 54 for Info24, 14 + 52 = 66 for
    // Masks565.
    Put(file, 10, static_cast<uint32_t>(14 + bitsOffset), 4);
    std::copy(dib.begin(), dib.end(), file.begin() + 14);
    return file;
}

}  // namespace vtest
