// start_settings_test.cpp — the VELKORA_* environment: defaults, the back
// end's choice, scripts given as files or inline.
#include "start/environment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace plat {
namespace {

// Sets environment variables in the test process, has ReadStartSettings turn them into
// StartSettings, and checks the fields or the error. Read() serves the tests whose settings must
// be accepted; tests of refused values call ReadStartSettings themselves to see the error text.
// SetUp clears the listed variables before a test, but within a test a value stays until it is set
// again or unset, so the order of the steps matters. TearDown removes the files that TempFile
// made.
class StartSettingsTest : public testing::Test {
protected:
    void SetUp() override {
        // A desktop session usually sets the display variables and XDG_RUNTIME_DIR, and they would
        // change the back end, the socket path and the runtime directory that the tests expect.
        for (const char* name : {"VELKORA_BACKEND", "VELKORA_COLORS", "VELKORA_SCREEN", "VELKORA_DESKTOP",
                                 "VELKORA_SCRIPT", "VELKORA_SCREENSHOT", "VELKORA_TICK_MS", "VELKORA_CLOCK_START",
                                 "VELKORA_MONITORS", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"}) {
            unsetenv(name);
        }
    }

    // By default neither X11 nor Wayland counts as built. A failed read is recorded with its error
    // text, and the test goes on with whatever s holds.
    StartSettings Read(BuiltBackends built = {}) {
        StartSettings s;
        std::string error;
        EXPECT_TRUE(ReadStartSettings(built, &s, &error)) << error;
        return s;
    }

    std::string TempFile(const std::string& content, const std::string& name) {
        std::string path = (std::filesystem::temp_directory_path() / name).string();
        // The unnamed stream is destroyed at the end of this statement, so the content is written
        // and the file closed before the path is handed out. Binary mode keeps the line ends as
        // given.
        std::ofstream(path, std::ios::binary) << content;
        files_.push_back(path);
        return path;
    }

    void TearDown() override {
        for (const std::string& f : files_) std::filesystem::remove(f);
    }

private:
    std::vector<std::string> files_;
};

TEST_F(StartSettingsTest, Defaults) {
    StartSettings s = Read();
    EXPECT_EQ(s.backend, Backend::Headless);
    EXPECT_EQ(s.headless.width, 1024);
    EXPECT_EQ(s.headless.height, 768);
    EXPECT_EQ(s.format, PixelFormat::Bpp8);
    EXPECT_EQ(s.tickMs, 55u);
    EXPECT_EQ(s.headless.clockStart, 0u);
    EXPECT_TRUE(s.headless.desktopPath.empty());
    // No script at all is an empty optional, which is different from a script with no text.
    EXPECT_FALSE(s.headless.script);
    EXPECT_EQ(s.headless.screenshotPath, "velkora-screen.png");
}

constexpr BuiltBackends kBoth{.x11 = true, .wayland = true};

TEST_F(StartSettingsTest, DisplayChoosesX11OnlyWhenItIsBuilt) {
    setenv("DISPLAY", ":0", 1);
    EXPECT_EQ(Read({.x11 = true}).backend, Backend::X11);
    EXPECT_EQ(Read({}).backend, Backend::Headless);
    // DISPLAY is still set here, so this shows that a back end asked for by name wins over the
    // display.
    setenv("VELKORA_BACKEND", "headless", 1);
    EXPECT_EQ(Read({.x11 = true}).backend, Backend::Headless);
}

// Wayland before X11 before headless, each only when built and its display is
// set; a back end chosen so gives way to the next when it cannot start, one
// asked for by name does not.
TEST_F(StartSettingsTest, TheDefaultBackEndIsTheFirstWhoseDisplayIsSet) {
    struct Case {
        const char* waylandDisplay;
        const char* display;
        BuiltBackends built;
        Backend expected;
    };
    // In the second row Wayland has a display but is not built, so X11 is taken; the third row has
    // no DISPLAY either and ends at Headless.
    const Case cases[] = {
        {"wayland-1", ":0", kBoth, Backend::Wayland},
        {"wayland-1", ":0", {.x11 = true}, Backend::X11},
        {"wayland-1", nullptr, {.x11 = true}, Backend::Headless},
        {nullptr, ":0", kBoth, Backend::X11},
        {nullptr, nullptr, kBoth, Backend::Headless},
    };
    for (const Case& c : cases) {
        // A null entry must be unset explicitly, or the value from the row before would still be
        // there.
        c.waylandDisplay ? setenv("WAYLAND_DISPLAY", c.waylandDisplay, 1) : unsetenv("WAYLAND_DISPLAY");
        c.display ? setenv("DISPLAY", c.display, 1) : unsetenv("DISPLAY");
        StartSettings s = Read(c.built);
        EXPECT_EQ(s.backend, c.expected) << (c.waylandDisplay ? c.waylandDisplay : "-") << " " << (c.display ? c.display : "-");
        // This holds for the Headless rows too: fallBack tells that the back end was not named,
        // whichever one was chosen.
        EXPECT_TRUE(s.fallBack);
    }
    // The last row left both displays unset, so the name alone is enough to choose Wayland.
    setenv("VELKORA_BACKEND", "wayland", 1);
    StartSettings named = Read(kBoth);
    EXPECT_EQ(named.backend, Backend::Wayland);
    EXPECT_FALSE(named.fallBack);
}

TEST_F(StartSettingsTest, TheWaylandSocketIsInTheRuntimeDirectoryUnlessGivenAsAPath) {
    setenv("WAYLAND_DISPLAY", "wayland-1", 1);
    setenv("XDG_RUNTIME_DIR", "/run/user/1000", 1);
    EXPECT_EQ(Read(kBoth).wayland.socketPath, "/run/user/1000/wayland-1");
    // An absolute path is taken as it stands, although XDG_RUNTIME_DIR is still set.
    setenv("WAYLAND_DISPLAY", "/tmp/compositor.sock", 1);
    EXPECT_EQ(Read(kBoth).wayland.socketPath, "/tmp/compositor.sock");
    setenv("WAYLAND_DISPLAY", "wayland-1", 1);
    unsetenv("XDG_RUNTIME_DIR");
    // A bare socket name without a runtime directory leads nowhere, so the path is empty and not a
    // relative one.
    EXPECT_EQ(Read(kBoth).wayland.socketPath, "");
    unsetenv("WAYLAND_DISPLAY");
    setenv("XDG_RUNTIME_DIR", "/run/user/1000", 1);
    // Without WAYLAND_DISPLAY the name falls back to wayland-0, the usual Wayland default.
    EXPECT_EQ(Read(kBoth).wayland.socketPath, "/run/user/1000/wayland-0");
}

TEST_F(StartSettingsTest, ValuesAreTaken) {
    setenv("VELKORA_COLORS", "24", 1);
    // The capital X is deliberate: the separator is accepted in either case.
    setenv("VELKORA_SCREEN", "16X8192", 1);
    setenv("VELKORA_TICK_MS", "1000", 1);
    // This is the largest unsigned 32-bit number, which a signed 32-bit parse could not hold.
    setenv("VELKORA_CLOCK_START", "4294967295", 1);
    setenv("VELKORA_DESKTOP", "desk.bmp", 1);
    setenv("VELKORA_SCREENSHOT", "out/shot.png", 1);
    StartSettings s = Read();
    EXPECT_EQ(s.format, PixelFormat::Bpp24);
    EXPECT_EQ(s.headless.width, 16);
    EXPECT_EQ(s.headless.height, 8192);
    EXPECT_EQ(s.tickMs, 1000u);
    EXPECT_EQ(s.headless.clockStart, 4294967295u);
    EXPECT_EQ(s.headless.desktopPath, "desk.bmp");
    EXPECT_EQ(s.headless.screenshotPath, "out/shot.png");
}

// The order is VELKORA_WINDIR, then XDG_CONFIG_HOME, then .config under HOME. Only the last two
// get velkora appended, and an empty variable counts as unset, as the third and fifth rows show.
TEST_F(StartSettingsTest, WindowsDirectoryIsChosenFromTheEnvironment) {
    struct Row {
        const char* windir;
        const char* xdg;
        const char* home;
        const char* expected;
    } rows[] = {
        {"/w/dir", "/x", "/h", "/w/dir"},
        {nullptr, "/x", "/h", "/x/velkora"},
        {"", "/x", "/h", "/x/velkora"},
        {nullptr, nullptr, "/h", "/h/.config/velkora"},
        {nullptr, "", "/h", "/h/.config/velkora"},
    };
    for (const Row& row : rows) {
        // Null unsets the variable while "" sets it to nothing, so both states are really tried.
        // Each row settles all three variables, which SetUp leaves alone.
        auto set = [](const char* name, const char* value) { value ? setenv(name, value, 1) : unsetenv(name); };
        set("VELKORA_WINDIR", row.windir);
        set("XDG_CONFIG_HOME", row.xdg);
        set("HOME", row.home);
        EXPECT_EQ(Read().windowsDirectory, row.expected);
    }
}

TEST_F(StartSettingsTest, TheLockGoesToTheRuntimeDirectoryWhenThereIsOne) {
    EXPECT_EQ(Read().runtimeDirectory, "");
    setenv("XDG_RUNTIME_DIR", "/run/user/1000", 1);
    EXPECT_EQ(Read().runtimeDirectory, "/run/user/1000");
}

// The refused texts include ones that strtoul would take at least in part: it skips leading
// blanks, accepts signs and stops quietly at the first bad character, so "0x1g" would give 1. The
// long row of nines does not fit 64 bits.
TEST_F(StartSettingsTest, WindowIdsAreDecimalOrHexadecimalAndNotZero) {
    struct Row {
        const char* text;
        unsigned long id;  // 0: refused
    } rows[] = {{"12345", 12345}, {"0x2a00001", 0x2a00001}, {"0X1f", 0x1f}, {"0", 0},      {"0x", 0},
                {"-5", 0},        {"+5", 0},                {" 5", 0},      {"5 ", 0},    {"0x1g", 0},
                {"", 0},          {"99999999999999999999999", 0}};
    for (const Row& row : rows) {
        unsigned long id = 0;
        // The id column doubles as the expected result: 0 stands for refusal, and the parsed value
        // is compared only where parsing should succeed.
        EXPECT_EQ(ParseWindowId(row.text, &id), row.id != 0) << row.text;
        if (row.id) {
            EXPECT_EQ(id, row.id) << row.text;
        }
    }
}

TEST_F(StartSettingsTest, ScriptIsAFileWhenOneIsThereElseCommands) {
    std::string path = TempFile("wait 5\nmove 1 1\n", "velkora-settings-script.txt");
    setenv("VELKORA_SCRIPT", path.c_str(), 1);
    StartSettings fromFile = Read();
    // The file's text arrives unchanged, newlines included. value_or turns a missing script into a
    // failed comparison instead of an exception.
    EXPECT_EQ(fromFile.headless.script.value_or(""), "wait 5\nmove 1 1\n");

    // No file has this name, so the value itself is the script, and its semicolon is kept for
    // whoever parses the commands.
    setenv("VELKORA_SCRIPT", "wait 5;move 1 1", 1);
    EXPECT_EQ(Read().headless.script.value_or(""), "wait 5;move 1 1");
}

// Monitors as `xrandr --setmonitor` writes their geometry, left to right
// whatever order they come in.
TEST_F(StartSettingsTest, MonitorsAreTakenLeftToRight) {
    setenv("VELKORA_SCREEN", "3200x1200", 1);
    // The right-hand monitor is listed first to make the sorting visible. Its entry reads 1280
    // pixels and 340 mm wide, 1024 pixels and 270 mm high, at x = 1920, so it ends at 1920 + 1280
    // = 3200, just inside the screen.
    setenv("VELKORA_MONITORS", "1280/340x1024/270+1920+0,1920x1080+0+0", 1);
    StartSettings s = Read();
    ASSERT_EQ(s.headless.monitors.size(), 2u);
    const Monitor& left = s.headless.monitors[0];
    EXPECT_EQ(left.area.left, 0);
    EXPECT_EQ(left.area.right, 1920);
    EXPECT_EQ(left.area.bottom, 1080);
    // The millimetres are optional, and 0 means that none were given.
    EXPECT_EQ(left.widthMm, 0);
    const Monitor& right = s.headless.monitors[1];
    EXPECT_EQ(right.area.left, 1920);
    EXPECT_EQ(right.area.right, 3200);
    EXPECT_EQ(right.area.bottom, 1024);
    EXPECT_EQ(right.widthMm, 340);
    EXPECT_EQ(right.heightMm, 270);
    unsetenv("VELKORA_MONITORS");
    // Without the variable the list stays empty; no monitor covering the whole screen is made up.
    EXPECT_TRUE(Read().headless.monitors.empty());
}

TEST_F(StartSettingsTest, BadMonitorsAreRefusedNamingTheMonitor) {
    // The trailing comma makes an empty second entry, and a semicolon does not separate, so that
    // text is one bad entry. 1500 + 1920 = 3420 passes the width of 3200, 200 + 1080 = 1280 passes
    // the height of 1200, and a monitor starting at 1900 overlaps the first by 20 columns.
    struct Row {
        const char* value;
        const char* message;
    } rows[] = {
        {"1920x1080", "monitor 1 (\"1920x1080\") is not WIDTHxHEIGHT+X+Y"},
        {"1920x1080+0+0,", "monitor 2 (\"\") is not WIDTHxHEIGHT+X+Y"},
        {"1920x1080+0+0;640x480+1920+0", "is not WIDTHxHEIGHT+X+Y"},
        {"1920x1080+-5+0", "is not WIDTHxHEIGHT+X+Y"},
        {"1920/x1080+0+0", "is not WIDTHxHEIGHT+X+Y"},
        {" 1920x1080+0+0", "is not WIDTHxHEIGHT+X+Y"},
        {"99999999x1080+0+0", "is not WIDTHxHEIGHT+X+Y"},
        {"0x1080+0+0", "monitor 1 (\"0x1080+0+0\") has no pixels"},
        {"1920x1080+1500+0", "lies outside the 3200x1200 screen"},
        {"1920x1080+0+200", "lies outside the 3200x1200 screen"},
        {"1920x1080+0+0,1280x1024+1900+0", "monitor 2 (\"1280x1024+1900+0\") overlaps monitor 1"},
    };
    // The limits in the table hold for this screen size, so it must be set before the rows are
    // read.
    setenv("VELKORA_SCREEN", "3200x1200", 1);
    for (const Row& row : rows) {
        setenv("VELKORA_MONITORS", row.value, 1);
        StartSettings s;
        std::string error;
        EXPECT_FALSE(ReadStartSettings({}, &s, &error)) << row.value;
        // rfind from position 0 can match only at the start, so this demands that the message
        // begin with the variable's name.
        EXPECT_EQ(error.rfind("VELKORA_MONITORS: ", 0), 0u) << error;
        EXPECT_NE(error.find(row.message), std::string::npos) << error;
    }
    std::string many;
    // Seventeen monitors of 10 x 10 side by side end at x = 170, inside the screen and without
    // overlap, so only their number is wrong. to_string(10) is there to make the sum a
    // std::string.
    for (int i = 0; i < 17; ++i) many += (i ? "," : "") + std::to_string(10) + "x10+" + std::to_string(10 * i) + "+0";
    setenv("VELKORA_MONITORS", many.c_str(), 1);
    StartSettings s;
    std::string error;
    EXPECT_FALSE(ReadStartSettings({}, &s, &error));
    EXPECT_NE(error.find("more than 16 monitors"), std::string::npos) << error;
}

TEST_F(StartSettingsTest, OversizedScriptFileIsRefused) {
    // One byte more than 1 MiB, all of it newlines, so that the size and not a bad command is the
    // reason for the refusal.
    std::string path = TempFile(std::string((1 << 20) + 1, '\n'), "velkora-settings-big.txt");
    setenv("VELKORA_SCRIPT", path.c_str(), 1);
    StartSettings s;
    std::string error;
    EXPECT_FALSE(ReadStartSettings({}, &s, &error));
    // The whole message is compared, so the path must appear in it exactly as it was given.
    EXPECT_EQ(error, "the script file " + path + " is too large for a script");
}

}  // namespace
}  // namespace plat
