// win16/kernel.h — KERNEL: memory handles, files, private profiles, strings,
// the tick count, procedure instances and program launch.
#pragma once

#include "win16/types.h"

// ---- Local and global memory -------------------------------------------
#define LMEM_FIXED 0x0000
#define LMEM_MOVEABLE 0x0002
#define LMEM_ZEROINIT 0x0040
#define LPTR (LMEM_FIXED | LMEM_ZEROINIT)
#define LHND (LMEM_MOVEABLE | LMEM_ZEROINIT)

#define GMEM_FIXED 0x0000
#define GMEM_MOVEABLE 0x0002
#define GMEM_ZEROINIT 0x0040
#define GPTR (GMEM_FIXED | GMEM_ZEROINIT)
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)

// Sizes are bytes; a local block may be as large as a global one here, but the
// saver keeps to the 16-bit limits of the local heap anyway.
HLOCAL LocalAlloc(UINT uFlags, UINT uBytes);
LPSTR LocalLock(HLOCAL hMem);  // NULL for a stale or wrong handle
BOOL LocalUnlock(HLOCAL hMem);
HLOCAL LocalFree(HLOCAL hMem);  // NULL on success, hMem on failure
UINT LocalSize(HLOCAL hMem);

HGLOBAL GlobalAlloc(UINT uFlags, DWORD dwBytes);
LPVOID GlobalLock(HGLOBAL hMem);
BOOL GlobalUnlock(HGLOBAL hMem);
HGLOBAL GlobalFree(HGLOBAL hMem);
DWORD GlobalSize(HGLOBAL hMem);

// ---- Files ---------------------------------------------------------------
#define HFILE_ERROR ((HFILE)-1)
#define OF_READ 0x0000
#define OF_WRITE 0x0001
#define OF_READWRITE 0x0002
#define OF_SHARE_DENY_NONE 0x0040
#define FILE_BEGIN 0
#define FILE_CURRENT 1
#define FILE_END 2

HFILE _lopen(LPCSTR lpPathName, int16_t iReadWrite);
LONG _llseek(HFILE hFile, LONG lOffset, int16_t iOrigin);  // -1 on failure
LONG _hread(HFILE hFile, LPVOID lpBuffer, LONG lBytes);    // -1 on failure
HFILE _lclose(HFILE hFile);                                 // 0, or HFILE_ERROR

// ---- Private profiles (INI files) -------------------------------------------
// A file name without a directory names a file in the Windows directory.
UINT GetPrivateProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int16_t iDefault, LPCSTR lpszFilename);
int16_t GetPrivateProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault, LPSTR lpszReturnBuffer,
                                int16_t cbReturnBuffer, LPCSTR lpszFilename);
BOOL WritePrivateProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszString, LPCSTR lpszFilename);
// Not of Windows 3.x, which gives no reason: why the last write above that
// failed did so, one sentence naming the file ("/home/ann/.config/velkora/
// CONTROL.INI cannot be written: Permission denied"); "" when none has
// failed. At most cbSize - 1 characters; returns the length.
UINT GetProfileWriteError(LPSTR lpBuffer, UINT cbSize);
// The Windows directory, where CONTROL.INI lives ($VELKORA_WINDIR, else
// $XDG_CONFIG_HOME/velkora, else ~/.config/velkora): at most cbSize - 1
// characters, returns the length.
UINT GetWindowsDirectory(LPSTR lpBuffer, UINT cbSize);

// ---- Strings (ANSI = ISO 8859-1 here) ---------------------------------------
LPSTR AnsiUpper(LPSTR lpsz);
LPSTR AnsiLower(LPSTR lpsz);
LPSTR lstrcpyn(LPSTR lpszDest, LPCSTR lpszSrc, int16_t cchMax);  // copies at most cchMax-1, terminates
LPSTR lstrcpy(LPSTR lpszDest, LPCSTR lpszSrc);
LPSTR lstrcat(LPSTR lpszDest, LPCSTR lpszSrc);
int16_t lstrlen(LPCSTR lpsz);
int16_t lstrcmp(LPCSTR a, LPCSTR b);
int16_t lstrcmpi(LPCSTR a, LPCSTR b);  // case-blind by the ANSI upper-casing
// Decimal conversion as the C runtime's itoa with radix 10 (the saver uses it for settings).
LPSTR itoa(int16_t value, LPSTR buffer, int16_t radix);

// ---- Time, instances, procedures, programs ----------------------------------
DWORD GetTickCount(void);  // milliseconds of the run's clock (virtual when headless)

FARPROC MakeProcInstance(FARPROC lpProc, HINSTANCE hInstance);
void FreeProcInstance(FARPROC lpProc);

#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_SHOW 5
// Starts one of the platform's own programs by name ("Write.exe DOC" opens DOC
// in the read-only help viewer). Nothing goes through a shell. Returns > 32 on
// success, as Windows does, or an error code (2: not found).
UINT WinExec(LPCSTR lpszCmdLine, UINT fuCmdShow);

// Supplied by the program: the platform's process entry calls it with the
// command tail (the arguments joined by blanks).
int16_t WINMAIN(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpszCmdParam, int16_t nCmdShow);
