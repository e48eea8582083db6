// row_fast_test.cpp — the row functions against their per-pixel reference on
// random rows of every depth pattern, once for each instruction set the
// engine is built for and this processor runs (the scalar one included), and
// the draw count of a row against the draws the row really makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "BITMPLIB.h"
#include "line_step.h"
#include "random_source.h"
#include "row_reference.h"
#include "row_targets.h"

namespace {

using Levels = std::vector<uint8_t>;
using Gen = std::mt19937;

int Uniform(Gen& gen, int low, int high) { return std::uniform_int_distribution<int>(low, high)(gen); }

// Runs of one level, of random lengths 1..200.
Levels Terraces(int width, Gen& gen) {
    Levels levels;
    while ((int)levels.size() < width) levels.insert(levels.end(), Uniform(gen, 1, 200), (uint8_t)Uniform(gen, 0, 15));
    levels.resize(width);
    return levels;
}

// Slopes up and down, a level every few pixels.
Levels Smooth(int width, Gen& gen) {
    Levels levels;
    int level = Uniform(gen, 0, 15);
    while ((int)levels.size() < width) {
        int next = Uniform(gen, 0, 15), step = next > level ? 1 : -1;
        for (; level != next; level += step) levels.insert(levels.end(), Uniform(gen, 1, 12), (uint8_t)level);
    }
    levels.resize(width);
    return levels;
}

Levels Noise(int width, Gen& gen) {
    Levels levels(width);
    for (uint8_t& level : levels) level = (uint8_t)Uniform(gen, 0, 15);
    return levels;
}

// Sheer drops from the near plane to a lower one, each a stretch of fresh pixels.
Levels Drops(int width, Gen& gen) {
    Levels levels;
    while ((int)levels.size() < width) {
        levels.insert(levels.end(), Uniform(gen, 1, 40), (uint8_t)15);
        levels.insert(levels.end(), Uniform(gen, 1, 40), (uint8_t)Uniform(gen, 0, 14));
    }
    levels.resize(width);
    return levels;
}

// Descents of one level a pixel: every pixel of them fresh, or none, by turns.
Levels Staircases(int width, Gen& gen) {
    Levels levels;
    while ((int)levels.size() < width) {
        bool down = Uniform(gen, 0, 1);
        for (int l = 0; l < 16; l++) levels.push_back((uint8_t)(down ? 15 - l : l));
    }
    levels.resize(width);
    return levels;
}

// Everything at once: each stretch of 1..200 pixels one of the shapes above.
Levels Mixed(int width, Gen& gen) {
    const std::vector<Levels (*)(int, Gen&)> shapes = {Terraces, Smooth, Noise, Drops, Staircases};
    Levels levels;
    while ((int)levels.size() < width) {
        Levels part = shapes[Uniform(gen, 0, (int)shapes.size() - 1)](Uniform(gen, 1, 200), gen);
        levels.insert(levels.end(), part.begin(), part.end());
    }
    levels.resize(width);
    return levels;
}

struct Shape {
    const char* name;
    Levels (*levels)(int width, Gen& gen);
};

const std::vector<Shape>& Shapes() {
    static const std::vector<Shape> shapes = {{"Terraces", Terraces}, {"Smooth", Smooth}, {"Noise", Noise},
                                              {"Drops", Drops}, {"Staircases", Staircases}, {"Mixed", Mixed}};
    return shapes;
}

// Widths at and around the block and vector sizes and the line buffer's end,
// or any up to 1280.
int AnyWidth(Gen& gen) {
    const std::vector<int> edges = {0, 1, 2, 15, 16, 17, 31, 32, 33, 48, 63, 64, 65, 127, 128, 129, 1279, 1280, 1299, 1300, 1301};
    return Uniform(gen, 0, 2) == 0 ? edges[Uniform(gen, 0, (int)edges.size() - 1)] : Uniform(gen, 0, 1280);
}

// Everything a row function reads or leaves behind besides its row.
struct EngineState {
    std::vector<uint8_t> line;
    uint32_t seed;
    int16_t plotxOldLevel, patPlotxOldLevel;

