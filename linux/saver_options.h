// saver_options.h — the saver's settings as long options, for a run that
// should look other than CONTROL.INI says (as XScreenSaver starts its display
// modes): each option becomes settings that the run reads in place of the
// file's, and nothing is written.
#pragma once

#include <string>
#include <vector>

#include "kernel/profile_overrides.h"

namespace edition {

// Whether name ("--reverse") is one of these options, and whether it takes a value.
bool IsSaverOption(const std::string& name, bool* takesValue);

// The settings of one option; false with a one-line reason for a bad value.
bool SaverOptionSettings(const std::string& name, const std::string& value, std::vector<plat::ProfileOverride>* out,
                         std::string* error);

}  // namespace edition
