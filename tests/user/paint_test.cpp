// paint_test.cpp — update regions, WM_ERASEBKGND and WM_PAINT, window DCs.
#include "gdi/gdi_internal.h"
#include "user_fixture.h"

namespace vtest {
namespace {

using Paint = UserTest;

// Screen().Get returns stored pixel values, not COLORREFs, so an expected colour has to be turned
// into a pixel the same way before the two can be compared. The DC is released before returning,
// so repeated calls hold none open.
uint32_t ScreenPixelOf(COLORREF colour) {
    HDC hdc = GetDC(0);
    uint32_t pixel = plat::PixelForColour(*plat::GetDeviceContext(hdc), colour);
    ReleaseDC(0, hdc);
    return pixel;
}

// The screen starts all zeros, which is black.
constexpr uint32_t kBlack = 0;

uint32_t ScreenAt(int x, int y) { return plat::Screen().Get(x, y); }

void Fill(HDC hdc, RECT r, int16_t stock) { FillRect(hdc, &r, GetStockObject(stock)); }

// Calls BeginPaint directly instead of going through WM_PAINT, so the log holds just the messages
// BeginPaint itself sends. The returned copy is for reading fErase and rcPaint; its DC has already
// been given back by EndPaint.
PAINTSTRUCT PaintOnce(HWND hwnd) {
    PAINTSTRUCT ps;
    BeginPaint(hwnd, &ps);
    EndPaint(hwnd, &ps);
    return ps;
}

TEST_F(Paint, BeginPaintErasesFirstWithThePaintDcAndValidates) {
    HWND w = TopLevel();
    // A new visible window starts with its whole client area invalid. Clearing that first leaves
    // part as the entire update region, so rcPaint can be compared exactly.
    ValidateRect(w, nullptr);
    RECT part{10, 10, 20, 20};
    InvalidateRect(w, &part, TRUE);
    Take();
    HDC eraseDc = 0;
    // The hook notes the DC and returns nullopt, so DefWindowProc still runs and erases with the
    // class brush. That is why fErase comes back FALSE below.
    hook = [&](HWND, UINT m, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_ERASEBKGND) eraseDc = static_cast<HDC>(wParam);
        return std::nullopt;
    };
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(w, &ps);
    EXPECT_EQ(TakeNumbers(), std::vector<UINT>{WM_ERASEBKGND});
    EXPECT_EQ(eraseDc, hdc);
    EXPECT_FALSE(ps.fErase);
    EXPECT_EQ(std::vector<int>({ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right, ps.rcPaint.bottom}),
              std::vector<int>({10, 10, 20, 20}));
    // The update region is already empty here, between BeginPaint and EndPaint, so it is
    // BeginPaint that validates.
    EXPECT_FALSE(GetUpdateRect(w, nullptr, FALSE));
    // The class brush went over the update area only.
    EXPECT_EQ(ScreenAt(15, 15), ScreenPixelOf(RGB(255, 255, 255)));
    EXPECT_EQ(ScreenAt(5, 5), kBlack);
    // The paint DC draws only there too.
    Fill(hdc, RECT{0, 0, 64, 48}, BLACK_BRUSH);
    EXPECT_EQ(ScreenAt(15, 15), kBlack);
    EndPaint(w, &ps);
    MSG msg;
    EXPECT_FALSE(PeekMessage(&msg, w, 0, 0, PM_NOREMOVE));
}

TEST_F(Paint, FEraseTellsTheProgramToEraseWhenWmEraseBkgndDidNot) {
    HWND w = TopLevel();
    hook = [](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        // A result of 0 means the background was not erased. BeginPaint passes that on as fErase,
        // and the pixel stays as the new screen had it.
        if (m == WM_ERASEBKGND) return 0;
        return std::nullopt;
    };
    EXPECT_TRUE(PaintOnce(w).fErase);
    EXPECT_EQ(ScreenAt(1, 1), kBlack);

    InvalidateRect(w, nullptr, FALSE);
    Take();
    EXPECT_FALSE(PaintOnce(w).fErase);
    EXPECT_TRUE(TakeNumbers().empty());  // no erase asked for, none sent
}

TEST_F(Paint, UpdateWindowPaintsAtOnceAndOnlyWhenNeeded) {
    HWND w = TopLevel();
    Take();
    UpdateWindow(w);
    // WM_PAINT is logged first because the erase is sent from within its handling, when
    // DefWindowProc begins to paint. No message loop runs here: UpdateWindow calls the window
    // procedure itself.
    EXPECT_EQ(TakeNumbers(), (std::vector<UINT>{WM_PAINT, WM_ERASEBKGND}));
    UpdateWindow(w);
    EXPECT_TRUE(TakeNumbers().empty());
    InvalidateRect(w, nullptr, TRUE);
    UpdateWindow(w);
    EXPECT_EQ(TakeNumbers(), (std::vector<UINT>{WM_PAINT, WM_ERASEBKGND}));
}

TEST_F(Paint, ParentsPaintBeforeChildrenAndInvalidatingAParentCoversItsChildren) {
    HWND p = TopLevel();
    HWND inside = Child(p, 1, RECT{5, 5, 15, 15});
    HWND outside = Child(p, 2, RECT{40, 30, 50, 40});
    DispatchPending();
    RECT corner{0, 0, 10, 10};
    // The corner covers 0 to 10 and the first child starts at 5, so they share 5 to 10 in the
    // parent, which is 0 to 5 in the child's own coordinates. The second child starts at 40, 30
    // and is untouched.
    InvalidateRect(p, &corner, TRUE);
    RECT rc;
    EXPECT_TRUE(GetUpdateRect(inside, &rc, FALSE));
    EXPECT_EQ(std::vector<int>({rc.left, rc.top, rc.right, rc.bottom}), std::vector<int>({0, 0, 5, 5}));
    EXPECT_FALSE(GetUpdateRect(outside, nullptr, FALSE));
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.hwnd, p);
    // Validating the parent leaves the child's own update region alone, so the next WM_PAINT found
    // is the child's.
    ValidateRect(p, nullptr);
    ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.hwnd, inside);
}

