// default_script.cpp — the script of a headless run without one.
#include "headless/default_script.h"

#include "headless/headless_device.h"

namespace plat {
namespace {

// Long enough for the saver's first sweep (a band per 55 ms tick) and for a
// dialog to be painted.
constexpr uint32_t kSaverSettleMs = 5000;
constexpr uint32_t kDialogSettleMs = 1000;

}  // namespace

bool IsSaverCommandLine(const std::string& commandTail) {
    char cSwitch = commandTail.empty() ? '\0' : commandTail[0];
    if (cSwitch == '/' || cSwitch == '-') cSwitch = commandTail.size() > 1 ? commandTail[1] : '\0';
    return cSwitch == 's' || cSwitch == 'S';
}

std::vector<ScriptCommand> DefaultScript(bool saverMode, const std::string& screenshotPath, int screenWidth,
                                         int screenHeight) {
    using Kind = ScriptCommand::Kind;
    ScriptCommand wait{.kind = Kind::Wait, .line = 1, .ms = saverMode ? kSaverSettleMs : kDialogSettleMs};
    ScriptCommand shot{.kind = Kind::Screenshot, .line = 2, .path = screenshotPath, .announce = true};
    ScriptCommand dismiss;
    if (saverMode) {
        POINT start = CursorStartPosition(screenWidth, screenHeight);
        dismiss = ScriptCommand{.kind = Kind::Move, .line = 3, .x = start.x + 1, .y = start.y};
    } else {
        dismiss = ScriptCommand{.kind = Kind::Keys, .line = 3, .keys = {*KeyStrokeForName("Escape")}};
    }
    return {wait, shot, dismiss};
}

}  // namespace plat
