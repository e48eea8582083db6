// sway_session.h — a private headless sway for one test or benchmark: its own
// runtime folder and config, a virtual pointer and a virtual keyboard held for
// its whole life (the headless seat has no devices, and a device that comes
// and goes loses events), stopped when its owner ends.
//
// sway refuses to run as root: run as root, it runs as nobody, and the
// folder it reads and writes (Dir()) belongs to that user.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "background_program.h"
#include "run_program.h"

namespace harness {

// The programs a session runs: sway, swaybg, swaymsg, grim, wtype, setpriv.
const std::vector<std::string>& SwayPrograms();

// Whether they can all be run here.
bool SwayInstalled();

class SwaySession {
public:
    // HEADLESS-1 at width x height; extraConfig is added to the config.
    SwaySession(int width, int height, const std::string& extraConfig = "");
    ~SwaySession();
    SwaySession(const SwaySession&) = delete;
    SwaySession& operator=(const SwaySession&) = delete;

    // Whether sway came up with its pointer and keyboard; else why not.
    bool Started() const { return failure_.empty(); }
    const std::string& Failure() const { return failure_; }
    // A folder sway's user can read and write, for backgrounds and files its
    // key bindings make.
    const std::string& Dir() const { return dir_; }
    // What a client needs to find this sway: XDG_RUNTIME_DIR, WAYLAND_DISPLAY, SWAYSOCK.
    const std::map<std::string, std::string>& ClientEnv() const { return clientEnv_; }

    // Runs a client (swaymsg, grim, wtype) of this sway and waits for it.
    RunResult Tool(const std::vector<std::string>& argv, int timeoutSeconds = 10) const;
    // Sets every output's background to the picture file (stretched).
    bool SetBackground(const std::string& picturePath) const;
    // Adds an output: HEADLESS-2, then HEADLESS-3 ...
    bool CreateOutput(int width, int height);
    // The output as grim copies it, as a binary PPM.
    std::string Screenshot(const std::string& output) const;
    // Kills sway, as a crash would: its clients lose their connection.
    void Kill();

private:
    bool WaitForSockets();
    bool WaitForSeat() const;

    std::string dir_, runtime_;
    std::map<std::string, std::string> clientEnv_;
    std::unique_ptr<BackgroundProgram> sway_, pointer_, keyboard_;
    int outputs_ = 1;
    std::string failure_;
};

}  // namespace harness
