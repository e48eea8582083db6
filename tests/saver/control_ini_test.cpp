// CONTROL.INI as editors and accidents leave it: other line ends, no final
// newline, binary bytes, lines of a megabyte, sections and keys twice. The
// saver starts and reads the right values: the gate asks for the password
// stored first under the first "ScreenSaver" section, and takes it.
#include <gtest/gtest.h>

#include "saver_run.h"
#include "scrambler.h"

namespace {

// The stored forms of two passwords, as the change-password dialog writes them.
const std::string kRight = [] { char form[21] = "secret"; ENCRYPT(form); return std::string(form); }();
const std::string kWrong = [] { char form[21] = "wrong"; ENCRYPT(form); return std::string(form); }();
const std::string kMegabyte(1 << 20, 'x');

std::string WithLineEnds(const std::string& text, const std::string& end) {
    std::string out;
    for (char c : text) {
        if (c == '\n') {
            out += end;
        } else {
            out += c;
        }
    }
    return out;
}

const std::string kPlain = "[Screen Saver.Stereogram]\nPWProtected=1\n[ScreenSaver]\nPassword=" + kRight + "\n";

// NUL, DEL and high bytes in lines of their own and inside the sections.
std::string BinaryText() {
    using namespace std::string_literals;
    std::string text = "\0\xFF\x01 noise\n"s;
    text.append("[Screen Saver.Stereogram]\nPWProtected=1\n").append("\x02\0=\x7F\n"s);
    text.append("[ScreenSaver]\n\xFE\xFF\nPassword=").append(kRight).append("\n").append("\0\0"s);
    return text;
}

struct IniCase {
    const char* name;
    std::string text;
};

class ControlIniShapeTest : public testing::TestWithParam<IniCase> {};

TEST_P(ControlIniShapeTest, TheGateAsksForTheStoredPassword) {
    vtest::SaverRun run;
    run.Screen(320, 200, 256);
    run.ControlIni(GetParam().text);
    run.script = {"wait 500", "key A", "wait 200", "type secret", "key Enter"};
    harness::RunResult result = run.Run({"/s"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(run.Events(), (std::vector<std::string>{"cursor hidden", "dialog DLG_ENTERPASSWORD",
                                                         "dialog DLG_ENTERPASSWORD closed 1"}));
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ControlIniShapeTest,
    testing::Values(
        IniCase{"CrLfLineEnds", WithLineEnds(kPlain, "\r\n")},
        IniCase{"CrOnlyLineEnds", WithLineEnds(kPlain, "\r")},
        IniCase{"NoFinalNewline", kPlain.substr(0, kPlain.size() - 1)},
        IniCase{"BinaryBytes", BinaryText()},
        IniCase{"MegabyteLines", "; " + kMegabyte + "\n[Screen Saver.Stereogram]\nPWProtected=1\nBitMap=" + kMegabyte +
                                     "\n[ScreenSaver]\n" + kMegabyte + "\nPassword=" + kRight + "\n"},
        IniCase{"DuplicateSectionsAndKeys",
                "[Screen Saver.Stereogram]\nPWProtected=1\nPWProtected=0\n[ScreenSaver]\nPassword=" + kRight +
                    "\npassword=" + kWrong + "\n[SCREENSAVER]\nPassword=" + kWrong +
                    "\n[screen saver.stereogram]\nPWProtected=0\n"}),
    [](const testing::TestParamInfo<IniCase>& info) { return std::string(info.param.name); });

}  // namespace
