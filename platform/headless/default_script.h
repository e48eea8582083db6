// default_script.h — what a headless run does when no script is given, so
// that a user without a display sees what the program makes.
#pragma once

#include <string>
#include <vector>

#include "headless/script.h"

namespace plat {

// The program's switch rule: "s" or "S" as the first character, or as the
// second after "/" or "-", selects the saver; anything else configures.
bool IsSaverCommandLine(const std::string& commandTail);

// Saver mode: let the first sweep finish, write the screen to screenshotPath,
// say where, then move the mouse by a pixel. Configuration mode: let the
// dialog come up, write it the same way, then press Escape.
std::vector<ScriptCommand> DefaultScript(bool saverMode, const std::string& screenshotPath, int screenWidth,
                                         int screenHeight);

}  // namespace plat
