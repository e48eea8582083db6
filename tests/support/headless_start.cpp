// headless_start.cpp — starting the platform for in-process tests.
#include "headless_start.h"

#include <cstdlib>

#include "start/platform_start.h"

namespace vtest {

void StartHeadless(plat::StartSettings settings) {
    settings.backend = plat::Backend::Headless;
    if (!settings.headless.script) settings.headless.script = "";
    if (plat::StartPlatform(settings, "") >= 0) std::abort();  // it has said why
}

}  // namespace vtest
