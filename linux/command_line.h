// command_line.h — velkora's command line as a Linux program reads it: the
// long options every Linux user tries first, the options XScreenSaver gives
// its display modes, and the saver's settings as options; everything else is
// the Windows command line.
#pragma once

#include <string>
#include <vector>

#include "kernel/profile_overrides.h"
#include "start/start_settings.h"

namespace edition {

struct CommandLine {
    enum class Action { Run, Help, Version, Refuse };
    Action action = Action::Run;
    std::string error;                     // Refuse: the one-line reason
    std::vector<std::string> windowsArgs;  // all that is not a long option, in order
    bool saverOptions = false;             // a display-mode or settings option: this run is the saver
    bool root = false;                     // --root
    unsigned long windowId = 0;            // --window-id, 0 for none
    bool fps = false;                      // --fps
    std::vector<plat::ProfileOverride> settings;  // from the settings options, later ones winning
};

// --help (or -h) and --version; --root, --window-id ID, --fps and the saver's
// settings options (saver_options.h), each value given as --NAME VALUE or
// --NAME=VALUE; any other argument that starts with "--" is refused. The rest
// is the Windows command line (/s, /c, none, ...) and keeps its meaning, but a
// run given saver options is the saver: with them it may only be the saver's
// switch, or nothing.
CommandLine ReadCommandLine(const std::vector<std::string>& args);

// The run as the command line asks for it: where the saver is drawn, the
// frames-per-second box, the settings it reads instead of the file's.
void ApplyCommandLine(const CommandLine& line, plat::StartSettings* settings);

// The Windows command line: the arguments joined by blanks, or the saver's
// switch when only saver options were given.
std::string CommandTail(const CommandLine& line);

}  // namespace edition
