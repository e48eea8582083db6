// links_test.cpp — every visible link of a rendered stereogram joins pixels of
// one colour, by the independent checker, over scenes and eye geometries; and
// hidden-surface removal leaves hidden links free (and only it does).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "depth_scenes.h"
#include "image_renderer.h"
#include "link_checker.h"

namespace {

// Renders three scenes under two eye geometries and has CheckLinks judge the pictures. Each test
// goes through the fixture's Render(), which makes the scene, renders it with or without
// hidden-surface removal and returns the tally. With removal, visible links must hold and most
// hidden ones must be free; without it, hidden links must hold as well.
constexpr int kWidth = 640;
constexpr int kHeight = 48;

struct Scene {
    std::string name;
    std::function<sirds::DepthMap(int, int)> make;
    bool hasHidden;  // sheer enough for the rule to hide some points
};

struct Eyes {
    double eyeMm;
    double dpi;
};

struct LinkCase {
    Scene scene;
    Eyes eyes;
};

// GoogleTest uses this to print the parameter of a failing case, instead of its raw bytes.
std::ostream& operator<<(std::ostream& os, const LinkCase& c) {
    return os << c.scene.name << " at " << c.eyes.eyeMm << " mm, " << c.eyes.dpi << " dpi";
}

class SirdsLinks : public ::testing::TestWithParam<LinkCase> {
protected:
    sirds::Params ParamsFor(bool hiddenSurface) const {
        sirds::Params p;
        p.eyeMm = GetParam().eyes.eyeMm;
        p.dpi = GetParam().eyes.dpi;
        p.hiddenSurface = hiddenSurface;
        return p;
    }
    stest::LinkTally Render(bool hiddenSurface, uint64_t seed) const {
        sirds::DepthMap depth = GetParam().scene.make(kWidth, kHeight);
        sirds::Params p = ParamsFor(hiddenSurface);
        sirds::RgbImage picture = sirds::RenderImage(depth, p, seed);
        // EXPECT and not ASSERT, since ASSERT macros return without a value and do not compile in
        // a function that returns a tally.
        EXPECT_EQ(picture.width, kWidth);
        EXPECT_EQ(picture.height, kHeight);
        // E comes from the checker's own formula, so a mistake in the renderer's eye separation
        // shows up as differing links. depthOfField is the mu of the rule.
        return stest::CheckLinks(depth, picture, stest::EyeSeparationFor(p.eyeMm, p.dpi), p.depthOfField);
    }
};

TEST_P(SirdsLinks, EveryVisibleLinkJoinsOneColour) {
    for (uint64_t seed : {1u, 77u}) {
        stest::LinkTally t = Render(true, seed);
        // Keeps the next check from passing on an empty tally: more than 15360 of the 30720 points
        // must have a visible link.
        EXPECT_GT(t.visible, kWidth * kHeight / 2);
        EXPECT_EQ(t.visibleDiffering, 0) << t.firstFault;
    }
}

TEST_P(SirdsLinks, HiddenSurfaceRemovalLeavesMostHiddenLinksFree) {
    stest::LinkTally t = Render(true, 5);
    if (!GetParam().scene.hasHidden) {
        EXPECT_EQ(t.hidden, 0);
        return;
    }
    ASSERT_GT(t.hidden, 0);
    // Only more than half, because the two pixels of a hidden link can still agree by chance or
    // through other links.
    EXPECT_GT(t.hiddenDiffering * 2, t.hidden) << t.hiddenDiffering << " of " << t.hidden << " hidden links differ";
}

TEST_P(SirdsLinks, WithoutHiddenSurfaceRemovalEveryLinkHolds) {
    stest::LinkTally t = Render(false, 5);
    EXPECT_EQ(t.visibleDiffering, 0) << t.firstFault;
    EXPECT_EQ(t.hiddenDiffering, 0);
    // Also proves the scene table: hasHidden must match what the checker finds in the depths.
    EXPECT_EQ(t.hidden > 0, GetParam().scene.hasHidden);
}

const Scene kScenes[] = {
    {"terraces", stest::Terraces, true},
    {"dome", stest::Dome, true},
    {"ramp16", stest::Ramp16, false},
};
const Eyes kEyes[] = {{63.5, 96}, {50, 72}};

std::vector<LinkCase> AllCases() {
    std::vector<LinkCase> cases;
    for (const Scene& s : kScenes)
        for (const Eyes& e : kEyes) cases.push_back({s, e});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Scenes, SirdsLinks, ::testing::ValuesIn(AllCases()), [](const auto& info) {
    // Test names may hold only letters, digits and underscores, so 63.5 is cut to 63, as in
    // terraces_63mm_96dpi.
    return info.param.scene.name + "_" + std::to_string(static_cast<int>(info.param.eyes.eyeMm)) + "mm_" +
           std::to_string(static_cast<int>(info.param.eyes.dpi)) + "dpi";
});

}  // namespace
