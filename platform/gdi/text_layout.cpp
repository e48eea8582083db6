// text_layout.cpp — prefixes, line breaks and word wrapping.
#include "gdi/text_layout.h"

namespace plat {
namespace {

// Turns text into cells, cells into x offsets, and cells into measured lines. ToCells settles the
// prefixes first, so the later steps work on cell indices and not on positions in the original
// string. BreakLines hands its arguments to a short-lived LineBreaker, which cuts at line ends and
// wraps each piece if asked. Widths come from CellOffsets, so tabs count the same in wrapping as
// in any other caller's measurement.
bool IsBlank(uint8_t ch) { return ch == ' '; }
bool IsLineEnd(uint8_t ch) { return ch == '\r' || ch == '\n'; }

class LineBreaker {
public:
    LineBreaker(const std::vector<TextCell>& cells, const LineRules& rules, const AdvanceOf& advance)
        : cells_(cells), rules_(rules), advance_(advance) {}

    // Empty text gives one empty line in single-line mode and none otherwise. "a\n\nb" gives three
    // lines, the middle one empty, while a line end after the last text adds no further line.
    std::vector<TextLine> Run() {
        if (rules_.singleLine) {
            Emit(0, cells_.size());
            return lines_;
        }
        size_t start = 0;
        while (start < cells_.size()) {
            size_t end = start;
            while (end < cells_.size() && !IsLineEnd(cells_[end].ch)) ++end;
            if (rules_.wordBreak) Wrap(start, end);
            else Emit(start, end);
            start = SkipLineEnd(end);
        }
        return lines_;
    }

private:
    size_t SkipLineEnd(size_t i) const {
        // CR then LF is taken as one break; LF then CR counts as two.
        if (i < cells_.size() && cells_[i].ch == '\r') ++i;
        if (i < cells_.size() && cells_[i].ch == '\n') ++i;
        return i;
    }

    int Width(size_t first, size_t end) const {
        return CellOffsets(cells_.data() + first, end - first, rules_.tabWidth, advance_).back();
    }

    void Emit(size_t first, size_t end) { lines_.push_back(TextLine{first, end - first, Width(first, end)}); }

    // Greedy: each line takes words while they fit; the first word always stays.
    void Wrap(size_t start, size_t end) {
        size_t lineStart = start;
        size_t lineEnd = WordEnd(start, end);  // leading blanks stay with the first word
        while (true) {
            size_t next = lineEnd;
            while (next < end && IsBlank(cells_[next].ch)) ++next;
            if (next == end) {  // blanks at the end would only push centred text aside
                Emit(lineStart, lineEnd);
                return;
            }
            size_t nextEnd = WordEnd(next, end);
            // The whole line is measured again from lineStart because a tab's width depends on
            // where it falls. With advances of 10 and maxWidth 50, "aa bb cc" keeps "aa bb"
            // (exactly 50) and moves "cc" to a new line.
            if (Width(lineStart, nextEnd) <= rules_.maxWidth) {
                lineEnd = nextEnd;
                continue;
            }
            Emit(lineStart, lineEnd);
            lineStart = next;
            lineEnd = nextEnd;
        }
    }

    size_t WordEnd(size_t i, size_t end) const {
        while (i < end && IsBlank(cells_[i].ch)) ++i;
        while (i < end && !IsBlank(cells_[i].ch)) ++i;
        return i;
    }

    const std::vector<TextCell>& cells_;
    const LineRules& rules_;
    const AdvanceOf& advance_;
    std::vector<TextLine> lines_;
};

}  // namespace

std::vector<TextCell> ToCells(std::string_view text, bool prefixes) {
    std::vector<TextCell> cells;
    cells.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        auto ch = static_cast<uint8_t>(text[i]);
        if (prefixes && ch == '&') {
            if (++i == text.size()) break;
            auto next = static_cast<uint8_t>(text[i]);
            // The second character is consumed here, so "&&&x" gives a plain '&' followed by a
            // marked x.
            cells.push_back(TextCell{next, next != '&'});
            continue;
        }
        cells.push_back(TextCell{ch, false});
    }
    return cells;
}

std::vector<int> CellOffsets(const TextCell* cells, size_t n, int tabWidth, const AdvanceOf& advance) {
    std::vector<int> offsets(n + 1, 0);
    int x = 0;
    for (size_t i = 0; i < n; ++i) {
        offsets[i] = x;
        // A tab always moves on, even from a stop: with tabWidth 40, x = 15 goes to 40 and x = 40
        // goes to 80.
        if (tabWidth > 0 && cells[i].ch == '\t') x = (x / tabWidth + 1) * tabWidth;
        else x += advance(cells[i].ch);
    }
    // Written even when n is 0, so callers can take back() as the width.
    offsets[n] = x;
    return offsets;
}

std::vector<TextLine> BreakLines(const std::vector<TextCell>& cells, const LineRules& rules, const AdvanceOf& advance) {
    return LineBreaker(cells, rules, advance).Run();
}

}  // namespace plat
