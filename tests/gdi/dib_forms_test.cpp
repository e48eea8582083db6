// dib_forms_test.cpp — the DIB drawing calls take every header form the
// saver's loader hands them, from a global block as the loader holds its
// file: the picture they draw is the one the plain form draws.
#include <cstring>

#include "bmp_forms.h"
#include "gdi_fixture.h"

namespace {

using vtest::BmpForm;

// Colours every form keeps exactly: channels of 0 and 255 for the 16-bit
// forms, any colours for the others.
plat::RgbImage Picture(bool sixteenBits) {
    plat::RgbImage p{7, 5, {}};
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            auto c = [&](int k) {
                return static_cast<uint8_t>(sixteenBits ? ((x + y + k) % 3 == 0 ? 255 : 0) : 31 * x + 17 * y + k);
            };
            p.pixels.push_back(plat::Rgb{c(0), c(1), c(2)});
        }
    }
    return p;
}

// A copy of the DIB in a global block, as GetBitMap holds the file.
class Block {
public:
    explicit Block(const std::vector<uint8_t>& bytes) : handle_(GlobalAlloc(GMEM_FIXED, static_cast<DWORD>(bytes.size()))) {
        data_ = static_cast<uint8_t*>(GlobalLock(handle_));
        std::memcpy(data_, bytes.data(), bytes.size());
    }
    ~Block() {
        GlobalUnlock(handle_);
        GlobalFree(handle_);
    }
    uint8_t* Data() { return data_; }

private:
    HGLOBAL handle_;
    uint8_t* data_;
};

plat::Surface Drawn(const plat::RgbImage& picture, BmpForm form, bool stretched) {
    vtest::Screen screen(20, 12, plat::PixelFormat::Bpp24);
    size_t offset = 0;
    Block dib(vtest::PackedDibOf(picture, form, &offset));
    const auto* info = reinterpret_cast<const BITMAPINFO*>(dib.Data());
    int16_t w = static_cast<int16_t>(picture.width), h = static_cast<int16_t>(picture.height);
    if (stretched) {
        EXPECT_EQ(StretchDIBits(screen.hdc, 1, 1, 2 * w, 2 * h, 0, 0, w, h, dib.Data() + offset, info, DIB_RGB_COLORS,
                                SRCCOPY),
                  h);
    } else {
        EXPECT_EQ(SetDIBitsToDevice(screen.hdc, 3, 2, w, h, 0, 0, 0, h, dib.Data() + offset, info, DIB_RGB_COLORS), h);
    }
    return screen.Pixels();
}

class DibFormTest : public testing::TestWithParam<BmpForm> {};

TEST_P(DibFormTest, DrawsWhatThePlainFormDraws) {
    plat::RgbImage picture = Picture(vtest::SixteenBits(GetParam()));
    for (bool stretched : {false, true}) {
        plat::Surface plain = Drawn(picture, BmpForm::Info24, stretched);
        plat::Surface form = Drawn(picture, GetParam(), stretched);
        for (int y = 0; y < plain.Height(); ++y) {
            for (int x = 0; x < plain.Width(); ++x)
                ASSERT_EQ(form.Get(x, y), plain.Get(x, y)) << "x=" << x << " y=" << y << " stretched=" << stretched;
        }
        EXPECT_NE(plain.Get(3, 2), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, DibFormTest, testing::ValuesIn(vtest::AllBmpForms()),
                         [](const testing::TestParamInfo<BmpForm>& info) { return vtest::FormName(info.param); });

}  // namespace
