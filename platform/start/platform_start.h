// platform_start.h — bringing the platform up for one run, and down again.
#pragma once

#include <string>

#include "gdi/surface.h"

namespace plat {

struct HeadlessConfig {
    int width = 1024;
    int height = 768;
    PixelFormat format = PixelFormat::Bpp8;
    std::string desktopPath;  // .BMP or .PNG; empty: the built-in desktop picture
    std::string script;       // commands (see DESIGN); empty: none
    uint32_t clockStart = 0;  // the virtual clock's first reading
    uint32_t tickMs = 55;     // the system timer tick
};

// Reads the VELKORA_* environment, chooses and starts the back end, creates
// the virtual screen with the desktop picture. commandTail picks the default
// headless script (saver or configuration mode) when no script is given.
// Returns -1 when the platform is up, else the exit status to end with (after
// printing a one-line message to standard error).
int StartPlatformFromEnvironment(const std::string& commandTail);

// Starts the headless back end directly (tests). Aborts on a bad script.
void StartHeadless(const HeadlessConfig& config);

// The system timer tick in milliseconds (55 unless VELKORA_TICK_MS says otherwise).
uint32_t TimerTickMs();

// Called by the entry when WINMAIN has returned: prints the live-handle report
// when asked for, and closes the back end.
void FinishPlatform();

}  // namespace plat
