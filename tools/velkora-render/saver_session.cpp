// saver_session.cpp — preparing the run's files and environment, and the run.
#include "saver_session.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "display/headless/headless_display.h"
#include "display/platform_start.h"
#include "gdi/image_io.h"
#include "kernel/instance.h"
#include "win16.h"

extern char** environ;

namespace render {
namespace {

// The first sweep takes a band per 55 ms tick, 17 bands at most; the timer
// repaint comes only after 5000 ticks.
constexpr int kSweepMs = 5000;
constexpr char kLoggedBox[] = "messagebox ";

bool WriteWhole(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

std::string Flag(const char* key, bool on) { return std::string(key) + "=" + (on ? "1" : "0") + "\n"; }

std::string ControlIni(const RenderOptions& o, const std::string& bitmapPath) {
    return std::string("[Screen Saver.Stereogram]\n") + Flag("UseDeskTop", false) + Flag("UseBitmap", true) +
           Flag("UseBoth", false) + Flag("Reverse", o.reverse) + Flag("Magnify", o.magnify) +
           Flag("Aspect", o.aspect) + Flag("Random", o.background == Background::Random) +
           Flag("Pattern", o.background == Background::Pattern) +
           Flag("Default", o.background == Background::Default) + "BitMap=" + bitmapPath + "\n";
}

// A key press as well as the move: it closes a message box the saver may show.
std::string Script(const SaverRequest& r, const std::string& shotPath) {
    POINT start = plat::CursorStartPosition(r.screenWidth, r.screenHeight);
    return "wait " + std::to_string(kSweepMs) + "\nscreenshot " + shotPath + "\nmove " + std::to_string(start.x + 1) +
           " " + std::to_string(start.y) + "\nkey Enter\n";
}

// The run sees only the settings made here.
void SetEnvironment(const SaverRequest& r, const PrivateDir& dir) {
    std::vector<std::string> ours;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        if (entry.rfind("VELKORA_", 0) == 0) ours.push_back(entry.substr(0, entry.find('=')));
    }
    for (const std::string& name : ours) unsetenv(name.c_str());
    const std::pair<const char*, std::string> settings[] = {
        {"VELKORA_BACKEND", "headless"},
        {"VELKORA_SCREEN", std::to_string(r.screenWidth) + "x" + std::to_string(r.screenHeight)},
        {"VELKORA_COLORS", std::to_string(r.options->colours)},
        {"VELKORA_WINDIR", dir.Path()},
        {"VELKORA_DESKTOP", dir.File("desktop.png")},
        {"VELKORA_CLOCK_START", std::to_string(r.seed)},
        {"VELKORA_SCRIPT", dir.File("script.txt")},
        {"VELKORA_LOG", dir.File("events.log")},
    };
    for (const auto& [name, value] : settings) setenv(name, value.c_str(), 1);
}

bool WriteRunFiles(const SaverRequest& r, const PrivateDir& dir, const std::string& shotPath, std::string* error) {
    plat::RgbImage black{1, 1, {plat::Rgb{}}};  // the rest of the screen is black too
    if (!plat::WritePngFile(dir.File("desktop.png"), black, error)) return false;
    if (!WriteWhole(dir.File("depth.bmp"), r.depth->bmpFile) ||
        !WriteWhole(dir.File("CONTROL.INI"), ControlIni(*r.options, dir.File("depth.bmp"))) ||
        !WriteWhole(dir.File("script.txt"), Script(r, shotPath))) {
        *error = "cannot write the run's files in " + dir.Path();
        return false;
    }
    return true;
}

// The saver's entry, as the platform's own main() runs it.
int RunWinMain() {
    int status = plat::StartPlatformFromEnvironment("/s");
    if (status >= 0) return status;  // it has said why
    HINSTANCE hInstance = 0, hPrevInstance = 0;
    if (!plat::StartInstance(&hInstance, &hPrevInstance)) {
        plat::FinishPlatform();
        return 1;
    }
    char cmdLine[] = "/s";
    int16_t result = WINMAIN(hInstance, hPrevInstance, cmdLine, SW_SHOWNORMAL);
    plat::FinishPlatform();
    return result;
}

// The text of the first message box the run logged, if any.
std::string FirstMessageBox(const std::string& logPath) {
    std::ifstream in(logPath);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(kLoggedBox, 0) != 0) continue;
        size_t colon = line.find(": ", sizeof kLoggedBox - 1);
        return colon == std::string::npos ? line.substr(sizeof kLoggedBox - 1) : line.substr(colon + 2);
    }
    return {};
}

}  // namespace

SaverOutcome RunSaver(const SaverRequest& r, const PrivateDir& dir, const std::string& shotPath) {
    SaverOutcome outcome;
    if (!WriteRunFiles(r, dir, shotPath, &outcome.error)) return {1, outcome.error};
    SetEnvironment(r, dir);
    int status = RunWinMain();
    std::string box = FirstMessageBox(dir.File("events.log"));
    if (!box.empty()) return {2, r.depthName + ": " + box};
    if (status != 0) return {1, "the saver ended with status " + std::to_string(status)};
    if (access(shotPath.c_str(), F_OK) != 0) return {1, "the saver made no picture"};
    return outcome;
}

}  // namespace render
