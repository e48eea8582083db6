// user_fixture.h — a platform for USER tests: a fake back end whose clock and
// input the test controls, a small screen, and windows that record every
// message they get.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "device/device.h"
#include "win16.h"

namespace vtest {

// The back end: input is handed out when the clock reaches its time; the
// clock moves only while USER waits, as the headless one does.
class FakeDevice final : public plat::Device {
public:
    int Width() const override { return 64; }
    int Height() const override { return 48; }
    plat::PixelFormat Format() const override { return plat::PixelFormat::Bpp8; }
    std::vector<plat::Monitor> Monitors() const override { return monitors; }
    plat::RgbImage CaptureDesktop() override { return {}; }
    void Present(const RECT&) override {}
    uint32_t Now() override { return now; }
    void WaitForInput(bool hasDeadline, uint32_t deadline, std::vector<plat::InputEvent>& events) override;
    void PollInput(std::vector<plat::InputEvent>& events) override;
    POINT CursorPos() override { return cursor; }
    void SetCursorVisible(bool visible) override { cursorVisible = visible; }
    void WindowShown(const plat::TopLevelWindow& w) override { shown.push_back(w); }
    void WindowDestroyed(HWND hwnd) override { gone.push_back(hwnd); }
    void WindowActivated(HWND hwnd) override { activated.push_back(hwnd); }

    // Input that arrives at time at.
    void At(uint32_t at, plat::InputEvent e) { script.push_back({at, e}); }

    uint32_t now = 1000;
    std::vector<plat::Monitor> monitors{plat::Monitor{plat::Box{0, 0, 64, 48}}};
    POINT cursor{-1, -1};  // off every window: a window shown under the mouse hears of it
    bool cursorVisible = true;
    std::vector<plat::TopLevelWindow> shown;
    std::vector<HWND> gone;
    std::vector<HWND> activated;
    std::vector<std::pair<bool, uint32_t>> waits;  // hasDeadline, deadline of each wait

private:
    void TakeDue(std::vector<plat::InputEvent>& events);
    std::vector<std::pair<uint32_t, plat::InputEvent>> script;
};

struct Logged {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    friend bool operator==(const Logged&, const Logged&) = default;
};

// The class every test window belongs to: its procedure records each message,
// asks the test's hook, and otherwise leaves it to DefWindowProc.
inline constexpr const char* kRecorderClass = "Recorder";

class UserTest : public ::testing::Test {
public:
    // Runs before DefWindowProc; a value ends the message with that result.
    std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)> hook;

protected:
    void SetUp() override;
    void TearDown() override;

    FakeDevice& Device() { return *display_; }

    HWND TopLevel(DWORD style = WS_POPUP | WS_VISIBLE, RECT r = {0, 0, 64, 48}, HWND owner = 0);
    HWND Child(HWND parent, int16_t id, RECT r, DWORD style = WS_CHILD | WS_VISIBLE);

    // What was logged since the last call (or the start), optionally for one window.
    std::vector<Logged> Take(HWND only = 0);
    std::vector<UINT> TakeNumbers(HWND only = 0);
    // The messages GetMessage hands out (dispatched) until the clock passes until.
    std::vector<MSG> PumpUntil(uint32_t until);
    // Dispatches what is there without waiting.
    void DispatchPending();

private:
    FakeDevice* display_ = nullptr;
};

plat::InputEvent Mouse(plat::InputEvent::Type type, int16_t x, int16_t y, uint8_t button = 0);
plat::InputEvent Key(plat::InputEvent::Type type, uint16_t vk, uint8_t ch = 0, bool alt = false);

}  // namespace vtest
