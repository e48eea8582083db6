// dialog_template_names.cpp — the constants of win16/user.h by name.
#include "user/dialog_template_names.h"

#include "win16/user.h"

namespace plat {
namespace {

// Maps the spelling of a constant to its value for style expressions and ids, through a fixed
// table searched from the front. A lookup compares whole names, case included, and leaves *value
// alone when nothing matches.
struct NamedValue {
    std::string_view name;
    LONG value;
};

// Spelling and value come from the same word, so they cannot drift apart; # keeps the name as
// written even if the constant itself is a macro.
#define NAMED(x) {#x, static_cast<LONG>(x)}

constexpr NamedValue kNames[] = {
    NAMED(WS_OVERLAPPED),  NAMED(WS_POPUP),     NAMED(WS_CHILD),       NAMED(WS_VISIBLE),
    NAMED(WS_DISABLED),    NAMED(WS_CLIPSIBLINGS), NAMED(WS_CAPTION),  NAMED(WS_BORDER),
    NAMED(WS_DLGFRAME),    NAMED(WS_SYSMENU),   NAMED(WS_GROUP),       NAMED(WS_TABSTOP),
    NAMED(DS_ABSALIGN),    NAMED(DS_SYSMODAL),  NAMED(DS_LOCALEDIT),   NAMED(DS_SETFONT),
    NAMED(DS_MODALFRAME),  NAMED(DS_NOIDLEMSG), NAMED(BS_PUSHBUTTON),  NAMED(BS_DEFPUSHBUTTON),
    NAMED(BS_CHECKBOX),    NAMED(BS_AUTOCHECKBOX), NAMED(BS_3STATE),
    NAMED(BS_AUTO3STATE),  NAMED(BS_GROUPBOX),  NAMED(ES_LEFT),
    NAMED(ES_PASSWORD),    NAMED(ES_AUTOHSCROLL), NAMED(SS_LEFT),      NAMED(SS_CENTER),
    NAMED(SS_RIGHT),       NAMED(SS_NOPREFIX),  NAMED(LBS_NOTIFY),     NAMED(LBS_SORT),
    NAMED(IDOK),           NAMED(IDCANCEL),     {"IDC_STATIC", -1},
};

#undef NAMED

}  // namespace

bool LookUpTemplateName(std::string_view name, LONG* value) {
    for (const NamedValue& n : kNames) {
        if (n.name == name) {
            *value = n.value;
            return true;
        }
    }
    return false;
}

}  // namespace plat
