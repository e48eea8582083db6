// dialog_box.h — modal dialogs from template text, for the platform's own
// dialogs (the open-file dialog) that are not resources of the program.
#pragma once

#include <string_view>

#include "win16/types.h"

namespace plat {

// As DialogBox, with the template given as text; WM_INITDIALOG gets
// initParam. -1 when the template is bad (the message goes to standard error)
// or the dialog cannot be made.
int16_t DialogBoxFromText(HINSTANCE hInstance, std::string_view text, HWND owner, DLGPROC proc, LPARAM initParam);

}  // namespace plat
