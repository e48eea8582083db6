// open_file_dialog.cpp — the "Choose a File" dialog: the typed name, the
// files of the current directory that the filter admits, its
// sub-directories, the filter's description, OK and Cancel. A click on a
// file puts its name in the field; a double-click or OK chooses; a
// double-click on a directory, or a directory typed, goes there.
#include "commdlg/open_file_dialog.h"

#include <algorithm>
#include <vector>

#include "commdlg/directory_listing.h"
#include "user/dialog_box.h"
#include "user/dialog_internal.h"
#include "user/paint_tools.h"
#include "win16/user.h"

namespace plat {
namespace {

constexpr int16_t kFileName = 1152, kFiles = 1120, kCurrentDir = 1088, kDirectories = 1121, kFileType = 1136;

constexpr char kTemplate[] = R"(FILEOPENORD DIALOG 36, 24, 264, 134
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Open"
FONT 8, "MS Sans Serif"
BEGIN
    LTEXT           "File &Name:", 1090, 6, 6, 90, 9
    EDITTEXT        1152, 6, 16, 90, 12, ES_AUTOHSCROLL
    LISTBOX         1120, 6, 32, 90, 68, WS_TABSTOP
    LTEXT           "&Directories:", -1, 110, 6, 92, 9
    LTEXT           "", 1088, 110, 18, 92, 9, SS_NOPREFIX
    LISTBOX         1121, 110, 32, 92, 68, WS_TABSTOP
    LTEXT           "List Files of &Type:", 1089, 6, 104, 90, 9
    LTEXT           "", 1136, 6, 116, 90, 9, SS_NOPREFIX
    DEFPUSHBUTTON   "OK", IDOK, 208, 6, 50, 14
    PUSHBUTTON      "Cancel", IDCANCEL, 208, 24, 50, 14
END
)";

constexpr char kParent[] = "..";

struct Session {
    const OpenFileRequest* request = nullptr;
    std::string dir;
    std::string chosen;
};

Session* SessionOf(HWND dlg) {
    const DialogState* state = DialogStateOf(dlg);
    return state ? reinterpret_cast<Session*>(state->initParam) : nullptr;
}

void Refuse(HWND dlg, const Session& s, const std::string& text) {
    MessageBox(dlg, text.c_str(), s.request->title.c_str(), MB_OK | MB_ICONEXCLAMATION);
}

void FillList(HWND dlg, int16_t id, const std::vector<std::string>& items) {
    SendDlgItemMessage(dlg, id, LB_RESETCONTENT, 0, 0);
    for (const std::string& item : items)
        SendDlgItemMessage(dlg, id, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
}

// Directories show in brackets, the parent first.
std::vector<std::string> DirectoryItems(const std::string& dir, const std::vector<std::string>& names) {
    std::vector<std::string> items;
    if (dir != "/") items.push_back(std::string("[") + kParent + "]");
    for (const std::string& name : names) items.push_back("[" + name + "]");
    return items;
}

int TextWidth(HDC hdc, const std::string& text) {
    return LOWORD(GetTextExtent(hdc, text.c_str(), static_cast<int16_t>(std::min<size_t>(text.size(), INT16_MAX))));
}

// A directory too long for its label shows as ".../its/last/parts".
std::string FittedPath(HWND label, const std::string& dir) {
    RECT r;
    GetClientRect(label, &r);
    HFONT font = static_cast<HFONT>(SendMessage(label, WM_GETFONT, 0, 0));
    return MeasureInFont(font, dir, [&](HDC hdc) {
        std::string shown = dir;
        for (size_t from = dir.find('/', 1); TextWidth(hdc, shown) > r.right && from != std::string::npos;
             from = dir.find('/', from + 1))
            shown = "..." + dir.substr(from);
        return shown;
    });
}

void ShowCurrentDirectory(HWND dlg, const std::string& dir) {
    SetDlgItemText(dlg, kCurrentDir, FittedPath(GetDlgItem(dlg, kCurrentDir), dir).c_str());
}

bool ShowDirectory(HWND dlg, Session& s, const std::string& dir) {
    DirectoryListing listing;
    if (!ListDirectory(dir, s.request->filter, &listing)) return false;
    s.dir = dir;
    FillList(dlg, kFiles, listing.files);
    FillList(dlg, kDirectories, DirectoryItems(dir, listing.directories));
    ShowCurrentDirectory(dlg, dir);
    return true;
}

void GoTo(HWND dlg, Session& s, const std::string& dir) {
    if (ShowDirectory(dlg, s, dir)) {
        SetDlgItemText(dlg, kFileName, "");
    } else {
        Refuse(dlg, s, "The directory cannot be read: " + dir);
    }
}

std::string SelectedItem(HWND dlg, int16_t id) {
    LRESULT index = SendDlgItemMessage(dlg, id, LB_GETCURSEL, 0, 0);
    LRESULT length = index < 0 ? LB_ERR : SendDlgItemMessage(dlg, id, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length < 0) return "";
    std::string text(static_cast<size_t>(length) + 1, '\0');
    SendDlgItemMessage(dlg, id, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(length));
    return text;
}

std::string TypedText(HWND dlg) {
    HWND field = GetDlgItem(dlg, kFileName);
    LRESULT length = SendMessage(field, WM_GETTEXTLENGTH, 0, 0);
    std::string text(static_cast<size_t>(length > 0 ? length : 0) + 1, '\0');
    text.resize(static_cast<size_t>(GetWindowText(field, text.data(), static_cast<int16_t>(text.size()))));
    return text;
}

// The reason a typed name cannot be chosen, one line for the message box.
std::string RefusalOf(const TypedName& name) {
    using Kind = TypedName::Kind;
    switch (name.kind) {
        case Kind::NoSuchPath: return "The directory does not exist: " + name.path;
        case Kind::NoSuchFile: return "The file does not exist: " + name.path;
        case Kind::NotAFile: return "This is not a file: " + name.path;
        case Kind::TooLong: return "The path is too long: " + name.path;
        default: return "";
    }
}

void Accept(HWND dlg, Session& s, const std::string& typed) {
    using Kind = TypedName::Kind;
    TypedName name = ResolveTypedName(s.dir, typed, s.request->rules);
    switch (name.kind) {
        case Kind::Empty:
            MessageBeep(0);
            return;
        case Kind::Directory:
            GoTo(dlg, s, name.path);
            return;
        case Kind::File:
            s.chosen = name.path;
            EndDialog(dlg, IDOK);
            return;
        default:
            Refuse(dlg, s, RefusalOf(name));
            return;
    }
}

void OpenSelectedDirectory(HWND dlg, Session& s) {
    std::string item = SelectedItem(dlg, kDirectories);
    if (item.size() < 3) return;
    GoTo(dlg, s, FullPathOf(s.dir, item.substr(1, item.size() - 2)));
}

// OK with nothing typed opens the selected directory, as Enter in its list does.
void OnOK(HWND dlg, Session& s) {
    std::string typed = TypedText(dlg);
    if (typed.empty() && !SelectedItem(dlg, kDirectories).empty()) {
        OpenSelectedDirectory(dlg, s);
    } else {
        Accept(dlg, s, typed);
    }
}

BOOL OnCommand(HWND dlg, Session& s, WPARAM id, UINT code) {
    switch (id) {
        case IDOK: OnOK(dlg, s); return TRUE;
        case IDCANCEL: EndDialog(dlg, IDCANCEL); return TRUE;
        case kFiles:
            if (code == LBN_SELCHANGE) SetDlgItemText(dlg, kFileName, SelectedItem(dlg, kFiles).c_str());
            if (code == LBN_DBLCLK) Accept(dlg, s, SelectedItem(dlg, kFiles));
            return TRUE;
        case kDirectories:
            if (code == LBN_DBLCLK) OpenSelectedDirectory(dlg, s);
            return TRUE;
        default: return FALSE;
    }
}

void OnInit(HWND dlg, Session& s) {
    SetWindowText(dlg, s.request->title.c_str());
    SetDlgItemText(dlg, kFileType, s.request->filter.description.c_str());
    if (!ShowDirectory(dlg, s, s.dir)) ShowCurrentDirectory(dlg, s.dir);
}

BOOL OpenFileProc(HWND dlg, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    Session* s = SessionOf(dlg);
    if (!s) return FALSE;
    switch (uMsg) {
        case WM_INITDIALOG: OnInit(dlg, *s); return TRUE;
        case WM_COMMAND: return OnCommand(dlg, *s, wParam, HIWORD(lParam));
        default: return FALSE;
    }
}

}  // namespace

bool RunOpenFileDialog(const OpenFileRequest& request, std::string* path) {
    Session session{&request, request.startDir, ""};
    int16_t result = DialogBoxFromText(0, kTemplate, request.owner, OpenFileProc, reinterpret_cast<LPARAM>(&session));
    if (result != IDOK || session.chosen.empty()) return false;
    *path = session.chosen;
    return true;
}

}  // namespace plat