    static EngineState Now() {
        return {std::vector<uint8_t>(std::begin(stereo::Line), std::end(stereo::Line)), stereo::RandSeed,
                stereo::PlotxOldLevel, stereo::PatPlotxOldLevel};
    }
    void Restore() const {
        std::copy(line.begin(), line.end(), stereo::Line);
        stereo::RandSeed = seed;
        stereo::PlotxOldLevel = plotxOldLevel;
        stereo::PatPlotxOldLevel = patPlotxOldLevel;
    }
    bool operator==(const EngineState&) const = default;
};

// A random pattern matrix (bytes of any value), a stale line, a random seed
// and OldLevels left over from earlier rows.
void ScrambleEngine(Gen& gen) {
    for (uint8_t& b : stereo::RMat) b = (uint8_t)Uniform(gen, 0, 255);
    for (uint8_t& b : stereo::Line) b = (uint8_t)Uniform(gen, 0, 255);
    stereo::RandSeed = (uint32_t)gen();
    stereo::PlotxOldLevel = (int16_t)Uniform(gen, 0, 15);
    stereo::PatPlotxOldLevel = (int16_t)Uniform(gen, 0, 15);
}

struct Trial {
    int width;
    int16_t y, NumCols, usePattern, reverse;
};

std::string Describe(const Trial& t, const std::string& shape, uint32_t seed) {
    return shape + " seed=" + std::to_string(seed) + " width=" + std::to_string(t.width) + " y=" + std::to_string(t.y) +
           " colours=" + std::to_string(t.NumCols) + (t.usePattern ? " pattern" : " random") +
           (t.reverse ? " reversed" : "");
}

Trial AnyTrial(Gen& gen) {
    const std::vector<int16_t> colours = {16, 256, 2, 16, 256, 2, 7, 300, 1, 1024};
    return Trial{AnyWidth(gen), (int16_t)Uniform(gen, 0, 300), colours[Uniform(gen, 0, (int)colours.size() - 1)],
                 (int16_t)Uniform(gen, 0, 1), (int16_t)Uniform(gen, 0, 1)};
}

// Runs `plot` on `row` from the same engine state as `reference` on a copy,
// and expects the same row and the same state after.
void ExpectSameAsReference(const std::vector<uint8_t>& input, const std::function<void(uint8_t*)>& plot,
                           const std::function<void(uint8_t*)>& reference, const std::string& what) {
    const EngineState before = EngineState::Now();
    std::vector<uint8_t> expected = input, actual = input;
    reference(expected.data());
    const EngineState expectedState = EngineState::Now();
    before.Restore();
    plot(actual.data());
    ASSERT_EQ(actual, expected) << what;
    ASSERT_TRUE(EngineState::Now() == expectedState) << what << ": line, seed or OldLevel differ";
}

class FastRows : public ::testing::TestWithParam<std::tuple<std::string, Shape>> {
protected:
    void SetUp() override { ASSERT_TRUE(stereo::UseRowTarget(std::get<0>(GetParam()))); }
    void TearDown() override { stereo::UseBestRowTarget(); }
    const Shape& shape() const { return std::get<1>(GetParam()); }
    static constexpr int kTrials = 150;
};

// Palette indices for the levels: Bright gives each level several indices.
std::vector<uint8_t> PaletteRow(const Levels& levels, Gen& gen) {
    std::vector<int> order(256);
    for (int i = 0; i < 256; i++) order[i] = i;
    std::shuffle(order.begin(), order.end(), gen);
    std::vector<std::vector<uint8_t>> byLevel(16);
    for (int i = 0; i < 256; i++) {
        stereo::Bright[order[i]] = (int16_t)(i % 16);
        byLevel[i % 16].push_back((uint8_t)order[i]);
    }
    std::vector<uint8_t> row;
    for (uint8_t level : levels) row.push_back(byLevel[level][Uniform(gen, 0, 15)]);
    return row;
}

// An 8-bit row of the shape for a trial drawn from `seed`, `extra` bytes
// past its end, over a scrambled engine.
struct Row8Trial {
    Trial t;
    std::vector<uint8_t> row;
    std::string what;
};
Row8Trial MakeRow8Trial(const Shape& shape, uint32_t seed, int extra, Gen& gen) {
    Row8Trial trial{AnyTrial(gen), {}, {}};
    ScrambleEngine(gen);
    trial.row = PaletteRow(shape.levels(std::max(trial.t.width, 1), gen), gen);
    trial.row.resize(trial.t.width + extra, 0x5A);
    trial.what = Describe(trial.t, shape.name, seed);
    return trial;
}

void ExpectRow8SameAsReference(const Row8Trial& trial) {
    const Trial& t = trial.t;
    ExpectSameAsReference(
        trial.row, [&](uint8_t* r) { stereo::PlotRow8(r, (int16_t)t.width, t.y, t.usePattern, t.NumCols); },
        [&](uint8_t* r) { stereo::PlotRow8Reference(r, (int16_t)t.width, t.y, t.usePattern, t.NumCols); }, trial.what);
}

TEST_P(FastRows, PlotRow8EqualsTheReference) {
    for (int i = 0; i < kTrials; i++) {
        Gen gen(1000 + i);
        ExpectRow8SameAsReference(MakeRow8Trial(shape(), 1000 + i, 8, gen));  // bytes past the row stay as they are
    }
}

TEST_P(FastRows, PlotRow4EqualsTheReference) {
    for (int i = 0; i < kTrials; i++) {
        const uint32_t seed = 2000 + i;
        Gen gen(seed);
        Trial t = AnyTrial(gen);
        ScrambleEngine(gen);
        Levels levels = shape().levels(t.width + 1, gen);
        std::vector<uint8_t> row((t.width + 1) / 2 + 8, 0xA5);
        for (int x = 0; x < t.width; x++) {
            uint8_t nibble = t.reverse ? 15 - levels[x] : levels[x];
            row[x / 2] = (uint8_t)(x % 2 ? (row[x / 2] & 0xF0) | nibble : (row[x / 2] & 0x0F) | nibble << 4);
        }
        ExpectSameAsReference(
            row, [&](uint8_t* r) { stereo::PlotRow4(r, (int16_t)t.width, t.y, t.reverse, t.usePattern, t.NumCols); },
            [&](uint8_t* r) { stereo::PlotRow4Reference(r, (int16_t)t.width, t.y, t.reverse, t.usePattern, t.NumCols); },
            Describe(t, shape().name, seed));
    }
}

// The fast rows hold levels 0..15 only; a Bright table beyond them (levels
// below the block width are allowed) still gives the reference's row.
TEST_P(FastRows, BrightBeyond15StillEqualsTheReference) {
    for (int i = 0; i < 20; i++) {
        Gen gen(3000 + i);
        Row8Trial trial = MakeRow8Trial(shape(), 3000 + i, 1, gen);
        stereo::Bright[trial.row[0]] = (int16_t)Uniform(gen, 16, 48);
        ExpectRow8SameAsReference(trial);
    }
}

// The levels a row steps over, and the draws it makes: one per fresh pixel
// with random dots, none with pattern dots.
TEST_P(FastRows, RowDrawsCountsTheDrawsOfTheRow) {
    for (int i = 0; i < kTrials; i++) {
        Gen gen(4000 + i);
        Row8Trial trial = MakeRow8Trial(shape(), 4000 + i, 0, gen);
        const Trial& t = trial.t;
        Levels levels(stereo::MAXROW);
        int16_t n = stereo::RowLevels8(trial.row.data(), (int16_t)t.width, levels.data());
        ASSERT_EQ(n, std::min(t.width, (int)stereo::MAXROW));
        for (int x = 0; x < n; x++) ASSERT_EQ(levels[x], stereo::Bright[trial.row[x]]) << "x=" << x;

        const uint32_t start = stereo::RandSeed;
        stereo::PlotRow8Reference(trial.row.data(), (int16_t)t.width, t.y, t.usePattern, t.NumCols);
        uint32_t expected = t.usePattern ? start : stereo::RandSeedAfter(start, (uint64_t)stereo::RowDraws(levels.data(), n));
        ASSERT_EQ(stereo::RandSeed, expected) << trial.what;
    }
}

TEST_P(FastRows, RowLevels4GivesEachNibbleHighFirst) {
    for (int i = 0; i < 20; i++) {
        Gen gen(5000 + i);
        Trial t = AnyTrial(gen);
        std::vector<uint8_t> row((t.width + 1) / 2);
        for (uint8_t& b : row) b = (uint8_t)Uniform(gen, 0, 255);
        Levels levels(stereo::MAXROW + 1, 0xEE);
        int16_t n = stereo::RowLevels4(row.data(), (int16_t)t.width, t.reverse, levels.data());
        ASSERT_EQ(n, std::min(t.width, (int)stereo::MAXROW) / 2 * 2);
        for (int x = 0; x < n; x++) {
            int nibble = x % 2 ? row[x / 2] & 15 : row[x / 2] >> 4;
            ASSERT_EQ(levels[x], t.reverse ? 15 - nibble : nibble) << "x=" << x;
        }
        ASSERT_EQ(levels[n], 0xEE);
    }
}

std::string FastRowsName(const ::testing::TestParamInfo<FastRows::ParamType>& info) {
    return std::get<0>(info.param) + std::get<1>(info.param).name;
}

// The targets built that this processor runs, the per-pixel loops included.
std::vector<std::string> RunnableTargets() {
    std::vector<std::string> names;
    for (const stereo::RowTarget& target : stereo::RowTargets())
        if (target.runs) names.push_back(target.name);
    return names;
}

// The per-pixel loops close the list and run everywhere; a name not built is
// refused and leaves the choice as it was.
TEST(RowTargets, ScalarLastAndAnUnknownNameRefused) {
    const std::vector<stereo::RowTarget>& targets = stereo::RowTargets();
    ASSERT_FALSE(targets.empty());
    EXPECT_STREQ(targets.back().name, "scalar");
    EXPECT_TRUE(targets.back().runs);
    EXPECT_FALSE(stereo::UseRowTarget("AVX3_DL"));
    EXPECT_FALSE(stereo::UseRowTarget(""));
}

INSTANTIATE_TEST_SUITE_P(Targets, FastRows,
                         ::testing::Combine(::testing::ValuesIn(RunnableTargets()),
                                            ::testing::ValuesIn(Shapes())),
                         FastRowsName);

}  // namespace
