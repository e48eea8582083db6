// window_class.cpp — RegisterClass and UnregisterClass: one table by name,
// case-blind, as class names are in Windows.
#include "user/window_class.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "user/window_tree.h"
#include "win16/user.h"

namespace plat {
namespace {

// Both lookups and registrations go through this folding, so "Edit" and "EDIT" share the key
// "edit". The name must have passed IsUsableName first. The unsigned char parameter matters
// because tolower is undefined for negative values.
std::string Key(LPCSTR name) {
    std::string key(name);
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    return key;
}

// Built on first use, so it does not depend on the order in which static objects are set up. A map
// leaves its entries in place when others come and go, which keeps pointers from FindWindowClass
// good until their own class is erased.
std::map<std::string, WindowClass>& Classes() {
    static std::map<std::string, WindowClass> classes;
    return classes;
}

// Integer atoms are not supported as class names: such a "name" is no pointer.
bool IsUsableName(LPCSTR name) { return name && !IS_INTRESOURCE(name) && *name; }

bool HasWindowsOfClass(const std::string& key) {
    for (HWND top : ZOrder()) {
        for (HWND hwnd : Subtree(top)) {
            // Windows carry the name as it was registered, so it is folded before comparing with
            // the key.
            if (Key(GetWindowPtr(hwnd)->className.c_str()) == key) return true;
        }
    }
    return false;
}

}  // namespace

const WindowClass* FindWindowClass(LPCSTR name) {
    if (!IsUsableName(name)) return nullptr;
    auto it = Classes().find(Key(name));
    return it == Classes().end() ? nullptr : &it->second;
}

}  // namespace plat

BOOL RegisterClass(const WNDCLASS* lpWndClass) {
    if (!lpWndClass || !lpWndClass->lpfnWndProc || !plat::IsUsableName(lpWndClass->lpszClassName)) return FALSE;
    std::string key = plat::Key(lpWndClass->lpszClassName);
    // A second registration fails in any mix of case and leaves the first entry untouched.
    if (plat::Classes().count(key)) return FALSE;
    plat::Classes()[key] = plat::WindowClass{lpWndClass->lpszClassName, lpWndClass->style,  lpWndClass->lpfnWndProc,
                                             lpWndClass->hInstance,     lpWndClass->hIcon,  lpWndClass->hCursor,
                                             lpWndClass->hbrBackground};
    return TRUE;
}

BOOL UnregisterClass(LPCSTR lpszClassName, HINSTANCE hInstance) {
    const plat::WindowClass* cls = plat::FindWindowClass(lpszClassName);
    if (!cls || cls->instance != hInstance) return FALSE;
    // FindWindowClass has already turned away null and atom names, so Key gets a real string here.
    std::string key = plat::Key(lpszClassName);
    if (plat::HasWindowsOfClass(key)) return FALSE;
    plat::Classes().erase(key);
    return TRUE;
}
