// text_fonts.h — the fonts text is drawn and measured with: a logical font
// (LOGFONT) becomes a FreeType face at a pixel size, found once through
// Fontconfig and kept until the program ends.
#pragma once

#include "gdi/gdi_internal.h"
#include "gdi/text_face.h"

namespace plat {

// nullptr when no usable font file can be found (said once on standard error).
FontFace* FaceForFont(const LOGFONT& font);

// The logical font selected into a DC; the system font when that handle has
// gone stale.
const LOGFONT& FontOfDc(const DeviceContext& dc);

// The face of the font selected into a DC, or nullptr.
inline FontFace* FaceOfDc(const DeviceContext& dc) { return FaceForFont(FontOfDc(dc)); }

}  // namespace plat
