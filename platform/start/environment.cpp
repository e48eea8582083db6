// environment.cpp — reading and checking the environment: the only place
// where the platform looks at it.
#include "start/environment.h"

#include <pwd.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "start/monitor_list.h"

namespace plat {
namespace {

// Scripts are short; anything larger is a mistake, not a script.
constexpr std::uintmax_t kMaxScriptFileBytes = 1 << 20;

// Gives the same empty string for a variable that is unset and one set to nothing, so the readers
// below treat both as not given.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool ParseUnsigned(const std::string& s, uint64_t min, uint64_t max, uint64_t* value) {
    // Ten digits are enough for UINT32_MAX (4294967295) and cannot overflow the 64-bit sum. The
    // limit counts characters, so leading zeros use it up too.
    if (s.empty() || s.size() > 10) return false;
    uint64_t v = 0;
    for (char c : s) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        v = v * 10 + static_cast<uint64_t>(c - '0');
    }
    if (v < min || v > max) return false;
    *value = v;
    return true;
}

// Returns false in every case, so that a reader can fill in the message and fail in one return
// statement.
bool Refuse(const std::string& variable, const std::string& expected, const std::string& value, std::string* error) {
    *error = variable + " must be " + expected + ", not \"" + value + "\"";
    return false;
}

template <typename T>
struct Choice {
    const char* name;
    T value;
};

template <typename T, size_t N>
bool ReadChoice(const char* variable, const Choice<T> (&choices)[N], T* value, std::string* error) {
    std::string given = Env(variable);
    std::string expected;
    for (size_t i = 0; i < N; ++i) {
        if (given == choices[i].name) {
            *value = choices[i].value;
            return true;
        }
        // The list of names grows as the comparisons fail, so it is complete just when no choice
        // matched. Three choices read "headless, x11 or wayland".
        expected += std::string(i == 0 ? "" : i + 1 == N ? " or " : ", ") + choices[i].name;
    }
    return Refuse(variable, expected, given, error);
}

bool ReadBackend(const BuiltBackends& built, StartSettings* s, std::string* error) {
    if (Env("VELKORA_BACKEND").empty()) {
        // Marks the back end as picked by default, which allows StartPlatform to try another when
        // this one cannot open. A back end named in the variable does not set it.
        s->fallBack = true;
        if (built.wayland && !Env("WAYLAND_DISPLAY").empty()) {
            s->backend = Backend::Wayland;
        } else {
            s->backend = (built.x11 && !Env("DISPLAY").empty()) ? Backend::X11 : Backend::Headless;
        }
        return true;
    }
    static constexpr Choice<Backend> kBackends[] = {
        {"headless", Backend::Headless}, {"x11", Backend::X11}, {"wayland", Backend::Wayland}};
    return ReadChoice("VELKORA_BACKEND", kBackends, &s->backend, error);
}

bool ReadColours(StartSettings* c, std::string* error) {
    // Returns before the format is touched, so the value the settings came with stays in force.
    // The other optional variables work the same way.
    if (Env("VELKORA_COLORS").empty()) return true;
    static constexpr Choice<PixelFormat> kFormats[] = {
        {"256", PixelFormat::Bpp8}, {"16", PixelFormat::Bpp4}, {"24", PixelFormat::Bpp24}};
    return ReadChoice("VELKORA_COLORS", kFormats, &c->format, error);
}

bool ReadScreen(HeadlessStart* c, std::string* error) {
    std::string value = Env("VELKORA_SCREEN");
    if (value.empty()) return true;
    size_t x = value.find_first_of("xX");
    uint64_t w, h;
    // Splits at the first x, so in "640x480x2" the height part is "480x2" and fails on its letter.
    // Without an x the first test ends the condition before either substr, and w and h are used
    // only once both parses have succeeded.
    if (x == std::string::npos || !ParseUnsigned(value.substr(0, x), kMinScreenSide, kMaxScreenSide, &w) ||
        !ParseUnsigned(value.substr(x + 1), kMinScreenSide, kMaxScreenSide, &h)) {
        return Refuse(
            "VELKORA_SCREEN",
            "WIDTHxHEIGHT with sides from " + std::to_string(kMinScreenSide) + " to " + std::to_string(kMaxScreenSide),
            value, error);
    }
    c->width = static_cast<int>(w);
    c->height = static_cast<int>(h);
    return true;
}

// Read after the screen, whose size the monitors must keep within.
bool ReadMonitors(HeadlessStart* c, std::string* error) {
    std::string value = Env("VELKORA_MONITORS");
    return value.empty() || ParseMonitorList(value, c->width, c->height, &c->monitors, error);
}

bool ReadClock(StartSettings* c, std::string* error) {
    uint64_t v;
    std::string tick = Env("VELKORA_TICK_MS");
    if (!tick.empty()) {
        if (!ParseUnsigned(tick, 1, kMaxTickMs, &v))
            return Refuse("VELKORA_TICK_MS", "milliseconds from 1 to " + std::to_string(kMaxTickMs), tick, error);
        c->tickMs = static_cast<uint32_t>(v);
    }
    std::string start = Env("VELKORA_CLOCK_START");
    if (!start.empty()) {
        // Zero is a valid start here, while a tick must be at least 1. The upper bound also keeps
        // the cast to 32 bits from losing anything.
        if (!ParseUnsigned(start, 0, UINT32_MAX, &v))
            return Refuse("VELKORA_CLOCK_START", "milliseconds from 0 to " + std::to_string(UINT32_MAX), start, error);
        c->headless.clockStart = static_cast<uint32_t>(v);
    }
    return true;
}

