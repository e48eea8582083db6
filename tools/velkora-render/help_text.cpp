// help_text.cpp — the usage text.
#include "help_text.h"

namespace render {

// Holds the program's version line and usage text as constant arrays. A const at namespace scope
// is private to its source file by default; the extern declarations in help_text.h, included
// above, are what let other files link to these two. Both texts end in a newline of their own.
const char kVersionText[] = "velkora-render 1.01\n";

// The compiler joins the adjacent literals into one string, so each output line needs its own \n
// and the column spacing is typed by hand. The numbers here are plain text, not taken from the
// code that applies them: a change to the size limits, the seed range, the tile numbers or the
// exit statuses must be repeated here. The level rule divides as whole numbers: white sums to 765
// and gives level 15, and a colour of 200, 100, 50 sums to 350 and gives level 7.
const char kHelpText[] =
    "Usage: velkora-render [options] DEPTH OUT\n"
    "Makes a random-dot stereogram of the depth picture DEPTH and writes it to OUT.\n"
    "The picture is the saver's own: velkora runs inside this program on a screen\n"
    "in memory, with the depth picture as its bitmap, and its screen after the\n"
    "first sweep is written out.\n"
    "\n"
    "DEPTH  a .BMP file, used exactly as the saver loads it; a .PNG file (grey,\n"
    "       RGB, RGBA or palette; brighter is nearer); or - for standard input.\n"
    "       A PNG or standard input is made into a 16-level picture first: level\n"
    "       (r + g + b) div 48, the level the saver reads from a colour.\n"
    "OUT    a .png (palette) or .bmp (24-bit) file, or - for a PNG on standard output.\n"
    "\n"
    "Options:\n"
    "  --reverse               invert the depth (dark is near)\n"
    "  --background KIND       random (random dots), pattern (a pattern tile) or\n"
    "                          default (the saver's default: a tile, for a bitmap)\n"
    "  --tile N                pattern tile N, 1 to 7 (tile 790+N); implies pattern.\n"
    "                          The saver picks its tile at random after seeding, so\n"
    "                          this takes the first seed from --seed (or the clock)\n"
    "                          on, wrapping after 65535, that draws tile N, and\n"
    "                          prints it when it is not the one given.\n"
    "  --magnify               stretch the picture over the screen\n"
    "  --aspect                with --magnify, keep the picture's proportions\n"
    "  --size WxH              the screen, 16 to 8192 a side (default: the\n"
    "                          picture's size). The saver renders every column.\n"
    "  --colors 256|16         the screen's colours (default 256). With 16 the saver\n"
    "                          takes a pixel's index among the 16 standard colours\n"
    "                          as its level; PNG input is converted to suit.\n"
    "  --seed N                seed the saver's random source with N, 0 to 65535\n"
    "                          (default: from the clock, printed as\n"
    "                          \"velkora-render: seed N\" so a picture can be made again)\n"
    "  --jobs N                make the picture's rows in N processes side by side\n"
    "                          (default: one a processor, fewer for small pictures)\n"
    "  --help, --version\n"
    "\n"
    "Pictures are at most 8192 pixels a side. Nothing is written on failure.\n"
    "Exit status: 0 done; 2 bad options or a depth picture that cannot be read or\n"
    "used (one line on standard error says why); 1 other failures, such as an\n"
    "output that cannot be written.\n";

}  // namespace render
