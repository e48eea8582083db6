// script.h — the input script of the headless back end.
//
// Commands are separated by ';' or new lines and run in order on the virtual
// clock; "\;" is a ';' inside a command and "\\" a backslash. Blanks around a
// command are dropped; empty commands and lines that start with '#' are
// skipped but still counted, so "line N" in a message is the Nth piece of the
// script (the file line when a file has no ';').
//
//   wait MS                       let the program run MS virtual ms
//   move X Y                      move the mouse to a screen position
//   click X Y [left|right|middle] press and release a button there
//   key NAME                      press and release a key (key_strokes.h)
//   type TEXT                     type TEXT (UTF-8, ISO 8859-1 characters only)
//   control ID                    click the middle of a control of the active dialog
//   deactivate                    another program takes the activation
//   screenshot PATH               write the screen to PATH as PNG
//   sleep MS                      pause MS real milliseconds, the virtual clock
//                                 standing still (for tests that change files
//                                 under a running program)
//   await PATH                    pause in real time until a file PATH exists
//                                 (a minute at most), the clock standing still:
//                                 the other side of a hand-over with a test
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "headless/key_strokes.h"

namespace plat {

struct ScriptCommand {
    enum class Kind : uint8_t { Wait, Move, Click, Keys, Control, Deactivate, Screenshot, Sleep, Await };
    Kind kind = Kind::Wait;
    int line = 0;
    uint32_t ms = 0;                // Wait, Sleep
    int x = 0, y = 0;               // Move, Click
    uint8_t button = 0;             // Click: 0 left, 1 right, 2 middle
    std::vector<KeyStroke> keys{};  // Keys: one for key, one per character for type
    int16_t controlId = 0;          // Control
    std::string path{};             // Screenshot, Await
    bool announce = false;          // Screenshot: say on standard output where it went
};

// The longest wait: a virtual day.
constexpr uint32_t kMaxScriptWaitMs = 24u * 60 * 60 * 1000;
// The longest pause in real time (sleep, await): a minute.
constexpr uint32_t kMaxScriptSleepMs = 60u * 1000;

// Parses a whole script for a screen of the given size (positions must lie on
// it). On a bad line returns false with "script line N: <reason>" in *error.
bool ParseScript(const std::string& text, int screenWidth, int screenHeight, std::vector<ScriptCommand>* commands,
                 std::string* error);

}  // namespace plat
