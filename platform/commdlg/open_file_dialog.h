// open_file_dialog.h — the "Choose a File" dialog behind GetOpenFileName.
#pragma once

#include <string>

#include "commdlg/file_filter.h"
#include "commdlg/typed_name.h"
#include "win16/types.h"

namespace plat {

struct OpenFileRequest {
    HWND owner = 0;
    std::string title;
    std::string startDir;  // absolute
    FileFilter filter;
    TypedNameRules rules;
};

// Runs the dialog; true with the chosen file's full path in *path, false
// when the user cancelled or the dialog could not be made.
bool RunOpenFileDialog(const OpenFileRequest& request, std::string* path);

}  // namespace plat
