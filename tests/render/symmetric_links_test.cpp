// The links of velkora-render's symmetric stereograms, checked from the rule
// alone: every visible link joins pixels of one colour; hidden-surface removal
// leaves most hidden ones unjoined, and without it every link is joined.
#include <gtest/gtest.h>

#include "depth_scenes.h"
#include "link_checker.h"
#include "symmetric_files.h"

namespace {

// Each case renders one scene at its own eye distance and resolution, and CheckLinks then tallies
// the visible and hidden links and how many of each join differing pixels. Links() does the whole
// run, and the two tests judge its tally with hidden-surface removal on and off. The check uses
// the depths WriteDepth returns, rounded as the file holds them, so that checker and program start
// from the same values.
constexpr int kWidth = 480;
constexpr int kHeight = 40;
// This goes to the checker alone; no option passes it to the program, so it must agree with the
// program's own default.
constexpr double kMu = 1.0 / 3;

struct LinkCase {
    const char* name;
    sirds::DepthMap (*scene)(int width, int height);
    // Kept as text so the program gets it verbatim while the checker parses the same string; 63.5
    // mm at 96 dpi is 240 pixels.
    const char* eyeMm;
    const char* dpi;
    bool hasHidden;  // the scene has points one eye cannot see
};

// Googletest finds this by argument lookup and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class SymmetricLinksTest : public testing::TestWithParam<LinkCase> {
protected:
    // The stereogram's links with hiddenSurface as given.
    stest::LinkTally Links(const std::vector<std::string>& extra) {
        const LinkCase& c = GetParam();
        const std::string dir = harness::MakeTempDir();
        const sirds::DepthMap depth = vtest::WriteDepth(dir + "/depth.png", c.scene(kWidth, kHeight));
        std::vector<std::string> args = {"--seed", "11", "--eye-mm", c.eyeMm, "--dpi", c.dpi};
        args.insert(args.end(), extra.begin(), extra.end());
        harness::RunResult run = vtest::RenderSymmetric(args, dir + "/depth.png", dir + "/out.png");
        EXPECT_EQ(run.status, 0) << run.err;
        const sirds::RgbImage picture = vtest::ReadColours(dir + "/out.png");
        EXPECT_EQ(picture.width, kWidth);
        EXPECT_EQ(picture.height, kHeight);
        return stest::CheckLinks(depth, picture, stest::EyeSeparationFor(std::stod(c.eyeMm), std::stod(c.dpi)), kMu);
    }
};

TEST_P(SymmetricLinksTest, VisibleLinksJoinAndHiddenOnesMostlyDoNot) {
    const stest::LinkTally tally = Links({});
    // At least 9601 visible links for 19200 pixels, so the zero expected next cannot come from an
    // empty tally.
    EXPECT_GT(tally.visible, kWidth * kHeight / 2);
    EXPECT_EQ(tally.visibleDiffering, 0) << tally.firstFault;
    if (GetParam().hasHidden) {
        EXPECT_GT(tally.hidden, 0);
        // More than half must differ: of 101 hidden links, 51 are enough. Some may still match,
        // since unjoined pixels can share a colour by chance.
        EXPECT_GT(2 * tally.hiddenDiffering, tally.hidden);
    }
}

TEST_P(SymmetricLinksTest, WithoutHiddenSurfaceRemovalEveryLinkJoins) {
    const stest::LinkTally tally = Links({"--no-hidden-surface"});
    EXPECT_EQ(tally.visibleDiffering, 0) << tally.firstFault;
    EXPECT_EQ(tally.hiddenDiffering, 0);
    if (GetParam().hasHidden) {
        // Shows that there were hidden links to join, so the zero above means something.
        EXPECT_GT(tally.hidden, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, SymmetricLinksTest,
    testing::Values(LinkCase{"TerracesAt96Dpi", stest::Terraces, "63.5", "96", true},
                    LinkCase{"TerracesAt72Dpi", stest::Terraces, "50", "72", true},
                    LinkCase{"DomeAt96Dpi", stest::Dome, "63.5", "96", true},
                    LinkCase{"DomeAt72Dpi", stest::Dome, "50", "72", true},
                    LinkCase{"Ramp16At96Dpi", stest::Ramp16, "63.5", "96", false},
                    LinkCase{"Ramp16At72Dpi", stest::Ramp16, "50", "72", false}),
    [](const testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

}  // namespace
