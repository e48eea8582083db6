// velkora-render reads the .BMP files today's programs write: each form of
// a picture gives the picture the plain form gives.
#include <gtest/gtest.h>

#include "bmp_forms.h"
#include "render_run.h"

namespace {

using vtest::BmpForm;

// Colours the 16-bit forms keep exactly, in bands across the picture.
plat::RgbImage Bands() {
    static const plat::Rgb kColours[] = {{0, 0, 0}, {255, 0, 0}, {255, 255, 0}, {255, 255, 255}, {0, 0, 255}};
    plat::RgbImage p{120, 80, {}};
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) p.pixels.push_back(kColours[(x / 16 + y / 20) % 5]);
    }
    return p;
}

// The picture of the form, on the screen without a palette, where a file's
// colours are matched alike whatever table it brings.
plat::RgbImage Rendered(BmpForm form) {
    std::string dir = harness::MakeTempDir();
    std::vector<uint8_t> file = vtest::BmpFileOf(Bands(), form);
    harness::WriteFile(dir + "/depth.bmp", std::string(file.begin(), file.end()));
    harness::RunResult result =
        vtest::Render({"--colors", "16", "--seed", "7", dir + "/depth.bmp", dir + "/out.png"});
    EXPECT_EQ(result.status, 0) << result.err;
    return vtest::ReadImage(dir + "/out.png");
}

class RenderFormTest : public testing::TestWithParam<BmpForm> {};

TEST_P(RenderFormTest, GivesThePictureOfThePlainForm) {
    plat::RgbImage plain = Rendered(BmpForm::Info24);
    plat::RgbImage form = Rendered(GetParam());
    EXPECT_EQ(form.width, plain.width);
    EXPECT_EQ(form.height, plain.height);
    EXPECT_TRUE(form.pixels == plain.pixels);
}

INSTANTIATE_TEST_SUITE_P(Forms, RenderFormTest, testing::ValuesIn(vtest::AllBmpForms()),
                         [](const testing::TestParamInfo<BmpForm>& info) { return vtest::FormName(info.param); });

}  // namespace
