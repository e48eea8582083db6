// dialog_run.h — dialogs run for real on the headless screen, driven by a
// script, with procedures that record what they see.
#pragma once

#include <string>
#include <vector>

#include "win16.h"

namespace vtest {

// Brings the headless platform up on a small screen with the program's
// resources; the script's commands (one an element) run on the virtual clock
// while the dialogs wait for input. Events go to eventLogPath when given.
void Start(const std::vector<std::string>& script, int width = 640, int height = 480,
           const std::string& eventLogPath = "");

// A path for a screenshot that the tests leave for people to look at
// (in the build tree, tests/dialogs/shots).
std::string ShotPath(const std::string& name);

// What the recording procedure saw.
struct Seen {
    std::vector<int> commands;    // WM_COMMAND ids, in order (EN_CHANGE left out)
    std::vector<UINT> codes;      // their notification codes
    std::vector<UINT> checks;     // for each command, the check state of its control at that moment
    std::vector<int> focusTrail;  // ids of the controls that had the focus, as it moved (sampled by a timer)
    int editChanges = 0;          // EN_CHANGE notifications
    std::string endText;          // the text of control 201 (or 5) when the dialog ended
};
extern Seen gSeen;

// Extra work for WM_INITDIALOG of the recording procedure.
extern void (*gOnInit)(HWND dlg);

// A placeholder dialog procedure: records commands and the focus, ends the
// dialog on IDOK and IDCANCEL with that id.
BOOL RecordingProc(HWND hwndDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);

// A visible top-level window of its own class (grey background) with
// procedure proc, to own dialogs; with a 55 ms timer when timer is set.
HWND MakeWindow(const char* className, WNDPROC proc, RECT r, bool timer);

// The template of a small test dialog around the given control lines.
std::string TestDialog(const std::string& controls, const std::string& extra = "FONT 8, \"MS Sans Serif\"");

}  // namespace vtest
