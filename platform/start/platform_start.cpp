// platform_start.cpp — bringing the platform up from start settings, and down.
#include "start/platform_start.h"

#include <cstdio>
#include <memory>
#include <string>

#include "device/clock.h"
#include "device/device.h"
#include "device/screen.h"
#include "device/screen_changes.h"
#include "gdi/desktop_picture.h"
#include "headless/default_script.h"
#include "headless/desktop_picture.h"
#include "headless/headless_device.h"
#include "kernel/event_log.h"
#include "kernel/instance.h"
#include "kernel/profile_overrides.h"
#include "kernel/run_end.h"
#include "kernel/windows_directory.h"
#include "user/window_internal.h"
#ifdef VELKORA_HAVE_WAYLAND
#include "wayland/wayland_device.h"
#endif
#ifdef VELKORA_HAVE_X11
#include "x11/x11_device.h"
#endif

namespace plat {
namespace {

// Whether the headless run's script was given (not the default one, whose
// lines the user never saw).
bool gScriptGiven = false;

// A program that ended before commands of its script, having said it did fine.
constexpr int kUnrunScriptStatus = 4;

int Refuse(int status, const std::string& message) {
    std::fprintf(stderr, "velkora: %s\n", message.c_str());
    return status;
}

// XScreenSaver runs one process for each of its windows, so each such run
// has a lock of its own; every other run shares one.
std::string LockName(const StartSettings& settings) {
    if (settings.backend != Backend::X11 || settings.x11.foreignWindow == 0) return "";
    char name[48];
    std::snprintf(name, sizeof name, "velkora-window-0x%lx.lock", settings.x11.foreignWindow);
    return name;
}

// The kernel's and the device's share of the settings.
void HandToLayers(const StartSettings& settings) {
    SetWindowsDirectory(settings.windowsDirectory);
    SetInstanceLock(settings.runtimeDirectory, LockName(settings));
    SetProfileOverrides(settings.profileOverrides);
    SetEventLogPath(settings.eventLogPath);
    SetHandleReport(settings.handleReport);
    SetTimerTickMs(settings.tickMs);
}

// The screen starts as the desktop, in the format the run asked for.
void BringUp(std::unique_ptr<Device> device, PixelFormat format) {
    SetDevice(std::move(device));
    CreateScreen(TheDevice().Width(), TheDevice().Height(), format);
    DrawDesktopPicture(TheDevice().CaptureDesktop(), Screen());
    ScreenChanged(RECT{0, 0, static_cast<int16_t>(Screen().Width()), static_cast<int16_t>(Screen().Height())});
    FlushScreenChanges();
}

std::unique_ptr<Device> OpenX11(const StartSettings& settings, std::string* error) {
#ifdef VELKORA_HAVE_X11
    X11Config config{settings.x11.displayName, settings.format, settings.x11.foreignWindow, settings.x11.rootWindow,
                     settings.x11.showFps, settings.x11.searchPath};
    std::unique_ptr<Device> device = CreateX11Device(config, error);
    if (!device) *error = "cannot use the X11 display: " + *error;
    return device;
#else
    (void)settings;
    *error = "this build has no X11 back end; set VELKORA_BACKEND=headless";
    return nullptr;
#endif
}

std::unique_ptr<Device> OpenWayland(const StartSettings& settings, std::string* error) {
#ifdef VELKORA_HAVE_WAYLAND
    const WaylandStart& start = settings.wayland;
    if (start.socketPath.empty()) {
        *error = "cannot use the Wayland display \"" + start.displayName + "\": XDG_RUNTIME_DIR is not set";
        return nullptr;
    }
    std::unique_ptr<Device> device =
        CreateWaylandDevice(WaylandConfig{start.socketPath, start.displayName, settings.format}, error);
    if (!device) *error = "cannot use the Wayland display: " + *error;
    return device;
#else
    (void)settings;
    *error = "this build has no Wayland back end; set VELKORA_BACKEND=headless";
    return nullptr;
#endif
}

// The script and the desktop picture are read before the program starts, so
// a bad one stops the run at once.
std::unique_ptr<Device> OpenHeadless(const StartSettings& settings, const std::string& commandTail,
                                     std::string* error) {
    const HeadlessStart& start = settings.headless;
    HeadlessConfig config;
    config.width = start.width;
    config.height = start.height;
    config.monitors = start.monitors;
    config.format = settings.format;
    config.clockStart = start.clockStart;
    config.findControl = FindControlCentre;
    gScriptGiven = start.script.has_value();
    if (!start.script) {
        config.script = DefaultScript(IsSaverCommandLine(commandTail), start.screenshotPath, start.width, start.height);
    } else if (!ParseScript(*start.script, start.width, start.height, &config.script, error)) {
        return nullptr;
    }
    if (start.desktop) {
        config.desktop = *start.desktop;
    } else if (!LoadDesktopPicture(start.desktopPath, start.width, start.height, &config.desktop, error)) {
        return nullptr;
    }
    return std::make_unique<HeadlessDevice>(std::move(config));
}

std::unique_ptr<Device> Open(Backend backend, const StartSettings& settings, const std::string& commandTail,
                             std::string* error) {
    switch (backend) {
        case Backend::Wayland: return OpenWayland(settings, error);
        case Backend::X11: return OpenX11(settings, error);
        case Backend::Headless: break;
    }
    return OpenHeadless(settings, commandTail, error);
}

// What comes after a back end that was chosen by default and cannot start.
Backend NextBackend(Backend backend, const StartSettings& settings) {
#ifdef VELKORA_HAVE_X11
    if (backend == Backend::Wayland && !settings.x11.displayName.empty()) return Backend::X11;
#else
    (void)settings;
#endif
    (void)backend;
    return Backend::Headless;
}

const char* NameOf(Backend backend) {
    switch (backend) {
        case Backend::Wayland: return "Wayland";
        case Backend::X11: return "X11";
        case Backend::Headless: break;
    }
    return "headless";
}

// Says which lines of the given script never ran; the status to end with.
int ReportUnrunScript(int programStatus) {
    const auto* headless = dynamic_cast<const HeadlessDevice*>(&TheDevice());
    if (!gScriptGiven || !headless) return programStatus;
    const std::optional<std::pair<int, int>> unrun = headless->UnrunLines();
    if (!unrun) return programStatus;
    const auto [first, last] = *unrun;
    std::string lines = first == last ? "line " + std::to_string(first)
                                      : "lines " + std::to_string(first) + " to " + std::to_string(last);
    std::fprintf(stderr, "velkora: the program ended before script %s\n", lines.c_str());
    return programStatus == 0 ? kUnrunScriptStatus : programStatus;
}

}  // namespace

int StartPlatform(const StartSettings& settings, const std::string& commandTail) {
    HandToLayers(settings);
    Backend backend = settings.backend;
    std::string error;
    std::unique_ptr<Device> device = Open(backend, settings, commandTail, &error);
    while (!device && settings.fallBack && backend != Backend::Headless) {
        const Backend next = NextBackend(backend, settings);
        std::fprintf(stderr, "velkora: %s; trying %s instead\n", error.c_str(), NameOf(next));
        backend = next;
        device = Open(backend, settings, commandTail, &error);
    }
    if (!device) return Refuse(backend == Backend::Headless ? 2 : 1, error);
    BringUp(std::move(device), settings.format);
    return -1;
}

int FinishPlatform(int programStatus) {
    const int status = ReportUnrunScript(programStatus);
    DestroyRemainingWindows();
    ReportLiveHandlesIfAsked();
    SetDevice(nullptr);
    return status;
}

}  // namespace plat
