// process_main.cpp — the process entry of a program built on the platform
// that has no command line of its own to read.
#include "start/run_program.h"

int main(int argc, char** argv) { return plat::RunFromCommandLine(argc, argv, {WINMAIN, plat::ProgramResources()}); }
