// ansi_case.h — letter case in the ANSI character set (ISO 8859-1 here).
//
// Besides a-z, the small letters 0xE0..0xFE pair with the capitals
// 0xC0..0xDE, except 0xF7 (division sign) and 0xD7 (multiplication sign).
// 0xDF (sharp s) and 0xFF (y diaeresis) have no capital in the set.
#pragma once

#include <string_view>

namespace plat {

constexpr unsigned char kAnsiCaseDistance = 0x20;

constexpr bool IsAnsiLower(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7); }
constexpr bool IsAnsiUpper(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7); }

constexpr char AnsiUpperChar(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    return IsAnsiLower(u) ? static_cast<char>(u - kAnsiCaseDistance) : c;
}

constexpr char AnsiLowerChar(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    return IsAnsiUpper(u) ? static_cast<char>(u + kAnsiCaseDistance) : c;
}

// <0, 0 or >0 as a sorts before, with or after b once both are upper-cased.
constexpr int AnsiCompareNoCase(std::string_view a, std::string_view b) {
    size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(AnsiUpperChar(a[i]));
        unsigned char y = static_cast<unsigned char>(AnsiUpperChar(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

constexpr bool AnsiEqualNoCase(std::string_view a, std::string_view b) { return AnsiCompareNoCase(a, b) == 0; }

}  // namespace plat
