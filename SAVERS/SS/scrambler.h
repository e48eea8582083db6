// scrambler.h — ENCRYPT: the one-way scrambling of the screen-saver password
// into the form stored in CONTROL.INI and compared at the gate.
#pragma once

#include "win16.h"

#define SCRAMBLE_LIMIT 20  // characters of a password that take part

// Rewrites szToEncrypt in place (it holds at least SCRAMBLE_LIMIT + 1 bytes).
// An empty or one-character text is left exactly as it was.
void ENCRYPT(char* szToEncrypt);
// *byte2 ^= byte1, unless the outcome is a byte no scrambled form may hold.
void XORPROC(BYTE byte1, BYTE* byte2);
