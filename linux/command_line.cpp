// command_line.cpp — velkora's long options.
#include "command_line.h"

#include "headless/default_script.h"
#include "start/environment.h"
#include "saver_options.h"

namespace edition {
namespace {

// The saver's own window owner (XScreenSaver) locks the screen; a password
// asked for inside its window would only keep the user from it.
const plat::ProfileOverride kNoPassword{"CONTROL.INI", "Screen Saver.Stereogram", "PWProtected", "0"};

// Makes a result that ends the reading early: just the action and its reason are set, and
// everything else keeps its default.
CommandLine Answer(CommandLine::Action action, std::string error = "") {
    CommandLine line;
    line.action = action;
    line.error = std::move(error);
    return line;
}

CommandLine Refused(std::string error) { return Answer(CommandLine::Action::Refuse, std::move(error)); }

// Tells ReadCommandLine whether to collect a value before it hands the option to TakeOption.
enum class Kind { Unknown, Flag, Value };

// The display-mode options XScreenSaver gives, and the settings options.
Kind KindOf(const std::string& name) {
    if (name == "--root" || name == "--fps") return Kind::Flag;
    if (name == "--window-id") return Kind::Value;
    bool takesValue = false;
    if (!IsSaverOption(name, &takesValue)) return Kind::Unknown;
    return takesValue ? Kind::Value : Kind::Flag;
}

// One option with its value (empty for a flag); false with the reason.
bool TakeOption(const std::string& name, const std::string& value, CommandLine* line, std::string* error) {
    // Set before the value is checked; that is harmless on failure, because the caller then
    // returns a fresh refusal instead of this line.
    line->saverOptions = true;
    if (name == "--root") {
        line->root = true;
    } else if (name == "--fps") {
        line->fps = true;
    } else if (name == "--window-id") {
        if (!plat::ParseWindowId(value, &line->windowId)) {
            *error = "--window-id takes a window id (decimal or 0x hexadecimal), not \"" + value + "\"";
            return false;
        }
    } else {
        return SaverOptionSettings(name, value, &line->settings, error);
    }
    return true;
}

}  // namespace

// Reads in two passes: the first looks only for help and version, the second sorts the arguments
// into options and Windows arguments. The first problem met in the second pass ends it with a
// refusal.
CommandLine ReadCommandLine(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        // Searched for ahead of everything else, so "--bogus --help" shows the help instead of
        // refusing --bogus.
        if (arg == "--help" || arg == "-h") return Answer(CommandLine::Action::Help);
        if (arg == "--version") return Answer(CommandLine::Action::Version);
    }
    CommandLine line;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Only a leading "--" marks an option; "/s", "none" and even "-x" are passed on in their
        // order.
        if (arg.rfind("--", 0) != 0) {
            line.windowsArgs.push_back(arg);
            continue;
        }
        const size_t equals = arg.find('=');
        // Without "=", equals is npos and the name is the whole argument. "--window-id=0x1a"
        // splits into "--window-id" and "0x1a".
        const std::string name = arg.substr(0, equals);
        const Kind kind = KindOf(name);
        if (kind == Kind::Unknown) return Refused("unknown option " + name);
        std::string value;
        if (kind == Kind::Flag && equals != std::string::npos) return Refused(name + " takes no value");
        if (kind == Kind::Value) {
            if (equals != std::string::npos) {
                // "--window-id=" yields an empty value here and does not reach for the next
                // argument.
                value = arg.substr(equals + 1);
            } else if (i + 1 < args.size()) {
                // Advancing i consumes the next argument as the value, even if it starts with
                // "--".
                value = args[++i];
            } else {
                return Refused(name + " needs a value");
            }
        }
        std::string error;
        if (!TakeOption(name, value, &line, &error)) return Refused(error);
    }
    // Checked after the loop because options and Windows arguments may come in either order;
    // "--fps none" and "none --fps" are judged alike.
    if (line.saverOptions && !line.windowsArgs.empty() && !plat::IsSaverCommandLine(CommandTail(line)))
        return Refused("the saver's options run the saver; they cannot go with \"" + CommandTail(line) + "\"");
    return line;
}

// A window id of 0 and an absent --root leave those settings as they were, but showFps is assigned
// either way, so a run without --fps clears it. The overrides are appended behind those already
// present, in command-line order.
void ApplyCommandLine(const CommandLine& line, plat::StartSettings* settings) {
    if (line.windowId) settings->x11.foreignWindow = line.windowId;
    // Under XScreenSaver --root means the window it gives; outside it, the root itself.
    if (line.root) settings->x11.rootWindow = true;
    settings->x11.showFps = line.fps;
    if (line.root || line.windowId) settings->profileOverrides.push_back(kNoPassword);
    settings->profileOverrides.insert(settings->profileOverrides.end(), line.settings.begin(), line.settings.end());
}

// {"/p", "123"} gives "/p 123". With no Windows arguments the result is "/s" if a saver option was
// given and "" otherwise. ReadCommandLine uses this same text for its check, so what it judges is
// what the run receives.
std::string CommandTail(const CommandLine& line) {
    if (line.windowsArgs.empty()) return line.saverOptions ? "/s" : "";
    std::string tail;
    for (const std::string& arg : line.windowsArgs) tail += (tail.empty() ? "" : " ") + arg;
    return tail;
}

}  // namespace edition
