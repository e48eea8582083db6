// dismissal.cpp — DEFSCREENSAVERPROC: mouse movement, clicks, key presses and
// the loss of activation become close requests (SSM_TRYCLOSE); each request
// goes through the password gate.
#include "password_gate.h"
#include "scrnsave.h"

static POINT ptLastMousePos = {-1, -1};
static BOOL bTryClose = 0;

// Activation that moves to a window of our own (a message box or dialog
// owned by the saver) is not another program taking over: the saver's own
// messages must stay on screen until they are read.
static BOOL ActivationStaysWithUs(HWND hwnd, LPARAM lParam) {
    HWND hwndOther = (HWND)LOWORD(lParam);
    return hwndOther && IsWindow(hwndOther) && GetParent(hwndOther) == hwnd;
}

static void OnActivate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    if (wParam != 0 || bTryClose == 1 || ActivationStaysWithUs(hwnd, lParam))
        GetCursorPos(&ptLastMousePos);
    else
        PostMessage(hwnd, SSM_TRYCLOSE, 0, 0);
}

static void OnMouseMove(HWND hwnd) {
    POINT ptCurrMousePos;
    SetCursor(0);
    GetCursorPos(&ptCurrMousePos);
    if (ptLastMousePos.x == -1 || ptLastMousePos.y == -1) {
        GetCursorPos(&ptLastMousePos);
    } else if (ptCurrMousePos.x != ptLastMousePos.x || ptCurrMousePos.y != ptLastMousePos.y) {
        PostMessage(hwnd, SSM_TRYCLOSE, 0, 0);
    }
}

static void DiscardQueued(HWND hwnd, UINT uFirst, UINT uLast) {
    MSG msg;
    while (PeekMessage(&msg, hwnd, uFirst, uLast, PM_REMOVE)) {
    }
}

static void OnTryClose(HWND hwnd) {
    bTryClose = 1;
    int16_t iResult = DLGGETPASSWORD();
    PostMessage(hwnd, iResult == 1 ? WM_CLOSE : SSM_CLOSEDENIED, 0, 0);
    bTryClose = 0;
    DiscardQueued(hwnd, WM_MOUSEFIRST, WM_MOUSELAST);
    DiscardQueued(hwnd, WM_KEYFIRST, WM_KEYLAST);
}

LRESULT DEFSCREENSAVERPROC(HWND hwnd, UINT uiMsg, WPARAM wParam, LPARAM lParam) {
    switch (uiMsg) {
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        case WM_ACTIVATE:
            OnActivate(hwnd, wParam, lParam);
            break;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
            if (!bTryClose) PostMessage(hwnd, SSM_TRYCLOSE, 0, 0);
            break;
        case WM_MOUSEMOVE:
            if (!bTryClose) OnMouseMove(hwnd);
            break;
        case SSM_TRYCLOSE:
            if (!bTryClose) OnTryClose(hwnd);
            break;
    }
    return DefWindowProc(hwnd, uiMsg, wParam, lParam);
}
