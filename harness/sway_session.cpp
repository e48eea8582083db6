// sway_session.cpp — starting sway headless with the pixman renderer.
#include "sway_session.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "machine.h"

namespace harness {
namespace {

using Clock = std::chrono::steady_clock;
// Bounds each wait separately: one for the sockets, then one for the seat.
constexpr auto kStartLimit = std::chrono::seconds(10);
// One hour in milliseconds. wtype sleeps that long, and its virtual keyboard exists for as long as
// it runs.
constexpr const char* kHoldKeyboardMs = "3600000";
constexpr const char* kUser = "nobody";
constexpr const char* kGroup = "nogroup";

bool RunAsRoot() { return geteuid() == 0; }

// Does nothing unless run as root. The change is not recursive, so each folder has to be passed by
// itself, and files already inside keep their owner.
void GiveToSwayUser(const std::string& path) {
    if (RunAsRoot()) RunProgram(FindProgram("chown"), {std::string(kUser) + ":" + kGroup, path}, {});
}

// The cursor hides when the mouse rests, so that screenshots show only what
// the clients drew.
std::string Config(int width, int height, const std::string& extra) {
    return "xwayland disable\n"
           "seat * hide_cursor 100\n"
           "output HEADLESS-1 resolution " + std::to_string(width) + "x" + std::to_string(height) + " position 0 0\n" +
           extra + "\n";
}

}  // namespace

const std::vector<std::string>& SwayPrograms() {
    static const std::vector<std::string> programs = {"sway", "swaybg", "swaymsg", "grim", "wtype", "setpriv"};
    return programs;
}

bool SwayInstalled() { return MissingPrograms(SwayPrograms()).empty(); }

// Works in stages: folders and config, sway itself, its sockets, then the two input devices. A
// stage that fails records its reason in failure_, and an empty failure_ is what Started() reports
// as success. The order matters, because the devices are clients of sway and can connect only with
// the environment that WaitForSockets fills in.
SwaySession::SwaySession(int width, int height, const std::string& extraConfig) {
    if (!SwayInstalled()) {
        failure_ = "sway, swaybg, grim or wtype is not installed";
        return;
    }
    dir_ = MakeTempDir();
    runtime_ = dir_ + "/runtime";
    std::filesystem::create_directory(runtime_);
    chmod(dir_.c_str(), 0755);  // sway's user finds its files here
    // The XDG base directory specification wants the runtime folder accessible to its owner alone.
    chmod(runtime_.c_str(), 0700);
    const std::string config = dir_ + "/config";
    WriteFile(config, Config(width, height, extraConfig));
    // The config keeps the caller as its owner, so under root sway's user reads it through the
    // permission bits for others.
    chmod(config.c_str(), 0644);
    GiveToSwayUser(dir_);
    GiveToSwayUser(runtime_);

    std::vector<std::string> command;
    // setpriv and env each replace themselves with the command they are given, so the process
    // started here ends up being sway itself, with no wrapper in between. Without root the command
    // simply begins with env.
    if (RunAsRoot()) command = {"setpriv", "--reuid=" + std::string(kUser), "--regid=" + std::string(kGroup),
                                "--clear-groups"};
    // With -i sway sees only the variables listed here, so a desktop session around the tests
    // cannot leak its own display or runtime folder into it.
    for (const char* part : {"env", "-i", "PATH=/usr/bin:/bin"}) command.push_back(part);
    command.insert(command.end(), {"HOME=" + dir_, "XDG_RUNTIME_DIR=" + runtime_, "WLR_BACKENDS=headless",
                                   "WLR_LIBINPUT_NO_DEVICES=1", "WLR_RENDERER=pixman", "sway", "-c", config});
    const std::string logs = dir_ + "/logs";
    std::filesystem::create_directory(logs);
    sway_ = std::make_unique<BackgroundProgram>(FindProgram(command.front()),
                                                std::vector<std::string>(command.begin() + 1, command.end()),
                                                std::map<std::string, std::string>{}, logs);
    if (!WaitForSockets()) {
        failure_ = "sway did not come up: " + sway_->Finish(1).err;
        return;
    }
    const std::string pointerLogs = dir_ + "/pointer", keyboardLogs = dir_ + "/keyboard";
    std::filesystem::create_directory(pointerLogs);
    std::filesystem::create_directory(keyboardLogs);
    pointer_ = std::make_unique<BackgroundProgram>(ProgramPath("velkora-test-pointer"), std::vector<std::string>{},
                                                   clientEnv_, pointerLogs);
    keyboard_ = std::make_unique<BackgroundProgram>(FindProgram("wtype"),
                                                    std::vector<std::string>{"-s", kHoldKeyboardMs}, clientEnv_,
                                                    keyboardLogs);
    if (!WaitForSeat()) failure_ = "sway's seat got no pointer and keyboard";
}

// The clients are stopped before the compositor they are connected to. Sway is then asked to exit
// over its own IPC socket; after Kill(), sway_ is null and that step is skipped.
SwaySession::~SwaySession() {
    keyboard_.reset();
    pointer_.reset();
    if (sway_) {
        Tool({"swaymsg", "exit"});
        sway_->Finish(5);
    }
}

void SwaySession::Kill() {
    if (sway_) sway_->Finish(0);
    sway_.reset();
}

// Rescans the runtime folder every 10 ms until one pass finds both sockets. "wayland-1" counts as
// the display, while "wayland-1.lock" beside it does not. WAYLAND_DISPLAY gets the bare name,
// which clients resolve against XDG_RUNTIME_DIR, and SWAYSOCK gets the full path. An error opening
// the folder goes into ec and counts as nothing found yet.
bool SwaySession::WaitForSockets() {
    for (auto deadline = Clock::now() + kStartLimit; Clock::now() < deadline;) {
        std::string display, ipc;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(runtime_, ec)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("wayland-", 0) == 0 && name.find(".lock") == std::string::npos) display = name;
            if (name.rfind("sway-ipc.", 0) == 0) ipc = entry.path().string();
        }
        if (!display.empty() && !ipc.empty()) {
            clientEnv_ = {{"XDG_RUNTIME_DIR", runtime_}, {"WAYLAND_DISPLAY", display}, {"SWAYSOCK", ipc}};
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// A seat with both devices says "capabilities": 3 (pointer and keyboard).
bool SwaySession::WaitForSeat() const {
    for (auto deadline = Clock::now() + kStartLimit; Clock::now() < deadline;) {
        // This compares text, spacing included, so it relies on the way swaymsg lays out its JSON.
        if (Tool({"swaymsg", "-t", "get_seats"}).out.find("\"capabilities\": 3") != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// argv must not be empty: its first entry is looked up on PATH and the rest become the arguments.
// The client's environment is clientEnv_ on top of what RunProgram provides.
RunResult SwaySession::Tool(const std::vector<std::string>& argv, int timeoutSeconds) const {
    return RunProgram(FindProgram(argv.front()), std::vector<std::string>(argv.begin() + 1, argv.end()), clientEnv_,
                      timeoutSeconds);
}

bool SwaySession::SetBackground(const std::string& picturePath) const {
    // The picture may belong to the caller while sway runs as another user, so it is made readable
    // to everyone.
    chmod(picturePath.c_str(), 0644);
    return Tool({"swaymsg", "output", "*", "bg", picturePath, "stretch"}).status == 0;
}

bool SwaySession::CreateOutput(int width, int height) {
    if (Tool({"swaymsg", "create_output"}).status != 0) return false;
    // Counted as soon as the output exists, even if setting its resolution fails, so that the
    // number stays in step with sway's naming. It starts at 1 for HEADLESS-1, so the first call
    // here addresses HEADLESS-2.
    ++outputs_;
    const std::string name = "HEADLESS-" + std::to_string(outputs_);
    return Tool({"swaymsg", "output", name, "resolution", std::to_string(width) + "x" + std::to_string(height)})
               .status == 0;
}

// Each call writes over the same file in dir_, and a failed grim gives "" rather than the previous
// picture.
std::string SwaySession::Screenshot(const std::string& output) const {
    const std::string path = dir_ + "/shot.ppm";
    if (Tool({"grim", "-t", "ppm", "-o", output, path}).status != 0) return "";
    return ReadFile(path);
}

}  // namespace harness
