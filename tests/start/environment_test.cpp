// start_settings_test.cpp — the VELKORA_* environment: defaults, the back
// end's choice, scripts given as files or inline.
#include "start/environment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace plat {
namespace {

class StartSettingsTest : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"VELKORA_BACKEND", "VELKORA_COLORS", "VELKORA_SCREEN", "VELKORA_DESKTOP",
                                 "VELKORA_SCRIPT", "VELKORA_SCREENSHOT", "VELKORA_TICK_MS", "VELKORA_CLOCK_START",
                                 "DISPLAY"}) {
            unsetenv(name);
        }
    }

    StartSettings Read(bool x11Built = false) {
        StartSettings s;
        std::string error;
        EXPECT_TRUE(ReadStartSettings(x11Built, &s, &error)) << error;
        return s;
    }

    std::string TempFile(const std::string& content, const std::string& name) {
        std::string path = (std::filesystem::temp_directory_path() / name).string();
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
    EXPECT_FALSE(s.headless.script);
    EXPECT_EQ(s.headless.screenshotPath, "velkora-screen.png");
}

TEST_F(StartSettingsTest, DisplayChoosesX11OnlyWhenItIsBuilt) {
    setenv("DISPLAY", ":0", 1);
    EXPECT_EQ(Read(true).backend, Backend::X11);
    EXPECT_EQ(Read(false).backend, Backend::Headless);
    setenv("VELKORA_BACKEND", "headless", 1);
    EXPECT_EQ(Read(true).backend, Backend::Headless);
}

TEST_F(StartSettingsTest, ValuesAreTaken) {
    setenv("VELKORA_COLORS", "24", 1);
    setenv("VELKORA_SCREEN", "16X8192", 1);
    setenv("VELKORA_TICK_MS", "1000", 1);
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
        auto set = [](const char* name, const char* value) { value ? setenv(name, value, 1) : unsetenv(name); };
        set("VELKORA_WINDIR", row.windir);
        set("XDG_CONFIG_HOME", row.xdg);
        set("HOME", row.home);
        EXPECT_EQ(Read().windowsDirectory, row.expected);
    }
}

TEST_F(StartSettingsTest, ScriptIsAFileWhenOneIsThereElseCommands) {
    std::string path = TempFile("wait 5\nmove 1 1\n", "velkora-settings-script.txt");
    setenv("VELKORA_SCRIPT", path.c_str(), 1);
    StartSettings fromFile = Read();
    EXPECT_EQ(fromFile.headless.script.value_or(""), "wait 5\nmove 1 1\n");

    setenv("VELKORA_SCRIPT", "wait 5;move 1 1", 1);
    EXPECT_EQ(Read().headless.script.value_or(""), "wait 5;move 1 1");
}

TEST_F(StartSettingsTest, OversizedScriptFileIsRefused) {
    std::string path = TempFile(std::string((1 << 20) + 1, '\n'), "velkora-settings-big.txt");
    setenv("VELKORA_SCRIPT", path.c_str(), 1);
    StartSettings s;
    std::string error;
    EXPECT_FALSE(ReadStartSettings(false, &s, &error));
    EXPECT_EQ(error, "the script file " + path + " is too large for a script");
}

}  // namespace
}  // namespace plat
