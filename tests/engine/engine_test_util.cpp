// engine_test_util.cpp — helpers for driving the stereogram engine in tests.
#include "engine_test_util.h"

#include <array>
#include <stdexcept>

namespace vtest {

// The largest value is 1 + 63 + 63 = 127, so the sums fit a byte. Neighbouring rows overlap: row
// r, column c + 1 equals row r + 1, column c.
void FillDistinctPattern() {
    for (int r = 0; r < stereo::BLOCKX; r++)
        for (int c = 0; c < stereo::BLOCKX; c++) stereo::RMat[r * stereo::BLOCKX + c] = (uint8_t)(1 + r + c);
}

std::vector<uint8_t> RunRow(StepFunction step, const std::vector<int16_t>& levels, int16_t y, int16_t Blockx,
                            int16_t NumCols) {
    // Must come before the steps: they read the pattern row from the front of Line and append
    // their own output behind it.
    stereo::InitLine(stereo::Line, stereo::RMat, y, Blockx);
    std::vector<uint8_t> colours;
    for (size_t x = 0; x < levels.size(); x++)
        colours.push_back(step((int16_t)x, y, levels[x], Blockx, NumCols, stereo::Line));
    return colours;
}

std::vector<int> FreshPixels(const std::vector<int16_t>& levels) {
    if (levels.size() > (size_t)stereo::BLOCKX) throw std::invalid_argument("FreshPixels: row longer than a block");
    FillDistinctPattern();
    // With one colour a fresh pixel still costs a draw, but its colour is 0, so zeros in the row
    // mark the fresh pixels.
    std::vector<uint8_t> colours = RunRow(stereo::Plotx, levels, 0, stereo::BLOCKX, 1);
    std::vector<int> fresh;
    for (size_t x = 0; x < colours.size(); x++)
        if (colours[x] == 0) fresh.push_back((int)x);
    return fresh;
}

int DrawsSince(uint16_t seed) {
    const int kWindow = 4;  // four 15-bit numbers in a row pin the place down
    const int kLimit = 1 << 20;
    std::array<int16_t, kWindow> next;
    // Take the next four numbers first, since reseeding loses the place. After three draws these
    // are numbers 4 to 7, and the window from the seed matches them after three shifts. The source
    // ends four draws past where it stood.
    for (int16_t& v : next) v = stereo::rand();
    stereo::srand(seed);
    std::array<int16_t, kWindow> seen;
    for (int16_t& v : seen) v = stereo::rand();
    for (int k = 0; k < kLimit; k++) {
        if (seen == next) return k;
        for (int i = 0; i + 1 < kWindow; i++) seen[i] = seen[i + 1];
        seen[kWindow - 1] = stereo::rand();
    }
    throw std::runtime_error("DrawsSince: place not found");
}

std::vector<int16_t> Runs(std::initializer_list<std::pair<int16_t, int>> runs) {
    std::vector<int16_t> levels;
    for (const auto& [level, count] : runs) levels.insert(levels.end(), count, level);
    return levels;
}

}  // namespace vtest
