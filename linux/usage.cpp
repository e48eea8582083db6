// usage.cpp — the usage text.
#include "usage.h"

namespace edition {

// Holds the texts that main prints for the version, for help and after a refused command line.
// Each is a single string joined from adjacent literals when compiled, so VELKORA_VERSION must
// itself be a string literal. They are written with fputs, which adds no newline and interprets no
// format, so each text ends in its own newline and a percent sign would need no doubling. The
// extern declarations in usage.h give these constants external linkage; without that include they
// would be local to this file and main would not link.
const char kVersion[] = "velkora " VELKORA_VERSION "\n";

// A macro rather than a constant, because only literals can be joined to the text that follows,
// and both the short and the full usage begin with these lines. It ends in a newline, so whatever
// is joined to it starts on a line of its own. Each line but the last needs its backslash.
#define VELKORA_SYNOPSIS                                  \
    "Usage: velkora [/s | /c | -h | --help | --version]\n" \
    "       velkora [--root | --window-id ID] [--fps] [settings options]\n"

// Printed to standard error below the line that gives the reason, and the process then exits with
// status 2. It stays short so that the reason is not scrolled away by the full help.
const char kShortUsage[] = VELKORA_SYNOPSIS "Try 'velkora --help' for more.\n";

// Nothing here is generated from the tables, so a change there has to be repeated by hand: option
// names from kValueOptions and kFlags, the 7 tiles from kTiles, the dot limit of 4 from
// kMaxDotSize, the 1280 columns from kClassicWidth, and the [Velkora] defaults from kKeys. Each
// literal carries its own newline; one left out would run two lines of help together without any
// error. The DotSize=0 rule is the rounding in DotSizeFor, by which 192 dots per inch give squares
// of 2 pixels.
const char kUsage[] =
    VELKORA_SYNOPSIS
    "A screen saver that turns the desktop, or a .BMP file you choose, into a\n"
    "random-dot stereogram, drawn in place.\n"
    "\n"
    "  /s, -s, s       run the saver full screen until the mouse moves, a button or\n"
    "                  a key is pressed (with \"Password Protected\" on, the password\n"
    "                  is asked for first)\n"
    "  /c, or nothing  open the configuration dialog (any other command line does)\n"
    "  -h, --help      print this help and exit\n"
    "  --version       print the version and exit\n"
    "\n"
    "As a display mode of XScreenSaver (any of these options runs the saver):\n"
    "  --root            draw in the window XScreenSaver gives ($XSCREENSAVER_WINDOW),\n"
    "                    or on the root window without one\n"
    "  --window-id ID    draw in the window ID (decimal or 0x hexadecimal)\n"
    "  --fps             show the frames per second in the lower-left corner\n"
    "With --root or --window-id the saver asks for no password: XScreenSaver locks.\n"
    "\n"
    "Settings options: they take the place of CONTROL.INI's for this run, and\n"
    "nothing is written. A value may also be given as --NAME=VALUE.\n"
    "  --pattern N|any|random|default\n"
    "                    the dots: pattern tile N (1 to 7), any tile, random colours,\n"
    "                    or whatever suits the depth source (tiles for a bitmap)\n"
    "  --source desktop|bitmap|either\n"
    "                    the depth source: the desktop, the bitmap, or either by lot\n"
    "  --bitmap FILE     the .BMP file of --source bitmap or either\n"
    "  --reverse, --no-reverse        invert the depth (dark comes near), or not\n"
    "  --magnify, --no-magnify        stretch the bitmap over the screen, or not\n"
    "  --aspect, --no-aspect          keep the bitmap's proportions when stretched\n"
    "  --full-width, --no-full-width  the stereogram across the whole width, or at\n"
    "                                 most 1280 columns as the classic saver\n"
    "  --dot-size N      pixels a side of each dot, 1 to 4; 0 from the screen's DPI\n"
    "  --renew S         a new stereogram every S seconds; 0 never (the classic way)\n"
    "\n"
    "Files:\n"
    "  CONTROL.INI   the settings, in the Windows directory: $VELKORA_WINDIR, else\n"
    "                $XDG_CONFIG_HOME/velkora, else ~/.config/velkora. The saver's\n"
    "                section is [Screen Saver.Stereogram], the edition's [Velkora];\n"
    "                the scrambled password is the key Password of [ScreenSaver].\n"
    "  velkora.lock  keeps a second saver from starting: in $XDG_RUNTIME_DIR, else\n"
    "                in the Windows directory (velkora-window-ID.lock for a run\n"
    "                in a window it was given, one for each of XScreenSaver's).\n"
    "\n"
    "Settings for today's screens, in the section [Velkora] (a bad value counts as\n"
    "the default, with a line on standard error naming the key):\n"
    "  FullWidth=1   the whole width of any screen; 0: the classic 1280 columns,\n"
    "                the rest black\n"
    "  Monitors=1    a stereogram of its own on each monitor; 0: one across all\n"
    "  DotSize=0     0: squares of the monitor's dots per inch / 96 pixels a side\n"
    "                (1 when it does not tell its size); 1 to 4: squares of that side\n"
    "  Renew=0       0: as the classic saver; N: a new stereogram every N seconds\n"
    "\n"
    "Environment:\n"
    "  WAYLAND_DISPLAY      the Wayland compositor to run on (wlroots: sway ...)\n"
    "  DISPLAY              the X display to run on; without either, a screen in memory\n"
    "  VELKORA_BACKEND      headless, x11 or wayland (default: wayland when\n"
    "                       WAYLAND_DISPLAY is set, else x11 when DISPLAY is set)\n"
    "  VELKORA_COLORS       256 (default), 16 or 24: the colours of the screen\n"
    "  VELKORA_SCREEN       WIDTHxHEIGHT of the screen in memory (default 1024x768)\n"
    "  VELKORA_MONITORS     its monitors: WxH+X+Y or W/MMxH/MM+X+Y, comma-separated\n"
    "  VELKORA_DESKTOP      a .BMP or .PNG shown as its desktop\n"
    "  VELKORA_SCRIPT       its input: a script file, or commands separated by ;\n"
    "  VELKORA_SCREENSHOT   where a run without a script writes the screen\n"
    "  VELKORA_WINDIR       the Windows directory\n"
    "  VELKORA_LOG          a file that gets a line per dialog and message box\n"
    "  XDG_CONFIG_HOME      where the Windows directory is by default\n"
    "  XDG_RUNTIME_DIR      where the lock file is\n"
    "  XSCREENSAVER_WINDOW  the window XScreenSaver gives its display mode\n";

}  // namespace edition
