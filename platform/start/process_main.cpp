// process_main.cpp — the process entry of a program built on the platform:
// its start settings from the environment, its command tail from the
// arguments, then the run.
#include <cstdio>
#include <string>

#include "start/environment.h"
#include "start/run_program.h"
#include "win16.h"

namespace {

#ifdef VELKORA_HAVE_X11
constexpr bool kX11Built = true;
#else
constexpr bool kX11Built = false;
#endif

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
    plat::StartSettings settings;
    std::string error;
    if (!plat::ReadStartSettings(kX11Built, &settings, &error)) {
        std::fprintf(stderr, "velkora: %s\n", error.c_str());
        return 2;
    }
    return plat::RunProgram({WINMAIN, plat::ProgramResources()}, CommandTail(argc, argv), settings);
}
