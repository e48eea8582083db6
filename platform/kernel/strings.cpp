// strings.cpp — KERNEL's string calls and the ANSI case mapping.
//
// NULL pointers are refused (NULL back) or read as the empty string, where
// Windows 3.x would have faulted.
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>

#include "kernel/ansi_case.h"
#include "win16/kernel.h"

namespace {

std::string_view View(LPCSTR s) { return s ? std::string_view(s) : std::string_view(); }

int16_t Sign(int c) { return static_cast<int16_t>(c < 0 ? -1 : (c > 0 ? 1 : 0)); }

template <char (*Map)(char)>
LPSTR MapInPlace(LPSTR lpsz) {
    if (!lpsz) return nullptr;
    for (char* p = lpsz; *p; ++p) *p = Map(*p);
    return lpsz;
}

// The digits of value in radix, most significant first, into buffer.
void WriteDigits(unsigned value, unsigned radix, char* buffer) {
    char digits[sizeof(unsigned) * 8];
    size_t n = 0;
    do {
        unsigned d = value % radix;
        digits[n++] = static_cast<char>(d < 10 ? '0' + d : 'a' + d - 10);
        value /= radix;
    } while (value != 0);
    while (n > 0) *buffer++ = digits[--n];
    *buffer = '\0';
}

}  // namespace

LPSTR AnsiUpper(LPSTR lpsz) { return MapInPlace<plat::AnsiUpperChar>(lpsz); }

LPSTR AnsiLower(LPSTR lpsz) { return MapInPlace<plat::AnsiLowerChar>(lpsz); }

LPSTR lstrcpyn(LPSTR lpszDest, LPCSTR lpszSrc, int16_t cchMax) {
    if (!lpszDest || !lpszSrc) return nullptr;
    if (cchMax <= 0) return lpszDest;
    int16_t i = 0;
    for (; i < cchMax - 1 && lpszSrc[i]; ++i) lpszDest[i] = lpszSrc[i];
    lpszDest[i] = '\0';
    return lpszDest;
}

LPSTR lstrcpy(LPSTR lpszDest, LPCSTR lpszSrc) {
    if (!lpszDest || !lpszSrc) return nullptr;
    return std::strcpy(lpszDest, lpszSrc);
}

LPSTR lstrcat(LPSTR lpszDest, LPCSTR lpszSrc) {
    if (!lpszDest || !lpszSrc) return nullptr;
    return std::strcat(lpszDest, lpszSrc);
}

// A string longer than an int16_t can count reports the largest count.
int16_t lstrlen(LPCSTR lpsz) {
    constexpr size_t kMax = std::numeric_limits<int16_t>::max();
    return static_cast<int16_t>(lpsz ? strnlen(lpsz, kMax) : 0);
}

int16_t lstrcmp(LPCSTR a, LPCSTR b) { return Sign(View(a).compare(View(b))); }

int16_t lstrcmpi(LPCSTR a, LPCSTR b) { return Sign(plat::AnsiCompareNoCase(View(a), View(b))); }

// As the C runtime's itoa: radix 10 is signed, every other radix shows the
// 16-bit pattern unsigned (-1 in radix 16 is "ffff"). A radix outside 2..36
// gives the empty string.
LPSTR itoa(int16_t value, LPSTR buffer, int16_t radix) {
    if (!buffer) return nullptr;
    if (radix < 2 || radix > 36) {
        buffer[0] = '\0';
        return buffer;
    }
    char* digits = buffer;
    unsigned magnitude = static_cast<uint16_t>(value);
    if (radix == 10 && value < 0) {
        *digits++ = '-';
        magnitude = static_cast<unsigned>(-static_cast<int>(value));
    }
    WriteDigits(magnitude, static_cast<unsigned>(radix), digits);
    return buffer;
}
