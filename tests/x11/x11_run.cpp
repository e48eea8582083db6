// x11_run.cpp — the test's side of a run under Xvfb.
#include "x11_run.h"

#include <X11/Xutil.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "stereogram_check.h"
#include "x11_picture.h"
#include "xwd_image.h"

namespace vtest {
namespace {

using Clock = std::chrono::steady_clock;

// Upper limit for the slow waits: the window manager coming up, a window appearing, and the
// program ending.
constexpr int kProgramSeconds = 30;

}  // namespace

// If the server does not start or the connection fails, connection_ stays null and Ready() is
// false, so tests check that before anything else. The two variables send the program to the X11
// back end on this private server.
X11Run::X11Run(int width, int height) : server_(width, height) {
    if (!server_.Started()) return;
    connection_ = XOpenDisplay(server_.Display().c_str());
    files_.env["VELKORA_BACKEND"] = "x11";
    files_.env["DISPLAY"] = server_.Display();
}

// The programs are clients of the server, so they go first. server_ is declared before the other
// members and is therefore destroyed last, after this body has closed the connection.
X11Run::~X11Run() {
    program_.reset();  // a program still running is killed
    windowManager_.reset();
    if (connection_) XCloseDisplay(connection_);
}

// A window manager says it runs by naming its check window on the root.
bool X11Run::StartWindowManager() {
    const std::string home = files_.Path("wm-home");
    std::filesystem::create_directories(home);
    windowManager_ = std::make_unique<harness::BackgroundProgram>(
        harness::FindProgram("openbox"), std::vector<std::string>{},
        std::map<std::string, std::string>{{"DISPLAY", server_.Display()}, {"HOME", home}}, home);
    const Atom check = XInternAtom(connection_, "_NET_SUPPORTING_WM_CHECK", False);
    for (auto deadline = Clock::now() + std::chrono::seconds(kProgramSeconds); Clock::now() < deadline;) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        // Only the property's presence matters, so one 32-bit unit is asked for and its value is
        // ignored. Until the property is set, count stays 0 and the loop asks again.
        XGetWindowProperty(connection_, DefaultRootWindow(connection_), check, 0, 1, False, AnyPropertyType, &type,
                           &format, &count, &after, &data);
        if (data) XFree(data);
        if (count > 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

void X11Run::SetBackground(Window window, const plat::RgbImage& picture) {
    SetWindowPicture(connection_, window, picture);
}

Window X11Run::CreatePlainWindow(int x, int y, int width, int height) {
    Window window = XCreateSimpleWindow(connection_, DefaultRootWindow(connection_), x, y, static_cast<unsigned>(width),
                                        static_cast<unsigned>(height), 0, 0, 0);
    XMapWindow(connection_, window);
    // The id may be handed to another client, for instance through XSCREENSAVER_WINDOW, so the
    // server must have created and mapped the window before this returns.
    XSync(connection_, False);
    return window;
}

// The environment is passed at launch, so changes to Files().env have to be made before this call.
void X11Run::Start(const std::vector<std::string>& args) {
    program_ = std::make_unique<harness::BackgroundProgram>(harness::ProgramPath("velkora"), args, files_.env, files_.dir);
}

// The connection is closed while the server still answers, because Xlib's default handler exits
// the process on a lost connection. Clearing the pointer keeps the destructor from closing it
// again and makes Ready() false.
void X11Run::StopServer() {
    if (connection_) XCloseDisplay(connection_);
    connection_ = nullptr;
    server_.Stop();
}

bool X11Run::WaitForStereogram(const plat::RgbImage& picture, int left, int top, int rows, std::string* failure,
                               std::chrono::seconds limit) {
    // Picture and screen shot are cut to the same size before they are compared. A 320 x 200
    // picture at (40, 30) with rows = 200 is checked against screen columns 40 to 359 and rows 30
    // to 229.
    const plat::RgbImage upper = Crop(picture, 0, 0, picture.width, rows);
    const DepthLevels depth = LevelsOf(upper, LevelsOn256Colours());
    for (auto deadline = Clock::now() + limit; Clock::now() < deadline;) {
        const StereogramCheck check = CheckStereogram(depth, Crop(ScreenShot(), left, top, upper.width, rows), upper.width);
        if (check.ok) return true;
        *failure = check.failure;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return false;
}

// Without an earlier Start there is nothing to wait for, and a default result comes back.
harness::RunResult X11Run::Finish() { return program_ ? program_->Finish(kProgramSeconds) : harness::RunResult{}; }

// The first element names the program to look up and the rest are its arguments, so argv must not
// be empty.
harness::RunResult X11Run::Tool(const std::vector<std::string>& argv, int timeoutSeconds) {
    std::vector<std::string> args(argv.begin() + 1, argv.end());
    return harness::RunProgram(harness::FindProgram(argv.front()), args, {{"DISPLAY", server_.Display()}}, timeoutSeconds);
}

Window X11Run::WaitForWindow(const std::string& namePattern) {
    // A loaded machine may take its time to start the program.
    harness::RunResult found = Tool({"xdotool", "search", "--sync", "--name", namePattern}, kProgramSeconds);
    // xdotool prints one decimal id per line and strtoul stops at the first line break, so
    // "4194305\n4194307\n" yields 4194305. A failed search gives 0, which callers test as false.
    return found.status == 0 ? static_cast<Window>(std::strtoul(found.out.c_str(), nullptr, 10)) : 0;
}

// Searches without --sync, so it answers for this moment instead of waiting; xdotool's exit status
// tells whether anything matched.
bool X11Run::WindowExists(const std::string& namePattern) {
    return Tool({"xdotool", "search", "--name", namePattern}).status == 0;
}

namespace {

// XQueryTree lists children from bottom to top, so counting down meets the topmost window first.
// Each child is searched to the remaining depth before its next sibling; depth 0 looks at the
// direct children only.
Window FindBelow(::Display* x, Window parent, const std::string& name, int depth) {
    Window root = 0, up = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(x, parent, &root, &up, &children, &count)) return 0;
    Window found = 0;
    for (unsigned i = count; i-- > 0 && !found;) {
        char* title = nullptr;
        // A window need not have a name, so title is checked for null before the comparison, which
        // is exact and not a pattern.
        if (XFetchName(x, children[i], &title) && title && name == title) found = children[i];
        if (title) XFree(title);
        if (!found && depth > 0) found = FindBelow(x, children[i], name, depth - 1);
    }
    if (children) XFree(children);
    return found;
}

}  // namespace

Window X11Run::FindWindow(const std::string& name) {
    constexpr int kFrameDepth = 2;  // a window manager's frame, and its parts
    return FindBelow(connection_, DefaultRootWindow(connection_), name, kFrameDepth);
}

plat::RgbImage X11Run::RootImage() {
    plat::RgbImage picture = WindowPicture(connection_, DefaultRootWindow(connection_));
    // WindowPicture reports a failed read as an empty picture; it becomes an exception here so
    // that no test compares against nothing.
    if (picture.pixels.empty()) throw std::runtime_error("the root window could not be read");
    return picture;
}

// Every shot overwrites the same dump file. A failing xwd or an unreadable dump throws, so it also
// breaks out of WaitForStereogram instead of counting as a mismatch.
plat::RgbImage X11Run::ScreenShot() {
    const std::string path = files_.Path("screen.xwd");
    harness::RunResult dump = Tool({"xwd", "-root", "-silent", "-out", path});
    if (dump.status != 0) throw std::runtime_error("xwd failed: " + dump.err);
    plat::RgbImage image;
    std::string error;
    if (!ReadXwd(harness::ReadFile(path), &image, &error)) throw std::runtime_error("xwd dump: " + error);
    return image;
}

void X11Run::SaveScreenShot(const std::string& pngPath) {
    plat::ImageResult written = plat::WritePngFile(pngPath, ScreenShot());
    if (!written) throw std::runtime_error(written.Reason());
}

}  // namespace vtest
