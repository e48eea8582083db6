// progress_bar.cpp — one line, redrawn in place.
#include "progress_bar.h"

#include <unistd.h>

#include <cstdio>
#include <string>

namespace render {
namespace {

constexpr int kBarWidth = 40;

}  // namespace

// A total of zero or less hides the bar, which also keeps Show from dividing by zero.
ProgressBar::ProgressBar(long total) : total_(total), shown_(total > 0 && isatty(STDERR_FILENO)) {}

ProgressBar::~ProgressBar() {
    if (shown_) std::fputc('\n', stderr);
}

void ProgressBar::Show(long done) {
    if (!shown_) return;
    // Multiplying first keeps the fraction: 3 of 8 gives 120 / 8 = 15 marks and 25 dots. done must
    // stay within 0..total_.
    const int filled = static_cast<int>(done * kBarWidth / total_);
    const std::string bar = std::string(filled, '#') + std::string(kBarWidth - filled, '.');
    std::fprintf(stderr, "\rframes [%s] %ld/%ld", bar.c_str(), done, total_);
    std::fflush(stderr);
}

}  // namespace render
