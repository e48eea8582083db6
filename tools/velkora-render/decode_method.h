// decode_method.h — the depth map of a stereogram, recovered from its
// repeats (the sirds decoder) and written as an 8-bit grey picture, with a
// line on standard error that counts the pixels it could not decide.
#pragma once

#include "options.h"
#include "run_outcome.h"

namespace render {

// options.stereogramPath to options.outPath, by options.method and, for the
// symmetric method, the eye separation and depth of field it was made with.
RunOutcome DecodeStereogram(const RenderOptions& options);

}  // namespace render
