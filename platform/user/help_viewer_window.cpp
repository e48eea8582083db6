// help_viewer_window.cpp — the help viewer's window: its class, scrolling by
// lines and pages with keys and clicks, the Close button, and closing.
#include "device/box.h"
#include "user/help_viewer_window.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "kernel/event_log.h"
#include "user/control_button.h"
#include "user/control_procs.h"
#include "user/dialog_internal.h"
#include "user/help_viewer_look.h"
#include "user/paint_tools.h"
#include "user/window_show.h"
#include "user/window_tree.h"
#include "win16/gdi.h"
#include "win16/kernel.h"
#include "win16/user.h"

namespace plat {
namespace {

constexpr DWORD kViewerStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr int kPointSize = 10;
constexpr char kFaceName[] = "MS Sans Serif";

// The font of the viewer's text, at the screen's 96 pixels per inch.
HFONT CreateViewerFont() {
    LOGFONT lf{};
    lf.lfHeight = static_cast<int16_t>(-((kPointSize * 96 + 36) / 72));
    lf.lfWeight = FW_NORMAL;
    std::strncpy(lf.lfFaceName, kFaceName, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

ViewerLayout LayOutWindow(HWND hwnd, const HelpViewerState& s) {
    RECT client;
    GetClientRect(hwnd, &client);
    return LayOutViewer(client, s.font);
}

void ScrollTo(HWND hwnd, HelpViewerState& s, int top) {
    ViewerLayout l = LayOutWindow(hwnd, s);
    top = std::clamp(top, 0, std::max(0, LineCount(s, l) - VisibleLines(l, s.font)));
    if (top == s.top) return;
    s.top = top;
    InvalidateRect(hwnd, nullptr, TRUE);
}

// A page keeps one line of the last one in view.
int PageStep(HWND hwnd, const HelpViewerState& s) { return std::max(1, VisibleLines(LayOutWindow(hwnd, s), s.font) - 1); }

bool OnKey(HWND hwnd, HelpViewerState& s, WPARAM vk) {
    switch (vk) {
        case VK_UP: ScrollTo(hwnd, s, s.top - 1); return true;
        case VK_DOWN: ScrollTo(hwnd, s, s.top + 1); return true;
        case VK_PRIOR: ScrollTo(hwnd, s, s.top - PageStep(hwnd, s)); return true;
        case VK_NEXT: ScrollTo(hwnd, s, s.top + PageStep(hwnd, s)); return true;
        case VK_HOME: ScrollTo(hwnd, s, 0); return true;
        case VK_END: ScrollTo(hwnd, s, INT_MAX / 2); return true;
        case VK_ESCAPE: CloseHelpViewer(hwnd); return true;
        default: return false;
    }
}

// A click above the strip pages up in the upper half, down in the lower one.
void OnClick(HWND hwnd, HelpViewerState& s, LPARAM lParam) {
    ViewerLayout l = LayOutWindow(hwnd, s);
    int y = static_cast<int16_t>(HIWORD(lParam));
    if (y < 0 || y >= l.strip.top) return;
    int step = PageStep(hwnd, s);
    ScrollTo(hwnd, s, y < l.strip.top / 2 ? s.top - step : s.top + step);
}

void Paint(HWND hwnd, const HelpViewerState& s) {
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    if (!hdc) return;
    RECT client;
    GetClientRect(hwnd, &client);
    PaintViewer(hdc, s, client);
    EndPaint(hwnd, &ps);
}

// The Close button hands the viewer's keys on to it, so that they work
// also after a press on the button took the focus there.
LRESULT CloseButtonProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    if (uMsg == WM_KEYDOWN && wParam == VK_RETURN) {
        ClickButton(hwnd);
        return 0;
    }
    if ((uMsg == WM_KEYDOWN || uMsg == WM_KEYUP) && wParam != VK_SPACE)
        return SendMessage(GetParent(hwnd), uMsg, wParam, lParam);
    return ButtonProc(hwnd, uMsg, wParam, lParam);
}

void PlaceButton(HWND hwnd, const HelpViewerState& s) {
    HWND button = GetDlgItem(hwnd, IDCANCEL);
    RECT r = LayOutWindow(hwnd, s).button;
    if (button) MoveWindow(button, r.left, r.top, Clamp16(r.right - r.left), Clamp16(r.bottom - r.top), TRUE);
}

bool AddCloseButton(HWND hwnd, const HelpViewerState& s) {
    RECT r = LayOutWindow(hwnd, s).button;
    HWND button = CreateWindow(kButtonClass, "Close", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, r.left, r.top,
                               Clamp16(r.right - r.left), Clamp16(r.bottom - r.top), hwnd, static_cast<HMENU>(IDCANCEL), 0, nullptr);
    if (!button) return false;
    SendMessage(button, WM_SETFONT, s.font, FALSE);
    GetWindowPtr(button)->proc = CloseButtonProc;
    return true;
}

void OnDestroy(const HelpViewerState& s) {
    if (!s.page.document.empty()) LogEvent("help closed");
    if (s.font) DeleteObject(s.font);
}

LRESULT ViewerProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    HelpViewerState* s = HelpViewerStateOf(hwnd);
    if (!s) return DefWindowProc(hwnd, uMsg, wParam, lParam);
    switch (uMsg) {
        case WM_PAINT:
            Paint(hwnd, *s);
            return 0;
        case WM_KEYDOWN:
            return OnKey(hwnd, *s, wParam) ? 0 : DefWindowProc(hwnd, uMsg, wParam, lParam);
        case WM_LBUTTONDOWN:
            OnClick(hwnd, *s, lParam);
            return 0;
        case WM_SIZE:
            PlaceButton(hwnd, *s);
            ScrollTo(hwnd, *s, s->top);
            return 0;
        case WM_COMMAND:
            if (wParam == IDCANCEL) CloseHelpViewer(hwnd);
            return 0;
        case WM_CLOSE:
            CloseHelpViewer(hwnd);
            return 0;
        case WM_DESTROY:
            OnDestroy(*s);
            return 0;
        default:
            return DefWindowProc(hwnd, uMsg, wParam, lParam);
    }
}

void RegisterViewerClass() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterStandardClasses();
    WNDCLASS wc{};
    wc.lpfnWndProc = ViewerProc;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = kHelpViewerClass;
    RegisterClass(&wc);
}

SIZE FrameSize(HFONT font) {
    SIZE client = ViewerClientSize(font);
    RECT in = FrameInsets(kViewerStyle);
    return SIZE{Clamp16(std::min<int>(client.cx + in.left + in.right, GetSystemMetrics(SM_CXSCREEN))),
                Clamp16(std::min<int>(client.cy + in.top + in.bottom, GetSystemMetrics(SM_CYSCREEN)))};
}

}  // namespace