bool ReadScriptFile(const std::string& path, std::string* text, std::string* error) {
    std::error_code ec;
    // The error_code overload reports a missing or unreadable file through ec instead of throwing.
    // The size is taken first so that an oversized file is refused before its content is loaded.
    std::uintmax_t size = std::filesystem::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    if (ec || !in) {
        *error = "cannot read the script file " + path;
        return false;
    }
    if (size > kMaxScriptFileBytes) {
        *error = "the script file " + path + " is too large for a script";
        return false;
    }
    std::ostringstream content;
    content << in.rdbuf();
    *text = content.str();
    return true;
}

// A path to an existing file, else the commands themselves.
bool ReadScript(StartSettings* s, std::string* error) {
    std::string value = Env("VELKORA_SCRIPT");
    if (value.empty()) return true;
    std::error_code ec;
    // With ec a failed lookup is just false, so a directory, a mistyped path or a string too long
    // for a file name is taken as script text and left for the script parser to judge.
    if (!std::filesystem::is_regular_file(value, ec)) {
        s->headless.script = value;
        return true;
    }
    // The optional must hold a string before ReadScriptFile can be given a pointer into it. If the
    // read fails it stays set but empty, and the false result tells the caller not to use the
    // settings.
    s->headless.script.emplace();
    return ReadScriptFile(value, &*s->headless.script, error);
}

std::string HomeDirectory() {
    std::string home = Env("HOME");
    if (!home.empty()) return home;
    // Falls back to the user database when HOME is unset or empty. The entry belongs to the C
    // library and may be overwritten by a later call, so its directory is copied into the returned
    // string.
    const passwd* pw = ::getpwuid(::getuid());
    return pw && pw->pw_dir ? pw->pw_dir : "";
}

// $XSCREENSAVER_WINDOW; 0 when not set.
bool ReadForeignWindow(X11Start* x11, std::string* error) {
    const std::string text = Env("XSCREENSAVER_WINDOW");
    // Cleared first because ParseWindowId leaves its output alone on failure. Zero stands for no
    // foreign window, which is why the parser refuses 0 as an id.
    x11->foreignWindow = 0;
    if (text.empty() || ParseWindowId(text, &x11->foreignWindow)) return true;
    *error = "XSCREENSAVER_WINDOW must be a window id (decimal or 0x hexadecimal), not \"" + text + "\"";
    return false;
}

// A name is a socket in $XDG_RUNTIME_DIR, a path is the socket itself.
void ReadWaylandDisplay(WaylandStart* wayland) {
    wayland->displayName = Env("WAYLAND_DISPLAY");
    // The default also guarantees a first character for the front() call below.
    if (wayland->displayName.empty()) wayland->displayName = "wayland-0";
    const std::string runtime = Env("XDG_RUNTIME_DIR");
    if (wayland->displayName.front() == '/') {
        wayland->socketPath = wayland->displayName;
    } else {
        // An empty path is no error here, since the run may not use Wayland at all; OpenWayland
        // refuses it when that back end is tried.
        wayland->socketPath = runtime.empty() ? "" : runtime + "/" + wayland->displayName;
    }
}

}  // namespace

bool ParseWindowId(const std::string& text, unsigned long* id) {
    // More than two characters are required, so a bare "0x" is read as decimal, stops at the x and
    // is refused.
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const char* digits = text.c_str() + (hex ? 2 : 0);
    // strtoul would skip leading spaces and accept a sign, so " 12" and "-1" have to be stopped
    // here. A decimal text such as "ff" passes this test but fails below, where end does not reach
    // the terminator.
    if (!std::isxdigit(static_cast<unsigned char>(*digits))) return false;
    char* end = nullptr;
    // strtoul sets errno on overflow but does not clear it on success, so an old value would make
    // a good id look bad.
    errno = 0;
    const unsigned long value = std::strtoul(digits, &end, hex ? 16 : 10);
    if (errno != 0 || *end != '\0' || value == 0) return false;
    *id = value;
    return true;
}

std::string WindowsDirectoryFor(const std::string& windir, const std::string& configHome, const std::string& home) {
    if (!windir.empty()) return windir;
    if (!configHome.empty()) return configHome + "/velkora";
    return home.empty() ? "" : home + "/.config/velkora";
}

bool ReadStartSettings(const BuiltBackends& built, StartSettings* s, std::string* error) {
    // The first bad value ends the chain, so error holds one message, and the settings may be
    // partly filled when this returns false.
    if (!ReadBackend(built, s, error) || !ReadColours(s, error) || !ReadScreen(&s->headless, error) ||
        !ReadMonitors(&s->headless, error) ||
        !ReadClock(s, error) || !ReadScript(s, error) || !ReadForeignWindow(&s->x11, error)) {
        return false;
    }
    s->headless.desktopPath = Env("VELKORA_DESKTOP");
    std::string shot = Env("VELKORA_SCREENSHOT");
    if (!shot.empty()) s->headless.screenshotPath = shot;
    s->windowsDirectory = WindowsDirectoryFor(Env("VELKORA_WINDIR"), Env("XDG_CONFIG_HOME"), HomeDirectory());
    s->runtimeDirectory = Env("XDG_RUNTIME_DIR");
    s->eventLogPath = Env("VELKORA_LOG");
    // Any text that is not empty turns the report on, "0" included.
    s->handleReport = !Env("VELKORA_HANDLE_REPORT").empty();
    s->x11.displayName = Env("DISPLAY");
    s->x11.searchPath = Env("PATH");
    ReadWaylandDisplay(&s->wayland);
    return true;
}

}  // namespace plat