TEST_F(Paint, InvalidatingNoWindowInvalidatesTheScreenArea) {
    HWND a = TopLevel();
    HWND b = TopLevel(WS_POPUP | WS_VISIBLE, RECT{20, 20, 40, 40});
    ValidateRect(a, nullptr);
    ValidateRect(b, nullptr);
    RECT area{30, 30, 50, 50};
    // The area is in screen coordinates and each window gets its share in client coordinates. For
    // b, 30 to 50 is cut to 30 to 40 and less its origin of 20 gives 10 to 20; for a, the bottom
    // is cut from 50 to 48.
    InvalidateRect(0, &area, TRUE);
    RECT rc;
    ASSERT_TRUE(GetUpdateRect(a, &rc, FALSE));
    EXPECT_EQ(std::vector<int>({rc.left, rc.top, rc.right, rc.bottom}), std::vector<int>({30, 30, 50, 48}));
    ASSERT_TRUE(GetUpdateRect(b, &rc, FALSE));
    EXPECT_EQ(std::vector<int>({rc.left, rc.top, rc.right, rc.bottom}), std::vector<int>({10, 10, 20, 20}));
}

TEST_F(Paint, HiddenWindowsAreNotPainted) {
    HWND p = TopLevel(WS_POPUP);
    InvalidateRect(p, nullptr, TRUE);
    MSG msg;
    EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_NOREMOVE));
    HWND shown = TopLevel();
    HWND hiddenChild = Child(shown, 1, RECT{0, 0, 5, 5}, WS_CHILD);
    ValidateRect(shown, nullptr);
    InvalidateRect(hiddenChild, nullptr, TRUE);
    EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_NOREMOVE));
}

TEST_F(Paint, AWindowDcDrawsOnlyWhereTheWindowShows) {
    HWND back = TopLevel();
    HWND child = Child(back, 1, RECT{50, 0, 80, 10});  // runs past the screen's right edge
    HWND front = TopLevel(WS_POPUP | WS_VISIBLE, RECT{20, 20, 40, 40});
    HDC screen = GetDC(0);
    // The whole screen is made white first, so that black pixels afterwards can only come from the
    // window DC.
    Fill(screen, RECT{0, 0, 64, 48}, WHITE_BRUSH);
    ReleaseDC(0, screen);

    HDC hdc = GetDC(back);
    Fill(hdc, RECT{0, 0, 64, 48}, BLACK_BRUSH);
    // A release through the wrong window returns 0 and leaves the DC in use, which is why the
    // second release, with the right window, still succeeds.
    EXPECT_EQ(ReleaseDC(front, hdc), 0);  // not that window's DC
    EXPECT_EQ(ReleaseDC(back, hdc), 1);
    EXPECT_EQ(ScreenAt(10, 10), kBlack);
    EXPECT_EQ(ScreenAt(30, 30), ScreenPixelOf(RGB(255, 255, 255)));  // the window in front keeps its pixels

    // The child's DC has its origin at screen 50, 0, so the fill reaches screen pixel 55, 5 as
    // client 5, 5. Pixel 55, 15 lies below the child and keeps the black of the earlier fill.
    hdc = GetDC(child);
    Fill(hdc, RECT{0, 0, 30, 10}, WHITE_BRUSH);
    ReleaseDC(child, hdc);
    EXPECT_EQ(ScreenAt(55, 5), ScreenPixelOf(RGB(255, 255, 255)));
    EXPECT_EQ(ScreenAt(55, 15), kBlack);
}

TEST_F(Paint, GetUpdateRectCanEraseAtOnce) {
    HWND w = TopLevel();
    Take();
    RECT rc;
    // TRUE sends the erase now but leaves the area waiting to be painted. The pending erase is
    // used up by this, so the BeginPaint that follows sends no second one.
    EXPECT_TRUE(GetUpdateRect(w, &rc, TRUE));
    EXPECT_EQ(TakeNumbers(), std::vector<UINT>{WM_ERASEBKGND});
    EXPECT_EQ(ScreenAt(1, 1), ScreenPixelOf(RGB(255, 255, 255)));
    PaintOnce(w);
    EXPECT_TRUE(TakeNumbers().empty());  // erased already
}

TEST_F(Paint, NoBackgroundBrushMeansNothingErased) {
    // The zeroed class has no background brush, so DefWindowProc answers WM_ERASEBKGND with 0 and
    // the erasing is left to the program through fErase.
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "Bare";
    ASSERT_TRUE(RegisterClass(&wc));
    HWND w = CreateWindow("Bare", "", WS_POPUP | WS_VISIBLE, 0, 0, 64, 48, 0, 0, 0, nullptr);
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(w, &ps);
    EXPECT_TRUE(ps.fErase);
    EXPECT_EQ(SendMessage(w, WM_ERASEBKGND, hdc, 0), 0);
    EndPaint(w, &ps);
    EXPECT_EQ(ScreenAt(1, 1), kBlack);
}

}  // namespace
}  // namespace vtest
