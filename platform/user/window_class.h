// window_class.h — the registered window classes.
#pragma once

#include <string>

#include "win16/types.h"

namespace plat {

struct WindowClass {
    std::string name;  // as registered
    UINT style = 0;
    WNDPROC proc = nullptr;
    HINSTANCE instance = 0;
    HICON icon = 0;
    HCURSOR cursor = 0;
    HBRUSH background = 0;
};

// The class of that name, matched without regard to case, or nullptr.
const WindowClass* FindWindowClass(LPCSTR name);

}  // namespace plat
