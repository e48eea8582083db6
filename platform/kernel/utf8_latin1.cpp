// utf8_latin1.cpp — UTF-8 decoding, as far as ISO 8859-1 reaches.
#include "kernel/utf8_latin1.h"

#include <cstdint>
#include <cstdio>

namespace plat {
namespace {

// Decodes one character at text[i], advancing i; -1 when malformed
// (stray or missing continuation bytes, overlong forms, beyond U+10FFFF).
long DecodeOne(const std::string& text, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
    uint8_t lead = byte(i++);
    if (lead < 0x80) return lead;
    // The number of continuation bytes the lead byte calls for. A continuation byte found where a
    // lead belongs (0x80 to 0xBF) gives -1. The lead has already been stepped over, so i advances
    // even on failure.
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0 || lead > 0xF4) return -1;
    // Keeps the payload bits of the lead: 0x1F, 0x0F or 0x07 for one, two or three more bytes. For
    // 0xC3 0xA9 that leaves 3, and the loop makes (3 << 6) | 0x29 = 0xE9.
    long cp = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        if (i >= text.size() || (byte(i) & 0xC0) != 0x80) return -1;
        cp = (cp << 6) | (byte(i++) & 0x3F);
    }
    static constexpr long kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[extra] || cp > 0x10FFFF) return -1;
    return cp;
}

constexpr char kUnshown = '?';

bool IsControl(unsigned char c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

}  // namespace

bool Utf8ToLatin1(const std::string& utf8, std::string* latin1, std::string* error) {
    latin1->clear();
    for (size_t i = 0; i < utf8.size();) {
        long cp = DecodeOne(utf8, i);
        if (cp < 0) {
            *error = "the text is not valid UTF-8";
            return false;
        }
        if (cp > 0xFF) {
            char buf[80];
            std::snprintf(buf, sizeof buf, "the character U+%04lX is not in ISO 8859-1", cp);
            *error = buf;
            return false;
        }
        latin1->push_back(static_cast<char>(cp));
    }
    return true;
}

std::string ShownFileName(const std::string& bytes) {
    std::string shown;
    for (size_t i = 0; i < bytes.size();) {
        long cp = DecodeOne(bytes, i);
        // One malformed sequence drops what was decoded so far and rereads the whole name byte by
        // byte, so a name never mixes the two readings.
        if (cp < 0) {
            shown.clear();
            for (unsigned char c : bytes) shown += IsControl(c) ? kUnshown : static_cast<char>(c);
            return shown;
        }
        // The range test must come first: the cast would cut U+0141 down to 0x41 and show it as
        // "A".
        shown += cp > 0xFF || IsControl(static_cast<unsigned char>(cp)) ? kUnshown : static_cast<char>(cp);
    }
    return shown;
}

}  // namespace plat
