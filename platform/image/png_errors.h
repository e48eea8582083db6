// png_errors.h — libpng's errors as messages instead of aborts: the error
// callback records the text and jumps back to the setjmp of the caller, and
// warnings are dropped. Functions that call setjmp hold no C++ objects that
// would need destroying, so the jump skips nothing.
#pragma once

#include <png.h>

namespace plat {

struct PngErrorSink {
    char message[160] = "";
};

// For png_create_read_struct / png_create_write_struct with a PngErrorSink.
[[noreturn]] void OnPngError(png_structp png, png_const_charp message);
void OnPngWarning(png_structp png, png_const_charp message);

}  // namespace plat
