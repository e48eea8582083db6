// on_platform.cpp — benchmark bodies as programs on the platform.
#include "on_platform.h"

#include "run_program.h"
#include "start/run_program.h"

namespace bench {
namespace {

const std::function<void()>* gBody = nullptr;

int16_t BodyAsWinMain(HINSTANCE, HINSTANCE, LPSTR, int16_t) {
    (*gBody)();
    return 0;
}

}  // namespace

plat::StartSettings HeadlessSettings(int width, int height, plat::PixelFormat format) {
    plat::StartSettings s;
    s.format = format;
    s.windowsDirectory = harness::MakeTempDir();
    s.headless.width = width;
    s.headless.height = height;
    s.headless.script = "";  // no input: the body drives the platform itself
    return s;
}

int RunOnPlatform(const plat::StartSettings& settings, const std::function<void()>& body) {
    gBody = &body;
    int status = plat::RunProgram({BodyAsWinMain, plat::ProgramResources()}, "", settings);
    gBody = nullptr;
    return status;
}

}  // namespace bench
