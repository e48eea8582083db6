// config_run.h — runs of the configuration dialog, read back through the
// settings file and the check states the boxes showed.
#pragma once

#include <map>
#include <string>

#include "saver_run.h"
#include "win16.h"

namespace vtest {

// The last check state each box showed ("check <id> <state>" lines of the event log).
std::map<int, int> BoxStates(const SaverRun& run);

// The keys of one section of an INI text, as written (case kept).
std::map<std::string, std::string> Section(const std::string& ini, const std::string& section);

// The eleven keys with their default values, as OK writes them with no file.
std::map<std::string, std::string> DefaultSettings();

// A control's rectangle in the configuration dialog's template, in dialog units.
struct UnitRect {
    int x, y, width, height;
};
constexpr UnitRect kRandomBox{12, 102, 40, 10};
constexpr UnitRect kOkButton{112, 44, 40, 16};

// Where a control of the configuration dialog is on the screen, the dialog's
// frame at frame: its template rectangle in the system font's dialog units,
// inside the frame the dialog's style gives.
POINT ConfigControlCentre(POINT frame, const UnitRect& r);

}  // namespace vtest
