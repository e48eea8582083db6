// dialog_run.cpp — the headless platform for dialog tests, and the recording procedure.
#include "dialog_run.h"

#include <filesystem>
#include <sstream>
#include <string>

#include "headless_start.h"
#include "kernel/resources.h"

namespace vtest {

// Runs dialogs on a headless screen under a script and records what their procedure sees. Start
// hands the joined script to the platform and registers the program's resources, so a test calls
// it before opening a dialog. RecordingProc then takes the dialog's messages: timer ticks sample
// the focus, and commands go to OnCommand, which ends the dialog on IDOK or IDCANCEL. Tests read
// the result from gSeen after the dialog returns.
Seen gSeen;
void (*gOnInit)(HWND dlg) = nullptr;

namespace {

constexpr UINT kFocusTimer = 77;

// Only a direct child of dlg counts, so no focus, or focus in a nested dialog, gives 0. Repeated
// samples are merged: 203, 203, 0, 0, 203 is kept as 203, 0, 203.
void NoteFocus(HWND dlg) {
    HWND focus = GetFocus();
    int id = focus && GetParent(focus) == dlg ? GetDlgCtrlID(focus) : 0;
    if (gSeen.focusTrail.empty() || gSeen.focusTrail.back() != id) gSeen.focusTrail.push_back(id);
}

std::string FieldText(HWND dlg) {
    char text[64] = "";
    int16_t field = GetDlgItem(dlg, 201) ? 201 : 5;
    GetDlgItemText(dlg, field, text, sizeof text);
    return text;
}

void OnCommand(HWND dlg, WPARAM id, LPARAM lParam) {
    // The notification code is the high word of lParam in Win16. Leaving early keeps typed
    // characters out of the command list.
    if (HIWORD(lParam) == EN_CHANGE) {
        ++gSeen.editChanges;
        return;
    }
    // The three lists grow together, so one index describes one command in each.
    gSeen.commands.push_back(static_cast<int16_t>(id));
    gSeen.codes.push_back(HIWORD(lParam));
    gSeen.checks.push_back(IsDlgButtonChecked(dlg, static_cast<int16_t>(id)));
    if (id == IDOK || id == IDCANCEL) {
        // Read before EndDialog, while the field still exists.
        gSeen.endText = FieldText(dlg);
        EndDialog(dlg, static_cast<int16_t>(id));
    }
}

}  // namespace

void Start(const std::vector<std::string>& script, int width, int height, const std::string& eventLogPath) {
    plat::StartSettings settings;
    settings.headless.width = width;
    settings.headless.height = height;
    std::ostringstream text;
    for (const std::string& line : script) text << line << "\n";
    settings.headless.script = text.str();
    settings.eventLogPath = eventLogPath;
    vtest::StartHeadless(settings);
    plat::RegisterResources(plat::ProgramResources());
}

std::string ShotPath(const std::string& name) {
    std::filesystem::path dir = std::filesystem::path(VELKORA_SHOT_DIR);
    std::filesystem::create_directories(dir);
    return (dir / (name + ".png")).string();
}

BOOL RecordingProc(HWND hwndDlg, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    switch (uMsg) {
        case WM_INITDIALOG:
            SetTimer(hwndDlg, kFocusTimer, 1, nullptr);
            if (gOnInit) gOnInit(hwndDlg);
            return TRUE;
        case WM_TIMER:
            NoteFocus(hwndDlg);
            return TRUE;
        case WM_COMMAND:
            OnCommand(hwndDlg, wParam, lParam);
            return TRUE;
        default:
            return FALSE;
    }
}

HWND MakeWindow(const char* className, WNDPROC proc, RECT r, bool timer) {
    WNDCLASS wc{};
    wc.lpfnWndProc = proc;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    wc.lpszClassName = className;
    RegisterClass(&wc);
    // A popup without caption or border has its client origin at r.left, r.top, which the
    // placement test relies on.
    HWND hwnd = CreateWindow(className, "", WS_POPUP | WS_VISIBLE, r.left, r.top, static_cast<int16_t>(r.right - r.left),
                             static_cast<int16_t>(r.bottom - r.top), 0, 0, 0, nullptr);
    if (timer) SetTimer(hwnd, 1, 55, nullptr);
    return hwnd;
}

std::string TestDialog(const std::string& controls, const std::string& extra) {
    // KeptOnTheScreen searches for this rectangle's exact text and replaces its 16 characters, so
    // change both together.
    return "TEST DIALOG 20, 20, 200, 100\nSTYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU\n"
           "CAPTION \"Test\"\n" +
           extra + "\nBEGIN\n" + controls + "\nEND\n";
}

}  // namespace vtest
