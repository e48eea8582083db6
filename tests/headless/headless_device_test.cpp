// headless_display_test.cpp — the virtual clock and the script as the
// program's waits and polls meet them.
#include "headless/headless_device.h"

#include <gtest/gtest.h>

#include "win16.h"

namespace plat {
namespace {

using Type = InputEvent::Type;

// Parses the script against the same 64x48 size that the device gets, so positions are checked
// against the screen they are played on. A script that does not parse marks the test as failed
// with the parser's reason, yet a device is still returned: ASSERT would need a function that
// returns nothing.
HeadlessDevice MakeDisplay(const std::string& script, uint32_t clockStart = 0) {
    HeadlessConfig config;
    config.width = 64;
    config.height = 48;
    config.clockStart = clockStart;
    std::string error;
    EXPECT_TRUE(ParseScript(script, config.width, config.height, &config.script, &error)) << error;
    return HeadlessDevice(std::move(config));
}

// The deadline is a reading of the clock, not a length of time: Wait(d, 600) on a clock at 500
// passes 100 ms at most.
std::vector<InputEvent> Wait(HeadlessDevice& d, uint32_t deadline) {
    std::vector<InputEvent> events;
    d.WaitForInput(true, deadline, events);
    return events;
}

// The false switches the deadline off, so the 0 after it is no reading to wait for. Only input
// from the script brings this call back; when the script has none left, the process ends, as the
// death test below expects.
std::vector<InputEvent> WaitForever(HeadlessDevice& d) {
    std::vector<InputEvent> events;
    d.WaitForInput(false, 0, events);
    return events;
}

std::vector<InputEvent> Poll(HeadlessDevice& d) {
    std::vector<InputEvent> events;
    d.PollInput(events);
    return events;
}

TEST(HeadlessMonitors, AreTheOnesGivenElseTheWholeScreen) {
    // MakeDisplay gives no monitors, so the device reports one that covers the screen, with 0 for
    // a physical width nobody has given.
    HeadlessDevice whole = MakeDisplay("");
    ASSERT_EQ(whole.Monitors().size(), 1u);
    EXPECT_EQ(whole.Monitors()[0].area.right, 64);
    EXPECT_EQ(whole.Monitors()[0].area.bottom, 48);
    EXPECT_EQ(whole.Monitors()[0].widthMm, 0);

    HeadlessConfig config;
    config.width = 64;
    config.height = 48;
    config.monitors = {Monitor{Box{0, 0, 40, 48}, 400, 480}, Monitor{Box{40, 0, 64, 20}}};
    HeadlessDevice two(std::move(config));
    ASSERT_EQ(two.Monitors().size(), 2u);
    EXPECT_EQ(two.Monitors()[0].widthMm, 400);
    EXPECT_EQ(two.Monitors()[1].area.left, 40);
    EXPECT_EQ(two.Monitors()[1].area.bottom, 20);
}

// The screen starts as the desktop; the device keeps no copy beside it.
TEST(HeadlessDesktop, IsHandedOverOnce) {
    HeadlessConfig config;
    config.width = 2;
    config.height = 1;
    config.desktop = RgbImage{2, 1, {Rgb{1, 2, 3}, Rgb{4, 5, 6}}};
    HeadlessDevice d(std::move(config));
    RgbImage first = d.CaptureDesktop();
    EXPECT_EQ(first.width, 2);
    EXPECT_TRUE(first.pixels == (std::vector<Rgb>{Rgb{1, 2, 3}, Rgb{4, 5, 6}}));
    EXPECT_TRUE(d.CaptureDesktop().pixels.empty());
}

TEST(HeadlessClock, StartsAtItsReadingAndMovesOnlyInWaits) {
    HeadlessDevice d = MakeDisplay("wait 1000; move 1 1", 500);
    EXPECT_EQ(d.Now(), 500u);
    // The wait of 1000 counts from the start reading, so the move falls due at 1500 and neither
    // this poll nor the wait until 600 reaches it.
    EXPECT_TRUE(Poll(d).empty());
    EXPECT_EQ(d.Now(), 500u);
    EXPECT_TRUE(Wait(d, 600).empty());
    EXPECT_EQ(d.Now(), 600u);
}

TEST(HeadlessClock, WaitStopsAtTheEarlierOfDeadlineAndScript) {
    HeadlessDevice d = MakeDisplay("wait 1000; move 1 2");
    EXPECT_TRUE(Wait(d, 400).empty());
    EXPECT_EQ(d.Now(), 400u);
    // The 400 ms already waited count towards the script's 1000, so 600 more are enough. The clock
    // stops where the move falls due and not at the deadline of 5000.
    std::vector<InputEvent> events = Wait(d, 5000);
    EXPECT_EQ(d.Now(), 1000u);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, Type::MouseMove);
    EXPECT_EQ(events[0].x, 1);
    EXPECT_EQ(events[0].y, 2);
    EXPECT_EQ(d.CursorPos().x, 1);
    EXPECT_EQ(d.CursorPos().y, 2);
}

TEST(HeadlessClock, PastDeadlineReturnsAtOnce) {
    HeadlessDevice d = MakeDisplay("wait 1000; move 1 1", 200);
    // A deadline behind the clock must not turn it back: the reading stays at 200.
    EXPECT_TRUE(Wait(d, 100).empty());
    EXPECT_EQ(d.Now(), 200u);
}

TEST(HeadlessClock, PollRunsDueCommandsButDoesNotAdvance) {
    HeadlessDevice d = MakeDisplay("move 3 3; wait 10; move 4 4");
    EXPECT_EQ(Poll(d).size(), 1u);
    // The second move waits until the program has waited and 10 ms have gone.
    EXPECT_TRUE(Poll(d).empty());
    EXPECT_EQ(Wait(d, 1000).size(), 1u);
    EXPECT_EQ(d.Now(), 10u);
}

// Each input command sees the program's answer to the one before.
TEST(HeadlessClock, InputCommandIsTheLastRunUntilTheProgramWaits) {
    HeadlessDevice d = MakeDisplay("move 1 1; move 2 2; deactivate");
    EXPECT_EQ(Poll(d).size(), 1u);
    EXPECT_TRUE(Poll(d).empty());
    // The script holds no wait, so each of these calls releases one command while the clock stays
    // at 0.
    std::vector<InputEvent> second = WaitForever(d);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].x, 2);
    std::vector<InputEvent> third = WaitForever(d);
    ASSERT_EQ(third.size(), 1u);
    EXPECT_EQ(third[0].type, Type::Deactivate);
    EXPECT_EQ(d.Now(), 0u);
}

