// winmain.cpp — program entry: the instance test, the settings, the switch
// rule, and the message loop that paces the renderer.
#include "config_dialog.h"
#include "globals.h"
#include "renderer.h"
#include "settings.h"

// "s" or "S", alone or after "/" or "-", runs the saver; anything else configures.
static char SwitchOf(LPCSTR lpszCmdParam) {
    char cSwitch = lpszCmdParam[0];
    if (cSwitch == '/' || cSwitch == '-') cSwitch = lpszCmdParam[1];
    return cSwitch;
}

static int16_t RunConfiguration(HINSTANCE hInstance) {
    FARPROC lpfnConfigDlgProc = MakeProcInstance((FARPROC)SCREENSAVERCONFIGUREDIALOG, hInstance);
    if (REGISTERDIALOGCLASSES(hInstance))
        DialogBox(hInstance, "DLG_SCRNSAVECONFIGURE", 0, (DLGPROC)lpfnConfigDlgProc);
    FreeProcInstance(lpfnConfigDlgProc);
    return 0;
}

static BOOL RegisterSaverClass(HINSTANCE hInstance) {
    WNDCLASS wndclass;
    wndclass.style = CS_HREDRAW | CS_VREDRAW;
    wndclass.lpfnWndProc = SCREENSAVERPROC;
    wndclass.cbClsExtra = 0;
    wndclass.cbWndExtra = 0;
    wndclass.hInstance = hInstance;
    wndclass.hIcon = LoadIcon(hInstance, "ID_APP");
    wndclass.hCursor = 0;
    wndclass.hbrBackground = (HBRUSH)GetStockObject(BLACK_BRUSH);
    wndclass.lpszMenuName = NULL;
    wndclass.lpszClassName = szAppName;
    return RegisterClass(&wndclass);
}

// After each message, when nothing waits for the saver window, it renders
// one band; so timer messages pace the sweep and input is seen between bands.
static int16_t MessageLoop(HWND hwnd) {
    MSG msg;
    while (GetMessage(&msg, 0, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
        if (!PeekMessage(&msg, hwnd, 0, 0, PM_NOREMOVE)) SendMessage(hwnd, WM_COMMAND, IDM_NEXTBAND, 0);
    }
    return (int16_t)msg.wParam;
}

int16_t WINMAIN(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpszCmdParam, int16_t nCmdShow) {
    (void)nCmdShow;
    hMainInstance = hInstance;
    if (hPrevInstance) return 1;
    GETPROFILE();

    char cSwitch = SwitchOf(lpszCmdParam);
    if (cSwitch != 's' && cSwitch != 'S') return RunConfiguration(hInstance);

    if (!RegisterSaverClass(hInstance)) return 1;
    HWND hwnd = CreateWindow(szAppName, szAppName, WS_POPUP | WS_VISIBLE, 0, 0, GetSystemMetrics(SM_CXSCREEN),
                             GetSystemMetrics(SM_CYSCREEN), 0, 0, hInstance, NULL);
    if (!hwnd) return 1;
    hMainWindow = hwnd;
    return MessageLoop(hwnd);
}
