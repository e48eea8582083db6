// headless_display.cpp — the scripted memory screen on its virtual clock.
#include "headless/headless_device.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "device/screen.h"
#include "kernel/run_end.h"

namespace plat {
namespace {

// Plays a script to the program as input events, against a clock that moves only inside
// WaitForInput. WaitForInput and PollInput both go through RunDueCommands, which passes each due
// command to Run; next_, nextDue_ and elapsed_ record the progress. Once a command has produced
// events, inputOutstanding_ holds back the rest until the next WaitForInput. A failed script step
// ends the run through StopAtLine.
InputEvent MouseEvent(InputEvent::Type type, POINT at, uint8_t button = 0) {
    InputEvent e;
    e.type = type;
    e.x = at.x;
    e.y = at.y;
    e.button = button;
    return e;
}

// Only the key-down event carries the character; key-up has 0.
InputEvent KeyEvent(InputEvent::Type type, const KeyStroke& key) {
    InputEvent e;
    e.type = type;
    e.vk = key.vk;
    e.ch = type == InputEvent::Type::KeyDown ? key.ch : 0;
    e.shift = key.shift;
    e.ctrl = key.ctrl;
    e.alt = key.alt;
    return e;
}

[[noreturn]] void StopAtLine(int line, const std::string& reason) {
    EndRunEarly(2, "velkora: script line " + std::to_string(line) + ": " + reason);
}

}  // namespace

// DefaultScript starts its one-pixel move from this same point, so the two must agree. A 1024 by
// 768 screen gives (512, 384).
POINT CursorStartPosition(int screenWidth, int screenHeight) {
    return POINT{static_cast<int16_t>(screenWidth / 2), static_cast<int16_t>(screenHeight / 2)};
}

HeadlessDevice::HeadlessDevice(HeadlessConfig config)
    : width_(config.width),
      height_(config.height),
      monitors_(std::move(config.monitors)),
      format_(config.format),
      clockStart_(config.clockStart),
      desktop_(std::move(config.desktop)),
      script_(std::move(config.script)),
      findControl_(std::move(config.findControl)),
      cursor_(CursorStartPosition(config.width, config.height)) {}

std::vector<Monitor> HeadlessDevice::Monitors() const {
    if (monitors_.empty()) return {Monitor{Box{0, 0, width_, height_}}};
    return monitors_;
}

void HeadlessDevice::WaitForInput(bool hasDeadline, uint32_t deadline, std::vector<InputEvent>& events) {
    inputOutstanding_ = false;  // the program waits: it has taken in all it was given
    // The caller's vector may already hold events, so only growth counts as new input.
    const size_t before = events.size();
    for (;;) {
        // Due commands run before the deadline is checked, so input wins when both fall at the
        // same instant.
        RunDueCommands(events);
        if (events.size() > before) return;
        // The signed difference survives the 32-bit clock wrapping: with Now() at 0xFFFFFFFB and a
        // deadline of 5 it is 10.
        const int32_t untilDeadline = static_cast<int32_t>(deadline - Now());
        if (hasDeadline && untilDeadline <= 0) return;
        if (next_ == script_.size() && elapsed_ >= mustEndBy_) {
            EndRunEarly(3, "velkora: the program did not end within " + std::to_string(kRunAfterScriptMs / 1000) +
                               " s after the script");
        }
        // Here the script's next stop and any deadline both lie ahead of elapsed_, so each pass
        // moves the clock forward and the loop cannot stall.
        uint64_t stop = NextScriptStop();
        if (hasDeadline) stop = std::min(stop, elapsed_ + static_cast<uint64_t>(untilDeadline));
        elapsed_ = stop;
    }
}

// Neither moves the clock nor clears inputOutstanding_, so a program that only polls gets no input
// beyond the command already handed out.
void HeadlessDevice::PollInput(std::vector<InputEvent>& events) { RunDueCommands(events); }

std::optional<std::pair<int, int>> HeadlessDevice::UnrunLines() const {
    if (next_ == script_.size()) return std::nullopt;
    return std::make_pair(script_[next_].line, script_.back().line);
}

uint64_t HeadlessDevice::NextScriptStop() const { return next_ < script_.size() ? nextDue_ : mustEndBy_; }

void HeadlessDevice::RunDueCommands(std::vector<InputEvent>& events) {
    while (!inputOutstanding_ && next_ < script_.size() && nextDue_ <= elapsed_) {
        Run(script_[next_++], events);
        // Set after Run because a final Wait moves nextDue_: a last wait of 1000 ms begun at 0
        // allows the program until 61000.
        if (next_ == script_.size()) mustEndBy_ = nextDue_ + kRunAfterScriptMs;
    }
}

void HeadlessDevice::Run(const ScriptCommand& command, std::vector<InputEvent>& events) {
    using Kind = ScriptCommand::Kind;
    const size_t before = events.size();
    const POINT at{static_cast<int16_t>(command.x), static_cast<int16_t>(command.y)};
    switch (command.kind) {
        case Kind::Wait:
            // Counted from the current virtual time, not from when the command fell due. Other
            // commands leave nextDue_ alone, so those that follow are due at once.
            nextDue_ = elapsed_ + command.ms;
            break;
        case Kind::Move:
            cursor_ = at;
            events.push_back(MouseEvent(InputEvent::Type::MouseMove, at));
            break;
        case Kind::Click:
            Click(at, command.button, events);
            break;
        case Kind::Keys:
            // The whole command arrives as one batch; the program waits again only after every key
            // has been handed out.
            for (const KeyStroke& key : command.keys) {
                events.push_back(KeyEvent(InputEvent::Type::KeyDown, key));
                events.push_back(KeyEvent(InputEvent::Type::KeyUp, key));
            }
            break;
        case Kind::Control:
            ClickControl(command, events);
            break;
        case Kind::Deactivate:
            events.push_back(InputEvent{.type = InputEvent::Type::Deactivate});
            break;
        case Kind::Screenshot:
            Screenshot(command);
            break;
        case Kind::Sleep:
            // This spends real time; the virtual clock stands still.
            std::this_thread::sleep_for(std::chrono::milliseconds(command.ms));
            break;
        case Kind::Await:
            Await(command);
            break;
    }
    if (events.size() > before) inputOutstanding_ = true;
}

void HeadlessDevice::Click(POINT at, uint8_t button, std::vector<InputEvent>& events) {
    cursor_ = at;
    events.push_back(MouseEvent(InputEvent::Type::ButtonDown, at, button));
    events.push_back(MouseEvent(InputEvent::Type::ButtonUp, at, button));
}

void HeadlessDevice::ClickControl(const ScriptCommand& command, std::vector<InputEvent>& events) {
    POINT centre{};
    // StopAtLine does not return, so Click is reached only with a centre that the locator has
    // reported.
    if (!findControl_ || !findControl_(command.controlId, &centre))
        StopAtLine(command.line, "the active dialog has no control " + std::to_string(command.controlId));
    Click(centre, 0, events);
}

void HeadlessDevice::Await(const ScriptCommand& command) {
    // Real time is used, since the virtual clock cannot advance while this loop blocks. An error
    // from exists() counts as not there yet and is retried until the deadline.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kMaxScriptSleepMs);
    std::error_code ec;
    while (!std::filesystem::exists(command.path, ec)) {
        if (std::chrono::steady_clock::now() > deadline)
            StopAtLine(command.line, command.path + " did not appear within " +
                                         std::to_string(kMaxScriptSleepMs / 1000) + " s");
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void HeadlessDevice::Screenshot(const ScriptCommand& command) {
    if (ImageResult written = WriteScreenPng(command.path); !written)
        StopAtLine(command.line, "cannot write the screenshot: " + written.Reason());
    if (command.announce) {
        std::error_code ec;
        std::filesystem::path where = std::filesystem::absolute(command.path, ec);
        // If no absolute path can be formed, the path is printed as the script gave it.
        std::printf("velkora: the screen is in %s\n", (ec ? command.path : where.string()).c_str());
        // A redirected stdout is buffered, so the line is pushed out at once.
        std::fflush(stdout);
    }
}

}  // namespace plat
