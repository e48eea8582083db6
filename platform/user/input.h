// input.h — input events from the back end, turned into messages: mouse
// messages for the capture window or the window under the mouse, key
// messages for the focus (else the active) window.
#pragma once

#include <cstdint>
#include <optional>

namespace plat {

// Takes what input the back end has, without waiting.
void PollInputEvents();
// Waits for input, until deadline when one is given.
void WaitForInputEvents(std::optional<uint32_t> deadline);

}  // namespace plat
