// x11_run.h — one run of a Velkora program on a private Xvfb screen, with
// the test as a second X client: it sets the desktop picture, acts with
// xdotool, reads the screen back with xwd, and tries what other programs
// would try (a keyboard grab).
#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "background_program.h"
#include "pictures.h"  // Crop, for the screen shots
#include "run_program.h"
#include "saver_run.h"
#include "machine.h"
#include "xvfb_server.h"

namespace vtest {


class X11Run {
public:
    X11Run(int width, int height);
    ~X11Run();

    bool Ready() const { return connection_ != nullptr; }
    ::Display* Connection() const { return connection_; }
    SaverRun& Files() { return files_; }  // the Windows directory, CONTROL.INI, the event log

    // The root window's background: what the saver captures as the desktop.
    void SetRootPicture(const plat::RgbImage& picture) { SetBackground(DefaultRootWindow(connection_), picture); }
    void SetBackground(Window window, const plat::RgbImage& picture);
    // A plain mapped window of the test's own, as XScreenSaver gives its display modes.
    Window CreatePlainWindow(int x, int y, int width, int height);

    // Starts a window manager (openbox) and waits until it manages the screen.
    bool StartWindowManager();

    // Starts the program (velkora) with args, in the background.
    void Start(const std::vector<std::string>& args);
    // Waits for it to end.
    harness::RunResult Finish();
    bool Running() { return program_ && program_->Running(); }
    // Takes the X server away under the running program.
    void StopServer();

    // Runs a tool (xdotool, xwd) on this display and waits for it.
    harness::RunResult Tool(const std::vector<std::string>& argv, int timeoutSeconds = 10);
    // The first window whose name matches the pattern, waiting for it to appear; 0 if none does.
    Window WaitForWindow(const std::string& namePattern);
    bool WindowExists(const std::string& namePattern);
    // The top-level window of that exact name (a window manager's frames
    // looked into), asked of the server directly; 0 if there is none.
    Window FindWindow(const std::string& name);
    // Waits until rows [0, rows) of the picture's place at (left, top) on the
    // screen show its stereogram; false, with the last check's complaint, if
    // they do not within the limit.
    bool WaitForStereogram(const plat::RgbImage& picture, int left, int top, int rows, std::string* failure,
                           std::chrono::seconds limit = std::chrono::seconds(10));
    // The whole screen, as `xwd -root` dumps it.
    plat::RgbImage ScreenShot();
    // The same, read by this client.
    plat::RgbImage RootImage();
    void SaveScreenShot(const std::string& pngPath);

private:
    harness::XvfbServer server_;
    SaverRun files_;
    ::Display* connection_ = nullptr;
    std::unique_ptr<harness::BackgroundProgram> program_;
    std::unique_ptr<harness::BackgroundProgram> windowManager_;
};

}  // namespace vtest
