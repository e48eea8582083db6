// keysym_keys.cpp — keysym to virtual key.
#include "device/keysym_keys.h"

#include <array>

#include "win16/user.h"

namespace plat {
namespace {

// The keysyms of the X protocol's keysym table that have keys of their own.
namespace sym {
// These keysyms equal the ASCII codes of their characters, and each run is contiguous, so letters
// and digits can be mapped by offset.
constexpr uint32_t kSpace = 0x0020, k0 = 0x0030, k9 = 0x0039, kUpperA = 0x0041, kUpperZ = 0x005a, kLowerA = 0x0061,
                   kLowerZ = 0x007a;
constexpr uint32_t kBackSpace = 0xff08, kTab = 0xff09, kReturn = 0xff0d, kEscape = 0xff1b, kDelete = 0xffff;
constexpr uint32_t kHome = 0xff50, kLeft = 0xff51, kUp = 0xff52, kRight = 0xff53, kDown = 0xff54, kPrior = 0xff55,
                   kNext = 0xff56, kEnd = 0xff57, kInsert = 0xff63;
constexpr uint32_t kKpEnter = 0xff8d, kKpHome = 0xff95, kKpEnd = 0xff9c, kKpDelete = 0xff9f;
// Only the ends are named: the twelve function keys are consecutive, 0xffbe to 0xffc9.
constexpr uint32_t kF1 = 0xffbe, kF12 = 0xffc9;
constexpr uint32_t kShiftL = 0xffe1, kShiftR = 0xffe2, kControlL = 0xffe3, kControlR = 0xffe4, kAltL = 0xffe9,
                   kAltR = 0xffea;
// X layouts commonly give a keysym of its own to Tab with Shift held, and another to AltGr; the
// table folds them into VK_TAB and VK_MENU.
constexpr uint32_t kIsoLeftTab = 0xfe20, kIsoLevel3Shift = 0xfe03;
}  // namespace sym

struct KeyOfSym {
    uint32_t keysym;
    uint16_t vk;
};

// The size must follow the entries: too small does not compile, too large leaves zero entries that
// would map keysym 0 to key 0. Left and right modifiers share one virtual key, so the side is lost
// here.
constexpr std::array<KeyOfSym, 27> kNamed{{
    {sym::kReturn, VK_RETURN},    {sym::kKpEnter, VK_RETURN}, {sym::kEscape, VK_ESCAPE},  {sym::kTab, VK_TAB},
    {sym::kIsoLeftTab, VK_TAB},   {sym::kSpace, VK_SPACE},    {sym::kBackSpace, VK_BACK}, {sym::kDelete, VK_DELETE},
    {sym::kKpDelete, VK_DELETE},  {sym::kHome, VK_HOME},      {sym::kKpHome, VK_HOME},    {sym::kEnd, VK_END},
    {sym::kKpEnd, VK_END},        {sym::kLeft, VK_LEFT},      {sym::kRight, VK_RIGHT},    {sym::kUp, VK_UP},
    {sym::kDown, VK_DOWN},        {sym::kPrior, VK_PRIOR},    {sym::kNext, VK_NEXT},      {sym::kInsert, VK_INSERT},
    {sym::kShiftL, VK_SHIFT},     {sym::kShiftR, VK_SHIFT},   {sym::kControlL, VK_CONTROL}, {sym::kControlR, VK_CONTROL},
    {sym::kAltL, VK_MENU},        {sym::kAltR, VK_MENU},      {sym::kIsoLevel3Shift, VK_MENU},
}};

}  // namespace

uint16_t VirtualKeyOfKeysym(uint32_t keysym) {
    // Both letter cases give the same key: 0x0062 and 0x0042 both become 'B'.
    if (keysym >= sym::kLowerA && keysym <= sym::kLowerZ) return static_cast<uint16_t>('A' + (keysym - sym::kLowerA));
    if (keysym >= sym::kUpperA && keysym <= sym::kUpperZ) return static_cast<uint16_t>('A' + (keysym - sym::kUpperA));
    if (keysym >= sym::k0 && keysym <= sym::k9) return static_cast<uint16_t>('0' + (keysym - sym::k0));
    // 0xffc0 is two past kF1 and gives VK_F1 + 2, which is F3.
    if (keysym >= sym::kF1 && keysym <= sym::kF12) return static_cast<uint16_t>(VK_F1 + (keysym - sym::kF1));
    for (const KeyOfSym& k : kNamed) {
        if (k.keysym == keysym) return k.vk;
    }
    // Keys without a mapping, such as punctuation, all share this code, so it does not tell them
    // apart.
    return VK_OEM_CHAR;
}

}  // namespace plat
