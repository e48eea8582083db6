// platform_start.cpp — bringing the platform up from start settings, and down.
#include "start/platform_start.h"

#include <cstdio>
#include <memory>

#include "device/clock.h"
#include "device/device.h"
#include "device/screen.h"
#include "device/screen_changes.h"
#include "gdi/desktop_picture.h"
#include "headless/default_script.h"
#include "headless/desktop_picture.h"
#include "headless/headless_device.h"
#include "kernel/event_log.h"
#include "kernel/run_end.h"
#include "kernel/windows_directory.h"
#include "user/window_internal.h"
#ifdef VELKORA_HAVE_X11
#include "x11/x11_device.h"
#endif

namespace plat {
namespace {

int Refuse(int status, const std::string& message) {
    std::fprintf(stderr, "velkora: %s\n", message.c_str());
    return status;
}

// The kernel's and the device's share of the settings.
void HandToLayers(const StartSettings& settings) {
    SetWindowsDirectory(settings.windowsDirectory);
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
    X11Config config{settings.x11.displayName, settings.format, settings.x11.foreignWindow, settings.x11.searchPath};
    std::unique_ptr<Device> device = CreateX11Device(config, error);
    if (!device) *error = "cannot use the X11 display: " + *error;
    return device;
#else
    (void)settings;
    *error = "this build has no X11 back end; set VELKORA_BACKEND=headless";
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
    config.format = settings.format;
    config.clockStart = start.clockStart;
    config.findControl = FindControlCentre;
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

}  // namespace

int StartPlatform(const StartSettings& settings, const std::string& commandTail) {
    HandToLayers(settings);
    std::string error;
    const bool x11 = settings.backend == Backend::X11;
    std::unique_ptr<Device> device = x11 ? OpenX11(settings, &error) : OpenHeadless(settings, commandTail, &error);
    if (!device) return Refuse(x11 ? 1 : 2, error);
    BringUp(std::move(device), settings.format);
    return -1;
}

void FinishPlatform() {
    ReportLiveHandlesIfAsked();
    SetDevice(nullptr);
}

}  // namespace plat
