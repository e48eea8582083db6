// saver_session.cpp — preparing the run's files and settings, and the run.
//
// The saver is stopped where its sweep begins by standing in front of its
// window procedure: a posted message comes before the window's first paint,
// and a task timer's WM_TIMER, handed its procedure, runs that procedure
// when dispatched; there the saver window is subclassed. The stand-in takes
// the first IDM_NEXTBAND of a sweep, when the saver restarts it at row 0,
// and every one after it, instead of the saver; the script's key then ends
// the run.
#include "saver_session.h"

#include <cstring>
#include <fstream>

#include "BITMPLIB.h"
#include "device/screen.h"
#include "device/screen_colours.h"
#include "globals.h"
#include "settings.h"
#include "start/run_program.h"
#include "user/window_procs.h"
#include "win16.h"

namespace render {
namespace {

// The key comes this long after the start: after the first paint, which
// begins the sweep at the clock's first reading.
constexpr int kKeyMs = 1;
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

// A key press a moment after the start ends the saver, or closes the
// message box it shows before it ends; either way the run uses the whole
// script.
std::string Script() { return "wait " + std::to_string(kKeyMs) + "\nkey Enter\n"; }

// The run sees only the settings made here: a black desktop, the screen of
// the picture's size, the clock starting at the seed.
plat::StartSettings Settings(const SaverRequest& r, const PrivateDir& dir) {
    plat::StartSettings s;
    s.backend = plat::Backend::Headless;
    s.format = r.options->colours == 16 ? plat::PixelFormat::Bpp4 : plat::PixelFormat::Bpp8;
    s.windowsDirectory = dir.Path();
    s.eventLogPath = dir.File("events.log");
    s.headless.width = r.screenWidth;
    s.headless.height = r.screenHeight;
    s.headless.desktop = plat::RgbImage{1, 1, {plat::Rgb{}}};  // the rest of the screen is black too
    s.headless.script = Script();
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

// ---- standing in front of the saver window ---------------------------------

struct Catch {
    SweepStart* start = nullptr;
    WNDPROC saverProc = nullptr;
    bool taken = false;
    bool memory = true;  // false when the screen could not be copied
} gCatch;

void TakeScreen(SweepStart* start) {
    const plat::Surface& screen = plat::Screen();
    IndexPicture& picture = start->screen;
    picture.width = screen.Width();
    picture.height = screen.Height();
    picture.bitsPerPixel = screen.BitsPerPixel();
    picture.stride = static_cast<size_t>(screen.Stride());
    picture.pixels = SharedBytes(screen.SizeBytes());
    if (!picture.pixels.Data()) {
        gCatch.memory = false;
        return;
    }
    std::memcpy(picture.pixels.Data(), screen.Bits(), screen.SizeBytes());
    const int colours = picture.bitsPerPixel == 4 ? 16 : 256;
    picture.colours.resize(colours);
    for (int i = 0; i < colours; ++i) picture.colours[i] = plat::PixelToRgb(static_cast<uint32_t>(i), screen.Format());
}

void TakeSweepStart(SweepStart* start) {
    TakeScreen(start);
    start->width = cxClient;
    start->height = cyClient;
    start->usePattern = USEPATTERN != 0;
    start->reverse = REVERSE != 0;
    start->numCols = stereo::NumCols;
}

LRESULT SweepCatcher(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    if (uMsg == WM_COMMAND && wParam == IDM_NEXTBAND) {
        if (!gCatch.taken && BITMAPRESET) {
            gCatch.taken = true;
            TakeSweepStart(gCatch.start);
        }
        return 0;
    }
    return CallWindowProc(gCatch.saverProc, hwnd, uMsg, wParam, lParam);
}

void StandInFront(HWND, UINT, UINT idTimer, DWORD) {
    KillTimer(0, idTimer);
    if (!hMainWindow) return;
    LONG saver = SetWindowLong(hMainWindow, GWL_WNDPROC, plat::TokenForProc(SweepCatcher));
    gCatch.saverProc = reinterpret_cast<WNDPROC>(static_cast<intptr_t>(saver));
}

// The timer lives only to make its procedure one that WM_TIMER may call; the
// message posted here is its first and last.
int16_t SaverUpToItsSweep(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpszCmdParam, int16_t nCmdShow) {
    constexpr UINT kAnyInterval = 1000;
    UINT idTimer = SetTimer(0, 0, kAnyInterval, StandInFront);
    PostMessage(0, WM_TIMER, idTimer, reinterpret_cast<LPARAM>(StandInFront));
    return WINMAIN(hInstance, hPrevInstance, lpszCmdParam, nCmdShow);
}

}  // namespace

RunOutcome RunSaverToItsSweep(const SaverRequest& r, const PrivateDir& dir, SweepStart* start) {
    RunOutcome outcome;
    if (!WriteRunFiles(r, dir, &outcome.error)) return {kFailed, outcome.error};
    gCatch = Catch{.start = start};
    int status = plat::RunProgram({SaverUpToItsSweep, plat::ProgramResources()}, "/s", Settings(r, dir));
    std::string box = FirstMessageBox(dir.File("events.log"));
    if (!box.empty()) return {kBadInput, r.depthName + ": " + box};
    if (status != 0) return {kFailed, "the saver ended with status " + std::to_string(status)};
    if (!gCatch.taken) return {kFailed, "the saver made no picture"};
    if (!gCatch.memory) return {kFailed, "not enough memory for the picture"};
    return outcome;
}

}  // namespace render
