// config_dialog.cpp — the configuration dialog: check boxes only, two groups
// of which exactly one box is shown checked. Clicks change the settings
// variables and SetButtons redraws the boxes from them; OK stores everything.
#include "config_dialog.h"

#include "globals.h"
#include "settings.h"

static char TempBitMapName[200];

// One filter: its description, its pattern, and the closing NUL.
static const char Filters[] = "BitMaps(*.BMP)\0*.BMP\0";

BOOL REGISTERDIALOGCLASSES(HINSTANCE hInstance) {
    (void)hInstance;
    return TRUE;
}

static int16_t Toggled(int16_t flag) { return flag == 0 ? 1 : 0; }

static int16_t Checked(int16_t flag) { return flag ? 1 : 0; }

// Of a group, the first box whose flag is on is checked, the last when none is.
static void CheckFirstOf(HWND hdlg, const int16_t* pIds, const int16_t* pFlags) {
    for (int16_t i = 0; i < 3; i++) CheckDlgButton(hdlg, pIds[i], 0);
    int16_t i = 0;
    while (i < 2 && pFlags[i] == 0) i++;
    CheckDlgButton(hdlg, pIds[i], 1);
}

void SetButtons(HWND hdlg) {
    const int16_t BackIds[3] = {IDD_RANDOM, IDD_PATTERN, IDD_DEFAULT};
    const int16_t BackFlags[3] = {USERANDOM, USEPATTERN, USEDEFAULT};
    CheckFirstOf(hdlg, BackIds, BackFlags);

    CheckDlgButton(hdlg, IDD_REVERSE, Checked(REVERSE));
    CheckDlgButton(hdlg, IDD_MAGNIFY, Checked(MAGNIFY));
    CheckDlgButton(hdlg, IDD_ASPECT, Checked(ASPECT));

    if (BitMapName[0] == '\0') {
        CheckDlgButton(hdlg, IDD_USEBITMAP, 2);
        CheckDlgButton(hdlg, IDD_USEEITHER, 2);
        CheckDlgButton(hdlg, IDD_USEDESKTOP, 1);
    } else {
        const int16_t SourceIds[3] = {IDD_USEDESKTOP, IDD_USEBITMAP, IDD_USEEITHER};
        const int16_t SourceFlags[3] = {USEDESKTOP, USEBITMAP, USEBOTH};
        CheckFirstOf(hdlg, SourceIds, SourceFlags);
    }
}

BOOL GetBitMapName(LPSTR lpszBitMapName) {
    OPENFILENAME OpenFileName = {};
    lpszBitMapName[0] = '\0';

    OpenFileName.lStructSize = sizeof OpenFileName;
    OpenFileName.hwndOwner = hMainWindow;
    OpenFileName.hInstance = 0;
    OpenFileName.lpstrFilter = Filters;
    OpenFileName.nFilterIndex = 1;
    OpenFileName.lpstrFile = lpszBitMapName;
    OpenFileName.nMaxFile = 200;
    OpenFileName.lpstrTitle = "Choose a File";
    OpenFileName.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
    OpenFileName.lpstrDefExt = "BMP";
    GetOpenFileName(&OpenFileName);
    return lpszBitMapName[0] != '\0';
}

static void ShowPasswordState(HWND hwndDlg) {
    CheckDlgButton(hwndDlg, IDD_PASSWORDPROTECTED, bPassword);
    EnableWindow(GetDlgItem(hwndDlg, IDD_SETPASSWORD), bPassword != 0);
}

static BOOL OnInitDialog(HWND hwndDlg) {
    hMainWindow = hwndDlg;
    GETPROFILE();
    SetButtons(hwndDlg);
    ShowPasswordState(hwndDlg);
    return TRUE;
}

// Sets the three flags of a depth-source or background group.
static void Choose(int16_t* pOn, int16_t* pOff1, int16_t* pOff2) {
    *pOn = 1;
    *pOff1 = 0;
    *pOff2 = 0;
}

// Applies a settings box's click to the variables; FALSE when the click is
// refused (a bitmap source with no bitmap chosen), so nothing is redrawn.
static BOOL ApplyClick(WPARAM id) {
    switch (id) {
        case IDD_USEDESKTOP: Choose(&USEDESKTOP, &USEBOTH, &USEBITMAP); return TRUE;
        case IDD_USEBITMAP:
            if (BitMapName[0] == '\0') return FALSE;
            Choose(&USEBITMAP, &USEBOTH, &USEDESKTOP);
            return TRUE;
        case IDD_USEEITHER:
            if (BitMapName[0] == '\0') return FALSE;
            Choose(&USEBOTH, &USEDESKTOP, &USEBITMAP);
            return TRUE;
        case IDD_REVERSE: REVERSE = Toggled(REVERSE); return TRUE;
        case IDD_MAGNIFY:
            MAGNIFY = Toggled(MAGNIFY);
            if (MAGNIFY == 0) ASPECT = 0;
            return TRUE;
        case IDD_ASPECT:
            ASPECT = Toggled(ASPECT);
            if (ASPECT == 1) MAGNIFY = 1;
            return TRUE;
        case IDD_RANDOM: Choose(&USERANDOM, &USEDEFAULT, &USEPATTERN); return TRUE;
        case IDD_PATTERN: Choose(&USEPATTERN, &USEDEFAULT, &USERANDOM); return TRUE;
        case IDD_DEFAULT: Choose(&USEDEFAULT, &USERANDOM, &USEPATTERN); return TRUE;
    }
    return FALSE;
}

static BOOL OnCommand(HWND hwndDlg, WPARAM wParam) {
    switch (wParam) {
        case IDOK:
            // Not saved is not OK: the dialog stays, so the user may try again or cancel.
            if (!SETPROFILE()) {
                SHOWSAVEFAILURE(hwndDlg, "The settings were not saved.");
                return TRUE;
            }
            EndDialog(hwndDlg, 1);
            return TRUE;
        case IDCANCEL:
            EndDialog(hwndDlg, 0);
            return TRUE;
        case IDD_SETPASSWORD:
            DLGSETPASSWORD();
            return TRUE;
        case IDD_PASSWORDPROTECTED:
            bPassword = bPassword ^ 1;
            ShowPasswordState(hwndDlg);
            return TRUE;
        case IDD_SELECTBITMAP:
            if (GetBitMapName(TempBitMapName)) {
                lstrcpy(BitMapName, TempBitMapName);
                SetButtons(hwndDlg);
            }
            return TRUE;
        case IDD_HELP:
            WinExec("Write.exe velkora.wri", SW_SHOW);
            return TRUE;
        case IDD_USEDESKTOP: case IDD_USEBITMAP: case IDD_USEEITHER: case IDD_REVERSE: case IDD_MAGNIFY:
        case IDD_ASPECT: case IDD_RANDOM: case IDD_PATTERN: case IDD_DEFAULT:
            if (ApplyClick(wParam)) SetButtons(hwndDlg);
            return TRUE;
    }
    return FALSE;
}

BOOL SCREENSAVERCONFIGUREDIALOG(HWND hwndDlg, UINT uiMsg, WPARAM wParam, LPARAM lParam) {
    (void)lParam;
    switch (uiMsg) {
        case WM_INITDIALOG:
            return OnInitDialog(hwndDlg);
        case WM_COMMAND:
            return OnCommand(hwndDlg, wParam);
    }
    return FALSE;
}
