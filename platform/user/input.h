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

// A window came up under the mouse: the window there now gets a WM_MOUSEMOVE
// where the mouse stands, as Windows sends one when the window under the
// mouse changes. A screen saver hides the pointer on that first one.
void MouseOverNewWindow();

}  // namespace plat
