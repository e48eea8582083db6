// command_line.cpp — velkora's long options.
#include "command_line.h"

namespace edition {

CommandLine ReadCommandLine(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") return {CommandLine::Action::Help, {}};
        if (arg == "--version") return {CommandLine::Action::Version, {}};
        if (arg.rfind("--", 0) == 0) return {CommandLine::Action::Refuse, "unknown option " + arg};
    }
    return {};
}

}  // namespace edition
