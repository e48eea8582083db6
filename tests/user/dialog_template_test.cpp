// Dialog templates: the statements, their implied styles, and clear errors.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <tuple>

#include "user/dialog_template.h"
#include "win16.h"

namespace {

// Checks how plat::ParseDialogTemplate turns template text into a DialogTemplate, and which
// message it gives when it refuses the text. Short statements are wrapped by Dialog and parsed
// through Parsed, while the program's own templates are read from the source tree by TemplateFile
// and take the same way. Parsed reports a refusal as a non-fatal failure and still returns the
// template, so callers assert the number of controls before they index into them. The error cases
// call the parser directly, because there a refusal is the expected result.
plat::DialogTemplate Parsed(const std::string& text) {
    plat::DialogTemplate t;
    std::string error;
    EXPECT_TRUE(plat::ParseDialogTemplate(text, &t, &error)) << error;
    return t;
}

// A template as resources/ holds it.
std::string TemplateFile(const std::string& name) {
    std::ifstream in(std::string(VELKORA_SOURCE_DIR) + "/resources/dialogs/" + name + ".dlg");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Dialog(const std::string& body) { return "D DIALOG 1, 2, 30, 40\nBEGIN\n" + body + "\nEND\n"; }

// The rectangle isn't a field: each line has to use 3, 4, 50, 6, which the test checks as
// constants.
struct ControlCase {
    const char* line;
    const char* className;
    const char* text;
    int16_t id;
    DWORD style;
};

class ControlStatementTest : public testing::TestWithParam<ControlCase> {};

// The whole style is compared, so an implied bit that is missing fails just as an extra one does.
// The class name is compared with its case, which is why the row written with Button expects
// "Button" and not "BUTTON".
TEST_P(ControlStatementTest, GivesClassTextIdAndStyle) {
    plat::DialogTemplate t = Parsed(Dialog(GetParam().line));
    ASSERT_EQ(t.controls.size(), 1u);
    const plat::ControlTemplate& c = t.controls[0];
    EXPECT_EQ(c.className, GetParam().className);
    EXPECT_EQ(c.text, GetParam().text);
    EXPECT_EQ(c.id, GetParam().id);
    EXPECT_EQ(c.x, 3);
    EXPECT_EQ(c.y, 4);
    EXPECT_EQ(c.cx, 50);
    EXPECT_EQ(c.cy, 6);
    EXPECT_EQ(c.style, GetParam().style) << std::hex << c.style;
}

// The bits each control gets without asking. NOT can take them away again: the last row below,
// with NOT WS_VISIBLE, is left with WS_CHILD alone.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

// Styles written on a line are added to those the statement implies, and NOT removes one: LTEXT
// implies WS_GROUP, and NOT WS_GROUP leaves kChild | SS_LEFT. BS_PUSHBUTTON, ES_LEFT and SS_LEFT
// are 0, so a push button without its tab stop expects plain kChild. The CONTROL rows also cover a
// doubled quote standing for one quote, a class without quotes, a hexadecimal number with an L
// suffix (0x3L is BS_AUTOCHECKBOX), a keyword in lower case and a trailing comment.
INSTANTIATE_TEST_SUITE_P(
    Statements, ControlStatementTest,
    testing::Values(
        ControlCase{"LTEXT \"Password:\", -1, 3, 4, 50, 6", "STATIC", "Password:", -1, kChild | SS_LEFT | WS_GROUP},
        ControlCase{"LTEXT \"x\", 7, 3, 4, 50, 6, NOT WS_GROUP", "STATIC", "x", 7, kChild | SS_LEFT},
        ControlCase{"EDITTEXT 201, 3, 4, 50, 6", "EDIT", "", 201, kChild | ES_LEFT | WS_BORDER | WS_TABSTOP},
        ControlCase{"EDITTEXT 201, 3, 4, 50, 6, ES_PASSWORD | ES_AUTOHSCROLL | WS_DISABLED", "EDIT", "", 201,
                    kChild | WS_BORDER | WS_TABSTOP | ES_PASSWORD | ES_AUTOHSCROLL | WS_DISABLED},
        ControlCase{"PUSHBUTTON \"&Cancel\", IDCANCEL, 3, 4, 50, 6", "BUTTON", "&Cancel", 2,
                    kChild | BS_PUSHBUTTON | WS_TABSTOP},
        ControlCase{"PUSHBUTTON \"S\", 201, 3, 4, 50, 6, NOT WS_TABSTOP", "BUTTON", "S", 201, kChild},
        ControlCase{"DEFPUSHBUTTON \"&OK\", IDOK, 3, 4, 50, 6, WS_GROUP", "BUTTON", "&OK", 1,
                    kChild | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP},
        ControlCase{"GROUPBOX \"Display\", 208, 3, 4, 50, 6", "BUTTON", "Display", 208, kChild | BS_GROUPBOX},
        ControlCase{"LISTBOX 5, 3, 4, 50, 6, WS_TABSTOP", "LISTBOX", "", 5, kChild | LBS_NOTIFY | WS_BORDER | WS_TABSTOP},
        ControlCase{"CONTROL \"Use Bitmap\", 204, \"BUTTON\", BS_AUTO3STATE, 3, 4, 50, 6", "BUTTON", "Use Bitmap", 204,
                    kChild | BS_AUTO3STATE},
        ControlCase{"CONTROL \"a\"\"b\", 9, Button, 0x3L | WS_TABSTOP, 3, 4, 50, 6", "Button", "a\"b", 9,
                    kChild | BS_AUTOCHECKBOX | WS_TABSTOP},
        ControlCase{"control \"\", 9, \"STATIC\", NOT WS_VISIBLE, 3, 4, 50, 6 // hidden", "STATIC", "", 9, WS_CHILD}));

// STYLE comes last on purpose: it must not wipe out what the earlier statements implied.
TEST(DialogTemplateTest, HeaderStatementsInAnyOrder) {
    plat::DialogTemplate t = Parsed(
        "/* the password prompt */\n"
        "DLG_X DIALOG 144, 110, 162, 79\n"
        "CAPTION \"Screen Saver Password\"\n"
        "FONT 8, \"MS Sans Serif\"\n"
        "STYLE DS_SYSMODAL | DS_MODALFRAME | WS_POPUP | WS_SYSMENU\n"
        "BEGIN\nEND\n");
    EXPECT_EQ(t.name, "DLG_X");
    EXPECT_EQ(t.x, 144);
    EXPECT_EQ(t.y, 110);
    EXPECT_EQ(t.cx, 162);
    EXPECT_EQ(t.cy, 79);
    EXPECT_EQ(t.caption, "Screen Saver Password");
    EXPECT_TRUE(t.hasFont);
    EXPECT_EQ(t.pointSize, 8);
    EXPECT_EQ(t.faceName, "MS Sans Serif");
    // WS_CAPTION comes from the CAPTION statement and DS_SETFONT from FONT; the STYLE line names
    // neither.
    EXPECT_EQ(t.style, DWORD(DS_SYSMODAL | DS_MODALFRAME | WS_POPUP | WS_SYSMENU | WS_CAPTION | DS_SETFONT));
    EXPECT_TRUE(t.controls.empty());
}

TEST(DialogTemplateTest, WithoutStyleOrFontTheDefaultsApply) {
    plat::DialogTemplate t = Parsed(Dialog(""));
    // The default style holds neither WS_CAPTION nor DS_SETFONT, since no statement brought them
    // in.
    EXPECT_EQ(t.style, DWORD(WS_POPUP | WS_BORDER | WS_SYSMENU));
    EXPECT_FALSE(t.hasFont);
}

// The ids 3, 1, 2 are out of numeric order, so sorting would show. Tab order follows this order,
// and the layout test pairs created controls with template entries by index.
TEST(DialogTemplateTest, ControlsKeepTemplateOrder) {
    plat::DialogTemplate t = Parsed(Dialog("PUSHBUTTON \"b\", 3, 0,0,1,1\nLTEXT \"a\", 1, 0,0,1,1\n"
                                           "EDITTEXT 2, 0,0,1,1"));
    ASSERT_EQ(t.controls.size(), 3u);
    EXPECT_EQ(t.controls[0].id, 3);
    EXPECT_EQ(t.controls[1].id, 1);
    EXPECT_EQ(t.controls[2].id, 2);
}

struct ErrorCase {
    const char* text;
    const char* message;
};

class TemplateErrorTest : public testing::TestWithParam<ErrorCase> {};

// The message is compared in full, so changing a word in the parser's errors means changing the
// rows below.
TEST_P(TemplateErrorTest, NamesTheLine) {
    plat::DialogTemplate t;
    std::string error;
    EXPECT_FALSE(plat::ParseDialogTemplate(GetParam().text, &t, &error));
    EXPECT_EQ(error, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, TemplateErrorTest,
    testing::Values(
        ErrorCase{"", "line 1: expected the dialog's name"},
        ErrorCase{"D DIALOG 1, 2, 3\nBEGIN\nEND", "line 2: expected ','"},
        ErrorCase{"D DIALOGUE 1, 2, 3, 4", "line 1: expected DIALOG after the name"},
        ErrorCase{"D DIALOG 1, 2, 3, 4\nSTYLE WS_POPUP | WS_FANCY\nBEGIN\nEND", "line 2: unknown name 'WS_FANCY'"},
        ErrorCase{"D DIALOG 1, 2, 3, 4\nMENU M\nBEGIN\nEND", "line 2: unknown statement 'MENU'"},
        ErrorCase{"D DIALOG 1, 2, 3, 4\nCAPTION \"open\nBEGIN\nEND", "line 2: string not closed"},
        ErrorCase{"D DIALOG 1, 2, 3, 4\nFONT 0, \"X\"\nBEGIN\nEND", "line 2: point size must be positive"},
        ErrorCase{"D DIALOG 1, 2, 3, 4\nBEGIN\n  LTEXT \"a\", -1, 0, 0, 10\nEND", "line 4: expected ','"},
        ErrorCase{"D DIALOG 1, 2, 3, 4\nBEGIN\n  LTEXT -1, 0, 0, 10, 10\nEND", "line 3: expected a quoted text"},
        ErrorCase{"D DIALOG 1, 2, 3, 4\nBEGIN\n  SLIDER 1, 0, 0, 1, 1\nEND",
                  "line 3: unknown control statement 'SLIDER'"},
        ErrorCase{"D DIALOG 1, 2, 3, 4\nBEGIN\n  EDITTEXT 1, 0, 0, -5, 1\nEND", "line 3: negative size"},
        ErrorCase{"D DIALOG 1, 2, 3, 4\nBEGIN\n  EDITTEXT 40000, 0, 0, 5, 1\nEND", "line 3: id out of range"},
        ErrorCase{"D DIALOG 1, 2, 3, 4\nBEGIN\n  EDITTEXT 1, 0, 0, 5, 1", "line 3: END missing"},
        ErrorCase{"D DIALOG 1, 2, 3, 4\nBEGIN\nEND\nEND", "line 4: expected text after END"},
        ErrorCase{"D DIALOG 1, 2, 3, 4 /* open", "line 1: comment not closed"},
        ErrorCase{"D DIALOG 1, 2, 3, 4\nBEGIN\n  EDITTEXT 12abc, 0, 0, 5, 1\nEND", "line 3: malformed number"},
        ErrorCase{"D DIALOG 1, 2, 3, 4\nSTYLE 0x123456789\nBEGIN\nEND", "line 2: number too large"},
        ErrorCase{"D DIALOG 1, 2, 3, 4\nBEGIN\n  CONTROL \"a\", 1, 5, 0, 0, 0, 1, 1\nEND",
                  "line 3: expected a window class"},
        ErrorCase{"D DIALOG 1, 2, 3, 4\nBEGIN\n  EDITTEXT 1; 0, 0, 5, 1\nEND", "line 3: unexpected character ';'"}));

// The program's templates parse, with the controls the dialog
// procedures rely on.
struct BuiltInCase {
    // Serves as the file's name without its extension, as the dialog name expected inside it, and
    // as the test's name.
    const char* name;
    // In template order. The id -1 may occur several times, so controls are matched by position
    // and not looked up by id.
    std::vector<int16_t> ids;
};

class BuiltInTemplateTest : public testing::TestWithParam<BuiltInCase> {};

TEST_P(BuiltInTemplateTest, ParsesWithItsControlsInOrder) {
    plat::DialogTemplate t = Parsed(TemplateFile(GetParam().name));
    EXPECT_EQ(t.name, GetParam().name);
    // Must stop the test on a mismatch, since the loop indexes both lists by the same i.
    ASSERT_EQ(t.controls.size(), GetParam().ids.size());
    for (size_t i = 0; i < t.controls.size(); ++i) EXPECT_EQ(t.controls[i].id, GetParam().ids[i]) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Resources, BuiltInTemplateTest,
    testing::Values(BuiltInCase{"DLG_ENTERPASSWORD", {-1, -1, 201, 1, 2}},
                    BuiltInCase{"DLG_CHANGEPASSWORD", {200, 201, -1, 202, -1, 203, 1, 2, 204}},
                    BuiltInCase{"DLG_SCRNSAVECONFIGURE", {1,   203, 204, 205, 207, 209, 216, 210, 211, 212, 202,
                                                              201, 214, 206, 2,   208, -1,  215, -1,  213, -1}}),
    [](const testing::TestParamInfo<BuiltInCase>& info) { return std::string(info.param.name); });

// The configuration dialog's kinds, tab stops and groups decide how its
// keyboard interface behaves, so each control is checked in full.
TEST(BuiltInTemplateTest, ConfigurationControlsHaveTheirKindsTabStopsAndGroups) {
    // The style is split into its kind, tab stop and group, so a failure tells which of them is
    // wrong. The rectangle is in dialog units.
    struct Expected {
        int16_t id;
        DWORD kind;
        int16_t x, y, cx, cy;
        bool tabStop, group;
    };
    // WS_GROUP opens a group that runs until the next control that has it. 203 opens one, 204 and
    // 205 belong to it, and 207 opens the next, so the arrow keys move among 203, 204 and 205
    // while Tab stops only at 203. Moving a row, or changing one of its two flags, changes that
    // behavior.
    const Expected expected[] = {
        {1, BS_DEFPUSHBUTTON, 112, 44, 40, 16, true, true},  {203, BS_AUTO3STATE, 12, 12, 80, 12, true, true},
        {204, BS_AUTO3STATE, 12, 28, 80, 12, false, false},  {205, BS_AUTO3STATE, 12, 44, 80, 12, false, false},
        {207, BS_AUTOCHECKBOX, 8, 72, 48, 12, true, true},   {209, BS_AUTOCHECKBOX, 64, 72, 24, 12, true, false},
        {216, BS_AUTOCHECKBOX, 92, 72, 64, 12, false, false}, {210, BS_AUTOCHECKBOX, 12, 102, 40, 10, true, true},
        {211, BS_AUTOCHECKBOX, 60, 102, 36, 10, false, false}, {212, BS_AUTOCHECKBOX, 104, 102, 44, 10, false, false},
        {202, BS_AUTOCHECKBOX, 8, 136, 78, 10, true, true},  {201, BS_PUSHBUTTON, 92, 128, 66, 16, false, false},
        {214, BS_PUSHBUTTON, 128, 156, 24, 14, true, false}, {206, BS_PUSHBUTTON, 104, 4, 56, 16, true, true},
        {2, BS_PUSHBUTTON, 112, 28, 40, 12, true, true},     {208, BS_GROUPBOX, 4, 64, 156, 24, false, false},
        {-1, BS_GROUPBOX, 4, 0, 96, 60, false, false},       {215, BS_GROUPBOX, 60, 64, 100, 24, false, false},
        {-1, BS_GROUPBOX, 4, 120, 156, 30, false, false},    {213, BS_GROUPBOX, 4, 92, 156, 23, false, false},
        {-1, SS_LEFT, 0, 160, 124, 8, false, true},
    };
    plat::DialogTemplate t = Parsed(TemplateFile("DLG_SCRNSAVECONFIGURE"));
    EXPECT_EQ(t.caption, "Velkora  v 1.01   Configuration");
    // Without a FONT statement the style below has no DS_SETFONT, and the layout test measures
    // this dialog with the system font.
    EXPECT_FALSE(t.hasFont);
    EXPECT_EQ(t.style, DWORD(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME));
    EXPECT_EQ(std::make_tuple(t.x, t.y, t.cx, t.cy), std::make_tuple(17, 11, 163, 174));
    ASSERT_EQ(t.controls.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const plat::ControlTemplate& c = t.controls[i];
        const Expected& e = expected[i];
        EXPECT_EQ(c.id, e.id) << i;
        // The button kind sits in the low four bits: a style of kChild | WS_TABSTOP |
        // BS_AUTO3STATE masks to 6, which is BS_AUTO3STATE.
        EXPECT_EQ(c.style & 0x0F, e.kind) << i;
        EXPECT_EQ(std::make_tuple(c.x, c.y, c.cx, c.cy), std::make_tuple(e.x, e.y, e.cx, e.cy)) << i;
        EXPECT_EQ((c.style & WS_TABSTOP) != 0, e.tabStop) << i;
        EXPECT_EQ((c.style & WS_GROUP) != 0, e.group) << i;
        // WS_DISABLED is in the mask but not in the expected value, so a control that starts
        // disabled fails here.
        EXPECT_EQ(c.style & (WS_CHILD | WS_VISIBLE | WS_DISABLED), DWORD(WS_CHILD | WS_VISIBLE)) << i;
    }
}

}  // namespace
