// headless_display.h — the back end without a display: an in-memory screen,
// a virtual clock and input from the script (script.h).
//
// The clock starts at the configured reading and moves only while the
// program waits for input: it jumps to the earlier of the script's next
// command and the program's deadline, so runs are deterministic and fast.
// A command that produces input is the last one run until the program waits
// again; so each command sees the effects of the input before it (a dialog
// that a key opened is up before "control ID" looks for its control).
#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "device/device.h"
#include "headless/script.h"
#include "image/rgb_image.h"

namespace plat {

// Finds the middle of a control of the active dialog, in screen coordinates,
// for the script's "control ID"; the window manager above hands it in.
using ControlLocator = std::function<bool(int16_t controlId, POINT* centre)>;

struct HeadlessConfig {
    int width = 1024;
    int height = 768;
    std::vector<Monitor> monitors;  // none: one monitor, the whole screen
    PixelFormat format = PixelFormat::Bpp8;
    uint32_t clockStart = 0;  // the virtual clock's first reading
    RgbImage desktop;         // what the screen starts with
    std::vector<ScriptCommand> script;
    ControlLocator findControl;
};

// How long a program may go on after the script has run out.
constexpr uint32_t kRunAfterScriptMs = 60 * 1000;

// Where the mouse is when the run starts: the middle of the screen.
POINT CursorStartPosition(int screenWidth, int screenHeight);

class HeadlessDevice final : public Device {
public:
    explicit HeadlessDevice(HeadlessConfig config);

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    PixelFormat Format() const override { return format_; }
    std::vector<Monitor> Monitors() const override;

    // The desktop is the screen's first picture: handed over once, it is not
    // kept beside the screen for the rest of the run.
    RgbImage CaptureDesktop() override { return std::exchange(desktop_, RgbImage{}); }
    void Present(const RECT&) override {}

    uint32_t Now() override { return clockStart_ + static_cast<uint32_t>(elapsed_); }
    void WaitForInput(bool hasDeadline, uint32_t deadline, std::vector<InputEvent>& events) override;
    void PollInput(std::vector<InputEvent>& events) override;

    POINT CursorPos() override { return cursor_; }
    void SetCursorVisible(bool visible) override { cursorVisible_ = visible; }
    bool CursorVisible() const { return cursorVisible_; }

    // The first and last line of the script's commands that never ran (the
    // program ended before them); nullopt when every command ran.
    std::optional<std::pair<int, int>> UnrunLines() const;

    void WindowShown(const TopLevelWindow&) override {}
    void WindowDestroyed(HWND) override {}
    void WindowActivated(HWND) override {}

private:
    void RunDueCommands(std::vector<InputEvent>& events);
    void Run(const ScriptCommand& command, std::vector<InputEvent>& events);
    void Click(POINT at, uint8_t button, std::vector<InputEvent>& events);
    void ClickControl(const ScriptCommand& command, std::vector<InputEvent>& events);
    void Screenshot(const ScriptCommand& command);
    void Await(const ScriptCommand& command);
    // When the clock must next stop for the script: its next command, or the
    // end of the time allowed after it.
    uint64_t NextScriptStop() const;

    int width_, height_;
    std::vector<Monitor> monitors_;
    PixelFormat format_;
    uint32_t clockStart_;
    RgbImage desktop_;
    std::vector<ScriptCommand> script_;
    ControlLocator findControl_;
    size_t next_ = 0;             // the next command to run
    uint64_t elapsed_ = 0;        // virtual ms since the start
    uint64_t nextDue_ = 0;        // when the next command runs
    uint64_t mustEndBy_ = kRunAfterScriptMs;  // once the script has run out
    bool inputOutstanding_ = false;  // input handed out that the program has not yet waited after
    POINT cursor_;
    bool cursorVisible_ = true;
};

}  // namespace plat
