// utf8_latin1_test.cpp — file names as the dialogs show them.
#include <gtest/gtest.h>

#include "kernel/utf8_latin1.h"

namespace {

// Passes file names as raw bytes to ShownFileName and compares the Latin-1 text that comes back:
// the bytes C3 A9 become the single byte E9, while a control character or one beyond Latin-1
// becomes one question mark.
TEST(Utf8Latin1Test, FileNamesShowAsLatin1WhereTheyFit) {
    // Some literals are split after a hex escape, which would otherwise take a following b or c as
    // another digit.
    struct Case {
        const char* name;
        std::string bytes, shown;
    } cases[] = {
        {"plain ASCII", "picture.bmp", "picture.bmp"},
        {"UTF-8 within Latin-1", "caf\xC3\xA9 \xC3\x9C" "ber.bmp", "caf\xE9 \xDC" "ber.bmp"},
        {"UTF-8 beyond Latin-1", "\xE2\x82\xAC-\xE6\x97\xA5.bmp", "?-?.bmp"},
        {"not UTF-8: taken as Latin-1", "caf\xE9.bmp", "caf\xE9.bmp"},
        {"control characters", "a\tb\xC2\x85" "c.bmp", "a?b?c.bmp"},
        {"a stray continuation byte", "x\x80y", "x?y"},
    };
    for (const Case& c : cases) EXPECT_EQ(plat::ShownFileName(c.bytes), c.shown) << c.name;
}

}  // namespace
