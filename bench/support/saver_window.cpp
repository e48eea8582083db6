// saver_window.cpp — the saver's window made as WINMAIN makes it.
#include "saver_window.h"

#include "device/screen.h"
#include "globals.h"
#include "renderer.h"
#include "settings.h"

namespace bench {

SaverWindow OpenSaverWindow(int width, int height) {
    SaverWindow s;
    s.desktop = plat::Screen();
    WNDCLASS wc{};
    wc.lpfnWndProc = SCREENSAVERPROC;
    wc.lpszClassName = szAppName;
    RegisterClass(&wc);
    s.hwnd = CreateWindow(szAppName, szAppName, WS_POPUP | WS_VISIBLE, 0, 0, static_cast<int16_t>(width),
                          static_cast<int16_t>(height), 0, 0, 0, NULL);
    hMainWindow = s.hwnd;
    UpdateWindow(s.hwnd);  // the first paint fills the pattern matrix and Bright
    return s;
}

}  // namespace bench
