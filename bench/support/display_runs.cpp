// display_runs.cpp — the engine's band, and /proc for a watched process.
#include "display_runs.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "BITMPLIB.h"
#include "device/device.h"
#include "on_platform.h"

namespace bench {

// Measures the drawing of a band and the presenting of it separately, and samples a watched
// process through /proc. PresentBands runs the benchmark loop inside a platform program,
// presenting one band an iteration and wrapping to the top. EngineBands computes rows with no
// display involved. EndSweptRun expects its caller to have set sweep_ms, reads CPU and memory
// while the process lives, then ends it.
void PresentBands(benchmark::State& state, const plat::StartSettings& settings, int width, int height, int bandRows) {
    int status = RunOnPlatform(settings, [&] {
        plat::Device& device = plat::TheDevice();
        plat::TopLevelWindow saver;
        saver.hwnd = 1;
        saver.rect = RECT{0, 0, static_cast<int16_t>(width), static_cast<int16_t>(height)};
        saver.fullScreenPopup = true;
        device.WindowShown(saver);
        std::vector<plat::InputEvent> events;
        int band = 0;
        for (auto _ : state) {
            const int16_t top = static_cast<int16_t>(band * bandRows);
            device.Present(RECT{0, top, static_cast<int16_t>(width), static_cast<int16_t>(top + bandRows)});
            device.PollInput(events);
            device.CursorPos();  // X11: a round trip, so the server has drawn the band
            // Counts whole bands: 480 rows in bands of 32 give 15, so band 14 (top 448) is
            // followed by band 0. bandRows must not exceed height, or the modulus is zero.
            band = (band + 1) % (height / bandRows);
        }
        device.WindowDestroyed(1);
    });
    if (status != 0) state.SkipWithError("the back end did not start");
}

void EngineBands(benchmark::State& state, int renderWidth, int bandRows, int screenHeight) {
    stereo::InitRMat(stereo::RMat, 256, 64);
    std::vector<uint8_t> row(static_cast<size_t>(renderWidth));
    int16_t y = 0;
    for (auto _ : state) {
        // y outlives the iteration, so successive iterations move down the screen and wrap at
        // screenHeight.
        for (int i = 0; i < bandRows; ++i, y = static_cast<int16_t>((y + 1) % screenHeight)) {
            for (int x = 0; x < renderWidth; ++x) row[x] = static_cast<uint8_t>((x / 40 + y / 30) % 256);
            stereo::PlotRow8(row.data(), static_cast<int16_t>(renderWidth), y, 0, 256);
            benchmark::DoNotOptimize(row.data());
        }
    }
}

namespace {

// User and system CPU time of the process so far, in clock ticks.
long CpuTicks(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The program name in parentheses may itself hold spaces or brackets, so fields are split only
    // after the last ')'. The first one read is then field 3, the process state.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; fields >> field; ++i) {
        if (i == 14) utime = std::stol(field);
        if (i == 15) stime = std::stol(field);
    }
    return utime + stime;
}

// Its peak resident memory in kB (VmHWM).
long PeakKb(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    }
    return 0;
}

}  // namespace

void EndSweptRun(benchmark::State& state, pid_t pid) {
    const long ticks = CpuTicks(pid);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    // Ticks become a share of one core: 10 ticks over the two seconds at 100 ticks a second give
    // 5%.
    state.counters["idle_cpu_pct"] = 100.0 * (CpuTicks(pid) - ticks) / sysconf(_SC_CLK_TCK) / 2.0;
    // Read before the kill, as an exited process no longer reports VmHWM.
    state.counters["peak_MB"] = PeakKb(pid) / 1024.0;
    kill(pid, SIGTERM);
    int status;
    // Reaps the process, which must be a child of this one.
    waitpid(pid, &status, 0);
    state.SetIterationTime(state.counters["sweep_ms"] / 1000.0);
}

}  // namespace bench
