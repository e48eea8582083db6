// run_program.cpp — one run of a program from start to end.
#include "start/run_program.h"

#include <vector>

#include "kernel/instance.h"
#include "start/platform_start.h"

namespace plat {

int RunProgram(const Program& program, const std::string& commandTail, const StartSettings& settings) {
    RegisterResources(program.resources);
    int status = StartPlatform(settings, commandTail);
    if (status >= 0) return status;

    HINSTANCE hInstance = 0, hPrevInstance = 0;
    if (!StartInstance(&hInstance, &hPrevInstance)) {  // it has said why
        FinishPlatform();
        return 1;
    }
    // WinMain may write into its command line, as a Windows program may.
    std::vector<char> cmdLine(commandTail.begin(), commandTail.end());
    cmdLine.push_back('\0');
    int16_t result = program.winMain(hInstance, hPrevInstance, cmdLine.data(), SW_SHOWNORMAL);
    FinishPlatform();
    return static_cast<uint8_t>(result);
}

}  // namespace plat
