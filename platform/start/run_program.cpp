// run_program.cpp — one run of a program from start to end.
#include "start/run_program.h"

#include <vector>

#include <cstdio>

#include "kernel/instance.h"
#include "start/environment.h"
#include "start/platform_start.h"

namespace plat {
namespace {

constexpr BuiltBackends kBuilt{
#ifdef VELKORA_HAVE_X11
    .x11 = true,
#endif
#ifdef VELKORA_HAVE_WAYLAND
    .wayland = true,
#endif
};

// Joins the arguments after the program name with single spaces. No quotes are added, so one
// argument "a b" and two arguments a and b give the same tail.
std::string CommandTail(int argc, char** argv) {
    std::string tail;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) tail += ' ';
        tail += argv[i];
    }
    return tail;
}

}  // namespace

int RunProgram(const Program& program, const std::string& commandTail, const StartSettings& settings) {
    RegisterResources(program.resources);
    int status = StartPlatform(settings, commandTail);
    // -1 means the platform is up. Any other status comes from before a device was installed, so
    // there is nothing for FinishPlatform to take down; after this line, both exits go through it.
    if (status >= 0) return status;

    HINSTANCE hInstance = 0, hPrevInstance = 0;
    if (!StartInstance(&hInstance, &hPrevInstance)) return FinishPlatform(1);  // it has said why
    // WinMain may write into its command line, as a Windows program may.
    std::vector<char> cmdLine(commandTail.begin(), commandTail.end());
    cmdLine.push_back('\0');
    int16_t result = program.winMain(hInstance, hPrevInstance, cmdLine.data(), SW_SHOWNORMAL);
    // Keeps the low eight bits, so -1 becomes 255 and 256 becomes 0, which FinishPlatform then
    // treats as success.
    return FinishPlatform(static_cast<uint8_t>(result));
}

bool ReadProcessStartSettings(StartSettings* settings) {
    std::string error;
    if (ReadStartSettings(kBuilt, settings, &error)) return true;
    std::fprintf(stderr, "velkora: %s\n", error.c_str());
    return false;
}

int RunFromCommandLine(int argc, char** argv, const Program& program) {
    StartSettings settings;
    if (!ReadProcessStartSettings(&settings)) return kBadEnvironment;
    return RunProgram(program, CommandTail(argc, argv), settings);
}

}  // namespace plat
