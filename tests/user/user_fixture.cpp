// user_fixture.cpp — the fake back end and the recording windows.
#include "user_fixture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "gdi/gdi_internal.h"

namespace vtest {
namespace {

// The window procedure is a plain function and reaches the running test's hook through this
// pointer. It is set only between SetUp and TearDown; outside that, messages go straight to
// DefWindowProc.
UserTest* gCurrent = nullptr;
std::vector<Logged> gLog;

// The message is logged before the hook runs, so messages the hook answers are recorded too, and
// one that causes others stands ahead of them in the log.
LRESULT RecorderProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    gLog.push_back(Logged{hwnd, message, wParam, lParam});
    if (gCurrent && gCurrent->hook) {
        if (std::optional<LRESULT> result = gCurrent->hook(hwnd, message, wParam, lParam)) return *result;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace

void FakeDevice::TakeDue(std::vector<plat::InputEvent>& events) {
    // The partition is stable, so due events keep the order in which the test scripted them, not
    // the order of their times: with entries for 1200 and then 1100, a clock at 1300 hands out the
    // 1200 one first.
    auto due = std::stable_partition(script.begin(), script.end(), [&](const auto& s) { return s.first <= now; });
    for (auto it = script.begin(); it != due; ++it) {
        const plat::InputEvent& e = it->second;
        // Mouse events move the cursor as they are handed out, so CursorPos agrees with the last
        // one delivered. Key events carry no position and leave it alone.
        if (e.type == plat::InputEvent::Type::MouseMove || e.type == plat::InputEvent::Type::ButtonDown ||
            e.type == plat::InputEvent::Type::ButtonUp)
            cursor = POINT{e.x, e.y};
        events.push_back(e);
    }
    script.erase(script.begin(), due);
}

void FakeDevice::WaitForInput(bool hasDeadline, uint32_t deadline, std::vector<plat::InputEvent>& events) {
    waits.emplace_back(hasDeadline, deadline);
    std::optional<uint32_t> next;
    for (const auto& s : script) next = next ? std::min(*next, s.first) : s.first;
    // With no scripted event and no deadline nothing could ever move the clock, so the run is
    // ended with a message instead of hanging.
    if (!next && !hasDeadline) {
        std::fprintf(stderr, "the test would wait for input forever\n");
        std::abort();
    }
    // The earlier of the next event and the deadline ends the wait: an event at 1500 wins over a
    // deadline of 1610. Without a deadline the event alone decides.
    uint32_t wake = next && (!hasDeadline || *next < deadline) ? *next : deadline;
    // An event or deadline may already lie in the past, and the clock must not run backwards to
    // it.
    now = std::max(now, wake);
    TakeDue(events);
}

void FakeDevice::PollInput(std::vector<plat::InputEvent>& events) { TakeDue(events); }

void UserTest::SetUp() {
    auto display = std::make_unique<FakeDevice>();
    // The plain pointer has to be taken before the move below empties the unique_ptr. The platform
    // owns the device from then on, and Device() only borrows it.
    display_ = display.get();
    plat::SetDevice(std::move(display));
    // The size and format repeat what FakeDevice reports and have to stay in step with it.
    plat::CreateScreen(64, 48, plat::PixelFormat::Bpp8);
    gLog.clear();
    gCurrent = this;
    WNDCLASS wc{};
    wc.lpfnWndProc = RecorderProc;
    wc.hbrBackground = GetStockObject(WHITE_BRUSH);
    wc.lpszClassName = kRecorderClass;
    ASSERT_TRUE(RegisterClass(&wc));
}

void UserTest::TearDown() {
    gCurrent = nullptr;
    // Hooks often capture a test's locals by reference, and those are gone once the test body has
    // returned.
    hook = nullptr;
}

HWND UserTest::TopLevel(DWORD style, RECT r, HWND owner) {
    return CreateWindow(kRecorderClass, "top", style, r.left, r.top, static_cast<int16_t>(r.right - r.left),
                        static_cast<int16_t>(r.bottom - r.top), owner, 0, 0, nullptr);
}

HWND UserTest::Child(HWND parent, int16_t id, RECT r, DWORD style) {
    // For a child window the menu argument of CreateWindow carries its id.
    return CreateWindow(kRecorderClass, "child", style, r.left, r.top, static_cast<int16_t>(r.right - r.left),
                        static_cast<int16_t>(r.bottom - r.top), parent, static_cast<HMENU>(id), 0, nullptr);
}

std::vector<Logged> UserTest::Take(HWND only) {
    std::vector<Logged> result;
    for (const Logged& l : gLog) {
        if (!only || l.hwnd == only) result.push_back(l);
    }
    // The whole log is cleared even when one window was asked for, so entries of other windows are
    // lost. A test that needs several windows should take everything once and sort it out itself.
    gLog.clear();
    return result;
}

std::vector<UINT> UserTest::TakeNumbers(HWND only) {
    std::vector<UINT> result;
    for (const Logged& l : Take(only)) result.push_back(l.message);
    return result;
}

std::vector<MSG> UserTest::PumpUntil(uint32_t until) {
    std::vector<MSG> got;
    MSG msg;
    while (Device().now <= until && GetMessage(&msg, 0, 0, 0)) {
        // GetMessage may itself move the clock past the limit while it waits. The message it then
        // returns has left the queue but is neither recorded nor dispatched: with a limit of 1275,
        // a tick at 1330 is dropped here.
        if (Device().now > until) break;
        got.push_back(msg);
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return got;
}

void UserTest::DispatchPending() {
    MSG msg;
    // The loop ends only when nothing is left, so a window that handles WM_PAINT without
    // validating itself would keep it running.
    while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

plat::InputEvent Mouse(plat::InputEvent::Type type, int16_t x, int16_t y, uint8_t button) {
    plat::InputEvent e;
    e.type = type;
    e.x = x;
    e.y = y;
    e.button = button;
    return e;
}

plat::InputEvent Key(plat::InputEvent::Type type, uint16_t vk, uint8_t ch, bool alt) {
    plat::InputEvent e;
    e.type = type;
    e.vk = vk;
    e.ch = ch;
    e.alt = alt;
    return e;
}

}  // namespace vtest
