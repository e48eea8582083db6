// The event log (VELKORA_LOG) of dialogs, which scripted runs of the program
// read to know what the user was shown.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dialog_run.h"

namespace {

std::vector<std::string> LoggedLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

BOOL SettingProc(HWND dlg, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    if (uMsg == WM_INITDIALOG) {
        CheckDlgButton(dlg, 202, 3);
        EnableWindow(GetDlgItem(dlg, 201), FALSE);
    }
    if (uMsg == WM_COMMAND && wParam == 214) MessageBox(dlg, "Help is not here.", "Help", MB_OK);
    return vtest::RecordingProc(dlg, uMsg, wParam, lParam);
}

// Opening and closing, check states as set and as clicked (the state the box
// kept: a two-state box set to 3 shows checked), enabling, and message boxes
// with caption and text.
TEST(DialogEventsTest, DialogsBoxesChecksAndEnablingAreLogged) {
    std::string path = std::string(VELKORA_SHOT_DIR) + "/events.log";
    std::filesystem::create_directories(VELKORA_SHOT_DIR);
    std::remove(path.c_str());
    vtest::Start({"wait 200", "control 203", "control 214", "wait 200", "key Enter", "wait 200", "key Escape"}, 640, 480,
                 path);
    EXPECT_EQ(DialogBox(0, "DLG_SCRNSAVECONFIGURE", 0, SettingProc), IDCANCEL);
    EXPECT_EQ(LoggedLines(path),
              (std::vector<std::string>{"dialog DLG_SCRNSAVECONFIGURE", "check 202 1", "enable 201 0", "check 203 1",
                                        "messagebox Help: Help is not here.", "dialog DLG_SCRNSAVECONFIGURE closed 2"}));
}

}  // namespace
