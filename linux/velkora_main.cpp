// velkora_main.cpp — velkora's process entry: the long options of a Linux
// program and of an XScreenSaver display mode, then the saver with the
// Windows command line.
#include <cstdio>
#include <string>
#include <vector>

#include "command_line.h"
#include "start/run_program.h"
#include "usage.h"

namespace {

constexpr int kBadCommandLine = 2;

int Print(FILE* to, const char* text, int status) { return std::fputs(text, to) < 0 ? 1 : status; }

int Refuse(const std::string& error) {
    std::fprintf(stderr, "velkora: %s\n", error.c_str());
    return Print(stderr, edition::kShortUsage, kBadCommandLine);
}

}  // namespace

int main(int argc, char** argv) {
    const edition::CommandLine line = edition::ReadCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (line.action) {
        case edition::CommandLine::Action::Help:
            return Print(stdout, edition::kUsage, 0);
        case edition::CommandLine::Action::Version:
            return Print(stdout, edition::kVersion, 0);
        case edition::CommandLine::Action::Refuse:
            return Refuse(line.error);
        case edition::CommandLine::Action::Run:
            break;
    }
    plat::StartSettings settings;
    if (!plat::ReadProcessStartSettings(&settings)) return plat::kBadEnvironment;
    edition::ApplyCommandLine(line, &settings);
    return plat::RunProgram({WINMAIN, plat::ProgramResources()}, edition::CommandTail(line), settings);
}
