// edition_settings.h — the settings of the Linux edition, in their own
// section of CONTROL.INI, [Velkora], beside the saver's own:
//   FullWidth  1: the stereogram covers any width; 0: the classic 1280
//              columns, the rest black
//   Monitors   1: a stereogram of its own on each monitor; 0: one across all
//   DotSize    0: from each monitor's dots per inch (96 to a dot); 1 to 4:
//              screen pixels a side of each stereogram pixel
//   Renew      0: as the classic saver; N: a new stereogram every N seconds
// They are read through the profile calls, so that settings a run is given
// in place of the file's (the options of velkora, a display mode of
// XScreenSaver: plat::SetProfileOverrides) count as the file's.
#pragma once

namespace edition {

struct EditionSettings {
    int FullWidth = 1;
    int Monitors = 1;
    int DotSize = 0;
    int Renew = 0;
};

// Where they are kept, and the largest values their keys take.
constexpr const char* kSettingsFile = "CONTROL.INI";
constexpr const char* kEditionSection = "Velkora";
constexpr int kMaxDotSize = 4;
constexpr int kMaxRenewSeconds = 86400;

// Reads [Velkora]. A value that is not a decimal number, or out of its key's
// range, counts as missing: the key's default, and one line on standard
// error naming the key.
EditionSettings ReadEditionSettings();

}  // namespace edition
