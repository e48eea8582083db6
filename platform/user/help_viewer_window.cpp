// help_viewer_window.cpp — the help viewer's window: the page drawn in the
// system font, wrapped to the window's width, a grey strip below with the
// Close button, scrolling by lines and pages.
#include "user/help_viewer_window.h"

#include <algorithm>
#include <climits>

#include "kernel/event_log.h"
#include "user/control_button.h"
#include "user/control_procs.h"
#include "user/dialog_internal.h"
#include "user/dialog_units.h"
#include "user/paint_tools.h"
#include "user/update_region.h"
#include "user/window_show.h"
#include "user/window_tree.h"
#include "win16/gdi.h"
#include "win16/kernel.h"
#include "win16/user.h"

namespace plat {
namespace {

constexpr DWORD kViewerStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr int kMargin = 8;
constexpr int kButtonWidthUnits = 40, kButtonHeightUnits = 14;
constexpr int kColumns = 64, kRows = 26;  // the size of text a new viewer shows at once
constexpr UINT kTextFormat = DT_LEFT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS;

int16_t S(int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); }

HFONT ViewerFont() { return static_cast<HFONT>(GetStockObject(SYSTEM_FONT)); }

int LineHeight() {
    return MeasureInFont(ViewerFont(), 16, [](HDC hdc) {
        TEXTMETRIC tm{};
        return GetTextMetrics(hdc, &tm) && tm.tmHeight > 0 ? int{tm.tmHeight} : 16;
    });
}

struct ViewerLayout {
    RECT text{};    // where the page shows
    RECT strip{};   // the grey band at the bottom
    RECT button{};  // the Close button, in the strip
};

ViewerLayout LayOut(const RECT& client) {
    DialogUnits units = UnitsOfFont(ViewerFont());
    int buttonWidth = UnitsToPixelsX(kButtonWidthUnits, units);
    int buttonHeight = UnitsToPixelsY(kButtonHeightUnits, units);
    int stripTop = std::max<int>(client.top, client.bottom - buttonHeight - 2 * kMargin);
    ViewerLayout l;
    l.strip = RECT{client.left, S(stripTop), client.right, client.bottom};
    l.text = RECT{S(client.left + kMargin), S(client.top + kMargin), S(std::max(client.left + kMargin, client.right - kMargin)),
                  S(std::max(client.top + kMargin, stripTop - kMargin))};
    int buttonLeft = client.right - kMargin - buttonWidth;
    l.button = RECT{S(buttonLeft), S(stripTop + kMargin), S(buttonLeft + buttonWidth), S(stripTop + kMargin + buttonHeight)};
    return l;
}

ViewerLayout LayOutWindow(HWND hwnd) {
    RECT client;
    GetClientRect(hwnd, &client);
    return LayOut(client);
}

std::string PageText(const HelpPage& page) { return page.title.empty() ? page.text : page.title + "\n\n" + page.text; }

// The number of lines the page takes at the given width.
int LineCount(const HelpPage& page, int width) {
    std::string text = PageText(page);
    int height = MeasureInFont(ViewerFont(), 0, [&](HDC hdc) {
        RECT r{0, 0, S(width), 0};
        DrawText(hdc, text.c_str(), S(std::min<size_t>(text.size(), INT16_MAX)), &r, kTextFormat | DT_CALCRECT);
        return int{r.bottom};
    });
    return height / LineHeight();
}

int VisibleLines(const RECT& text) { return std::max(1, (text.bottom - text.top) / LineHeight()); }

void ScrollTo(HWND hwnd, HelpViewerState& s, int top) {
    ViewerLayout l = LayOutWindow(hwnd);
    int lines = LineCount(s.page, l.text.right - l.text.left);
    top = std::clamp(top, 0, std::max(0, lines - VisibleLines(l.text)));
    if (top == s.top) return;
    s.top = top;
    RECT above{0, 0, l.strip.right, l.strip.top};
    InvalidateRect(hwnd, &above, TRUE);
}

// A page keeps one line of the last one in view.
int PageStep(HWND hwnd) { return std::max(1, VisibleLines(LayOutWindow(hwnd).text) - 1); }

void PaintPage(HDC hdc, const HelpViewerState& s, const ViewerLayout& l, const RECT& client) {
    std::string text = PageText(s.page);
    RECT r = l.text;
    r.top = S(r.top - s.top * LineHeight());
    DrawLabel(hdc, ViewerFont(), text.c_str(), &r, kTextFormat, kWindowText);
    // Lines scrolled out above the text area are not to show in its margin.
    FillSolid(hdc, RECT{client.left, client.top, client.right, l.text.top}, kWindowBackground);
}

void Paint(HWND hwnd, const HelpViewerState& s) {
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    if (!hdc) return;
    RECT client;
    GetClientRect(hwnd, &client);
    ViewerLayout l = LayOut(client);
    PaintPage(hdc, s, l, client);
    FillSolid(hdc, l.strip, kButtonFace);
    FillSolid(hdc, RECT{l.strip.left, l.strip.top, l.strip.right, S(l.strip.top + 1)}, kBlack);
    EndPaint(hwnd, &ps);
}

bool OnKey(HWND hwnd, HelpViewerState& s, WPARAM vk) {
    switch (vk) {
        case VK_UP: ScrollTo(hwnd, s, s.top - 1); return true;
        case VK_DOWN: ScrollTo(hwnd, s, s.top + 1); return true;
        case VK_PRIOR: ScrollTo(hwnd, s, s.top - PageStep(hwnd)); return true;
        case VK_NEXT: ScrollTo(hwnd, s, s.top + PageStep(hwnd)); return true;
        case VK_HOME: ScrollTo(hwnd, s, 0); return true;
        case VK_END: ScrollTo(hwnd, s, INT_MAX / 2); return true;
        case VK_ESCAPE: CloseHelpViewer(hwnd); return true;
        default: return false;
    }
}

void OnClick(HWND hwnd, HelpViewerState& s, LPARAM lParam) {
    ViewerLayout l = LayOutWindow(hwnd);
    int y = static_cast<int16_t>(HIWORD(lParam));
    if (y >= l.strip.top) return;
    int step = PageStep(hwnd);
    ScrollTo(hwnd, s, y < l.strip.top / 2 ? s.top - step : s.top + step);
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

void PlaceButton(HWND hwnd) {
    HWND button = GetDlgItem(hwnd, IDCANCEL);
    RECT r = LayOutWindow(hwnd).button;
    if (button) MoveWindow(button, r.left, r.top, S(r.right - r.left), S(r.bottom - r.top), TRUE);
}

bool AddCloseButton(HWND hwnd) {
    RECT r = LayOutWindow(hwnd).button;
    HWND button = CreateWindow(kButtonClass, "Close", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, r.left, r.top,
                               S(r.right - r.left), S(r.bottom - r.top), hwnd, static_cast<HMENU>(IDCANCEL), 0, nullptr);
    if (!button) return false;
    SendMessage(button, WM_SETFONT, ViewerFont(), FALSE);
    GetWindowPtr(button)->proc = CloseButtonProc;
    return true;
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
            PlaceButton(hwnd);
            ScrollTo(hwnd, *s, s->top);
            return 0;
        case WM_COMMAND:
            if (wParam == IDCANCEL) CloseHelpViewer(hwnd);
            return 0;
        case WM_CLOSE:
            CloseHelpViewer(hwnd);
            return 0;
        case WM_DESTROY:
            if (!s->page.document.empty()) LogEvent("help closed");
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

}  // namespace

HelpViewerState* HelpViewerStateOf(HWND hwnd) { return ControlState<HelpViewerState>(hwnd, kHelpViewerClass); }

SIZE HelpViewerSize() {
    int average = MeasureInFont(ViewerFont(), 8, [](HDC hdc) {
        TEXTMETRIC tm{};
        return GetTextMetrics(hdc, &tm) && tm.tmAveCharWidth > 0 ? int{tm.tmAveCharWidth} : 8;
    });
    RECT in = FrameInsets(kViewerStyle);
    ViewerLayout l = LayOut(RECT{0, 0, 1000, 1000});
    int width = kColumns * average + 2 * kMargin + in.left + in.right;
    int height = kRows * LineHeight() + 2 * kMargin + (l.strip.bottom - l.strip.top) + in.top + in.bottom;
    return SIZE{S(std::min<int>(width, GetSystemMetrics(SM_CXSCREEN))), S(std::min<int>(height, GetSystemMetrics(SM_CYSCREEN)))};
}

HWND CreateHelpViewer(const RECT& frame, const std::string& document) {
    RegisterViewerClass();
    std::string caption = document + " - Help";
    HWND hwnd = CreateWindow(kHelpViewerClass, caption.c_str(), kViewerStyle, frame.left, frame.top,
                             S(frame.right - frame.left), S(frame.bottom - frame.top), 0, 0, 0, nullptr);
    if (!hwnd) return 0;
    if (!HelpViewerStateOf(hwnd) || !AddCloseButton(hwnd)) {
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
