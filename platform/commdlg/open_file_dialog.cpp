// open_file_dialog.cpp — the "Choose a File" dialog: the typed name, the
// files of the current directory that the filter admits, its
// sub-directories, the filter's description, OK and Cancel. A click on a
// file puts its name in the field; a double-click or OK chooses; a
// double-click on a directory, or a directory typed, goes there.
//
// Names on disk are bytes, UTF-8 on a system of today; the dialog's text is
// ISO 8859-1. The lists show each name as that text can (kernel/
// utf8_latin1.h) and remember the bytes, so what is chosen is opened by its
// real name; a typed name is looked for in UTF-8 first, then as typed.
#include "commdlg/open_file_dialog.h"

#include <algorithm>
#include <vector>

#include "commdlg/directory_listing.h"
#include "device/latin1_utf8.h"
#include "kernel/utf8_latin1.h"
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
    // The names on disk of the lists' items, in the order shown; the
    // directories' first is ".." below the root.
    std::vector<std::string> files, directories;
};

Session* SessionOf(HWND dlg) {
    const DialogState* state = DialogStateOf(dlg);
    return state ? reinterpret_cast<Session*>(state->initParam) : nullptr;
}

void Refuse(HWND dlg, const Session& s, const std::string& text) {
    MessageBox(dlg, text.c_str(), s.request->title.c_str(), MB_OK | MB_ICONEXCLAMATION);
}

// Directories show in brackets.
void FillList(HWND dlg, int16_t id, const std::vector<std::string>& names, bool brackets) {
    SendDlgItemMessage(dlg, id, LB_RESETCONTENT, 0, 0);
    for (const std::string& name : names) {
        const std::string shown = brackets ? "[" + ShownFileName(name) + "]" : ShownFileName(name);
        SendDlgItemMessage(dlg, id, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(shown.c_str()));
    }
}

// The parent first.
std::vector<std::string> DirectoryNames(const std::string& dir, const std::vector<std::string>& names) {
    std::vector<std::string> items;
    if (dir != "/") items.push_back(kParent);
    items.insert(items.end(), names.begin(), names.end());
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
    SetDlgItemText(dlg, kCurrentDir, FittedPath(GetDlgItem(dlg, kCurrentDir), ShownFileName(dir)).c_str());
}

bool ShowDirectory(HWND dlg, Session& s, const std::string& dir) {
    DirectoryListing listing;
    if (!ListDirectory(dir, s.request->filter, &listing)) return false;
    s.dir = dir;
    s.files = listing.files;
    s.directories = DirectoryNames(dir, listing.directories);
    FillList(dlg, kFiles, s.files, false);
    FillList(dlg, kDirectories, s.directories, true);
    ShowCurrentDirectory(dlg, dir);
    return true;
}

void GoTo(HWND dlg, Session& s, const std::string& dir) {
    if (ShowDirectory(dlg, s, dir)) {
        SetDlgItemText(dlg, kFileName, "");
    } else {
        Refuse(dlg, s, "The directory cannot be read: " + ShownFileName(dir));
    }
}

// The name on disk of the selected item of a list; "" when none is selected.
std::string SelectedName(HWND dlg, int16_t id, const std::vector<std::string>& names) {
    LRESULT index = SendDlgItemMessage(dlg, id, LB_GETCURSEL, 0, 0);
    return index >= 0 && static_cast<size_t>(index) < names.size() ? names[static_cast<size_t>(index)] : "";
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
    const std::string path = ShownFileName(name.path);
    switch (name.kind) {
        case Kind::NoSuchPath: return "The directory does not exist: " + path;
        case Kind::NoSuchFile: return "The file does not exist: " + path;
        case Kind::NotAFile: return "This is not a file: " + path;
        case Kind::TooLong: return "The path is too long: " + path;
        default: return "";
    }
}

bool Found(const TypedName& name) {
    return name.kind == TypedName::Kind::File || name.kind == TypedName::Kind::Directory;
}

// What the typed text names on disk: the selected file when it shows as
// typed; else the name in UTF-8, as names are written today, or failing
// that the bytes as typed (a name from an older ISO 8859-1 system).
TypedName Resolve(HWND dlg, const Session& s, const std::string& typed) {
    const std::string selected = SelectedName(dlg, kFiles, s.files);
    if (!selected.empty() && ShownFileName(selected) == typed) return ResolveTypedName(s.dir, selected, s.request->rules);
    const TypedName utf8 = ResolveTypedName(s.dir, Latin1ToUtf8(typed), s.request->rules);
    if (Found(utf8)) return utf8;
    const TypedName asTyped = ResolveTypedName(s.dir, typed, s.request->rules);
    return Found(asTyped) ? asTyped : utf8;
}

void Accept(HWND dlg, Session& s, const TypedName& name) {
    using Kind = TypedName::Kind;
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
    const std::string name = SelectedName(dlg, kDirectories, s.directories);
    if (!name.empty()) GoTo(dlg, s, FullPathOf(s.dir, name));
}

// OK with nothing typed opens the selected directory, as Enter in its list does.
void OnOK(HWND dlg, Session& s) {
    std::string typed = TypedText(dlg);
    if (typed.empty() && !SelectedName(dlg, kDirectories, s.directories).empty()) {
        OpenSelectedDirectory(dlg, s);
    } else {
        Accept(dlg, s, Resolve(dlg, s, typed));
    }
}

BOOL OnCommand(HWND dlg, Session& s, WPARAM id, UINT code) {
    switch (id) {
        case IDOK: OnOK(dlg, s); return TRUE;
        case IDCANCEL: EndDialog(dlg, IDCANCEL); return TRUE;
        case kFiles:
            if (code == LBN_SELCHANGE)
                SetDlgItemText(dlg, kFileName, ShownFileName(SelectedName(dlg, kFiles, s.files)).c_str());
            if (code == LBN_DBLCLK)
                Accept(dlg, s, ResolveTypedName(s.dir, SelectedName(dlg, kFiles, s.files), s.request->rules));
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
    Session session{&request, request.startDir, "", {}, {}};
    int16_t result = DialogBoxFromText(0, kTemplate, request.owner, OpenFileProc, reinterpret_cast<LPARAM>(&session));
    if (result != IDOK || session.chosen.empty()) return false;
    *path = session.chosen;
    return true;
}

}  // namespace plat
