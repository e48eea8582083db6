// metrics_cursor.cpp — the mouse cursor, system metrics and MessageBeep.
#include "device/device.h"
#include "kernel/event_log.h"
#include "kernel/handle_table.h"
#include "win16/user.h"

namespace plat {
namespace {

// The one stock cursor, the arrow. It takes slot 0 of the Misc kind, which no
// handle table ever hands out, so it cannot be mistaken for an icon.
constexpr HCURSOR kArrowCursor = static_cast<HCURSOR>(static_cast<uint16_t>(HandleKind::Misc)
                                                      << (HandleTable<int>::kIndexBits + HandleTable<int>::kGenBits));

constexpr int16_t kCaptionHeight = 20;
constexpr int16_t kBorder = 1;
constexpr int16_t kDialogFrame = 4;

struct CursorState {
    HCURSOR cursor = kArrowCursor;
    int16_t showCount = 0;  // ShowCursor's display count: shown while >= 0
    bool shown = true;      // what the device was last told
};

CursorState& Cursor() {
    static CursorState state;
    return state;
}

// Scripted runs read in the event log when the pointer went and came back.
void ApplyCursorVisibility() {
    const bool shown = Cursor().cursor != 0 && Cursor().showCount >= 0;
    TheDevice().SetCursorVisible(shown);
    if (shown == Cursor().shown) return;
    Cursor().shown = shown;
    LogEvent(shown ? "cursor shown" : "cursor hidden");
}

}  // namespace
}  // namespace plat

HCURSOR SetCursor(HCURSOR hcur) {
    if (hcur != 0 && hcur != plat::kArrowCursor) return 0;
    HCURSOR previous = plat::Cursor().cursor;
    plat::Cursor().cursor = hcur;
    plat::ApplyCursorVisibility();
    return previous;
}

HCURSOR LoadCursor(HINSTANCE hinst, LPCSTR lpszCursor) {
    return (hinst == 0 && lpszCursor == IDC_ARROW) ? plat::kArrowCursor : 0;
}

int16_t ShowCursor(BOOL fShow) {
    plat::Cursor().showCount = static_cast<int16_t>(plat::Cursor().showCount + (fShow ? 1 : -1));
    plat::ApplyCursorVisibility();
    return plat::Cursor().showCount;
}

void GetCursorPos(POINT* lppt) {
    if (lppt) *lppt = plat::TheDevice().CursorPos();
}

int16_t GetSystemMetrics(int16_t nIndex) {
    switch (nIndex) {
        case SM_CXSCREEN:
            return static_cast<int16_t>(plat::TheDevice().Width());
        case SM_CYSCREEN:
            return static_cast<int16_t>(plat::TheDevice().Height());
        case SM_CYCAPTION:
            return plat::kCaptionHeight;
        case SM_CXBORDER:
        case SM_CYBORDER:
            return plat::kBorder;
        case SM_CXDLGFRAME:
        case SM_CYDLGFRAME:
            return plat::kDialogFrame;
    }
    return 0;
}

// No sound: a screen saver's host may be anywhere, and nothing here needs one.
void MessageBeep(UINT) {}
