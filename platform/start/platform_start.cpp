// platform_start.cpp — bringing the platform up from the environment, and down.
#include "display/platform_start.h"

#include <cstdio>
#include <cstdlib>

#include "display/display.h"
#include "display/headless/default_script.h"
#include "display/headless/desktop_picture.h"
#include "display/headless/headless_display.h"
#include "display/run_end.h"
#include "display/start_settings.h"
#include "gdi/gdi_internal.h"
#ifdef VELKORA_HAVE_X11
#include "display/x11/x11_display.h"
#endif

namespace plat {
namespace {

#ifdef VELKORA_HAVE_X11
constexpr bool kX11Built = true;
#else
constexpr bool kX11Built = false;
#endif

uint32_t gTickMs = 55;

int Refuse(int status, const std::string& message) {
    std::fprintf(stderr, "velkora: %s\n", message.c_str());
    return status;
}

// The screen starts as the desktop, in the format the run asked for.
void BringUp(std::unique_ptr<Display> display, PixelFormat format, uint32_t tickMs) {
    gTickMs = tickMs;
    SetDisplay(std::move(display));
    CreateScreen(TheDisplay().Width(), TheDisplay().Height(), format);
    TheDisplay().CaptureDesktop(Screen());
}

int StartX11(const StartSettings& settings) {
#ifdef VELKORA_HAVE_X11
    std::string error;
    std::unique_ptr<Display> display = CreateX11Display(&error);
    if (!display) return Refuse(1, "cannot use the X11 display: " + error);
    BringUp(std::move(display), settings.headless.format, settings.headless.tickMs);
    return -1;
#else
    (void)settings;
    return Refuse(1, "this build has no X11 back end; set VELKORA_BACKEND=headless");
#endif
}

// The desktop picture is read before the program starts, so a bad one
// stops the run at once.
bool MakeHeadless(const HeadlessConfig& config, std::vector<ScriptCommand> script, std::unique_ptr<Display>* display,
                  std::string* error) {
    RgbImage desktop;
    if (!LoadDesktopPicture(config.desktopPath, config.width, config.height, &desktop, error)) return false;
    *display = std::make_unique<HeadlessDisplay>(config, std::move(script), std::move(desktop));
    return true;
}

}  // namespace

int StartPlatformFromEnvironment(const std::string& commandTail) {
    StartSettings settings;
    std::string error;
    if (!ReadStartSettings(kX11Built, &settings, &error)) return Refuse(2, error);
    if (settings.backend == Backend::X11) return StartX11(settings);

    const HeadlessConfig& config = settings.headless;
    std::vector<ScriptCommand> script;
    if (!settings.scriptGiven) {
        script = DefaultScript(IsSaverCommandLine(commandTail), settings.screenshotPath, config.width, config.height);
    } else if (!ParseScript(config.script, config.width, config.height, &script, &error)) {
        return Refuse(2, error);
    }
    std::unique_ptr<Display> display;
    if (!MakeHeadless(config, std::move(script), &display, &error)) return Refuse(2, error);
    BringUp(std::move(display), config.format, config.tickMs);
    return -1;
}

void StartHeadless(const HeadlessConfig& config) {
    std::vector<ScriptCommand> script;
    std::unique_ptr<Display> display;
    std::string error;
    if (!ParseScript(config.script, config.width, config.height, &script, &error) ||
        !MakeHeadless(config, std::move(script), &display, &error)) {
        std::fprintf(stderr, "velkora: %s\n", error.c_str());
        std::abort();
    }
    BringUp(std::move(display), config.format, config.tickMs);
}

uint32_t TimerTickMs() { return gTickMs; }

void FinishPlatform() {
    ReportLiveHandlesIfAsked();
    SetDisplay(nullptr);
}

}  // namespace plat
