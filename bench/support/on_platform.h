// on_platform.h — a benchmark's body run as the WinMain of a program on the
// platform, started the one way every program starts (start/run_program.h).
#pragma once

#include <functional>

#include "start/start_settings.h"

namespace bench {

// A headless run of the given screen on the virtual clock, in a Windows
// directory of its own.
plat::StartSettings HeadlessSettings(int width, int height, plat::PixelFormat format);

// Runs body inside a program's WinMain; returns the run's exit status.
int RunOnPlatform(const plat::StartSettings& settings, const std::function<void()>& body);

}  // namespace bench
