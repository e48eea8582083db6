// clock.h — time as the program sees it: the device's clock (virtual when
// headless, monotonic on a display) and the system timer tick.
#pragma once

#include <cstdint>

namespace plat {

// The system timer tick in milliseconds: 55, as on Windows 3.x, unless the
// run's start settings say otherwise.
constexpr uint32_t kDefaultTimerTickMs = 55;
uint32_t TimerTickMs();
void SetTimerTickMs(uint32_t ms);

// Milliseconds of the system's monotonic clock: the clock of a display's run.
uint32_t MonotonicMilliseconds();

}  // namespace plat
