// window_procs.h — window procedures as 32-bit window longs.
//
// GWL_WNDPROC travels in a LONG, too narrow for an address here, so USER hands
// out small tokens that stand for procedures. A token passed back to
// SetWindowLong or CallWindowProc (cast to WNDPROC, as subclassing code does)
// means the procedure it was made for. Tokens lie below the lowest address a
// process can map, so no real procedure is ever taken for one.
#pragma once

#include "win16/types.h"

namespace plat {

LONG TokenForProc(WNDPROC proc);
// The procedure behind a token, or nullptr.
WNDPROC ProcForToken(LONG token);
// proc itself, or the procedure its value stands for when it is a token.
WNDPROC ResolveProc(WNDPROC proc);

}  // namespace plat
