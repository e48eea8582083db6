// frame_pattern.h — the file names of a numbered sequence of frames, such as
// "depth-%04d.png": text, one decimal conversion for the frame's number, text.
// The pattern is only data: its names are made here, never by printf.
#pragma once

#include <optional>
#include <string>

namespace render {

class FramePattern {
public:
    // The name of frame number (0 or more).
    std::string NameOf(long number) const;

    friend bool operator==(const FramePattern&, const FramePattern&) = default;

private:
    friend std::optional<FramePattern> ParseFramePattern(const std::string& text);
    std::string before_;
    std::string after_;
    int digits_ = 0;  // the number zero-padded to this many digits; 0: as it is
};

// The pattern of text: exactly one "%d" or "%0Nd" (N from 1 to 9) and no
// other "%"; nothing for any other text.
std::optional<FramePattern> ParseFramePattern(const std::string& text);

}  // namespace render
