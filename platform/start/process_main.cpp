// entry.cpp — the process entry: brings the platform up, takes the instance,
// calls the program's WINMAIN with the command tail, and ends with its result.
#include <string>
#include <vector>

#include "display/platform_start.h"
#include "kernel/instance.h"
#include "win16.h"

namespace {

// The arguments joined by single blanks, as a command tail.
std::string CommandTail(int argc, char** argv) {
    std::string tail;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) tail += ' ';
        tail += argv[i];
    }
    return tail;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string tail = CommandTail(argc, argv);
    int status = plat::StartPlatformFromEnvironment(tail);
    if (status >= 0) return status;

    HINSTANCE hInstance = 0, hPrevInstance = 0;
    if (!plat::StartInstance(&hInstance, &hPrevInstance)) {  // it has said why
        plat::FinishPlatform();
        return 1;
    }
    // WINMAIN may write into its command line, as a Windows program may.
    std::vector<char> cmdLine(tail.begin(), tail.end());
    cmdLine.push_back('\0');
    int16_t result = WINMAIN(hInstance, hPrevInstance, cmdLine.data(), SW_SHOWNORMAL);
    plat::FinishPlatform();
    return static_cast<uint8_t>(result);
}