HelpViewerState* HelpViewerStateOf(HWND hwnd) { return ControlState<HelpViewerState>(hwnd, kHelpViewerClass); }

HWND CreateHelpViewer(const std::string& document) {
    RegisterViewerClass();
    HFONT font = CreateViewerFont();
    SIZE size = FrameSize(FontOrSystem(font));
    std::string caption = document + " - Help";
    HWND hwnd = CreateWindow(kHelpViewerClass, caption.c_str(), kViewerStyle, 0, 0, size.cx, size.cy, 0, 0, 0, nullptr);
    HelpViewerState* s = HelpViewerStateOf(hwnd);
    if (!s) {
        if (hwnd) DestroyWindow(hwnd);
        if (font) DeleteObject(font);
        return 0;
    }
    s->font = font;
    if (!AddCloseButton(hwnd, *s)) {
        DestroyWindow(hwnd);
        return 0;
    }
    return hwnd;
}

void SetHelpViewerPage(HWND viewer, const HelpPage& page) {
    HelpViewerState* s = HelpViewerStateOf(viewer);
    if (!s) return;
    s->page = page;
    s->top = 0;
    InvalidateRect(viewer, nullptr, TRUE);
    LogEvent("help " + page.document + " " + std::to_string(page.topic));
}

void CloseHelpViewer(HWND viewer) {
    if (!HelpViewerStateOf(viewer)) return;
    Box frame = WindowBoxOnScreen(viewer);
    ShowWindow(viewer, SW_HIDE);
    // The screen put back under the viewer may be older than the windows behind it.
    RepaintTopLevels(viewer, frame, false);
    DestroyWindow(viewer);
}

}  // namespace plat
