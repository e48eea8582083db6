// platform_app.cpp — a small program written as a Windows 3.x application,
// the subject of the platform's end-to-end tests. It logs every message its
// window gets as "<tick> <message> <wParam> <lParam>", the device it runs on
// as "<tick> caps <bits per pixel> <palette size> <width>x<height>" and each
// idle turn of its loop as "<tick> idle", to the file PLATFORM_APP_LOG names,
// else to standard output.
//
// Its loop is the saver's: after each message, idle work when nothing waits
// for its window. A 1 ms timer keeps the queue busy; the second timer message
// invalidates the window. A mouse move away from where the mouse stood when
// the window came up ends it with code 7, Escape with 8.
// With the command line "hold FILE" it waits (in real time) until FILE exists
// before it opens its window, so that a test can start a second instance
// beside it; a second instance logs its start and returns 1.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "win16.h"

static FILE* fpLog;
static HBRUSH hbrPaint;
static int16_t nTimerMessages;
static int16_t nExitCode;
static POINT ptStart;
static char szClassName[] = "PlatformApp";

// Real seconds a held first instance waits at most for its release.
static const int16_t HOLD_LIMIT_SECONDS = 20;

struct MessageName {
    UINT message;
    const char* name;
};

static const MessageName aNames[] = {
    {WM_CREATE, "WM_CREATE"},         {WM_DESTROY, "WM_DESTROY"},     {WM_MOVE, "WM_MOVE"},
    {WM_SIZE, "WM_SIZE"},             {WM_ACTIVATE, "WM_ACTIVATE"},   {WM_SETFOCUS, "WM_SETFOCUS"},
    {WM_KILLFOCUS, "WM_KILLFOCUS"},   {WM_PAINT, "WM_PAINT"},         {WM_CLOSE, "WM_CLOSE"},
    {WM_ERASEBKGND, "WM_ERASEBKGND"}, {WM_SHOWWINDOW, "WM_SHOWWINDOW"}, {WM_ACTIVATEAPP, "WM_ACTIVATEAPP"},
    {WM_SETCURSOR, "WM_SETCURSOR"},   {WM_NCDESTROY, "WM_NCDESTROY"}, {WM_KEYDOWN, "WM_KEYDOWN"},
    {WM_KEYUP, "WM_KEYUP"},           {WM_CHAR, "WM_CHAR"},           {WM_SYSKEYDOWN, "WM_SYSKEYDOWN"},
    {WM_SYSKEYUP, "WM_SYSKEYUP"},     {WM_SYSCHAR, "WM_SYSCHAR"},     {WM_TIMER, "WM_TIMER"},
    {WM_MOUSEMOVE, "WM_MOUSEMOVE"},   {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"}, {WM_LBUTTONUP, "WM_LBUTTONUP"},
    {WM_RBUTTONDOWN, "WM_RBUTTONDOWN"}, {WM_RBUTTONUP, "WM_RBUTTONUP"}, {WM_MBUTTONDOWN, "WM_MBUTTONDOWN"},
    {WM_MBUTTONUP, "WM_MBUTTONUP"},
};

static void LogLine(const char* szText) {
    std::fprintf(fpLog, "%lu %s\n", (unsigned long)GetTickCount(), szText);
    std::fflush(fpLog);
}

// Pointers in lParam (WM_CREATE and the like) would make the log differ from
// run to run, so only messages that carry values show it.
static BOOL LParamIsValue(UINT message) {
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
           (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) || message == WM_ACTIVATE ||
           message == WM_ACTIVATEAPP || message == WM_TIMER;
}

static void LogMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    char szName[16];
    const char* lpszName = szName;
    std::snprintf(szName, sizeof szName, "0x%04X", message);
    for (const MessageName& entry : aNames) {
        if (entry.message == message) lpszName = entry.name;
    }
    char szLine[96];
    if (LParamIsValue(message))
        std::snprintf(szLine, sizeof szLine, "%s %u 0x%08lX", lpszName, wParam, (unsigned long)(DWORD)lParam);
    else
        std::snprintf(szLine, sizeof szLine, "%s %u -", lpszName, wParam);
    LogLine(szLine);
}

