// visibility_test.cpp — the hidden-surface test with its shortcuts gives the
// rule's answer, walked out step by step, for every pixel of rows full of
// steps, slopes and spikes.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "link_checker.h"
#include "visibility.h"

namespace {

// Plateaus, slopes and one-pixel spikes at random; depths that are multiples
// of 1/255 too, so that the rays meet the surface exactly.
std::vector<float> RandomRow(int width, std::mt19937& random) {
    std::vector<float> row;
    std::uniform_int_distribution<int> kind(0, 2), length(1, 60), level(0, 255);
    while (static_cast<int>(row.size()) < width) {
        float from = level(random) / 255.0f, to = level(random) / 255.0f;
        int n = length(random);
        switch (kind(random)) {
            case 0: row.insert(row.end(), n, from); break;
            case 1:
                for (int i = 0; i < n; ++i) row.push_back(from + (to - from) * i / n);
                break;
            default: row.push_back(to);
        }
    }
    row.resize(width);
    return row;
}

struct Geometry {
    int eyeSeparation;
    double mu;
};

class SirdsVisibility : public ::testing::TestWithParam<Geometry> {};

TEST_P(SirdsVisibility, AgreesWithTheRuleEverywhere) {
    const int eyes = GetParam().eyeSeparation;
    const double mu = GetParam().mu;
    std::mt19937 random(eyes);
    sirds::VisibilityTest test;
    long hidden = 0;
    for (int r = 0; r < 40; ++r) {
        const int width = 3 * eyes;
        std::vector<float> row = RandomRow(width, random);
        test.Prepare(row.data(), width, mu, eyes);
        for (int x = 0; x < width; ++x) {
            bool byRule = stest::HiddenByRule(row.data(), width, x, mu, eyes);
            ASSERT_EQ(!test.Visible(x, test.RaysFrom(row[x])), byRule) << "row " << r << ", x " << x;
            hidden += byRule;
        }
    }
    EXPECT_GT(hidden, 0);
}

INSTANTIATE_TEST_SUITE_P(Geometries, SirdsVisibility,
                         ::testing::Values(Geometry{240, 1 / 3.0}, Geometry{142, 1 / 3.0}, Geometry{960, 1 / 3.0},
                                           Geometry{240, 1.0}, Geometry{240, 0.05}, Geometry{24, 1 / 3.0}));

}  // namespace
