// escaped.h — script text in test names: printable ASCII as it is, other
// bytes as \xHH, so that names stay on one line.
#pragma once

#include <cstdio>
#include <string>

namespace plat {

inline std::string Escaped(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    return out;
}

}  // namespace plat
