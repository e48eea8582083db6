// profile_text.cpp — the line rules of private profiles, on text in memory.
#include "kernel/profile_text.h"

#include <cstdint>

#include "kernel/ansi_case.h"

namespace plat {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kLineBreaks = "\r\n";

// A string of blanks alone gives an empty view. Once a first non-blank is found, the search from
// the back must find one too, so its result needs no check.
std::string_view Trim(std::string_view s) {
    size_t first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

// At most one pair comes off, and a lone quote stays because two characters are needed. ParseLine
// trims before this call and not after it, so blanks inside the quotes survive.
std::string_view Unquote(std::string_view s) {
    bool quoted = s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front();
    return quoted ? s.substr(1, s.size() - 2) : s;
}

// One line of the text: its content, then its terminator up to next.
struct Line {
    // Offsets into the text. next equals end only for a last line without a terminator: "a=1\r\nb"
    // splits into {0, 3, 5} and {5, 6, 6}.
    size_t begin, end, next;
};

std::vector<Line> SplitLines(std::string_view text) {
    std::vector<Line> lines;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find_first_of(kLineBreaks, at);
        if (end == std::string_view::npos) end = text.size();
        size_t next = end;
        // next++ steps over the first terminator character whichever it is; the second step is
        // taken only for an LF right after a CR. Without it a CRLF would count as two line breaks.
        if (next < text.size() && text[next++] == '\r' && next < text.size() && text[next] == '\n') ++next;
        lines.push_back({at, end, next});
        at = next;
    }
    return lines;
}

enum class LineKind { Other, Section, Key };

struct Entry {
    LineKind kind = LineKind::Other;
    std::string_view name;
    std::string_view value;
};

// Comments (";"), blank lines, a "[" without "]" and lines without a key
// before "=" are Other: never matched, always kept.
Entry ParseLine(std::string_view content) {
    std::string_view s = Trim(content);
    if (s.empty() || s[0] == ';') return {};
    if (s[0] == '[') {
        size_t close = s.find(']');
        if (close == std::string_view::npos) return {};
        // Whatever follows the "]" is ignored, so "[ Desk ] x" opens the section "Desk".
        return {LineKind::Section, Trim(s.substr(1, close - 1)), {}};
    }
    // The first "=" splits the line and later ones belong to the value: "a=b=c" is the key "a"
    // with the value "b=c".
    size_t equals = s.find('=');
    if (equals == std::string_view::npos) return {};
    std::string_view name = Trim(s.substr(0, equals));
    if (name.empty()) return {};
    return {LineKind::Key, name, Unquote(Trim(s.substr(equals + 1)))};
}

// The lines of a text, parsed on demand.
class ProfileLines {
public:
    explicit ProfileLines(std::string_view text) : text_(text), lines_(SplitLines(text)) {}

    size_t Count() const { return lines_.size(); }
    const Line& operator[](size_t i) const { return lines_[i]; }
    Entry At(size_t i) const { return ParseLine(text_.substr(lines_[i].begin, lines_[i].end - lines_[i].begin)); }
    // Where line i starts, or the end of the text for i == Count().
    size_t StartOf(size_t i) const { return i < lines_.size() ? lines_[i].begin : text_.size(); }

    // A section's header line and the index just past its last line.
    struct Span {
        size_t header, end;
    };
    std::optional<Span> FindSection(std::string_view section, size_t from = 0) const {
        for (size_t i = from; i < lines_.size(); ++i) {
            Entry e = At(i);
            if (e.kind != LineKind::Section || !AnsiEqualNoCase(e.name, section)) continue;
            // A section runs to the next header of any name, or to the end of the text. A "[" line
            // without "]" is Other and does not end it.
            size_t end = i + 1;
            while (end < lines_.size() && At(end).kind != LineKind::Section) ++end;
            return Span{i, end};
        }
        return std::nullopt;
    }

private:
    // A view, not a copy: the text must outlive this object. After an erasure only the lines
    // before it can still be parsed through the view, so removals work from the bottom up.
    std::string_view text_;
    std::vector<Line> lines_;
};

bool IsKey(const Entry& e, std::string_view key) { return e.kind == LineKind::Key && AnsiEqualNoCase(e.name, key); }

// The terminator the file already uses, so added lines match their neighbours.
std::string_view LineEnding(std::string_view text) {
    // The first line break decides for the whole text, and a text without one gets LF. The views
    // returned are of literals, so they stay valid while the caller edits text.
    size_t at = text.find_first_of(kLineBreaks);
    if (at == std::string_view::npos || text[at] == '\n') return "\n";
    return text.compare(at, 2, "\r\n") == 0 ? "\r\n" : "\r";
}

void AppendSection(std::string& text, std::string_view section, std::string_view entry) {
    std::string_view eol = LineEnding(text);
    if (!text.empty()) {
        if (kLineBreaks.find(text.back()) == std::string_view::npos) text += eol;
        // The text ends in a line break by now, so there is a last line to look at. Unless that
        // line is blank, a blank one is added to set the new section apart: "[A]\nx=1" given y=2
        // in B becomes "[A]\nx=1\n\n[B]\ny=2\n".
        ProfileLines lines(text);
        const Line& last = lines[lines.Count() - 1];
        if (!Trim(std::string_view(text).substr(last.begin, last.end - last.begin)).empty()) text += eol;
    }
    text.append("[").append(section).append("]").append(eol).append(entry).append(eol);
}

void InsertLineAfter(std::string& text, const Line& line, std::string_view entry) {
    std::string eol(LineEnding(text));
    if (line.next == line.end) {
        text.insert(line.end, eol + std::string(entry));  // the last line had no terminator, nor will this one
    } else {
        text.insert(line.next, std::string(entry) + eol);
    }
}

void EraseLines(std::string& text, const ProfileLines& lines, size_t first, size_t end) {
    // The offsets are those of the text when it was split. They hold only while nothing before the
    // end of this range has changed, so callers erase later ranges first.
    text.erase(lines.StartOf(first), lines.StartOf(end) - lines.StartOf(first));
}

}  // namespace