static void LogDeviceCaps(HWND hwnd) {
    HDC hdc = GetDC(hwnd);
    char szLine[64];
    std::snprintf(szLine, sizeof szLine, "caps %d %d %dx%d", GetDeviceCaps(hdc, BITSPIXEL),
                  GetDeviceCaps(hdc, SIZEPALETTE), GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    ReleaseDC(hwnd, hdc);
    LogLine(szLine);
}

static void Paint(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    FillRect(hdc, &ps.rcPaint, hbrPaint);
    EndPaint(hwnd, &ps);
}

static void EndWith(HWND hwnd, int16_t nCode) {
    nExitCode = nCode;
    DestroyWindow(hwnd);
}

static LRESULT AppWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    LogMessage(message, wParam, lParam);
    switch (message) {
        case WM_CREATE:
            GetCursorPos(&ptStart);
            LogDeviceCaps(hwnd);
            hbrPaint = CreateSolidBrush(RGB(0x12, 0x34, 0x56));
            SetTimer(hwnd, 1, 1, NULL);
            return 0;
        case WM_PAINT:
            Paint(hwnd);
            return 0;
        case WM_TIMER:
            if (++nTimerMessages == 2) InvalidateRect(hwnd, NULL, FALSE);
            return 0;
        case WM_MOUSEMOVE:
            if (LOWORD(lParam) != ptStart.x || HIWORD(lParam) != ptStart.y) EndWith(hwnd, 7);
            return 0;
        case WM_KEYDOWN:
            if (wParam == VK_ESCAPE) EndWith(hwnd, 8);
            return 0;
        case WM_DESTROY:
            KillTimer(hwnd, 1);
            DeleteObject(hbrPaint);
            PostQuitMessage(nExitCode);
            return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// "hold FILE": wait until FILE exists.
static void HoldIfAsked(LPCSTR lpszCmdParam) {
    static const char szHold[] = "hold ";
    for (int16_t i = 0; szHold[i]; ++i) {
        if (lpszCmdParam[i] != szHold[i]) return;
    }
    LPCSTR lpszFile = lpszCmdParam + sizeof szHold - 1;
    for (int32_t nWaited = 0; access(lpszFile, F_OK) != 0 && nWaited < HOLD_LIMIT_SECONDS * 100; ++nWaited)
        usleep(10000);
    LogLine("released");
}

static HWND CreateAppWindow(HINSTANCE hInstance) {
    WNDCLASS wndclass;
    wndclass.style = CS_HREDRAW | CS_VREDRAW;
    wndclass.lpfnWndProc = AppWndProc;
    wndclass.cbClsExtra = 0;
    wndclass.cbWndExtra = 0;
    wndclass.hInstance = hInstance;
    wndclass.hIcon = 0;
    wndclass.hCursor = 0;
    wndclass.hbrBackground = (HBRUSH)GetStockObject(BLACK_BRUSH);
    wndclass.lpszMenuName = NULL;
    wndclass.lpszClassName = szClassName;
    if (!RegisterClass(&wndclass)) return 0;
    return CreateWindow(szClassName, szClassName, WS_POPUP | WS_VISIBLE, 0, 0, GetSystemMetrics(SM_CXSCREEN),
                        GetSystemMetrics(SM_CYSCREEN), 0, 0, hInstance, NULL);
}

static int16_t RunApp(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpszCmdParam) {
    char szLine[160];
    std::snprintf(szLine, sizeof szLine, "start %d [%s]", hPrevInstance != 0, lpszCmdParam);
    LogLine(szLine);
    if (hPrevInstance) return 1;
    HoldIfAsked(lpszCmdParam);

    HWND hwnd = CreateAppWindow(hInstance);
    if (!hwnd) return 98;
    MSG msg;
    while (GetMessage(&msg, 0, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
        if (!PeekMessage(&msg, hwnd, 0, 0, PM_NOREMOVE)) LogLine("idle");
    }
    return (int16_t)msg.wParam;
}

int16_t WINMAIN(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpszCmdParam, int16_t nCmdShow) {
    (void)nCmdShow;
    const char* lpszLog = std::getenv("PLATFORM_APP_LOG");
    fpLog = (lpszLog && *lpszLog) ? std::fopen(lpszLog, "a") : stdout;
    if (!fpLog) return 99;
    int16_t nResult = RunApp(hInstance, hPrevInstance, lpszCmdParam);
    if (fpLog != stdout) std::fclose(fpLog);
    return nResult;
}
