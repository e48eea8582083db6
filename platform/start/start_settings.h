// start_settings.h — everything that shapes a run before the program starts:
// the back end, the screen, the clock, the files the platform uses and, when
// headless, the desktop picture and the script. velkora fills it from its
// environment (environment.h); velkora-render and the benchmarks fill it
// themselves.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "device/clock.h"
#include "device/device.h"
#include "device/surface.h"
#include "image/rgb_image.h"
#include "kernel/profile_overrides.h"

namespace plat {

enum class Backend : uint8_t { Headless, X11, Wayland };

struct HeadlessStart {
    int width = 1024;
    int height = 768;
    std::vector<Monitor> monitors;      // left to right; none: one monitor, the whole screen
    std::string desktopPath;            // .BMP or .PNG; empty: the built-in desktop picture
    std::optional<RgbImage> desktop;    // given in memory instead of a file
    std::optional<std::string> script;  // commands (headless/script.h); none: the default script of the mode
    std::string screenshotPath = "velkora-screen.png";  // where the default script writes
    uint32_t clockStart = 0;                            // the virtual clock's first reading
};

struct X11Start {
    std::string displayName;          // as $DISPLAY gives it
    unsigned long foreignWindow = 0;  // the window XScreenSaver gives us, 0 for none
    bool rootWindow = false;          // no foreign window: draw the saver on the root window
    bool showFps = false;             // the frames-per-second overlay over the saver
    std::string searchPath;           // $PATH, for xscreensaver-getimage
};

struct WaylandStart {
    std::string displayName;  // as $WAYLAND_DISPLAY gives it
    std::string socketPath;   // the compositor's socket: the name, under $XDG_RUNTIME_DIR unless absolute
};

struct StartSettings {
    Backend backend = Backend::Headless;
    // The back end was chosen by default, not asked for by name: when it
    // cannot start, the next one is tried (Wayland, X11, headless).
    bool fallBack = false;
    PixelFormat format = PixelFormat::Bpp8;
    uint32_t tickMs = kDefaultTimerTickMs;
    std::string windowsDirectory;  // CONTROL.INI (and the lock file, without a runtime directory); empty: none known
    std::string runtimeDirectory;  // the lock file; empty: the Windows directory
    std::vector<ProfileOverride> profileOverrides;  // settings this run reads but never stores
    std::string eventLogPath;      // a line per dialog and message box; empty: none
    bool handleReport = false;     // print the live handles when the program ends
    HeadlessStart headless;
    X11Start x11;
    WaylandStart wayland;
};

constexpr int kMinScreenSide = 16;
constexpr int kMaxScreenSide = 8192;
constexpr uint32_t kMaxTickMs = 1000;

}  // namespace plat
