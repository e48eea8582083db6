// saver_run.cpp — setting up and running a headless program.
#include "saver_run.h"

#include <sstream>
#include <stdexcept>

namespace vtest {

// Each path below is built from dir, which is already set when the body runs. Screen and desktop
// stay unset until their own calls.
SaverRun::SaverRun() : dir(harness::MakeTempDir()) {
    env["VELKORA_BACKEND"] = "headless";
    env["VELKORA_WINDIR"] = dir;
    env["VELKORA_LOG"] = dir + "/events.log";
    env["HOME"] = dir;
}

// Screen(640, 480, 256) stores "640x480" and "256"; a later call replaces both.
void SaverRun::Screen(int width, int height, int colours) {
    env["VELKORA_SCREEN"] = std::to_string(width) + "x" + std::to_string(height);
    env["VELKORA_COLORS"] = std::to_string(colours);
}

void SaverRun::Desktop(const plat::RgbImage& picture) {
    std::string error;
    plat::ImageResult written = plat::WritePngFile(Path("desktop.png"), picture);
    if (!written) throw std::runtime_error(written.Reason());
    // Set only once the PNG is written, so a failed write throws with the setting untouched.
    env["VELKORA_DESKTOP"] = Path("desktop.png");
}

void SaverRun::ControlIni(const std::string& text) { harness::WriteFile(Path("CONTROL.INI"), text); }

std::string SaverRun::ControlIniText() const { return harness::ReadFile(Path("CONTROL.INI")); }

// Only queues the command, at the script's current end; Shot builds the same path from the same
// name after Run.
void SaverRun::Screenshot(const std::string& name) { script.push_back("screenshot " + Path(name + ".png")); }

plat::RgbImage SaverRun::Shot(const std::string& name) const {
    plat::RgbImage image;
    std::string error;
    if (plat::ImageResult result = plat::ReadImageFile(Path(name + ".png"), &image); !result) throw std::runtime_error(name + ": " + result.Reason());
    return image;
}

// Neither script nor env is cleared, so a second Run repeats the queued commands unless the caller
// replaces them.
harness::RunResult SaverRun::Run(const std::vector<std::string>& args, const std::string& program) {
    std::string text;
    for (const std::string& line : script) text += line + "\n";
    harness::WriteFile(Path("script.txt"), text);
    env["VELKORA_SCRIPT"] = Path("script.txt");
    return harness::RunProgram(harness::ProgramPath(program), args, env);
}

plat::RgbImage SweptScreen(SaverRun& run) {
    // Discards any script the caller had queued, but keeps run's env.
    run.script = {"wait 3000"};
    run.Screenshot("swept");
    run.script.push_back("key A");
    harness::RunResult result = run.Run({"/s"});
    // Checked before Shot, so a failed run reports its own error output rather than an unreadable
    // picture.
    if (result.status != 0) throw std::runtime_error("the saver's run failed: " + result.err);
    return run.Shot("swept");
}

std::vector<std::string> SaverRun::Events() const {
    std::vector<std::string> lines;
    std::istringstream in(harness::ReadFile(Path("events.log")));
    // A final newline adds no empty entry, and an empty log gives an empty list.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace vtest
