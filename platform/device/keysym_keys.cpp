// x11_keys.cpp — keysym to virtual key.
#include "x11/x11_keys.h"

#include <X11/keysym.h>

#include <array>

#include "win16/user.h"

namespace plat {
namespace {

struct KeyOfSym {
    KeySym keysym;
    uint16_t vk;
};

constexpr std::array<KeyOfSym, 27> kNamed{{
    {XK_Return, VK_RETURN},     {XK_KP_Enter, VK_RETURN}, {XK_Escape, VK_ESCAPE},  {XK_Tab, VK_TAB},
    {XK_ISO_Left_Tab, VK_TAB},  {XK_space, VK_SPACE},     {XK_BackSpace, VK_BACK}, {XK_Delete, VK_DELETE},
    {XK_KP_Delete, VK_DELETE},  {XK_Home, VK_HOME},       {XK_KP_Home, VK_HOME},   {XK_End, VK_END},
    {XK_KP_End, VK_END},        {XK_Left, VK_LEFT},       {XK_Right, VK_RIGHT},    {XK_Up, VK_UP},
    {XK_Down, VK_DOWN},         {XK_Prior, VK_PRIOR},     {XK_Next, VK_NEXT},      {XK_Insert, VK_INSERT},
    {XK_Shift_L, VK_SHIFT},     {XK_Shift_R, VK_SHIFT},   {XK_Control_L, VK_CONTROL}, {XK_Control_R, VK_CONTROL},
    {XK_Alt_L, VK_MENU},        {XK_Alt_R, VK_MENU},      {XK_ISO_Level3_Shift, VK_MENU},
}};

}  // namespace

uint16_t VirtualKeyOf(KeySym keysym) {
    if (keysym >= XK_a && keysym <= XK_z) return static_cast<uint16_t>('A' + (keysym - XK_a));
    if (keysym >= XK_A && keysym <= XK_Z) return static_cast<uint16_t>('A' + (keysym - XK_A));
    if (keysym >= XK_0 && keysym <= XK_9) return static_cast<uint16_t>('0' + (keysym - XK_0));
    if (keysym >= XK_F1 && keysym <= XK_F12) return static_cast<uint16_t>(VK_F1 + (keysym - XK_F1));
    for (const KeyOfSym& k : kNamed) {
        if (k.keysym == keysym) return k.vk;
    }
    return VK_OEM_CHAR;
}

}  // namespace plat
