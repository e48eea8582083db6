// saver_run.h — one headless run of a Velkora program, set up as a user's
// machine would be: its own Windows directory with CONTROL.INI, a screen, a
// desktop picture and a script of what the user does.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "image/image_io.h"
#include "run_program.h"

namespace vtest {

class SaverRun {
public:
    SaverRun();

    std::string dir;                        // the run's own directory (Windows directory, files)
    std::map<std::string, std::string> env;  // VELKORA_* settings of the run
    std::vector<std::string> script;        // one command a line

    void Screen(int width, int height, int colours);  // VELKORA_SCREEN, VELKORA_COLORS
    void Desktop(const plat::RgbImage& picture);      // written as a PNG, VELKORA_DESKTOP
    void ControlIni(const std::string& text);         // CONTROL.INI in the Windows directory
    std::string ControlIniText() const;
    std::string Path(const std::string& name) const { return dir + "/" + name; }

    // Adds "screenshot <dir>/<name>.png" to the script.
    void Screenshot(const std::string& name);
    plat::RgbImage Shot(const std::string& name) const;

    harness::RunResult Run(const std::vector<std::string>& args, const std::string& program = "velkora");
    // The lines the program logged (dialogs, message boxes).
    std::vector<std::string> Events() const;
};

// The screen once the saver's first sweep is done: `velkora /s` as run is set
// up (screen, desktop, settings), shot after three seconds, then a key.
plat::RgbImage SweptScreen(SaverRun& run);

}  // namespace vtest