// The value returned is a view into text, so the caller must keep text alive and unchanged while
// using it.
std::optional<std::string_view> FindProfileValue(std::string_view text, std::string_view section,
                                                 std::string_view key) {
    ProfileLines lines(text);
    auto span = lines.FindSection(Trim(section));
    if (!span) return std::nullopt;
    for (size_t i = span->header + 1; i < span->end; ++i) {
        Entry e = lines.At(i);
        if (IsKey(e, Trim(key))) return e.value;
    }
    return std::nullopt;
}

std::vector<std::string_view> ProfileKeys(std::string_view text, std::string_view section) {
    std::vector<std::string_view> keys;
    ProfileLines lines(text);
    auto span = lines.FindSection(Trim(section));
    if (!span) return keys;
    for (size_t i = span->header + 1; i < span->end; ++i) {
        Entry e = lines.At(i);
        if (e.kind != LineKind::Key) continue;
        bool seen = false;
        // The first spelling of a key is the one listed: "Color" followed by "COLOR" gives just
        // "Color".
        for (std::string_view k : keys) seen = seen || AnsiEqualNoCase(k, e.name);
        if (!seen) keys.push_back(e.name);
    }
    return keys;
}

int16_t ProfileInteger(std::string_view value) {
    size_t i = value.find_first_not_of(kBlanks);
    if (i == std::string_view::npos) return 0;
    bool negative = value[i] == '-';
    if (value[i] == '-' || value[i] == '+') ++i;
    uint16_t n = 0;
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i) {
        // The cast keeps the low 16 bits after each digit, so "70000" gives 4464. The sum itself
        // is worked out in int, where even 65535 * 10 + 9 fits.
        n = static_cast<uint16_t>(n * 10 + (value[i] - '0'));
    }
    // Negating as unsigned wraps instead of overflowing: "-5" becomes 65531, which is -5 as an
    // int16_t.
    return static_cast<int16_t>(negative ? static_cast<uint16_t>(0u - n) : n);
}

bool IsWritableProfileEntry(std::string_view section, std::string_view key, std::string_view value) {
    section = Trim(section);
    key = Trim(key);
    auto breaks = [](std::string_view s) { return s.find_first_of(kLineBreaks) != std::string_view::npos; };
    bool sectionOk = !section.empty() && !breaks(section) && section.find(']') == std::string_view::npos;
    // A "=" in the key would end it early on reading, a leading ";" would make the line a comment
    // and a leading "[" a header. The test for empty comes first because key[0] needs a character.
    bool keyOk = !key.empty() && !breaks(key) && key.find('=') == std::string_view::npos && key[0] != ';' &&
                 key[0] != '[';
    return sectionOk && keyOk && !breaks(value);
}

void SetProfileValue(std::string& text, std::string_view section, std::string_view key, std::string_view value) {
    section = Trim(section);
    key = Trim(key);
    std::string entry = std::string(key) + "=" + std::string(value);
    ProfileLines lines(text);
    auto span = lines.FindSection(section);
    if (!span) {
        AppendSection(text, section, entry);
        return;
    }
    // A new key goes below the section's last key line, or below the header when it has none.
    // Blank lines and comments that trail the section therefore stay beneath it, ahead of the next
    // header.
    size_t lastKey = span->header;
    for (size_t i = span->header + 1; i < span->end; ++i) {
        Entry e = lines.At(i);
        if (IsKey(e, key)) {
            // Only the content is replaced and the line's own terminator stays. Later duplicates
            // of the key are left alone, since reading stops at the first.
            text.replace(lines[i].begin, lines[i].end - lines[i].begin, entry);
            return;
        }
        if (e.kind == LineKind::Key) lastKey = i;
    }
    InsertLineAfter(text, lines[lastKey], entry);
}

bool RemoveProfileKey(std::string& text, std::string_view section, std::string_view key) {
    ProfileLines lines(text);
    auto span = lines.FindSection(Trim(section));
    if (!span) return false;
    bool removed = false;
    // Every duplicate goes, or the next one would take effect once the first is gone. Counting
    // down keeps the offsets of the lines still to be checked valid.
    for (size_t i = span->end; i-- > span->header + 1;) {
        if (!IsKey(lines.At(i), Trim(key))) continue;
        EraseLines(text, lines, i, i + 1);
        removed = true;
    }
    return removed;
}

bool RemoveProfileSection(std::string& text, std::string_view section) {
    ProfileLines lines(text);
    std::vector<ProfileLines::Span> spans;
    // All the spans are found before anything is erased, because the search parses the text
    // through the offsets of the first split. The erasures then run from the last span to the
    // first.
    for (auto span = lines.FindSection(Trim(section)); span; span = lines.FindSection(Trim(section), span->end)) {
        spans.push_back(*span);
    }
    for (size_t i = spans.size(); i-- > 0;) EraseLines(text, lines, spans[i].header, spans[i].end);
    return !spans.empty();
}

}  // namespace plat
