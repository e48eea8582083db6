// scrambled_form.cpp — scrambling through the saver's own ENCRYPT.
#include "scrambled_form.h"

#include "scrambler.h"

namespace vtest {

std::string ScrambledForm(const char* typed) {
    char buffer[SCRAMBLE_LIMIT + 1] = {};
    lstrcpyn(buffer, typed, sizeof buffer);
    ENCRYPT(buffer);
    return buffer;
}

}  // namespace vtest
