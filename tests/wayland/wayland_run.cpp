// wayland_run.cpp — the test's side of a run under headless sway.
#include "wayland_run.h"

#include <algorithm>
#include <chrono>
#include <sstream>
#include <thread>

#include "stereogram_check.h"

namespace vtest {
namespace {

using Clock = std::chrono::steady_clock;
// In seconds, handed to the program's Finish; the waits that poll use kWaitLimit instead.
constexpr int kProgramSeconds = 30;
constexpr auto kWaitLimit = std::chrono::seconds(10);

}  // namespace

// Reads the four header fields as text, then takes the pixels straight from the bytes, since they
// are binary. Every rejection returns the image before its size is set, so callers see an empty
// one.
plat::RgbImage ReadPpm(const std::string& bytes) {
    std::istringstream in(bytes);
    std::string magic;
    int width = 0, height = 0, max = 0;
    in >> magic >> width >> height >> max;
    // Exactly one whitespace byte ends the header. Skipping more would eat pixel data whose first
    // byte happens to look like a space or newline.
    in.get();
    plat::RgbImage image;
    // A field that could not be read stays empty or zero, so a cut-off header is refused here too.
    if (magic != "P6" || max != 255 || width <= 0 || height <= 0) return image;
    const size_t count = static_cast<size_t>(width) * height;
    const size_t start = static_cast<size_t>(in.tellg());
    // For "P6\n2 1\n255\n" start is 11 and count 2, so at least 17 bytes are needed; extra bytes
    // at the end are ignored.
    if (bytes.size() < start + 3 * count) return image;
    image.width = width;
    image.height = height;
    image.pixels.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const auto* p = reinterpret_cast<const uint8_t*>(bytes.data() + start + 3 * i);
        image.pixels[i] = plat::Rgb{p[0], p[1], p[2]};
    }
    return image;
}

WaylandRun::WaylandRun(int width, int height, const std::string& extraConfig) : sway_(width, height, extraConfig) {
    files_.env["VELKORA_BACKEND"] = "wayland";
    // Copied last, so sway's own values win over a variable of the same name set before.
    for (const auto& [name, value] : sway_.ClientEnv()) files_.env[name] = value;
}

// The program goes first, while the session and the files it was started with still exist.
WaylandRun::~WaylandRun() { program_.reset(); }

bool WaylandRun::SetDesktop(const plat::RgbImage& picture) {
    const std::string path = sway_.Dir() + "/desktop.png";
    if (!plat::WritePngFile(path, picture) || !sway_.SetBackground(path)) return false;
    for (auto deadline = Clock::now() + kWaitLimit; Clock::now() < deadline;) {
        // Only the pixels are compared, so a picture with another pixel count than the output
        // never matches and uses up the whole limit.
        if (Shot().pixels == picture.pixels) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

void WaylandRun::Start(const std::vector<std::string>& args) {
    // On a second call the new program is constructed before the old one is destroyed.
    program_ = std::make_unique<harness::BackgroundProgram>(harness::ProgramPath("velkora"), args, files_.env,
                                                            files_.dir);
}

// Without an earlier Start this gives a default result rather than failing.
harness::RunResult WaylandRun::Finish() { return program_ ? program_->Finish(kProgramSeconds) : harness::RunResult{}; }

plat::RgbImage WaylandRun::Shot(const std::string& output) { return ReadPpm(sway_.Screenshot(output)); }

bool WaylandRun::WaitForStereogram(const plat::RgbImage& picture, std::string* failure, const std::string& output) {
    const DepthLevels depth = LevelsOf(picture, LevelsOn256Colours());
    for (auto deadline = Clock::now() + kWaitLimit; Clock::now() < deadline;) {
        const plat::RgbImage shown = Shot(output);
        if (shown.width == picture.width && shown.height == picture.height) {
            const StereogramCheck check = CheckStereogram(depth, shown, picture.width);
            // On success *failure may still hold the complaint of an earlier round, so it means
            // something only when the result is false.
            if (check.ok) return true;
            *failure = check.failure;
        } else {
            *failure = "the screenshot of " + output + " has another size";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

bool WaylandRun::WaitForEvent(const std::string& line) {
    for (auto deadline = Clock::now() + kWaitLimit; Clock::now() < deadline;) {
        const std::vector<std::string> events = files_.Events();
        // The whole entry must equal line; a part of it is not enough.
        if (std::find(events.begin(), events.end(), line) != events.end()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

void WaylandRun::Cursor(const std::vector<std::string>& args) {
    std::vector<std::string> argv{"swaymsg", "seat", "-", "cursor"};
    // {"move", "5", "0"} becomes "swaymsg seat - cursor move 5 0", where "-" is sway's name for
    // the current seat.
    argv.insert(argv.end(), args.begin(), args.end());
    sway_.Tool(argv);
}

void WaylandRun::Type(const std::string& text) { sway_.Tool({"wtype", text}); }

void WaylandRun::Key(const std::string& name) { sway_.Tool({"wtype", "-k", name}); }

}  // namespace vtest
