// frame_pattern.cpp — reading "%d" / "%0Nd" out of a file name, and filling it in.
#include "frame_pattern.h"

namespace render {

std::string FramePattern::NameOf(long number) const {
    std::string digits = std::to_string(number);
    if (static_cast<int>(digits.size()) < digits_) digits.insert(0, digits_ - digits.size(), '0');
    return before_ + digits + after_;
}

std::optional<FramePattern> ParseFramePattern(const std::string& text) {
    const size_t percent = text.find('%');
    if (percent == std::string::npos) return std::nullopt;
    FramePattern pattern;
    size_t d = percent + 1;  // where the 'd' must be
    if (text.compare(d, 1, "0") == 0) {
        const char width = d + 1 < text.size() ? text[d + 1] : '\0';
        if (width < '1' || width > '9') return std::nullopt;
        pattern.digits_ = width - '0';
        d += 2;
    }
    if (text.compare(d, 1, "d") != 0 || text.find('%', d) != std::string::npos) return std::nullopt;
    pattern.before_ = text.substr(0, percent);
    pattern.after_ = text.substr(d + 1);
    return pattern;
}

}  // namespace render
