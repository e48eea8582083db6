// dialog_template.h — dialog templates in resource-script text, as resources/
// holds them:
//
//   NAME DIALOG x, y, cx, cy
//   STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION
//   CAPTION "text"
//   FONT 8, "MS Sans Serif"
//   BEGIN
//       LTEXT "text", id, x, y, cx, cy [, style]
//       EDITTEXT id, x, y, cx, cy [, style]
//       DEFPUSHBUTTON / PUSHBUTTON / GROUPBOX "text", id, x, y, cx, cy [, style]
//       LISTBOX id, x, y, cx, cy [, style]
//       CONTROL "text", id, class, style, x, y, cx, cy
//   END
//
// Positions and sizes are dialog units. A style given on a control line is
// added to the defaults of its statement; "NOT name" takes a bit away.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "win16/types.h"

namespace plat {

struct ControlTemplate {
    std::string className;  // "STATIC", "EDIT", "BUTTON", "LISTBOX" or a class given to CONTROL
    std::string text;
    int16_t id = -1;
    int16_t x = 0, y = 0, cx = 0, cy = 0;
    DWORD style = 0;  // WS_CHILD included
};

struct DialogTemplate {
    std::string name;
    int16_t x = 0, y = 0, cx = 0, cy = 0;
    DWORD style = 0;
    std::string caption;
    bool hasFont = false;  // false: the system font
    int16_t pointSize = 0;
    std::string faceName;
    std::vector<ControlTemplate> controls;  // template order
};

// Parses one template. On failure returns false with a message that names
// the line ("line 4: ...") and leaves *out unspecified.
[[nodiscard]] bool ParseDialogTemplate(std::string_view text, DialogTemplate* out, std::string* error);

}  // namespace plat
