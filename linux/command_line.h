// command_line.h — velkora's command line as a Linux program reads it: the
// long options every Linux user tries first, before the Windows switches.
#pragma once

#include <string>
#include <vector>

namespace edition {

struct CommandLine {
    enum class Action { Run, Help, Version, Refuse };
    Action action = Action::Run;
    std::string error;  // Refuse: the one-line reason
};

// --help (or -h) and --version; any other argument that starts with "--" is
// refused. Everything else is the Windows command line (/s, /c, none, ...)
// and keeps its meaning.
CommandLine ReadCommandLine(const std::vector<std::string>& args);

}  // namespace edition
