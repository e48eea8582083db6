// scrambler.cpp — ENCRYPT and its guarded step XORPROC.
//
// Two passes over the upper-cased text, forward then backward, each mixing
// every character with the length, its position and its already scrambled
// neighbour. A step never produces NUL, a control character, a blank, or
// '=', '[' or ']', so the form stays a plain INI value of the same length.
#include "scrambler.h"

// Stands in for the missing neighbour at the first position of each pass.
// XORed with a capital, a digit or punctuation it gives a permitted byte, so
// the step takes effect. Every stored password was scrambled with it: it must
// never change, or no stored password would be recognised again.
static const BYTE SCRAMBLE_BOUNDARY = 0xE5;

static BOOL IsExcluded(BYTE b) {
    return b <= 0x20 || b == '=' || b == '[' || b == ']' || (b >= 0x7F && b <= 0x90) || (b >= 0x93 && b <= 0x9F);
}

void XORPROC(BYTE byte1, BYTE* byte2) {
    BYTE c = (BYTE)(*byte2 ^ byte1);
    if (!IsExcluded(c)) *byte2 = c;
}

static void ForwardPass(char* szBuff, int16_t iStrLen) {
    for (int16_t iStrPos = 0; iStrPos < iStrLen; iStrPos++) {
        BYTE theByte = (BYTE)szBuff[iStrPos];
        XORPROC((BYTE)iStrLen, &theByte);
        if (iStrPos == 0) {
            XORPROC(SCRAMBLE_BOUNDARY, &theByte);
        } else {
            XORPROC((BYTE)iStrPos, &theByte);
            XORPROC((BYTE)szBuff[iStrPos - 1], &theByte);
        }
        szBuff[iStrPos] = (char)theByte;
    }
}

static void BackwardPass(char* szBuff, int16_t iStrLen) {
    for (int16_t iStrPos = iStrLen - 1; iStrPos >= 0; iStrPos--) {
        BYTE theByte = (BYTE)szBuff[iStrPos];
        XORPROC((BYTE)iStrLen, &theByte);
        if (iStrPos == iStrLen - 1) {
            XORPROC(SCRAMBLE_BOUNDARY, &theByte);
        } else {
            XORPROC((BYTE)iStrPos, &theByte);
            XORPROC((BYTE)szBuff[iStrPos + 1], &theByte);
        }
        szBuff[iStrPos] = (char)theByte;
    }
}

// An empty or one-character password is kept exactly as typed, not even
// upper-cased: nothing is copied back.
void ENCRYPT(char* szToEncrypt) {
    char szBuff[SCRAMBLE_LIMIT + 1];
    lstrcpyn(szBuff, szToEncrypt, sizeof szBuff);
    int16_t iStrLen = lstrlen(szBuff);
    if (iStrLen <= 1) return;
    AnsiUpper(szBuff);
    ForwardPass(szBuff, iStrLen);
    BackwardPass(szBuff, iStrLen);
    lstrcpy(szToEncrypt, szBuff);
}
