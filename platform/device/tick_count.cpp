// tick_count.cpp — GetTickCount asks the device's clock; the timer tick.
#include "device/clock.h"
#include "device/device.h"
#include "win16/kernel.h"

namespace plat {
namespace {

uint32_t gTimerTickMs = kDefaultTimerTickMs;

}  // namespace

uint32_t TimerTickMs() { return gTimerTickMs; }

void SetTimerTickMs(uint32_t ms) { gTimerTickMs = ms; }

}  // namespace plat

DWORD GetTickCount(void) { return plat::TheDevice().Now(); }
