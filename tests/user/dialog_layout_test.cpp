// Where DialogBox puts a dialog and its controls: the template's rectangles in
// dialog units of the dialog's font, the client area counted from the owner's
// client origin (from the screen's without an owner). Each run leaves a
// screenshot in the build tree (tests/dialogs/shots) for people to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "dialog_run.h"
#include "kernel/resources.h"
#include "user/dialog_box.h"
#include "user/dialog_template.h"
#include "user/window_internal.h"

namespace {

struct Placed {
    int16_t id;
    RECT rect;  // on the screen
};
RECT gClient{};
std::vector<Placed> gPlaced;

void RecordPlaces(HWND dlg) {
    POINT origin{0, 0};
    ClientToScreen(dlg, &origin);
    RECT client;
    GetClientRect(dlg, &client);
    OffsetRect(&client, origin.x, origin.y);
    gClient = client;
    const plat::Window* w = plat::GetWindowPtr(dlg);
    for (HWND control : w->children) {
        RECT r;
        GetWindowRect(control, &r);
        gPlaced.push_back(Placed{static_cast<int16_t>(GetDlgCtrlID(control)), r});
    }
}

plat::DialogTemplate TemplateOf(const char* name) {
    const plat::Resource* r = plat::FindResource(plat::ResourceType::Dialog, name);
    plat::DialogTemplate t;
    std::string error;
    EXPECT_TRUE(r && plat::ParseDialogTemplate(std::string_view(reinterpret_cast<const char*>(r->data), r->size), &t,
                                               &error))
        << error;
    return t;
}

// The base units measured here through the API: average width of the 52
// letters and the height of the font the template names.
struct Base {
    int x, y;
};

Base BaseOf(const plat::DialogTemplate& t) {
    HDC hdc = GetDC(0);
    HFONT font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    HFONT made = 0;
    if (t.hasFont) {
        LOGFONT lf{};
        lf.lfHeight = -11;  // 8 points at 96 pixels an inch
        lf.lfWeight = FW_NORMAL;
        std::strncpy(lf.lfFaceName, t.faceName.c_str(), LF_FACESIZE - 1);
        font = made = CreateFontIndirect(&lf);
    }
    HGDIOBJ old = SelectObject(hdc, font);
    const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    int width = LOWORD(GetTextExtent(hdc, letters, 52));
    TEXTMETRIC tm{};
    GetTextMetrics(hdc, &tm);
    SelectObject(hdc, old);
    ReleaseDC(0, hdc);
    if (made) DeleteObject(made);
    return Base{(width + 26) / 52, tm.tmHeight};
}

int X(int units, const Base& b) { return (units * b.x + 2) / 4; }
int Y(int units, const Base& b) { return (units * b.y + 4) / 8; }

class DialogLayoutTest : public testing::TestWithParam<const char*> {};

TEST_P(DialogLayoutTest, ControlsStandAtTheirTemplateRectangles) {
    const char* name = GetParam();
    vtest::gOnInit = RecordPlaces;
    vtest::Start({"wait 300", "screenshot " + vtest::ShotPath(name), "key Escape"}, 800, 600);
    ASSERT_EQ(DialogBox(0, name, 0, vtest::RecordingProc), IDCANCEL);

    plat::DialogTemplate t = TemplateOf(name);
    Base base = BaseOf(t);
    EXPECT_GT(base.x, 3);
    EXPECT_GT(base.y, 8);
    // Without an owner x, y count from the screen's origin; a caption that
    // would stick out at the top is brought onto the screen.
    int frame = GetSystemMetrics(SM_CXDLGFRAME), caption = GetSystemMetrics(SM_CYCAPTION);
    EXPECT_EQ(gClient.left, std::max(X(t.x, base), frame));
    EXPECT_EQ(gClient.top, std::max(Y(t.y, base), frame + caption));
    EXPECT_EQ(gClient.right - gClient.left, X(t.cx, base));
    EXPECT_EQ(gClient.bottom - gClient.top, Y(t.cy, base));
    ASSERT_EQ(gPlaced.size(), t.controls.size());
    for (size_t i = 0; i < t.controls.size(); ++i) {
        const plat::ControlTemplate& c = t.controls[i];
        const RECT& r = gPlaced[i].rect;
        EXPECT_EQ(gPlaced[i].id, c.id) << i;
        EXPECT_EQ(r.left - gClient.left, X(c.x, base)) << "control " << c.id;
        EXPECT_EQ(r.top - gClient.top, Y(c.y, base)) << "control " << c.id;
        EXPECT_EQ(r.right - r.left, X(c.cx, base)) << "control " << c.id;
        EXPECT_EQ(r.bottom - r.top, Y(c.cy, base)) << "control " << c.id;
    }
}

INSTANTIATE_TEST_SUITE_P(Templates, DialogLayoutTest,
                         testing::Values("DLG_ENTERPASSWORD", "DLG_CHANGEPASSWORD", "DLG_SCRNSAVECONFIGURE"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// x, y count from the owner's client origin.
TEST(DialogPlacementTest, RelativeToTheOwnersClientArea) {
    vtest::gOnInit = RecordPlaces;
    vtest::Start({"wait 200", "key Escape"});
    HWND owner = vtest::MakeWindow("LayoutOwner", DefWindowProc, RECT{100, 50, 500, 400}, false);
    ASSERT_EQ(DialogBox(0, "DLG_ENTERPASSWORD", owner, vtest::RecordingProc), IDCANCEL);
    Base base = BaseOf(TemplateOf("DLG_ENTERPASSWORD"));
    EXPECT_EQ(gClient.left, 100 + X(144, base));
    EXPECT_EQ(gClient.top, 50 + Y(110, base));
    DestroyWindow(owner);
}

// A dialog that would stick out is moved onto the screen, frame and all.
TEST(DialogPlacementTest, KeptOnTheScreen) {
    vtest::gOnInit = [](HWND dlg) {
        RecordPlaces(dlg);
        GetWindowRect(dlg, &gClient);
    };
    vtest::Start({"wait 200", "key Escape"}, 320, 240);
    std::string text = vtest::TestDialog("PUSHBUTTON \"Cancel\", IDCANCEL, 10, 10, 40, 14");
    text.replace(text.find("20, 20, 200, 100"), 16, "300, 300, 100, 60");
    ASSERT_EQ(plat::DialogBoxFromText(0, text, 0, vtest::RecordingProc, 0), IDCANCEL);
    EXPECT_EQ(gClient.right, 320);
    EXPECT_EQ(gClient.bottom, 240);
    EXPECT_GT(gClient.right - gClient.left, 100);
}

}  // namespace
