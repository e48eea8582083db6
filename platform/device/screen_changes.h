// screen_changes.h — the changed parts of the screen not yet presented.
#pragma once

namespace plat {

// Drops what has changed without presenting it (a new screen).
void ForgetScreenChanges();

}  // namespace plat
