// saver_session.cpp — preparing the run's files and settings, and the run.
#include "saver_session.h"

#include <unistd.h>

#include <fstream>

#include "start/run_program.h"
#include "win16.h"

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

// A key press ends the saver, or closes the message box it shows before it
// ends; either way the run uses the whole script.
std::string Script(const std::string& shotPath) {
    return "wait " + std::to_string(kSweepMs) + "\nscreenshot " + shotPath + "\nkey Enter\n";
}

// The run sees only the settings made here: a black desktop, the screen of
// the picture's size, the clock starting at the seed.
plat::StartSettings Settings(const SaverRequest& r, const PrivateDir& dir, const std::string& shotPath) {
    plat::StartSettings s;
    s.backend = plat::Backend::Headless;
    s.format = r.options->colours == 16 ? plat::PixelFormat::Bpp4 : plat::PixelFormat::Bpp8;
    s.windowsDirectory = dir.Path();
    s.eventLogPath = dir.File("events.log");
    s.headless.width = r.screenWidth;
    s.headless.height = r.screenHeight;
    s.headless.desktop = plat::RgbImage{1, 1, {plat::Rgb{}}};  // the rest of the screen is black too
    s.headless.script = Script(shotPath);
    s.headless.clockStart = r.seed;
    return s;
}

bool WriteRunFiles(const SaverRequest& r, const PrivateDir& dir, std::string* error) {
    if (!WriteWhole(dir.File("depth.bmp"), r.depth->bmpFile) ||
        !WriteWhole(dir.File("CONTROL.INI"), ControlIni(*r.options, dir.File("depth.bmp")))) {
        *error = "cannot write the run's files in " + dir.Path();
        return false;
    }
    return true;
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
    if (!WriteRunFiles(r, dir, &outcome.error)) return {1, outcome.error};
    int status = plat::RunProgram({WINMAIN, plat::ProgramResources()}, "/s", Settings(r, dir, shotPath));
    std::string box = FirstMessageBox(dir.File("events.log"));
    if (!box.empty()) return {2, r.depthName + ": " + box};
    if (status != 0) return {1, "the saver ended with status " + std::to_string(status)};
    if (access(shotPath.c_str(), F_OK) != 0) return {1, "the saver made no picture"};
    return outcome;
}

}  // namespace render
