// commdlg_app.cpp — a small program written as a Windows 3.x application
// that asks for a file and for help the way the saver does, the subject of
// the open-file and help tests. Its command line says what it does, and it
// prints what came back to standard output:
//
//   open [DIR]          GetOpenFileName filled as the saver fills it, with
//                       no owner, after moving to the working directory DIR
//                       when given; prints "open <result> <buffer>", the
//                       buffer set to "unchanged" before the call, and
//                       after a choice "offsets <nFileOffset> <nFileExtension>".
//   openin DIR          the same, with DIR as lpstrInitialDir instead.
//   help FILE CONTEXT   the dialog below; its Help button calls WinHelp with
//                       HELP_CONTEXT and prints "winhelp <result>".
//   index FILE          the same with HELP_INDEX.
//   exec COMMAND LINE   the same with WinExec; prints "winexec <result>".
//
// The dialog is "DLG_CHANGEPASSWORD" of the program's resources: Cancel calls
// WinHelp with HELP_QUIT and ends it, OK ends it without. At its end the
// program prints "field <text of field 202>", so that a test can tell that
// the dialog took typed text while help was open.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "win16.h"

static const char Filters[] = "BitMaps(*.BMP)\0*.BMP\0";
static const int16_t IDD_NEWPASSWORD = 202;
static const int16_t IDD_HELP = 204;

static char szMode[16];
static char szArgument[200];
static DWORD dwContext;

static void Print(const char* szWhat, long lResult) {
    std::printf("%s %ld\n", szWhat, lResult);
    std::fflush(stdout);
}

static int16_t OpenFile(LPCSTR lpszInitialDir) {
    char szFile[200] = "unchanged";
    OPENFILENAME ofn = {};
    ofn.lStructSize = sizeof ofn;
    ofn.lpstrFilter = Filters;
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = szFile;
    ofn.nMaxFile = sizeof szFile;
    ofn.lpstrInitialDir = lpszInitialDir[0] ? lpszInitialDir : NULL;
    ofn.lpstrTitle = "Choose a File";
    ofn.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
    ofn.lpstrDefExt = "BMP";
    BOOL bResult = GetOpenFileName(&ofn);
    std::printf("open %d %s\n", bResult, szFile);
    if (bResult) std::printf("offsets %u %u\n", ofn.nFileOffset, ofn.nFileExtension);
    std::fflush(stdout);
    return 0;
}

static void AskForHelp(HWND hwndDlg) {
    if (std::strcmp(szMode, "exec") == 0)
        Print("winexec", WinExec(szArgument, SW_SHOW));
    else if (std::strcmp(szMode, "index") == 0)
        Print("winhelp", WinHelp(hwndDlg, szArgument, HELP_INDEX, 0));
    else
        Print("winhelp", WinHelp(hwndDlg, szArgument, HELP_CONTEXT, dwContext));
}

static void PrintField(HWND hwndDlg) {
    char szText[64] = "";
    GetDlgItemText(hwndDlg, IDD_NEWPASSWORD, szText, sizeof szText);
    std::printf("field %s\n", szText);
    std::fflush(stdout);
}

BOOL HELPDLGPROC(HWND hwndDlg, UINT uiMsg, WPARAM wParam, LPARAM lParam) {
    (void)lParam;
    if (uiMsg == WM_INITDIALOG) return TRUE;
    if (uiMsg != WM_COMMAND) return FALSE;
    switch (wParam) {
        case IDD_HELP:
            AskForHelp(hwndDlg);
            return TRUE;
        case IDCANCEL:
            Print("winhelp", WinHelp(hwndDlg, szArgument, HELP_QUIT, 0));
            PrintField(hwndDlg);
            EndDialog(hwndDlg, 0);
            return TRUE;
        case IDOK:
            PrintField(hwndDlg);
            EndDialog(hwndDlg, 1);
            return TRUE;
    }
    return FALSE;
}

// "MODE REST": the mode, then the rest of the line (for help, a file and a context).
static void ReadCommandLine(LPCSTR lpszCmdParam) {
    std::sscanf(lpszCmdParam, "%15s", szMode);
    LPCSTR lpszRest = lpszCmdParam + std::strlen(szMode);
    while (*lpszRest == ' ') lpszRest++;
    lstrcpyn(szArgument, lpszRest, sizeof szArgument);
    if (std::strcmp(szMode, "help") == 0) {
        LPSTR lpszBlank = std::strchr(szArgument, ' ');
        if (lpszBlank) {
            *lpszBlank = '\0';
            dwContext = (DWORD)std::strtoul(lpszBlank + 1, NULL, 10);
        }
    }
}

int16_t WINMAIN(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpszCmdParam, int16_t nCmdShow) {
    (void)hPrevInstance;
    (void)nCmdShow;
    ReadCommandLine(lpszCmdParam);
    if (std::strcmp(szMode, "openin") == 0) return OpenFile(szArgument);
    if (std::strcmp(szMode, "open") == 0) {
        if (szArgument[0] && chdir(szArgument) != 0) return 1;
        return OpenFile("");
    }
    FARPROC lpfnProc = MakeProcInstance((FARPROC)HELPDLGPROC, hInstance);
    DialogBox(hInstance, "DLG_CHANGEPASSWORD", 0, (DLGPROC)lpfnProc);
    FreeProcInstance(lpfnProc);
    return 0;
}