TEST(HeadlessClock, ClickPressesAndReleasesWhereItMovesTheCursor) {
    HeadlessDevice d = MakeDisplay("click 7 8 right");
    std::vector<InputEvent> events = Poll(d);
    // One click command gives both events in the same poll. The cursor gets to its place without a
    // MouseMove event.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, Type::ButtonDown);
    EXPECT_EQ(events[1].type, Type::ButtonUp);
    for (const InputEvent& e : events) {
        EXPECT_EQ(e.x, 7);
        EXPECT_EQ(e.y, 8);
        EXPECT_EQ(e.button, 1);
    }
    EXPECT_EQ(d.CursorPos().x, 7);
    EXPECT_EQ(d.CursorPos().y, 8);
}

TEST(HeadlessClock, KeysGoDownWithTheirCharacterAndUpWithout) {
    HeadlessDevice d = MakeDisplay("type aB");
    std::vector<InputEvent> events = Poll(d);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].type, Type::KeyDown);
    // The key code is the capital letter for either case; the character carries the case, and a
    // capital has the shift flag on its down and its up event.
    EXPECT_EQ(events[0].vk, 'A');
    EXPECT_EQ(events[0].ch, 'a');
    EXPECT_EQ(events[1].type, Type::KeyUp);
    EXPECT_EQ(events[1].ch, 0);
    EXPECT_EQ(events[2].vk, 'B');
    EXPECT_EQ(events[2].ch, 'B');
    EXPECT_TRUE(events[2].shift);
    EXPECT_TRUE(events[3].shift);
}

TEST(HeadlessClock, WrapsAroundWithTheTickCount) {
    HeadlessDevice d = MakeDisplay("wait 512; move 1 1", 0xFFFFFF00u);
    // The deadline 0x10 is a smaller number than the start but lies 0x110, that is 272 ms, ahead
    // of it. A plain comparison of the two would take it for past and return at once.
    EXPECT_TRUE(Wait(d, 0x00000010u).empty());
    EXPECT_EQ(d.Now(), 0x00000010u);
    // The move is due at 0xFFFFFF00 + 512, which wraps to 0x100.
    EXPECT_EQ(Wait(d, 0x00001000u).size(), 1u);
    EXPECT_EQ(d.Now(), 0x00000100u);
}

TEST(HeadlessClock, CursorStartsInTheMiddleAndItsVisibilityIsKept) {
    HeadlessDevice d = MakeDisplay("");
    EXPECT_EQ(d.CursorPos().x, 32);
    EXPECT_EQ(d.CursorPos().y, 24);
    EXPECT_TRUE(d.CursorVisible());
    d.SetCursorVisible(false);
    EXPECT_FALSE(d.CursorVisible());
}

TEST(HeadlessClockDeathTest, ProgramGetsSixtySecondsAfterTheScript) {
    HeadlessDevice d = MakeDisplay("wait 500");
    // The limit is 500 + 60000, and a wait that ends exactly on it still returns. The next wait,
    // already at the limit, ends the process with status 3.
    EXPECT_TRUE(Wait(d, 60500).empty());
    EXPECT_EQ(d.Now(), 60500u);
    // The statement runs in a child process, so the exit does not take the test program with it.
    EXPECT_EXIT(WaitForever(d), testing::ExitedWithCode(3),
                "velkora: the program did not end within 60 s after the script");
}

TEST(HeadlessClockDeathTest, ProgramWithoutScriptGetsSixtySecondsFromTheStart) {
    HeadlessDevice d = MakeDisplay("", 100);
    // The deadline is 70 s after the start reading, beyond the 60 s the program gets, so the wait
    // ends the process before reaching it.
    EXPECT_EXIT(Wait(d, 100 + 70000), testing::ExitedWithCode(3), "did not end within 60 s");
}

}  // namespace
}  // namespace plat
