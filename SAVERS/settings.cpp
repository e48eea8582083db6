// settings.cpp — SaverSettings and GETPROFILE/SETPROFILE, which move them
// between memory and CONTROL.INI.
#include "settings.h"

#include "globals.h"

int16_t bPassword = 0;
char BitMapName[200] = "";
int16_t USEDESKTOP = 1;
int16_t USEBITMAP = 0;
int16_t USEBOTH = 0;
int16_t REVERSE = 0;
int16_t MAGNIFY = 0;
int16_t ASPECT = 0;
int16_t USERANDOM = 0;
int16_t USEPATTERN = 0;
int16_t USEDEFAULT = 1;

int16_t BITMAPRESET = 1;
char szAppName[40] = "Screen Saver.Stereogram";

static char szTemp[10];  // decimal text of one flag; "-32768" takes 7 bytes

// The nine flags after "PWProtected" and "BitMap", in the order of the file.
// The bitmap flag was always read as "UseBitmap" and written as "UseBitMap";
// keys match without regard to case, so both name the same key.
typedef struct tagFLAGKEY {
    LPCSTR lpszReadKey;
    LPCSTR lpszWriteKey;
    int16_t* pFlag;
    int16_t iDefault;
} FLAGKEY;

static const FLAGKEY FlagKeys[] = {
    {"UseDeskTop", "UseDeskTop", &USEDESKTOP, 1}, {"UseBitmap", "UseBitMap", &USEBITMAP, 0},
    {"UseBoth", "UseBoth", &USEBOTH, 0},          {"Reverse", "Reverse", &REVERSE, 0},
    {"Magnify", "Magnify", &MAGNIFY, 0},          {"Aspect", "Aspect", &ASPECT, 0},
    {"Random", "Random", &USERANDOM, 0},          {"Pattern", "Pattern", &USEPATTERN, 0},
    {"Default", "Default", &USEDEFAULT, 1},
};
static const int16_t NUMFLAGKEYS = sizeof FlagKeys / sizeof FlagKeys[0];

static int16_t ReadFlag(LPCSTR lpszKey, int16_t iDefault) {
    return (int16_t)GetPrivateProfileInt(szAppName, lpszKey, iDefault, CONTROL_INI);
}

static BOOL WriteFlag(LPCSTR lpszKey, int16_t iFlag) {
    itoa(iFlag, szTemp, 10);
    return WritePrivateProfileString(szAppName, lpszKey, szTemp, CONTROL_INI);
}

void GETPROFILE(void) {
    bPassword = ReadFlag("PWProtected", 0);
    GetPrivateProfileString(szAppName, "BitMap", "", BitMapName, sizeof BitMapName, CONTROL_INI);
    for (int16_t i = 0; i < NUMFLAGKEYS; i++)
        *FlagKeys[i].pFlag = ReadFlag(FlagKeys[i].lpszReadKey, FlagKeys[i].iDefault);
}

// Stops at the first write that fails: the rest would fail the same way.
BOOL SETPROFILE(void) {
    if (!WriteFlag("PWProtected", bPassword)) return FALSE;
    if (!WritePrivateProfileString(szAppName, "BitMap", BitMapName, CONTROL_INI)) return FALSE;
    for (int16_t i = 0; i < NUMFLAGKEYS; i++)
        if (!WriteFlag(FlagKeys[i].lpszWriteKey, *FlagKeys[i].pFlag)) return FALSE;
    return TRUE;
}
