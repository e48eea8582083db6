// get_open_file_name.cpp — GetOpenFileName: the record checked, the dialog
// run, the chosen path written back with its offsets. A path that does not
// fit the caller's buffer is refused in the dialog, never cut.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "commdlg/open_file_dialog.h"
#include "win16/commdlg.h"
#include "win16/user.h"

namespace plat {
namespace {

// Offsets are 16-bit fields, so no path may pass them.
constexpr size_t kLongestPath = 32767;
// Programs written for Windows 3.1 give the size its record had there.
constexpr DWORD kWindows31RecordSize = 72;

bool IsUsable(const OPENFILENAME* ofn) {
    return ofn && (ofn->lStructSize == sizeof(OPENFILENAME) || ofn->lStructSize == kWindows31RecordSize) &&
           ofn->lpstrFile && ofn->nMaxFile >= 2;
}

std::string StartDirectory(LPCSTR initialDir) {
    std::error_code error;
    std::filesystem::path cwd = std::filesystem::current_path(error);
    std::string dir = error ? "/" : cwd.string();
    if (initialDir && *initialDir) {
        std::string asked = FullPathOf(dir, initialDir);
        if (std::filesystem::is_directory(asked, error)) return asked;
    }
    return dir;
}

OpenFileRequest RequestFor(const OPENFILENAME& ofn) {
    OpenFileRequest r;
    r.owner = IsWindow(ofn.hwndOwner) ? ofn.hwndOwner : 0;
    r.title = ofn.lpstrTitle ? ofn.lpstrTitle : "Open";
    r.startDir = StartDirectory(ofn.lpstrInitialDir);
    r.filter = SelectFilter(ofn.lpstrFilter, ofn.nFilterIndex);
    r.rules.defaultExtension = ofn.lpstrDefExt ? ofn.lpstrDefExt : "";
    r.rules.fileMustExist = (ofn.Flags & OFN_FILEMUSTEXIST) != 0;
    r.rules.pathMustExist = r.rules.fileMustExist || (ofn.Flags & OFN_PATHMUSTEXIST) != 0;
    r.rules.maxLength = std::min<size_t>(ofn.nMaxFile - 1, kLongestPath);
    return r;
}

void WriteResult(OPENFILENAME& ofn, const std::string& path) {
    std::memcpy(ofn.lpstrFile, path.c_str(), path.size() + 1);
    size_t nameAt = path.rfind('/') + 1;
    size_t dot = path.rfind('.');
    ofn.nFileOffset = static_cast<UINT>(nameAt);
    ofn.nFileExtension = static_cast<UINT>(dot != std::string::npos && dot > nameAt ? dot + 1 : path.size());
    std::string name = path.substr(nameAt);
    if (ofn.lpstrFileTitle && ofn.nMaxFileTitle > name.size())
        std::memcpy(ofn.lpstrFileTitle, name.c_str(), name.size() + 1);
}

}  // namespace
}  // namespace plat

BOOL GetOpenFileName(OPENFILENAME* lpofn) {
    if (!plat::IsUsable(lpofn)) return FALSE;
    std::string path;
    if (!plat::RunOpenFileDialog(plat::RequestFor(*lpofn), &path)) return FALSE;
    plat::WriteResult(*lpofn, path);
    return TRUE;
}
