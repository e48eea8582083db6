// scrambler_fuzzer.cpp — ENCRYPT on any text a user might type: the form
// keeps the length of the text's first 20 characters, holds no NUL and, for
// a text of permitted bytes, no byte an INI file or the excluded set would
// choke on; letter case and characters after the 20th make no difference.
#include <cstring>
#include <string>

#include "fuzz_input.h"
#include "scrambler.h"

namespace {

bool IsExcluded(uint8_t b) {
    return b <= 0x20 || b == '=' || b == '[' || b == ']' || (b >= 0x7F && b <= 0x90) || (b >= 0x93 && b <= 0x9F);
}

// ENCRYPT over a caller's buffer of the size every caller passes, or more.
std::string Scrambled(std::string text) {
    text.resize(std::max<size_t>(text.size(), SCRAMBLE_LIMIT) + 1, '\0');
    ENCRYPT(text.data());
    return std::string(text.c_str());
}

std::string Cased(std::string text, LPSTR (*change)(LPSTR)) {
    change(text.data());
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string typed(reinterpret_cast<const char*>(data), strnlen(reinterpret_cast<const char*>(data), size));
    const std::string form = Scrambled(typed);
    const size_t kept = std::min<size_t>(typed.size(), SCRAMBLE_LIMIT);

    if (kept <= 1) {
        vtest::Require(form == typed, "a text of at most one character is left as typed");
        return 0;
    }
    vtest::Require(form.size() == kept, "the form has as many characters as the text's first 20");
    std::string upper = Cased(typed.substr(0, kept), AnsiUpper);
    bool permitted = true;
    for (unsigned char c : upper) permitted = permitted && !IsExcluded(c);
    if (permitted) {
        for (unsigned char c : form) vtest::Require(!IsExcluded(c), "no excluded byte in the form of permitted bytes");
    }
    vtest::Require(Scrambled(typed) == form, "the same text gives the same form");
    vtest::Require(Scrambled(typed.substr(0, kept)) == form, "characters after the 20th make no difference");
    vtest::Require(Scrambled(Cased(typed, AnsiLower)) == form && Scrambled(upper) == form,
                   "letter case makes no difference");
    return 0;
}
