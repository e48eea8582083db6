// script_test.cpp — parsing the headless script: every command, the way
// lines are counted, and the reasons a line is refused.
#include "headless/script.h"

#include <gtest/gtest.h>

#include "escaped.h"
#include "win16.h"

namespace plat {
namespace {

// One command as text, to compare against tables.
std::string Describe(const ScriptCommand& c) {
    using Kind = ScriptCommand::Kind;
    // Built for every kind but used only by move and click, whose tables check the position.
    std::string at = std::to_string(c.x) + " " + std::to_string(c.y);
    switch (c.kind) {
        case Kind::Wait: return "wait " + std::to_string(c.ms);
        case Kind::Sleep: return "sleep " + std::to_string(c.ms);
        case Kind::Move: return "move " + at;
        case Kind::Click: return "click " + at + " button " + std::to_string(c.button);
        case Kind::Control: return "control " + std::to_string(c.controlId);
        case Kind::Deactivate: return "deactivate";
        case Kind::Screenshot: return "screenshot [" + c.path + "]";
        case Kind::Await: return "await [" + c.path + "]";
        case Kind::Keys: {
            std::string s = "keys";
            for (const KeyStroke& k : c.keys) {
                // A stroke reads as key code, slash, character, then S, C and A for the modifiers
                // held, in that order whatever the script's order: ctrl+shift+Tab becomes 9/0SC.
                s += " " + std::to_string(k.vk) + "/" + std::to_string(k.ch) + (k.shift ? "S" : "") +
                     (k.ctrl ? "C" : "") + (k.alt ? "A" : "");
            }
            return s;
        }
    }
    // Reached only by a kind without a case above. The text matches no row of the tables, so a new
    // kind that is not described here fails its test.
    return "?";
}

// The first text is what the script says, the second what Describe makes of the parsed command, so
// a new row needs the notation of Describe.
struct GoodCase {
    const char* line;
    const char* command;
};

// The lines hold tabs, carriage returns and UTF-8 bytes, which would break up the test output if
// printed raw.
void PrintTo(const GoodCase& c, std::ostream* os) { *os << Escaped(c.line); }

class GoodLines : public testing::TestWithParam<GoodCase> {};

TEST_P(GoodLines, Parse) {
    std::vector<ScriptCommand> commands;
    std::string error;
    // Positions are held to this 640x480 screen, which makes 639 479 the last one allowed.
    ASSERT_TRUE(ParseScript(GetParam().line, 640, 480, &commands, &error)) << error;
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(Describe(commands[0]), GetParam().command);
    EXPECT_EQ(commands[0].line, 1);
}

// Control ids come out as signed 16-bit values, so 65535 gives -1. In typed text a backslash takes
// the special meaning from a semicolon or another backslash; before other characters, as in c:\d,
// it stands for itself. Blanks before the text are dropped and those inside it kept, and a path
// loses its trailing blank but not its inner ones. Ctrl+shift+Tab has character 0, unlike
// shift+Tab alone.
INSTANTIATE_TEST_SUITE_P(
    Commands, GoodLines,
    testing::Values(GoodCase{"wait 0", "wait 0"}, GoodCase{"wait 86400000", "wait 86400000"},
                    GoodCase{"  WAIT\t250  \r", "wait 250"}, GoodCase{"move 0 0", "move 0 0"},
                    GoodCase{"move 639 479", "move 639 479"}, GoodCase{"click 5 6", "click 5 6 button 0"},
                    GoodCase{"click 5 6 right", "click 5 6 button 1"}, GoodCase{"click 5 6 Middle", "click 5 6 button 2"},
                    GoodCase{"key ctrl+shift+Tab", "keys 9/0SC"}, GoodCase{"key Enter", "keys 13/13"},
                    GoodCase{"type Ab 1", "keys 65/65S 66/98 32/32 49/49"},
                    GoodCase{"type  two  blanks", "keys 84/116 87/119 79/111 32/32 32/32 66/98 76/108 65/97 78/110 75/107 83/115"},
                    GoodCase{"type \xC3\xA9", "keys 223/233"}, GoodCase{"type a\\;b", "keys 65/97 223/59 66/98"},
                    GoodCase{"type \\\\", "keys 223/92"}, GoodCase{"type c:\\d", "keys 67/99 223/58 223/92 68/100"},
                    GoodCase{"control 1", "control 1"},
                    GoodCase{"control -1", "control -1"}, GoodCase{"control 65535", "control -1"},
                    GoodCase{"deactivate", "deactivate"}, GoodCase{"screenshot out.png", "screenshot [out.png]"},
                    GoodCase{"screenshot my shots/a b.png ", "screenshot [my shots/a b.png]"},
                    GoodCase{"await the test/done", "await [the test/done]"}));

// The error is compared whole, so a change to the parser's wording has to be made in this table
// too.
struct BadCase {
    const char* script;
    const char* error;
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << Escaped(c.script); }

class BadLines : public testing::TestWithParam<BadCase> {};

TEST_P(BadLines, AreRefusedNamingTheLine) {
    std::vector<ScriptCommand> commands;
    std::string error;
    EXPECT_FALSE(ParseScript(GetParam().script, 640, 480, &commands, &error));
    EXPECT_EQ(error, GetParam().error);
    // A script is taken whole or not at all: in "wait 1;wait" the first command is good, and still
    // none is handed out.
    EXPECT_TRUE(commands.empty());
}

// Numbers must fill their word, so 10ms is refused, and surplus words are refused too, not
// skipped. Ranges are tried one step outside: 86400001, 640 on a screen 640 wide, 65536. In the
// last script the pieces are wait 1, a blank, the note, wait 2, an empty one between the
// semicolons, and bad, which makes it the sixth.
INSTANTIATE_TEST_SUITE_P(
    Reasons, BadLines,
    testing::Values(
        BadCase{"jump 1 2", "script line 1: unknown command \"jump\""},
        BadCase{"wait 1;wait", "script line 2: wait needs a number of milliseconds from 0 to 86400000"},
        BadCase{"wait -1", "script line 1: wait needs a number of milliseconds from 0 to 86400000"},
        BadCase{"wait 86400001", "script line 1: wait needs a number of milliseconds from 0 to 86400000"},
        BadCase{"wait 10ms", "script line 1: wait needs a number of milliseconds from 0 to 86400000"},
        BadCase{"wait 1 2", "script line 1: wait needs a number of milliseconds from 0 to 86400000"},
        BadCase{"move 640 0", "script line 1: move needs a position X Y on the 640x480 screen"},
        BadCase{"move 0 -1", "script line 1: move needs a position X Y on the 640x480 screen"},
        BadCase{"move 1", "script line 1: move needs a position X Y on the 640x480 screen"},
        BadCase{"move x y", "script line 1: move needs a position X Y on the 640x480 screen"},
        BadCase{"click 1 1 sideways",
                "script line 1: click needs a position X Y on the 640x480 screen and then left, right or middle"},
        BadCase{"click 1 1 left 2",
                "script line 1: click needs a position X Y on the 640x480 screen and then left, right or middle"},
        BadCase{"key", "script line 1: key needs one key name"},
        BadCase{"key a b", "script line 1: key needs one key name"},
        BadCase{"key Foo", "script line 1: unknown key \"Foo\""},
        BadCase{"type", "script line 1: type needs text"},
        BadCase{"type \xE2\x82\xAC", "script line 1: the character U+20AC is not in ISO 8859-1"},
        BadCase{"type a\x01", "script line 1: the control character 0x01 cannot be typed"},
        BadCase{"control", "script line 1: control needs one control id from -32768 to 65535"},
        BadCase{"control 65536", "script line 1: control needs one control id from -32768 to 65535"},
        BadCase{"deactivate now", "script line 1: deactivate takes nothing after it"},
        BadCase{"screenshot", "script line 1: screenshot needs a file path"},
        BadCase{"await ", "script line 1: await needs a file path"},
        // Blank pieces, comments and both separators count as lines.
        BadCase{"wait 1\n\n# note\nwait 2;;bad", "script line 6: unknown command \"bad\""}));

TEST(Script, CommandsKeepTheirOrderAndLines) {
    std::vector<ScriptCommand> commands;
    std::string error;
    ASSERT_TRUE(ParseScript("wait 5\r\nmove 1 2;  ;key a\n", 640, 480, &commands, &error)) << error;
    // Stops the test before the indexing below could read past a shorter list.
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(Describe(commands[0]), "wait 5");
    EXPECT_EQ(commands[1].line, 2);
    EXPECT_EQ(commands[2].line, 4);
    EXPECT_EQ(Describe(commands[2]), "keys 65/97");
}

TEST(Script, EmptyScriptHasNoCommands) {
    std::vector<ScriptCommand> commands;
    std::string error;
    EXPECT_TRUE(ParseScript("", 640, 480, &commands, &error));
    // Separators and comments alone are a valid script as well, so success with no commands is not
    // an error. Both calls share one list, which must be empty after the two.
    EXPECT_TRUE(ParseScript(" ;\n# nothing\n", 640, 480, &commands, &error));
    EXPECT_TRUE(commands.empty());
}

}  // namespace
}  // namespace plat
