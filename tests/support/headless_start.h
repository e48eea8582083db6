// headless_start.h — the platform brought up headless inside a test program,
// for tests that call the platform themselves.
#pragma once

#include "start/start_settings.h"

namespace vtest {

// Without a script in the settings, the run has no input. A start that fails
// ends the test program with the platform's message.
void StartHeadless(plat::StartSettings settings = {});

}  // namespace vtest
