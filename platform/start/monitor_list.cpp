// monitor_list.cpp — reading "W/MMxH/MM+X+Y,..." strictly: every number
// where it belongs, nothing left over.
#include "start/monitor_list.h"

#include <cctype>

#include "device/monitor_order.h"

namespace plat {
namespace {

// Despite its name this bounds pixel sides and offsets as well as millimetres, so x + w is at most
// 200000 and fits an int.
constexpr int kMaxMillimetres = 100000;

// Reads the decimal number at text[*at], at most max; advances past it.
bool Number(const std::string& text, size_t* at, int max, int* value) {
    size_t start = *at;
    long long v = 0;
    // Seven digits at most keep v small. An eighth is left in the text, but by then v exceeds the
    // limit unless it began with zeros, and in that case the caller finds a digit where it wants a
    // separator or the end.
    while (*at < text.size() && std::isdigit(static_cast<unsigned char>(text[*at])) && *at - start < 7) {
        v = v * 10 + (text[*at] - '0');
        ++*at;
    }
    if (*at == start || v > max) return false;
    *value = static_cast<int>(v);
    return true;
}

bool Expect(const std::string& text, size_t* at, char c) {
    if (*at >= text.size() || text[*at] != c) return false;
    ++*at;
    return true;
}

// A side: pixels, then optionally "/" and millimetres.
bool Side(const std::string& text, size_t* at, int* pixels, int* millimetres) {
    if (!Number(text, at, kMaxMillimetres, pixels)) return false;
    *millimetres = 0;
    // Expect does not move on a mismatch, so a side without "/" succeeds with 0 millimetres. Once
    // the slash is consumed, a number must follow.
    return !Expect(text, at, '/') || Number(text, at, kMaxMillimetres, millimetres);
}

bool ParseOne(const std::string& text, Monitor* m) {
    size_t at = 0;
    int w, h, x, y;
    if (!Side(text, &at, &w, &m->widthMm) || !Expect(text, &at, 'x') || !Side(text, &at, &h, &m->heightMm) ||
        !Expect(text, &at, '+') || !Number(text, &at, kMaxMillimetres, &x) || !Expect(text, &at, '+') ||
        !Number(text, &at, kMaxMillimetres, &y) || at != text.size()) {
        return false;
    }
    // Right and bottom are exclusive: "640x480+640+0" covers columns 640 to 1279 and has right =
    // 1280, which just fits a screen 1280 wide.
    m->area = Box{x, y, x + w, y + h};
    return true;
}

bool Refuse(const std::string& why, std::string* error) {
    *error = "VELKORA_MONITORS: " + why;
    return false;
}

}  // namespace

bool ParseMonitorList(const std::string& text, int screenWidth, int screenHeight, std::vector<Monitor>* monitors,
                      std::string* error) {
    std::vector<Monitor> list;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(',', start);
        // Empty pieces are kept, so a trailing or doubled comma yields "" and ParseOne refuses it.
        const std::string one = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const std::string which = "monitor " + std::to_string(list.size() + 1) + " (\"" + one + "\")";
        Monitor m;
        if (!ParseOne(one, &m))
            return Refuse(which + " is not WIDTHxHEIGHT+X+Y (sides in pixels, optionally /millimetres)", error);
        // Number accepts 0, so a zero side gets this far and needs its own message.
        if (m.area.Empty()) return Refuse(which + " has no pixels", error);
        // Left and top need no test, because Number cannot read a minus sign.
        if (m.area.right > screenWidth || m.area.bottom > screenHeight)
            return Refuse(which + " lies outside the " + std::to_string(screenWidth) + "x" +
                              std::to_string(screenHeight) + " screen",
                          error);
        for (size_t i = 0; i < list.size(); ++i) {
            if (Overlaps(list[i].area, m.area))
                return Refuse(which + " overlaps monitor " + std::to_string(i + 1), error);
        }
        if (list.size() == kMaxMonitors)
            return Refuse("more than " + std::to_string(kMaxMonitors) + " monitors", error);
        list.push_back(m);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // Sorting waits until the end so that the numbers in the messages follow the order of the
    // text. The caller's vector is replaced only on success.
    SortLeftToRight(list);
    *monitors = std::move(list);
    return true;
}

}  // namespace plat
