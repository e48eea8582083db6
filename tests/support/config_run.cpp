// config_run.cpp — reading back what the configuration dialog showed and wrote.
#include "config_run.h"

#include <sstream>

#include "headless_start.h"
#include "user/dialog_units.h"
#include "user/window_internal.h"

namespace vtest {

// Turns what a run of the configuration dialog leaves behind into values a test can compare, and
// finds where a control lies on the screen. Check states come from the event log, read in order so
// that a later line for a box replaces an earlier one; lines of another shape are passed over.
// Settings come from the INI text and can be set against the table of defaults.
std::map<int, int> BoxStates(const SaverRun& run) {
    std::map<int, int> states;
    for (const std::string& line : run.Events()) {
        std::istringstream in(line);
        std::string word;
        int id, state;
        if (in >> word && word == "check" && in >> id >> state) states[id] = state;
    }
    return states;
}

std::map<std::string, std::string> Section(const std::string& ini, const std::string& section) {
    std::map<std::string, std::string> keys;
    std::istringstream in(ini);
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        // Lines are split at the line feed, so a CR LF ending would otherwise leave its CR on the
        // value or spoil the section match.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] == '[') {
            // The name must match exactly, case included; any other header ends the section.
            inside = line == "[" + section + "]";
            continue;
        }
        // Splitting at the first equals sign keeps later ones in the value: a=b=c gives key a with
        // value b=c.
        size_t eq = line.find('=');
        if (inside && eq != std::string::npos) keys[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return keys;
}

std::map<std::string, std::string> DefaultSettings() {
    return {{"PWProtected", "0"}, {"BitMap", ""},  {"UseDeskTop", "1"}, {"UseBitMap", "0"},
            {"UseBoth", "0"},     {"Reverse", "0"}, {"Magnify", "0"},    {"Aspect", "0"},
            {"Random", "0"},      {"Pattern", "0"}, {"Default", "1"}};
}

POINT ConfigControlCentre(POINT frame, const UnitRect& r) {
    constexpr DWORD kDialogStyle = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    StartHeadless();
    const plat::DialogUnits units = plat::UnitsOfFont(static_cast<HFONT>(GetStockObject(SYSTEM_FONT)));
    const RECT in = plat::FrameInsets(kDialogStyle);
    const int left = frame.x + in.left + plat::UnitsToPixelsX(r.x, units);
    const int top = frame.y + in.top + plat::UnitsToPixelsY(r.y, units);
    // The size is turned into pixels before it is halved, and the result must fit in 16 bits.
    return POINT{static_cast<int16_t>(left + plat::UnitsToPixelsX(r.width, units) / 2),
                 static_cast<int16_t>(top + plat::UnitsToPixelsY(r.height, units) / 2)};
}

}  // namespace vtest
