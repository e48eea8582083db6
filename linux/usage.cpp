// usage.cpp — the usage text.
#include "usage.h"

namespace edition {

const char kVersion[] = "velkora " VELKORA_VERSION "\n";

const char kUsage[] =
    "Usage: velkora [/s | /c | -h | --help | --version]\n"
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
    "Settings live in CONTROL.INI in the Windows directory: $VELKORA_WINDIR, else\n"
    "$XDG_CONFIG_HOME/velkora, else ~/.config/velkora. The saver's section is\n"
    "[Screen Saver.Stereogram]; the scrambled password is the key Password of\n"
    "[ScreenSaver]. The lock file velkora.lock beside it keeps a second saver from\n"
    "starting.\n"
    "\n"
    "Environment:\n"
    "  WAYLAND_DISPLAY      the Wayland compositor to run on (wlroots: sway ...)\n"
    "  DISPLAY              the X display to run on; without either, a screen in memory\n"
    "  VELKORA_BACKEND      headless, x11 or wayland (default: wayland when\n"
    "                       WAYLAND_DISPLAY is set, else x11 when DISPLAY is set)\n"
    "  VELKORA_COLORS       256 (default), 16 or 24: the colours of the screen\n"
    "  VELKORA_SCREEN       WIDTHxHEIGHT of the screen in memory (default 1024x768)\n"
    "  VELKORA_DESKTOP      a .BMP or .PNG shown as its desktop\n"
    "  VELKORA_SCRIPT       its input: a script file, or commands separated by ;\n"
    "  VELKORA_SCREENSHOT   where a run without a script writes the screen\n"
    "  VELKORA_WINDIR       the Windows directory\n"
    "  VELKORA_LOG          a file that gets a line per dialog and message box\n"
    "  XSCREENSAVER_WINDOW  the window XScreenSaver gives its display mode\n";

}  // namespace edition
