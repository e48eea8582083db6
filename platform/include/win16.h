// win16.h — the Windows 3.x API subset that the saver is written against.
// The platform layer in platform/ implements it on Linux; saver and engine
// code see the platform only through this header.
#pragma once

#include "win16/types.h"
#include "win16/kernel.h"
#include "win16/user.h"
#include "win16/gdi.h"
#include "win16/commdlg.h"
