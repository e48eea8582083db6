// wayland_run.h — one run of a Velkora program on a private headless sway:
// the desktop set with swaybg, the user's input through the seat's virtual
// pointer and wtype, the outputs read back with grim.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "background_program.h"
#include "image/image_io.h"
#include "saver_run.h"
#include "sway_session.h"

namespace vtest {

class WaylandRun {
public:
    // HEADLESS-1 at width x height; extraConfig goes into sway's config.
    WaylandRun(int width, int height, const std::string& extraConfig = "");
    ~WaylandRun();

    harness::SwaySession& Sway() { return sway_; }
    SaverRun& Files() { return files_; }  // the Windows directory, CONTROL.INI, the event log

    // Every output's background; waits until HEADLESS-1 shows it.
    bool SetDesktop(const plat::RgbImage& picture);

    void Start(const std::vector<std::string>& args);
    harness::RunResult Finish();

    plat::RgbImage Shot(const std::string& output = "HEADLESS-1");
    // Waits until output shows the stereogram of picture; false with the
    // checker's last complaint if it never does.
    bool WaitForStereogram(const plat::RgbImage& picture, std::string* failure, const std::string& output = "HEADLESS-1");
    // Waits until the event log has the line.
    bool WaitForEvent(const std::string& line);

    // swaymsg seat - cursor ... (move DX DY, set X Y, press button1 ...)
    void Cursor(const std::vector<std::string>& args);
    void Type(const std::string& text);
    void Key(const std::string& name);

private:
    harness::SwaySession sway_;
    SaverRun files_;
    std::unique_ptr<harness::BackgroundProgram> program_;
};

// A binary PPM (P6, 8 bits) as grim writes it; empty when it is not one.
plat::RgbImage ReadPpm(const std::string& bytes);

}  // namespace vtest
