// The .BMP files today's programs write, as the saver's depth source: each
// form gives the stereogram that the same picture in the plain form gives.
#include <gtest/gtest.h>

#include "bmp_forms.h"
#include "known_colours.h"
#include "picture_parts.h"
#include "pictures.h"
#include "saver_run.h"
#include "stereogram_check.h"

namespace {

using vtest::BmpForm;

constexpr int kScreenW = 320, kScreenH = 200;
constexpr int kPictureW = 160, kPictureH = 100;

// Bands of the known colours, which every screen shows exactly whatever
// palette a file brings: the 16-bit forms get those whose channels are 0 or
// 255, which they keep exactly.
plat::RgbImage Relief(bool sixteenBits) {
    auto full = [](uint8_t v) { return v == 0 || v == 255; };
    std::vector<plat::Rgb> colours;
    for (const vtest::KnownColour& c : vtest::KnownColours()) {
        if (!sixteenBits || (full(c.rgb.r) && full(c.rgb.g) && full(c.rgb.b))) colours.push_back(c.rgb);
    }
    plat::RgbImage p{kPictureW, kPictureH, {}};
    for (int y = 0; y < kPictureH; ++y) {
        for (int x = 0; x < kPictureW; ++x) p.pixels.push_back(colours[(x / 20 + y / 25) % colours.size()]);
    }
    return p;
}

// The black desktop with the picture centred on it: what the saver reads.
plat::RgbImage Shown(const plat::RgbImage& picture) {
    return vtest::Pasted(vtest::SolidImage(kScreenW, kScreenH, {0, 0, 0}), picture, (kScreenW - picture.width) / 2,
                         (kScreenH - picture.height) / 2);
}

// The screen after the first sweep over the picture in that form.
plat::RgbImage Swept(const plat::RgbImage& picture, BmpForm form, int colours) {
    vtest::SaverRun run;
    run.Screen(kScreenW, kScreenH, colours);
    run.Desktop(vtest::SolidImage(kScreenW, kScreenH, {0, 0, 0}));
    std::vector<uint8_t> file = vtest::BmpFileOf(picture, form);
    harness::WriteFile(run.Path("picture.bmp"), std::string(file.begin(), file.end()));
    run.ControlIni("[Screen Saver.Stereogram]\nUseBitmap=1\nBitMap=" + run.Path("picture.bmp") + "\n");
    run.script = {"wait 3000"};
    run.Screenshot("swept");
    run.script.push_back("key A");
    harness::RunResult result = run.Run({"/s"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(run.Events(), std::vector<std::string>{"cursor hidden"});  // and no message
    return run.Shot("swept");
}

class BitmapFormTest : public testing::TestWithParam<BmpForm> {};

// Without a palette the screen shows exactly what the plain form shows; on
// the palette screen, where each file lends the palette its own bytes, both
// are the stereogram of the same depth.
TEST_P(BitmapFormTest, GivesTheStereogramOfThePlainForm) {
    const plat::RgbImage picture = Relief(vtest::SixteenBits(GetParam()));
    const plat::RgbImage plain = Swept(picture, BmpForm::Info24, 24);
    const plat::RgbImage form = Swept(picture, GetParam(), 24);
    EXPECT_TRUE(form.pixels == plain.pixels);
    vtest::StereogramCheck check =
        vtest::CheckStereogram(vtest::LevelsOf(Shown(picture), vtest::LevelsOn16Colours()), form, kScreenW);
    EXPECT_TRUE(check.ok) << check.failure;

    const vtest::DepthLevels depth = vtest::LevelsOf(Shown(picture), vtest::LevelsOn256Colours());
    for (BmpForm f : {BmpForm::Info24, GetParam()}) {
        check = vtest::CheckStereogram(depth, Swept(picture, f, 256), kScreenW);
        EXPECT_TRUE(check.ok) << vtest::FormName(f) << ": " << check.failure;
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, BitmapFormTest, testing::ValuesIn(vtest::AllBmpForms()),
                         [](const testing::TestParamInfo<BmpForm>& info) { return vtest::FormName(info.param); });

}  // namespace
